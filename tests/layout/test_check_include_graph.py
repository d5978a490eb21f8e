"""The include graph's check on small trees: what it must find, and what it must let pass."""

import tempfile
import unittest
from importlib.machinery import SourceFileLoader
from pathlib import Path

check = SourceFileLoader("check_include_graph", str(Path(__file__).with_name("check-include-graph"))).load_module()


def tree(files):
    """A source tree of the given {path: text} in a fresh folder."""
    folder = Path(tempfile.mkdtemp())
    for name, text in files.items():
        path = folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
    return folder


class IncludeGraphTest(unittest.TestCase):
    def test_sound_trees_pass(self):
        cases = {
            "down the layers, through subfolders": {
                "engine/run/Run.h": '#include "Geometry.h"\n#include "NumberText.h"\n',
                "engine/Geometry.h": "", "text/NumberText.h": "",
                "text/NumberText.cpp": '#include "NumberText.h"\n#include "Arithmetic.h"\n',
                "arithmetic/Arithmetic.h": "",
                "app/windows/Panel.cpp": '#include "Panel.h"\n#include "Run.h"\n#include "ui_Panel.h"\n',
                "app/windows/Panel.h": "#include <QWidget>\n",
            },
            # A header and a source that include each other are one unit, not a circle.
            "a unit's own files": {"app/Panel.h": '#include "Panel.cpp"\n', "app/Panel.cpp": '#include "Panel.h"\n'},
        }
        for name, files in cases.items():
            with self.subTest(name):
                self.assertEqual(check.check(tree(files)), [])

    def test_circles_are_found_through_sources(self):
        # The panel's source includes the scene, whose source includes the panel's header: no
        # header includes another, yet the two units depend on each other.
        findings = check.check(tree({
            "app/Panel.h": "", "app/Panel.cpp": '#include "Panel.h"\n#include "Scene.h"\n',
            "app/Scene.h": "", "app/Scene.cpp": '#include "Scene.h"\n#include "Panel.h"\n',
            "app/Menu.cpp": '#include "Scene.h"\n',
        }))
        self.assertEqual(findings, ["circle among 2 units: Panel -> Scene -> Panel"])

    def test_a_long_circle_names_every_unit(self):
        findings = check.check(tree({
            "app/A.cpp": '#include "B.h"\n', "app/B.h": "", "app/B.cpp": '#include "C.h"\n',
            "app/C.h": "", "app/C.cpp": '#include "A.h"\n', "app/A.h": "",
        }))
        self.assertEqual(findings, ["circle among 3 units: A -> B -> C -> A (all of them: A, B, C)"])

    def test_includes_against_the_layers(self):
        cases = [
            ("engine/Scene.cpp", '#include "Panel.h"\n', "app/Panel.h", "(engine) includes \"Panel.h\" (app)"),
            ("text/Quoted.cpp", '#include "Scene.h"\n', "engine/Scene.h", "(text) includes \"Scene.h\" (engine)"),
            ("arithmetic/Extended.cpp", '#include "NumberText.h"\n', "text/NumberText.h",
             "(arithmetic) includes \"NumberText.h\" (text)"),
            ("program/Table.cpp", '#include "FileWriting.h"\n', "export/FileWriting.h",
             "(program) includes \"FileWriting.h\" (export)"),
            ("export/Writer.cpp", '#include "Panel.h"\n', "app/Panel.h", "(export) includes \"Panel.h\" (app)"),
            ("web/Bindings.cpp", '#include "Writer.h"\n', "export/Writer.h", "(web) includes \"Writer.h\" (export)"),
            ("program/Table.cpp", "#include <QString>\n", None, "(program) includes <QString> of Qt"),
            ("engine/Scene.cpp", "#include <QtCore/QPoint>\n", None, "(engine) includes <QtCore/QPoint> of Qt"),
        ]
        for source, text, target, expected in cases:
            with self.subTest(source=source, expected=expected):
                files = {source: text}
                if target:
                    files[target] = ""
                findings = check.check(tree(files))
                self.assertEqual(len(findings), 1, findings)
                self.assertTrue(findings[0].startswith("against the layers: " + source), findings)
                self.assertTrue(findings[0].endswith(expected), findings)

    def test_the_program_exits_with_the_findings(self):
        bad = tree({"engine/Scene.cpp": '#include "Panel.h"\n', "app/Panel.h": ""})
        good = tree({"app/Panel.cpp": '#include "Scene.h"\n', "engine/Scene.h": ""})
        self.assertEqual(check.main([str(bad)]), 1)
        self.assertEqual(check.main([str(good)]), 0)


if __name__ == "__main__":
    unittest.main()
