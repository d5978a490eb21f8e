"""The panel on the page against the desktop's behaviour: the reports of a malformed field, of a
fault and of a bad scene file in the desktop's words, Exit during nested runs, the speed bar's
pacing, opening a scene, and the keyboard."""

from selenium.webdriver.common.keys import Keys

import scenes
from desktop import panel_field_report, scene_file_text
from webpage import FIELD_IDS
from webtest import PageTestCase


class ReportTest(PageTestCase):
    def test_a_malformed_field_is_reported_and_handed_back(self):
        # The field, its text, and the ticks of a run under way when Start is clicked (None:
        # no run); the report's words come from the desktop's number reader.
        table = {
            "a letter for a digit": (1, "2O", None),  # «A, y»
            "a decimal comma": (17, "1,5", None),  # «B', z»
            "an invisible character": (29, "1\u200b", None),  # «k', y», a zero-width space after the 1
            "a letter for a digit, during a run": (1, "2O", 50),
        }
        for name, (field, text, ticks) in table.items():
            with self.subTest(field=name):
                typed = scenes.changed(scenes.INITIAL, {field: text})
                expected = panel_field_report(self.desktop.export_report(self.desktop.scene(typed)), field)
                page = self.load()
                if ticks is not None:
                    page.start()
                    page.tick(ticks)
                depth = page.depth()
                page.type_scene(typed)
                before = page.shown_pixels()
                page.start()
                self.assertEqual(page.await_report(), expected)
                self.assertEqual(page.depth(), depth, "a refused Start starts no run")
                self.assertSamePicture(page.shown_pixels(), before, "the picture after a refused Start")
                self.assertReportClosesAndHandsBack(page, FIELD_IDS[field])
                if ticks is not None:
                    # The run under way goes on as if nothing had been clicked.
                    self.assertEqual(page.tick(333 - ticks), 0)
                    kept = self.desktop.picture()
                    self.assertSamePicture(page.shown_pixels(), kept, "the run's last picture")

    def test_a_fault_is_reported_and_its_field_handed_back(self):
        # The fields typed, and the field the report hands back.
        table = {
            # Start faults in the set-up: x runs from 5 to 5.
            "a window with no width": ({scenes.X_FROM: "5", scenes.X_TO: "5"}, "EditX2"),
            # The 21st frame of the shift takes corner A out of reach.
            "a corner carried out of reach": ({1: "171798668"}, "EditA2"),
        }
        for name, (changes, field_id) in table.items():
            with self.subTest(fault=name):
                typed = scenes.changed(scenes.INITIAL, changes)
                expected = self.desktop.export_report(self.desktop.scene(typed))
                page = self.load()
                page.type_scene(typed)
                page.start()
                ticks = 0
                while page.depth() > 0 and ticks < 333:
                    self.assertFalse(page.report_is_open(), "a report while the run goes on")
                    page.tick()
                    ticks += 1
                self.assertEqual(page.depth(), 0, "the faulting run stopped")
                self.assertEqual(page.await_report(), expected)
                self.assertReportClosesAndHandsBack(page, field_id)

    def test_a_bad_scene_file_is_reported_and_nothing_of_it_applied(self):
        table = {
            "a line without =": "garbage\n",
            "a key missing": "# Vexlar scene\nA = 0 0 0\n",
            "a malformed number": scene_file_text(scenes.changed(scenes.INITIAL, {1: "2O"}), 1),
            "a picture": b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\x02\0\0\0",
            "UTF-16 text": "# Vexlar scene\nA = 0 0 0\n".encode("utf-16"),
        }
        for index, (name, content) in enumerate(table.items()):
            with self.subTest(file=name):
                path = self.desktop.write(f"bad{index}.vexlar", content)
                expected = self.desktop.export_report(path)
                page = self.load()
                fields = page.field_texts()
                page.open_scene_file(path)
                self.assertEqual(page.await_report(), expected)
                self.assertReportClosesAndHandsBack(page, None)
                self.assertEqual(page.field_texts(), fields, "the fields after a bad scene file")


class RunTest(PageTestCase):
    def test_exit_ends_every_run_at_once(self):
        page = self.load()
        page.start()
        page.tick(20)
        page.type_scene(scenes.changed(scenes.INITIAL, {scenes.X_FROM: "-30", scenes.X_TO: "30"}))
        page.start()
        self.assertEqual(page.tick(5), 2)
        page.exit()
        self.assertEqual(page.depth(), 0)
        self.assertTrue(page.is_shown("Ended"), "the page shows that the program has ended")
        left = page.shown_pixels()
        self.assertEqual(page.tick(3), 0)
        self.assertSamePicture(page.shown_pixels(), left, "the picture after Exit and three ticks")

    def test_starts_stop_at_thirty_two_runs(self):
        page = self.load()
        for _ in range(32):
            page.start()
            page.tick()
        self.assertEqual(page.depth(), 32)
        before = page.shown_pixels()
        page.start()
        self.assertEqual(page.depth(), 32, "a Start past the bound starts nothing")
        self.assertFalse(page.report_is_open(), "a Start past the bound says nothing")
        self.assertSamePicture(page.shown_pixels(), before, "the picture after a Start past the bound")
        # Past the bound nothing is even read: a field that holds no number goes unreported.
        page.type_into("EditA2", "2O")
        page.start()
        self.assertFalse(page.report_is_open(), "a Start past the bound reads no field")

    def test_the_speed_bar_sets_the_next_interval(self):
        # The speed before the first tick, and the one the bar is moved to during the run.
        table = {"fastest to slowest": (1, 10), "slowest to fastest": (10, 1), "middle": (4, 7)}
        for name, (speed, later) in table.items():
            with self.subTest(speeds=name):
                page = self.load()
                self.assertEqual(page.interval(), 1000, "the interval before any tick")
                page.set_speed(speed)
                page.start()
                self.assertEqual(page.interval(), 1000, "the interval before the first tick")
                page.tick()
                self.assertEqual(page.interval(), speed * 50)
                # A new position takes effect at the next tick, not at once.
                page.set_speed(later)
                self.assertEqual(page.interval(), speed * 50, "the interval before the next tick")
                page.tick()
                self.assertEqual(page.interval(), later * 50)

    def test_an_opened_scene_fills_the_panel_and_draws_as_on_the_desktop(self):
        # Each scene's texts and speed differ from the panel's first ones, so that the panel
        # shows them only once the page has read the file.
        wider = scenes.changed(scenes.INITIAL, {scenes.X_FROM: "-22", scenes.X_TO: "22"})
        table = {
            "parallel, speed 7": (scenes.SCENES["oblique projection"], 7, ""),
            "central": (wider, 2, "projection = central\neye = 25 2.5 2.5\nnormal = 1 0 0\n"),
            "sphere": (wider, 3, "projection = sphere\neye = 25 2.5 2.5\n"),
        }
        for index, (name, (texts, speed, projection)) in enumerate(table.items()):
            with self.subTest(scene=name):
                path = self.desktop.write(f"opened{index}.vexlar", scene_file_text(texts, speed) + projection)
                page = self.load()
                page.open_scene_file(path)
                page.await_true(
                    "arguments[0].every((id, at) => document.getElementById(id).value === arguments[1][at])"
                    " && document.getElementById('TrackBar1').value === arguments[2]",
                    FIELD_IDS,
                    texts,
                    str(speed),
                )
                page.start()
                self.assertEqual(page.tick(333), 0)
                expected = self.desktop.picture(path)
                self.assertSamePicture(page.shown_pixels(), expected, "the picture after the run")


class KeyboardTest(PageTestCase):
    def test_enter_and_space_start_a_run(self):
        table = {
            "Enter in a field": ("EditB2", Keys.ENTER),
            "Enter in the last field": ("EditY2", Keys.ENTER),
            "Enter on Start": ("Start_Button", Keys.ENTER),
            "Space on Start": ("Start_Button", Keys.SPACE),
        }
        for name, (element_id, key) in table.items():
            with self.subTest(keys=name):
                page = self.load()
                page.element(element_id).send_keys(key)
                self.assertEqual(page.depth(), 1)
                # Again during the run: a nested run.
                page.element(element_id).send_keys(key)
                self.assertEqual(page.depth(), 2)

    def test_the_view_menu_opens_from_the_keyboard_and_the_mouse(self):
        def menu_key(page):
            # WebDriver has no Menu key; the DevTools protocol presses it as a keyboard would.
            page.driver.execute_script("arguments[0].focus();", page.element("Image"))
            key = {"key": "ContextMenu", "code": "ContextMenu", "windowsVirtualKeyCode": 93}
            for event in ("rawKeyDown", "keyUp"):
                page.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": event, **key})

        table = {
            "Shift+F10": lambda page: page.element("Image").send_keys(Keys.SHIFT, Keys.F10),
            "the Menu key": menu_key,
            "a right click": lambda page: page.open_menu(),
        }
        for name, open_menu in table.items():
            with self.subTest(way=name):
                page = self.load()
                self.assertFalse(page.is_shown("ViewMenu"))
                open_menu(page)
                self.assertTrue(page.is_shown("ViewMenu"))
                for item in ("CopyPicture", "SavePicture", "ExportAnimation", "OpenScene", "SaveScene"):
                    self.assertTrue(page.is_shown(item), item)

    def test_the_view_menu_is_worked_by_keys(self):
        page = self.load()
        page.element("Image").send_keys(Keys.SHIFT, Keys.F10)
        self.assertEqual(page.focused_id(), "CopyPicture", "the menu opens on its first item")
        page.driver.switch_to.active_element.send_keys(Keys.ARROW_DOWN)
        self.assertEqual(page.focused_id(), "SavePicture")
        page.driver.switch_to.active_element.send_keys(Keys.ARROW_UP, Keys.ARROW_UP)
        self.assertEqual(page.focused_id(), "Help", "the arrows go round")
        page.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertFalse(page.is_shown("ViewMenu"))
        self.assertEqual(page.focused_id(), "Image", "Escape hands the focus back to the picture")


class SceneFileTest(PageTestCase):
    def test_a_saved_scene_opens_again_as_it_was_saved(self):
        page = self.load()
        texts = scenes.SCENES["oblique projection"]
        page.type_scene(texts)
        page.set_speed(6)
        name, kind, saved = page.download("SaveScene")
        self.assertEqual(name, "scene.vexlar")
        self.assertTrue(kind.startswith("text/plain"), kind)
        # The desktop reads the file as the same scene.
        saved_path = self.desktop.write("saved.vexlar", saved)
        self.assertSamePicture(
            self.desktop.picture(saved_path, 100), self.desktop.picture(self.desktop.scene(texts, 6), 100),
            "picture 100 of the saved scene's run on the desktop",
        )

        reopened = self.load()
        reopened.drop_file("scene.vexlar", saved)
        reopened.await_true(f"document.getElementById('{FIELD_IDS[24]}').value === arguments[0]", texts[24])
        self.assertEqual(reopened.field_texts(), list(texts))
        self.assertEqual(int(reopened.element("TrackBar1").get_attribute("value")), 6)

    def test_a_file_the_browser_cannot_read_is_named_as_the_desktop_names_it(self):
        # A control character in the name would reach a terminal or hide: the desktop quotes it.
        name = "scene\x1b[2J.vexlar"
        folder = self.desktop.folder / name
        folder.mkdir()
        on_desktop = self.desktop.export_report(folder)
        self.assertIn("«scene[U+001B][2J.vexlar»", on_desktop)
        page = self.load()
        page.drop_unreadable_file(name, "the file could not be read")
        self.assertEqual(
            page.await_report(),
            on_desktop.replace("it is a folder, not a scene file", "the file could not be read"),
        )

    def test_a_dropped_file_that_is_no_scene_is_reported(self):
        page = self.load()
        page.drop_file("picture.png", b"\x89PNG\r\n\x1a\n" + bytes(16))
        self.assertEqual(page.await_report(), "picture.png: not a scene file: it is PNG image data.")
        self.assertEqual(page.field_texts(), list(scenes.INITIAL), "nothing of it is applied")
