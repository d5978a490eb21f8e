"""The desktop build's side of the browser tests: scenes written as scene files, the pictures and
animations `vexlar --export` makes of them, its reports, and the picture of a nested run that
the engine's own NestedRunPicture makes as the view window nests runs."""

import pathlib
import subprocess
import tempfile

from PIL import Image

# The scene file's keys in scene order, each with its count of numbers.
SCENE_KEYS = [
    ("A", 3), ("B", 3), ("C", 3), ("D", 3), ("A'", 3), ("B'", 3), ("C'", 3), ("D'", 3),
    ("i'", 2), ("j'", 2), ("k'", 2), ("x", 2), ("y", 2),
]  # fmt: skip

# The panel's field names, as reports name them, in scene order.
FIELD_NAMES = [
    f"{corner}, {axis}" for corner in ("A", "B", "C", "D", "A'", "B'", "C'", "D'") for axis in "xyz"
] + ["i', x", "i', y", "j', x", "j', y", "k', x", "k', y",
     "Scale x, from", "Scale x, to", "Scale y, from", "Scale y, to"]  # fmt: skip


def scene_file_text(texts, speed=None):
    """A scene file holding the 34 texts, and the speed when given."""
    lines = ["# Vexlar scene"]
    position = 0
    for key, count in SCENE_KEYS:
        lines.append(f"{key} = {' '.join(texts[position:position + count])}")
        position += count
    if speed is not None:
        lines.append(f"speed = {speed}")
    return "\n".join(lines) + "\n"


def report_text(message):
    """The message as the desktop's report shows it: a "." after a last character above "."."""
    return message + "." if message and message[-1] > "." else message


def rgb_bytes(png_path):
    with Image.open(png_path) as picture:
        return picture.convert("RGB").tobytes()


class Desktop:
    """The desktop build: the program and the nested run's picture maker, in a work folder."""

    def __init__(self, build_folder):
        build = pathlib.Path(build_folder).resolve()
        self.program = build / "src" / "app" / "vexlar"
        self.nested_run_picture = build / "tests" / "web" / "NestedRunPicture"
        for needed in (self.program, self.nested_run_picture):
            if not needed.is_file():
                raise FileNotFoundError(f"{needed} is missing: build the desktop first (make build)")
        self._folder = tempfile.TemporaryDirectory(prefix="vexlar-desktop-")
        self.folder = pathlib.Path(self._folder.name)
        self._files = 0

    def close(self):
        self._folder.cleanup()

    def write(self, name, content):
        """A file of the work folder; content is text or bytes."""
        path = self.folder / name
        if isinstance(content, bytes):
            path.write_bytes(content)
        else:
            path.write_text(content, encoding="utf-8")
        return path

    def scene(self, texts, speed=None):
        self._files += 1
        return self.write(f"scene{self._files}.vexlar", scene_file_text(texts, speed))

    def run(self, *arguments):
        """(exit code, standard error) of the program run in the work folder with no display."""
        environment = {"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8"}
        finished = subprocess.run(
            [str(self.program), *map(str, arguments)],
            cwd=self.folder,
            env=environment,
            capture_output=True,
            timeout=120,
        )
        return finished.returncode, finished.stderr.decode("utf-8")

    def link(self, scene_path):
        """The page's address fragment for the scene file, as `vexlar --link` prints it."""
        finished = subprocess.run(
            [str(self.program), "--link", str(scene_path)],
            cwd=self.folder,
            env={"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8"},
            capture_output=True,
            timeout=120,
        )
        if finished.returncode != 0:
            raise RuntimeError(f"vexlar --link {scene_path}: {finished.stderr.decode('utf-8')}")
        return finished.stdout.decode("ascii").removesuffix("\n")

    def describe(self, scene_path):
        """What `vexlar --describe` says of the scene file's view: each line's name and value."""
        finished = subprocess.run(
            [str(self.program), "--describe", str(scene_path)],
            cwd=self.folder,
            env={"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8"},
            capture_output=True,
            timeout=120,
        )
        if finished.returncode != 0:
            raise RuntimeError(f"vexlar --describe {scene_path}: {finished.stderr.decode('utf-8')}")
        lines = finished.stdout.decode("utf-8").splitlines()
        return dict(line.split(": ", 1) for line in lines)

    def _exported(self, arguments, output):
        code, errors = self.run("--export", output, *arguments)
        if code != 0:
            raise RuntimeError(f"vexlar --export {output} {' '.join(map(str, arguments))}: {errors}")
        return self.folder / output

    def picture(self, scene_path=None, frame=None):
        """The RGB bytes of picture `frame` of the scene's run, or of the kept one without it;
        without a scene, of the program's initial scene."""
        frame_option = [] if frame is None else ["--frame", frame]
        scene_option = [] if scene_path is None else [scene_path]
        return rgb_bytes(self._exported([*frame_option, *scene_option], "picture.png"))

    def animation(self, scene_path, speed):
        return self._exported(["--speed", speed, scene_path], "animation.gif").read_bytes()

    def export_report(self, scene_path):
        """What the export says of a scene it refuses or that faults, as the report shows it:
        without the program's name before it, which the report's caption holds."""
        # Named as the page knows a file: by its name alone, without a folder.
        code, errors = self.run("--export", "refused.png", pathlib.Path(scene_path).relative_to(self.folder))
        if code == 0:
            raise RuntimeError(f"vexlar --export took {scene_path}")
        lines = errors.splitlines()
        if len(lines) != 1 or not lines[0].startswith("vexlar: "):
            raise RuntimeError(f"vexlar --export said more or other than one report: {errors!r}")
        return report_text(lines[0].removeprefix("vexlar: "))

    def nested_picture(self, outer_scene, inner_scene, ticks):
        """The RGB bytes of the picture left when a run of inner_scene starts after `ticks` ticks
        of a run of outer_scene and both run to their end."""
        output = self.folder / "nested.png"
        finished = subprocess.run(
            [str(self.nested_run_picture), str(outer_scene), str(inner_scene), str(ticks), str(output)],
            capture_output=True,
            timeout=120,
        )
        if finished.returncode != 0:
            raise RuntimeError(f"NestedRunPicture: {finished.stderr.decode('utf-8')}")
        return rgb_bytes(output)


def picture_difference(shown, expected, width=500):
    """None for equal RGB pictures, else how many pixels differ and the first that does."""
    if shown == expected:
        return None
    if len(shown) != len(expected):
        return f"{len(shown)} bytes against {len(expected)}"
    differing = [
        index for index in range(0, len(shown), 3) if shown[index:index + 3] != expected[index:index + 3]
    ]
    first = differing[0]
    x, y = (first // 3) % width, (first // 3) // width
    return (
        f"{len(differing)} of {len(shown) // 3} pixels differ; the first at ({x}, {y}) is "
        f"{tuple(shown[first:first + 3])} on the page and {tuple(expected[first:first + 3])} on the desktop"
    )


def panel_field_report(scene_file_report, field):
    """The panel's report of a field that holds no number, from the scene file reader's report
    of the same text in the same field: the panel says "The field «A, y» holds …" where the
    reader says "FILE:LINE: «A, y» holds …", the rest in the same words."""
    place, _, sentence = scene_file_report.partition(": ")
    name = f"«{FIELD_NAMES[field]}» "
    if not place or not sentence.startswith(name):
        raise RuntimeError(f"the scene file's report does not name {name}: {scene_file_report}")
    return "The field " + sentence
