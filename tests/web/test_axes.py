"""The axes under the hand on the page: the x axis's end dragged by the mouse, a finger or the
keys sets i' in the panel and shows the desktop's kept picture of the new scene, which a Start
ends on too; one undo takes a whole drag back, one redo sets it again; the ends stay put under
the sphere projection and the menu says why; the axes' names over the picture, never in it,
remembered; the help from F1, its button and the menu."""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.keys import Keys

import scenes
from desktop import scene_file_text
from webpage import FIELD_IDS
from webtest import PageTestCase

I_X, I_Y = 24, 25
# The x axis's end in the initial scene, and where the drag takes it: i' = (-0.6, -0.6).
X_END = (150, 350)
DROP = (100, 400)
DRAGGED = scenes.changed(scenes.INITIAL, {I_X: "-0.6", I_Y: "-0.6"})


def overlay_has_ink(page):
    return page.driver.execute_script(
        "const overlay = document.getElementById('AxisOverlay');"
        "const alpha = overlay.getContext('2d').getImageData(0, 0, overlay.width, overlay.height).data;"
        "for (let at = 3; at < alpha.length; at += 4) if (alpha[at] !== 0) return true;"
        "return false;"
    )


def press(page, *keys):
    """The last key, with the ones before it held down."""
    chain = ActionChains(page.driver)
    for key in keys[:-1]:
        chain.key_down(key)
    chain.send_keys(keys[-1])
    for key in reversed(keys[:-1]):
        chain.key_up(key)
    chain.perform()


class AxesTest(PageTestCase):
    def setUp(self):
        # The names' choice outlives a page; each test starts from the page's first choice.
        page = self.load()
        page.driver.execute_script("localStorage.clear();")

    def drag(self, page, by):
        picture = page.element("Image")
        if by == "keys":
            page.driver.execute_script("arguments[0].focus();", picture)
            chain = ActionChains(page.driver).send_keys("x").key_down(Keys.SHIFT)
            for _ in range(5):
                chain.send_keys(Keys.ARROW_LEFT, Keys.ARROW_DOWN)
            chain.key_up(Keys.SHIFT).perform()
            self.assertEqual(
                page.element("AxisAnnouncement").text,
                "i' = (-0.6, -0.6); oblique, rays at 49.7° to the plane; x : y : z = 0.85 : 1 : 1; "
                "seen from (1, 0.6, 0.6)",
            )
            ActionChains(page.driver).send_keys(Keys.ESCAPE).perform()
            return
        # Offsets from the picture's middle, as WebDriver places a pointer on an element.
        kind = interaction.POINTER_TOUCH if by == "touch" else interaction.POINTER_MOUSE
        actions = ActionBuilder(page.driver, mouse=PointerInput(kind, by))
        place = lambda pixel: (pixel[0] - 250, pixel[1] - 250)  # noqa: E731
        actions.pointer_action.move_to(picture, *place(X_END)).pointer_down()
        actions.pointer_action.move_to(picture, *place((125, 375))).move_to(picture, *place(DROP)).pointer_up()
        actions.perform()

    def test_a_drag_sets_i_prime_and_shows_the_kept_picture(self):
        expected = self.desktop.picture(self.desktop.scene(DRAGGED))
        for by in ("mouse", "touch", "keys"):
            with self.subTest(by=by):
                page = self.load()
                self.drag(page, by)
                self.assertEqual(page.field_texts(), DRAGGED)
                self.assertSamePicture(page.shown_pixels(), expected, "the picture after the drag")
                page.start()
                self.assertEqual(page.tick(333), 0)
                self.assertSamePicture(page.shown_pixels(), expected, "the picture after the run")

    def test_a_whole_drag_is_undone_and_redone_in_one_step(self):
        # Other spellings of the initial numbers: the x axis's end stays where it was, and only
        # the undo gives back these texts.
        typed = scenes.changed(scenes.INITIAL, {I_X: "-.4", I_Y + 1: "1.0"})
        dragged = scenes.changed(typed, {I_X: "-0.6", I_Y: "-0.6"})
        page = self.load()
        page.type_scene(typed)
        self.drag(page, "mouse")
        self.assertEqual(page.field_texts(), dragged)
        # The panel's menu names what its undo takes back.
        entry = page.panel_menu_entry("UndoFieldTexts")
        self.assertIsNone(entry.get_attribute("aria-disabled"))
        ActionChains(page.driver).send_keys(Keys.ESCAPE).perform()
        # i', x was typed into and then set by the drag: its Ctrl+Z reaches the drag's undo.
        for where, redo in (
            ("EditI1", (Keys.CONTROL, Keys.SHIFT, "z")),
            ("EditK1", (Keys.CONTROL, "y")),
            ("Image", (Keys.CONTROL, Keys.SHIFT, "z")),
            ("Image", (Keys.CONTROL, "y")),
        ):
            with self.subTest(where=where, redo=redo):
                page.driver.execute_script("arguments[0].focus();", page.element(where))
                press(page, Keys.CONTROL, "z")
                self.assertEqual(page.field_texts(), typed)
                press(page, *redo)
                self.assertEqual(page.field_texts(), dragged)

    def test_the_ends_stay_under_the_sphere_projection(self):
        path = self.desktop.write(
            "sphere.vexlar", scene_file_text(scenes.INITIAL, 2) + "projection = sphere\neye = 25 2.5 2.5\n"
        )
        page = self.load()
        page.open_scene_file(path)
        page.await_true("document.getElementById('TrackBar1').value === '2'")
        before = page.shown_pixels()
        page.driver.execute_script("arguments[0].focus();", page.element("Image"))
        ActionChains(page.driver).send_keys("x", Keys.ARROW_LEFT).perform()
        self.assertEqual(page.field_texts(), scenes.INITIAL)
        self.assertSamePicture(page.shown_pixels(), before, "the picture")
        self.assertTrue(page.is_shown("ViewMenu"))
        self.assertIn("parallel projection", page.element("MenuRefusal").text)

    def test_the_names_are_written_over_the_picture_and_remembered(self):
        page = self.load()
        page.start()
        page.tick(333)
        kept = page.shown_pixels()
        self.assertEqual(page.element("AxisNames").get_attribute("aria-checked"), "false")
        self.assertFalse(overlay_has_ink(page))
        page.choose("AxisNames")
        self.assertEqual(page.element("AxisNames").get_attribute("aria-checked"), "true")
        self.assertTrue(overlay_has_ink(page))
        self.assertSamePicture(page.shown_pixels(), kept, "the picture under the names")

        page = self.load()
        self.assertEqual(page.element("AxisNames").get_attribute("aria-checked"), "true")
        page.choose("AxisNames")
        page = self.load()
        self.assertEqual(page.element("AxisNames").get_attribute("aria-checked"), "false")

    def test_the_help_opens_from_f1_its_button_and_the_menu(self):
        for way in ("F1", "button", "menu"):
            with self.subTest(way=way):
                page = self.load()
                if way == "F1":
                    page.driver.execute_script("arguments[0].focus();", page.element(FIELD_IDS[0]))
                    ActionChains(page.driver).send_keys(Keys.F1).perform()
                elif way == "button":
                    page.element("HelpButton").click()
                else:
                    page.choose("Help")
                self.assertTrue(page.is_shown("HelpWindow"))
                self.assertEqual(page.element("HelpCaption").text, "What am I looking at")
                self.assertIn("i'", page.element("HelpText").text)
                page.element("HelpClose").click()
                self.assertFalse(page.is_shown("HelpWindow"))
