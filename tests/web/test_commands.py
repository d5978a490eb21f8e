"""The page's menus and keys from the program's table of commands: both menus hold its entries
with their first key shown, the view's keys start a run as "Start" does (also inside a run and in
full screen), Redo sits beside Undo in the panel's menu and says why it is off, and Help lists the
keys of both windows."""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from webtest import PageTestCase


def entries(page, menu_id):
    """(identifier, shown) of each entry of a menu, in order."""
    return page.driver.execute_script(
        "return Array.from(document.querySelectorAll(`#${arguments[0]} [data-command]`))"
        ".map((entry) => [entry.dataset.command, !entry.hidden]);",
        menu_id,
    )


def shown(page, menu_id):
    return [command for command, visible in entries(page, menu_id) if visible]


class CommandTest(PageTestCase):
    def test_both_menus_hold_the_tables_entries(self):
        page = self.load()
        page.open_menu()
        self.assertEqual(
            shown(page, "ViewMenu"),
            ["CopyPicture", "SavePicture", "ExportAnimation", "SavePictureSvg", "PrintWorksheet", "OpenScene",
             "SaveScene", "CopyLink", "StartRun", "FullScreen", "PixelPicture", "StatusLine", "AxisNames",
             "Help"],
        )
        start = page.element("StartRun")
        self.assertEqual(start.get_attribute("data-shortcut"), "F5")
        self.assertEqual(start.get_attribute("aria-keyshortcuts"), "F5 Control+Enter")
        ActionChains(page.driver).send_keys(Keys.ESCAPE).perform()
        # Without a run the run controls are there for a reader, hidden.
        self.assertIn(["PauseRun", False], entries(page, "ViewMenu"))

        page.panel_menu_entry("ProjectionParallel")
        self.assertEqual(
            shown(page, "PanelMenu"),
            ["ProjectionParallel", "ProjectionCentral", "ProjectionSphere", "StandardView0", "StandardView1",
             "StandardView2", "StandardView3", "StandardView4", "UndoFieldTexts", "RedoFieldTexts", "MakeOrthogonal",
             "OpenScene", "SaveScene", "Help"],
        )
        ActionChains(page.driver).send_keys(Keys.ESCAPE).perform()

        # During a run both menus end with its controls.
        page.start()
        page.tick(3)
        page.open_menu()
        self.assertEqual(shown(page, "ViewMenu")[-8:],
                         ["RunPlace", "PauseRun", "StepRun", "StopRun", "StepBackRun", "FirstPicture", "LastPicture",
                          "GoToPicture"])
        ActionChains(page.driver).send_keys(Keys.ESCAPE).perform()
        page.panel_menu_entry("PauseRun").click()
        self.assertTrue(page.element("ViewCaption").text.startswith("Vexlar – paused at picture"))

    def test_the_views_keys_start_a_run(self):
        table = {
            "F5": (Keys.F5,),
            "Ctrl+Return": (Keys.CONTROL, Keys.ENTER),
        }
        for name, keys in table.items():
            with self.subTest(key=name):
                page = self.load()
                page.element("Image").send_keys(*keys)
                self.assertEqual(page.depth(), 1, "a run started")
                page.tick(5)
                # Inside a run, a run inside it, as "Start" does.
                page.element("Image").send_keys(*keys)
                self.assertEqual(page.depth(), 2)
        # In full screen, where the panel is out of sight.
        page = self.load()
        page.choose("FullScreen")
        page.element("Image").send_keys(Keys.F5)
        self.assertEqual(page.depth(), 1)
        # The panel's boxes keep F5 for the browser: no run starts from there.
        page = self.load()
        self.assertTrue(page.driver.execute_script(
            "const event = new KeyboardEvent('keydown', {key: 'F5', bubbles: true, cancelable: true});"
            "return arguments[0].dispatchEvent(event);", page.element("EditA1")))
        self.assertEqual(page.depth(), 0)

    def test_redo_sits_beside_undo(self):
        page = self.load()
        before = page.field_texts()
        redo = page.panel_menu_entry("RedoFieldTexts")
        self.assertEqual(redo.get_attribute("aria-disabled"), "true")
        self.assertEqual(redo.get_attribute("title"), "Nothing undone is left to redo")
        ActionChains(page.driver).send_keys(Keys.ESCAPE).perform()
        page.panel_menu_entry("StandardView0").click()
        isometric = page.field_texts()
        self.assertNotEqual(isometric, before)
        page.panel_menu_entry("UndoFieldTexts").click()
        self.assertEqual(page.field_texts(), before)
        redo = page.panel_menu_entry("RedoFieldTexts")
        self.assertIsNone(redo.get_attribute("aria-disabled"))
        redo.click()
        self.assertEqual(page.field_texts(), isometric)

    def test_help_lists_the_keys_of_both_windows(self):
        page = self.load()
        ActionChains(page.driver).send_keys(Keys.F1).perform()
        self.assertTrue(page.is_shown("HelpWindow"))
        headings = [heading.text for heading in page.driver.find_elements(By.CSS_SELECTOR, "#HelpText h3")]
        self.assertEqual(headings, ["Keys in the picture's window", "Keys in the control panel"])
        lines = [line.text for line in page.driver.find_elements(By.CSS_SELECTOR, "#HelpText li")]
        self.assertIn("F5, Ctrl+Return: Start a run, as Start in the panel does (during a run, one inside it)", lines)
        self.assertIn("Ctrl+P, Pause: Pause or resume the run", lines)
        self.assertFalse(any(line.startswith("F9") for line in lines), "the page's panel cannot be closed")
        text = page.element("HelpText").text
        self.assertIn("Central projects each point from an eye", text)
        self.assertIn("Sphere projects each edge", text)
