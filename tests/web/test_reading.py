"""The page as a screen reader gets it, from chromium's own accessibility tree: the panel's groups
read heading first, then row after row, each row's label before its boxes, with the desktop's
names; and over AT-SPI, as a reader on Linux hears it, the speed bar's value in words."""

import json
import pathlib
import subprocess
import unittest

from webtest import PageTestCase, Setting

HERE = pathlib.Path(__file__).resolve().parent


def walk(nodes):
    """The tree's nodes in reading order: depth first from the root, as a reader's browse mode
    goes."""
    by_id = {node["nodeId"]: node for node in nodes}
    children = {child for node in nodes for child in node.get("childIds", [])}
    roots = [node for node in nodes if node["nodeId"] not in children]
    order = []
    stack = list(reversed(roots))
    while stack:
        node = stack.pop()
        order.append(node)
        stack.extend(by_id[child] for child in reversed(node.get("childIds", [])) if child in by_id)
    return order


def text(node, key):
    return node.get(key, {}).get("value", "")


def role(node):
    return text(node, "role")


class ReadingTest(PageTestCase):
    def tree(self):
        return walk(self.browser.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"])

    def test_groups_read_row_by_row(self):
        expected = ["Box"]
        for corner in ("A", "B", "C", "D", "A'", "B'", "C'", "D'"):
            expected += [f"{corner} ="] + [f"{corner}, {axis}" for axis in "xyz"]
        expected.append("Projection")
        for image in ("i'", "j'", "k'"):
            expected += [f"{image} ="] + [f"{image}, {axis}" for axis in "xy"]
        expected.append("Scale")
        for axis in "xy":
            expected += [f"{axis} =", f"Scale {axis}, from", f"Scale {axis}, to"]

        self.load()
        read = []
        for node in self.tree():
            if node.get("ignored"):
                continue
            name = " ".join(text(node, "name").split())
            # A label's words, or a box's name; the inline text inside a label repeats it.
            if role(node) == "textbox" or (role(node) == "StaticText" and name in expected):
                read.append(name)
        first = read.index("Box")
        self.assertEqual(read[first : first + len(expected)], expected)


class SpeedBarReaderTest(unittest.TestCase):
    """The words come from aria-valuetext, which chromium hands to the platform's accessibility
    layer (AT-SPI's "valuetext" object attribute, which a reader speaks instead of the number)
    but not to its DevTools tree, whose value text for a range is its number. So the page is read
    here as a reader reads it: speed_bar_reader.py starts chromium in a window on an Xvfb of its
    own and reads the bar over AT-SPI, in a D-Bus session of its own. Its waits are on AT-SPI's
    events, each bounded."""

    def test_the_speed_bar_reads_in_milliseconds(self):
        finished = subprocess.run(
            ["dbus-run-session", "--", "/usr/bin/python3", str(HERE / "speed_bar_reader.py"), Setting.site_url],
            capture_output=True,
            timeout=300,
        )
        said = finished.stdout.decode("utf-8")
        self.assertEqual(finished.returncode, 0, said + finished.stderr.decode("utf-8")[-2000:])
        heard = [json.loads(line) for line in said.splitlines() if line.startswith("{")]
        self.assertEqual(
            [(bar["role"], bar["name"], bar["value"], bar["valuetext"]) for bar in heard],
            [("slider", "Speed", 1, "50 ms per frame, fastest"), ("slider", "Speed", 3, "150 ms per frame")],
        )
