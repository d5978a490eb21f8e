"""The page before a class: dialogs and reports over full screen with the keys back on the
picture after them, a way back after Exit, copies and saves that show they were done, the Go to
dialog dressed as the other dialogs, and the character table named after its build."""

import hashlib
import json
import re

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import scenes
from test_runs import PAUSED_CAPTION
from webpage import FIELD_IDS, TEST_HOOKS
from webtest import PageTestCase, Setting

# Whether the element's middle shows the dialog (or something inside it) and not the picture.
SEEN_AT_ITS_MIDDLE = """
const dialog = document.getElementById(arguments[0]);
const box = dialog.getBoundingClientRect();
if (box.width === 0 || box.height === 0) return false;
const seen = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
return seen !== null && dialog.contains(seen);
"""


class FullScreenDialogTest(PageTestCase):
    def full_screen_paused(self, page, picture):
        page.start()
        page.tick(picture - 1)
        image = page.element("Image")
        page.driver.execute_script("arguments[0].focus();", image)
        image.send_keys(Keys.PAUSE)
        image.send_keys(Keys.F11)
        page.await_true("document.body.classList.contains('full-screen')")
        return image

    def paused_at(self, page):
        return int(PAUSED_CAPTION.match(page.element("ViewCaption").get_property("textContent")).group(1))

    def assertKeysBackOnThePicture(self, page):
        page.await_true("document.activeElement === document.getElementById('Image')")
        before = self.paused_at(page)
        page.driver.switch_to.active_element.send_keys(".")
        self.assertEqual(self.paused_at(page), before + 1, "'.' steps the run once the dialog is gone")

    def test_help_the_go_to_dialog_and_a_report_show_over_the_picture(self):
        page = self.load()
        image = self.full_screen_paused(page, 40)

        image.send_keys(Keys.F1)
        self.assertTrue(page.driver.execute_script(SEEN_AT_ITS_MIDDLE, "HelpWindow"), "help over the picture")
        page.element("HelpClose").click()
        self.assertKeysBackOnThePicture(page)

        ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("g").key_up(Keys.CONTROL).perform()
        self.assertTrue(page.driver.execute_script(SEEN_AT_ITS_MIDDLE, "GoToDialog"), "Go to over the picture")
        page.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertTrue(page.driver.execute_script("return document.body.classList.contains('full-screen');"))
        self.assertKeysBackOnThePicture(page)

        # A refused Start, from the panel under the full screen: its report shows over the picture.
        page.driver.execute_script(
            "document.getElementById(arguments[0]).value = 'x'; document.getElementById('Start_Button').click();",
            FIELD_IDS[0],
        )
        page.await_report()
        self.assertTrue(page.driver.execute_script(SEEN_AT_ITS_MIDDLE, "Report"), "the report over the picture")
        page.driver.switch_to.active_element.send_keys("\n")
        self.assertFalse(page.report_is_open())
        self.assertKeysBackOnThePicture(page)


class AfterExitTest(PageTestCase):
    def test_a_button_starts_vexlar_again_with_the_scene(self):
        page = self.load()
        texts = scenes.SCENES["oblique projection"]
        page.type_scene(texts)
        page.exit()
        again = page.element("StartAgain")
        self.assertTrue(again.is_displayed())
        self.assertEqual(again.text, "Start Vexlar again with this scene")
        again.click()
        page._await_ready()
        self.assertFalse(page.is_shown("Ended"))
        self.assertTrue(page.is_shown("PanelWindow"))
        self.assertEqual(page.field_texts(), list(texts))


class NoticeTest(PageTestCase):
    def notice(self, page, text):
        page.await_true("document.getElementById('Notice').textContent === arguments[0]", text)
        self.assertTrue(page.is_shown("Notice"), f"{text!r} is shown")

    def test_copies_and_saves_show_they_were_done(self):
        self.browser.driver.execute_cdp_cmd(
            "Browser.grantPermissions",
            {"origin": Setting.site_url.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]},
        )
        page = self.load()
        page.choose("CopyLink")
        self.notice(page, "Link to this scene copied")
        page.choose("CopyPicture")
        self.notice(page, "Picture copied")
        page.download("SaveScene")
        self.notice(page, "Saved scene.vexlar")
        # Seen, not heard twice: the announcer tells a screen reader.
        self.assertEqual(page.element("Notice").get_attribute("aria-hidden"), "true")


class LooksTest(PageTestCase):
    def style(self, page, element_id, properties):
        return page.driver.execute_script(
            "const style = getComputedStyle(document.getElementById(arguments[0]));"
            "return arguments[1].map((name) => style.getPropertyValue(name));",
            element_id,
            properties,
        )

    def test_the_go_to_dialog_is_dressed_as_the_report(self):
        page = self.load()
        page.start()
        page.tick(9)
        image = page.element("Image")
        page.driver.execute_script("arguments[0].focus();", image)
        image.send_keys(Keys.PAUSE)
        ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("g").key_up(Keys.CONTROL).perform()
        self.assertTrue(page.is_shown("GoToDialog"))
        letters = ["font-size", "font-family"]
        frame = ["border-top-width", "border-top-color", "background-color", "padding-top", "box-shadow"]
        self.assertEqual(self.style(page, "GoToDialog", letters + frame), self.style(page, "Report", letters + frame))
        caption = ["height", "background-image", "color", "font-size", "font-weight", "text-align"]
        self.assertEqual(self.style(page, "GoToCaption", caption), self.style(page, "ReportCaption", caption))
        for element_id in ("GoToNumber", "GoToPrompt", "GoToOK", "GoToCancel"):
            with self.subTest(element=element_id):
                self.assertEqual(self.style(page, element_id, letters), self.style(page, "ReportText", letters))
        button = ["min-width", "height"]
        self.assertEqual(self.style(page, "GoToOK", button), self.style(page, "ReportOK", button))


class BuildNamesTest(PageTestCase):
    def test_the_character_table_is_named_after_its_contents(self):
        page = self.load()
        name = page.driver.execute_script(
            "return document.querySelector('meta[name=\"vexlar-character-table\"]').content;"
        )
        found = re.fullmatch(r"vexlar-characters-([0-9a-f]{16})\.bin", name)
        self.assertIsNotNone(found, name)
        content = (Setting.site_folder / name).read_bytes()
        self.assertEqual(hashlib.sha256(content).hexdigest()[:16], found.group(1))
        # The page read that file, and the service worker keeps it.
        fetched = page.driver.execute_script(
            "return performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname);"
        )
        self.assertTrue(any(path.endswith("/" + name) for path in fetched), fetched)
        worker = (Setting.site_folder / "service-worker.js").read_text(encoding="utf-8")
        kept = json.loads(re.search(r"const FILES = (\[.*?\]);", worker).group(1))
        self.assertIn(name, kept)
        self.assertNotIn("vexlar-characters.bin", kept)

    def test_the_projection_dialogs_boxes_are_named_by_their_row(self):
        page = self.load()
        page.panel_menu_entry("ProjectionCentral").click()
        names = [page.element(f"Projection{field}").accessible_name for field in range(34, 40)]
        self.assertEqual(names, ["eye, x", "eye, y", "eye, z", "normal, x", "normal, y", "normal, z"])


class PublishedSiteTest(PageTestCase):
    def test_the_published_site_has_no_test_hooks(self):
        published = Setting.published_folder
        names = sorted(path.name for path in published.iterdir() if path.is_file())
        self.assertNotIn(TEST_HOOKS, names)
        for name in names:
            if name.endswith((".js", ".html")):
                with self.subTest(file=name):
                    text = (published / name).read_text(encoding="utf-8")
                    self.assertNotIn("vexlarPage", text)
                    self.assertNotIn(TEST_HOOKS, text)
        # The tests' copy loads them, and its worker keeps them with the page's own files.
        self.assertIn(TEST_HOOKS, (Setting.site_folder / "index.html").read_text(encoding="utf-8"))
        worker = (Setting.site_folder / "service-worker.js").read_text(encoding="utf-8")
        kept = json.loads(re.search(r"const FILES = (\[.*?\]);", worker).group(1))
        published_worker = (published / "service-worker.js").read_text(encoding="utf-8")
        published_kept = json.loads(re.search(r"const FILES = (\[.*?\]);", published_worker).group(1))
        self.assertEqual(sorted(kept), sorted([*published_kept, TEST_HOOKS]))
        # Every module of the page is kept for use offline.
        modules = [name for name in names if name.endswith(".js") and name != "service-worker.js"]
        self.assertTrue(set(modules) <= set(published_kept), (modules, published_kept))
