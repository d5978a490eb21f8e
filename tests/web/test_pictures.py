"""The page's pictures against the desktop build's, byte for byte: pictures taken during whole
runs, the picture a nested run leaves, and the exported animation."""

import io

import scenes
from desktop import rgb_bytes
from webtest import PageTestCase

# Pictures taken through a run: picture K is on the screen after Start and K - 1 ticks. The
# first is the set-up's, 34 the first of the turns, 334 the one the run keeps.
PICTURES = (1, 34, 134, 334)
LAST_PICTURE = 334


class PictureTest(PageTestCase):
    def test_pictures_of_a_run_equal_the_desktop(self):
        # None: the panel as the page opens, against the program's own initial scene.
        table = {"initial scene": None, **scenes.SCENES}
        for name, texts in table.items():
            with self.subTest(scene=name):
                scene = None if texts is None else self.desktop.scene(texts)
                page = self.load()
                if texts is not None:
                    page.type_scene(texts)
                page.start()
                self.assertEqual(page.depth(), 1)
                shown = 1
                for picture in PICTURES:
                    depth = page.tick(picture - shown)
                    shown = picture
                    self.assertEqual(depth, 1 if picture < LAST_PICTURE else 0, f"depth at picture {picture}")
                    expected = self.desktop.picture(scene, frame=picture)
                    self.assertSamePicture(page.shown_pixels(), expected, f"picture {picture}")
                # The run keeps its last picture, and a tick with no run under way changes nothing.
                kept = self.desktop.picture(scene)
                self.assertSamePicture(page.shown_pixels(), kept, "the picture after the run")
                self.assertEqual(page.tick(), 0)
                self.assertSamePicture(page.shown_pixels(), kept, "the picture after a further tick")

    def test_nested_run_ends_as_on_the_desktop(self):
        wider = scenes.changed(scenes.INITIAL, {scenes.X_FROM: "-30", scenes.X_TO: "30"})
        lower = scenes.changed(scenes.INITIAL, {scenes.Y_FROM: "-10", scenes.Y_TO: "10"})
        # Ticks of the first run before the second Start, and the panel then.
        table = {
            "at the set-up's picture": (0, wider),
            "while the box shifts": (10, wider),
            "at the first turn": (33, lower),
            "with the same scene": (150, scenes.INITIAL),
            "at the last wait": (332, wider),
        }
        outer_scene = self.desktop.scene(scenes.INITIAL)
        for name, (ticks, inner) in table.items():
            with self.subTest(nested=name):
                page = self.load()
                page.start()
                self.assertEqual(page.tick(ticks), 1)
                page.type_scene(inner)
                page.start()
                self.assertEqual(page.depth(), 2)
                # The nested run takes the ticks to its end. Its last tick ends the first run's
                # wait too, so that run takes its pending frame at once, and its last with it
                # when it stood at its last wait.
                left = 333 - ticks - 1
                self.assertEqual(page.tick(333), 1 if left else 0, "depth when the nested run is over")
                self.assertEqual(page.tick(left), 0, "depth when the first run is over")
                expected = self.desktop.nested_picture(outer_scene, self.desktop.scene(inner), ticks)
                self.assertSamePicture(page.shown_pixels(), expected, "the picture after both runs")

    def test_exported_animation_equals_the_desktop(self):
        table = {
            "initial scene at speed 1": (scenes.INITIAL, 1),
            "flipped window at speed 3": (scenes.SCENES["flipped window"], 3),
            "rounding ties at speed 10": (scenes.SCENES["rounding ties"], 10),
        }
        for name, (texts, speed) in table.items():
            with self.subTest(animation=name):
                page = self.load()
                page.type_scene(texts)
                page.set_speed(speed)
                file_name, file_type, content = page.download("ExportAnimation")
                self.assertEqual(file_type, "image/gif")
                self.assertTrue(file_name.endswith(".gif"), file_name)
                expected = self.desktop.animation(self.desktop.scene(texts), speed)
                if content != expected:
                    first = next(
                        (index for index, pair in enumerate(zip(content, expected)) if pair[0] != pair[1]),
                        min(len(content), len(expected)),
                    )
                    self.fail(f"the GIF ({len(content)} bytes) differs from the desktop's ({len(expected)} "
                              f"bytes) from byte {first} on")

    def test_saved_picture_equals_the_desktop(self):
        # Saved after the whole run, and at a picture in the middle of one.
        for name, ticks in {"after the run": 333, "during the run": 150}.items():
            with self.subTest(saved=name):
                page = self.load()
                page.type_scene(scenes.SCENES["oblique projection"])
                page.start()
                page.tick(ticks)
                file_name, file_type, content = page.download("SavePicture")
                self.assertEqual(file_type, "image/png")
                self.assertTrue(file_name.endswith(".png"), file_name)
                scene = self.desktop.scene(scenes.SCENES["oblique projection"])
                expected = self.desktop.picture(scene, frame=ticks + 1)
                saved = rgb_bytes(io.BytesIO(content))
                self.assertSamePicture(saved, expected, f"the saved picture {ticks + 1}")
