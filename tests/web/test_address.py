"""The scene in the page's address: a reload, Exit and a link give it back, Back and Forward move
between scenes, a bad one is reported as a bad scene file is, and what the page does with scenes
is told to a screen reader."""

import base64
import urllib.parse

import scenes
from desktop import report_text, scene_file_text
from webpage import FIELD_IDS, Page
from webtest import PageTestCase, Setting

CENTRAL = "projection = central\neye = 25 2.5 2.5\nnormal = 1 0 0\n"


class AddressTest(PageTestCase):
    def open_address(self, fragment):
        """The page loaded afresh at the site's address followed by fragment."""
        # From another document, so that the fragment is not taken as a move within the page.
        self.browser.driver.get("about:blank")
        return Page(self.browser.driver, Setting.site_url + fragment)

    def panel(self, page):
        return page.field_texts(), int(page.element("TrackBar1").get_property("value"))

    def await_panel(self, page, texts):
        page.await_true(
            "arguments[0].every((id, at) => document.getElementById(id).value === arguments[1][at])",
            FIELD_IDS,
            texts,
        )

    def test_a_reload_and_exit_keep_the_scene(self):
        page = self.load()
        texts = scenes.SCENES["oblique projection"]
        page.type_scene(texts)
        page.set_speed(4)
        page.start()
        page.reload()
        self.assertEqual(self.panel(page), (list(texts), 4), "the panel after a reload")
        self.assertEqual(page.depth(), 0, "a reload starts no run")

        # Typed and never started: Exit keeps it in the address, and the ended page says so.
        wider = scenes.changed(texts, {scenes.X_FROM: "-30"})
        page.type_scene(wider)
        page.exit()
        self.assertIn("with this scene", page.element("Ended").text)
        page.reload()
        self.assertEqual(self.panel(page), (wider, 4), "the panel after Exit and a reload")

    def test_a_link_opens_its_scene_and_its_run_ends_as_the_export(self):
        texts = scenes.changed(scenes.INITIAL, {scenes.X_FROM: "-22", scenes.X_TO: "22", 1: "-0.5"})
        path = self.desktop.write("linked.vexlar", scene_file_text(texts, 3) + CENTRAL)
        fragment = self.desktop.link(path)
        page = self.open_address(fragment)
        self.assertEqual(self.panel(page), (texts, 3))
        self.assertIn("Central projection", page.element("ProjectionLine").get_attribute("aria-label"))
        self.assertFalse(page.report_is_open())
        self.assertEqual(page.depth(), 0, "a link opens its scene ready to start, without a run")
        page.start()
        self.assertEqual(page.tick(333), 0)
        self.assertSamePicture(page.shown_pixels(), self.desktop.picture(path), "the picture after the run")
        # The run keeps the scene the address holds, so the address is the link it came from.
        self.assertEqual(self.browser.driver.execute_script("return location.hash;"), fragment)

    def assertReportedAndDropped(self, page, expected):
        """The report of a damaged scene says the initial one is shown, which the panel then
        holds, and the address has let go of the fragment: a reload reports nothing."""
        self.assertEqual(page.await_report(), expected + " The initial scene is shown instead.")
        self.assertReportClosesAndHandsBack(page, None)
        self.assertEqual(self.panel(page), (list(scenes.INITIAL), 1))
        self.assertEqual(self.browser.driver.execute_script("return location.hash;"), "")
        page.reload()
        self.assertFalse(page.report_is_open(), "a reload reports the damaged scene again")
        self.assertEqual(self.panel(page), (list(scenes.INITIAL), 1))

    def test_a_bad_fragment_is_reported_and_the_initial_scene_kept(self):
        missing_key = "# Vexlar scene\nA = 0 0 0\n"
        bad_number = scene_file_text(scenes.changed(scenes.INITIAL, {4: "5\u200b"}), 1)
        files = {"a key missing": missing_key, "an invisible character": bad_number}
        for index, (name, content) in enumerate(files.items()):
            with self.subTest(scene=name):
                file_name = f"fragment{index}.vexlar"
                path = self.desktop.write(file_name, content)
                # The desktop's report of the same text as a file, named as an address' scene.
                expected = "#scene" + self.desktop.export_report(path).removeprefix(file_name)
                page = self.open_address("#scene=" + urllib.parse.quote(content, safe=""))
                self.assertReportedAndDropped(page, expected)
        with self.subTest(scene="a broken escape"):
            page = self.open_address("#scene=A%20%3D%G0")
            self.assertReportedAndDropped(
                page,
                report_text(
                    "#scene: «%G0» at character 8 after «scene=» is no escape: "
                    'a "%" takes two hexadecimal digits, as in %20'
                ),
            )
        with self.subTest(scene="damaged, reached by Forward"):
            # Forward to a damaged address shows the initial scene in place of the one typed since.
            page = self.open_address("#scene=A%20%3D%G0")
            page.await_report()
            page.driver.switch_to.active_element.send_keys("\n")
            page.type_scene(scenes.SCENES["flipped window"])
            page.start()
            flipped = page.field_texts()
            page.driver.execute_script("history.pushState(null, '', '#scene=A%20%3D%G0');")
            page.driver.back()
            self.await_panel(page, flipped)
            page.driver.forward()
            self.assertTrue(page.await_report().endswith(" The initial scene is shown instead."))
            self.assertReportClosesAndHandsBack(page, None)
            self.await_panel(page, list(scenes.INITIAL))

    def test_back_and_forward_move_between_scenes(self):
        page = self.load()
        first = scenes.changed(scenes.INITIAL, {scenes.X_FROM: "-25"})
        second = scenes.SCENES["flipped window"]
        for texts in (first, second):
            page.type_scene(texts)
            page.start()
        # The same scene again is no new step of the history.
        page.start()
        driver = self.browser.driver
        for move, texts in (
            (driver.back, first),
            (driver.back, scenes.INITIAL),
            (driver.forward, first),
            (driver.forward, second),
        ):
            move()
            self.await_panel(page, list(texts))
        self.assertFalse(page.report_is_open())


class SpokenTest(PageTestCase):
    def announced(self, page, text):
        page.await_true("document.getElementById('Announcer').textContent === arguments[0]", text)

    def test_opening_saving_and_a_copied_link_are_announced(self):
        driver = self.browser.driver
        driver.execute_cdp_cmd(
            "Browser.grantPermissions",
            {"origin": Setting.site_url.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]},
        )
        page = self.load()
        path = self.desktop.write("spoken.vexlar", scene_file_text(scenes.SCENES["oblique projection"], 2))
        page.open_scene_file(path)
        self.announced(page, "Opened spoken.vexlar")
        self.assertEqual(page.download("SaveScene")[0], "scene.vexlar")
        self.announced(page, "Saved scene.vexlar")
        page.choose("CopyLink")
        self.announced(page, "Link to this scene copied")
        copied = driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.clipboard.readText().then(done, (failure) => done('refused: ' + failure));"
        )
        # The desktop makes the same link for the same scene.
        self.assertEqual(copied, Setting.site_url + self.desktop.link(path))

    def test_a_refused_copy_is_reported(self):
        self.browser.driver.execute_cdp_cmd(
            "Browser.setPermission",
            {
                "origin": Setting.site_url.rstrip("/"),
                "permission": {"name": "clipboard-write"},
                "setting": "denied",
            },
        )
        page = self.load()
        page.choose("CopyLink")
        self.assertTrue(page.await_report().startswith("The browser refused to copy the link ("))
        self.assertReportClosesAndHandsBack(page, None)

    def test_two_dropped_files_open_none(self):
        page = self.load()
        scene = scene_file_text(scenes.SCENES["oblique projection"], 2).encode("utf-8")
        page.driver.execute_script(
            """
            const [encoded, target] = arguments;
            const bytes = Uint8Array.from(atob(encoded), (character) => character.charCodeAt(0));
            const transfer = new DataTransfer();
            transfer.items.add(new File([bytes], "one.vexlar"));
            transfer.items.add(new File([bytes], "two.vexlar"));
            for (const type of ["dragenter", "dragover", "drop"])
                target.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: transfer }));
            """,
            base64.b64encode(scene).decode("ascii"),
            page.element("Image"),
        )
        self.assertEqual(page.await_report(), "One scene is opened at a time: drop a single scene file.")
        self.assertReportClosesAndHandsBack(page, None)
        self.assertEqual(page.field_texts(), list(scenes.INITIAL), "neither file is opened")
