"""What the view is, on the page: the strip below the corners says what the desktop says of the
same scene (its --describe's strip line, made by the same program code), for the initial scene,
while typing, after a drag of the x axis's end and after Make orthogonal with its undo."""

from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput

import scenes
from webtest import PageTestCase

I_X, I_Y = 24, 25
X_END = (150, 350)
DROP = (100, 400)
DRAGGED = scenes.changed(scenes.INITIAL, {I_X: "-0.6", I_Y: "-0.6"})


class ViewLineTest(PageTestCase):
    def desktop_line(self, texts):
        return self.desktop.describe(self.desktop.scene(texts))["strip"]

    def shown_line(self, page):
        line = page.element("ProjectionLine")
        self.assertTrue(line.is_displayed())
        # The whole line fits the strip: nothing is cut from its middle.
        self.assertEqual(line.text, line.get_attribute("title"))
        return line.get_attribute("title")

    def test_the_initial_scene_and_a_drag_say_what_the_desktop_says(self):
        page = self.load()
        self.assertEqual(self.shown_line(page), self.desktop_line(scenes.INITIAL))
        self.assertEqual(
            self.shown_line(page),
            "Oblique, rays at 60.5° to the plane; x : y : z = 0.57 : 1 : 1; seen from (1, 0.4, 0.4)",
        )
        # A screen reader gets the line, and the long form as its description.
        self.assertEqual(page.element("ProjectionLine").get_attribute("aria-label"), self.shown_line(page))
        self.assertTrue(
            page.element("ProjectionLine").get_attribute("aria-description").startswith("Oblique projection: ")
        )

        picture = page.element("Image")
        actions = ActionBuilder(page.driver, mouse=PointerInput(interaction.POINTER_MOUSE, "mouse"))
        place = lambda pixel: (pixel[0] - 250, pixel[1] - 250)  # noqa: E731
        actions.pointer_action.move_to(picture, *place(X_END)).pointer_down()
        actions.pointer_action.move_to(picture, *place(DROP))
        actions.perform()
        # Live while the end is held.
        self.assertEqual(page.field_texts(), DRAGGED)
        self.assertEqual(self.shown_line(page), self.desktop_line(DRAGGED))
        actions = ActionBuilder(page.driver, mouse=PointerInput(interaction.POINTER_MOUSE, "mouse"))
        actions.pointer_action.pointer_up()
        actions.perform()
        self.assertEqual(self.shown_line(page), self.desktop_line(DRAGGED))

    def test_typing_and_make_orthogonal_follow(self):
        page = self.load()
        page.type_into("EditI1", "-")
        self.assertFalse(page.element("ProjectionLine").is_displayed())
        page.type_into("EditI1", "-0.4")
        self.assertEqual(self.shown_line(page), self.desktop_line(scenes.INITIAL))

        page.panel_menu_entry("MakeOrthogonal").click()
        made = scenes.changed(
            scenes.INITIAL, {I_X: "-0.348", I_Y: "-0.348", 26: "0.935", 27: "-0.065", 28: "-0.065", 29: "0.935"}
        )
        self.assertEqual(page.field_texts(), made)
        self.assertEqual(self.shown_line(page), self.desktop_line(made))
        self.assertTrue(self.shown_line(page).startswith("Orthogonal, dimetric;"))
        # Orthogonal already: the entry is off, and the menu says why.
        entry = page.panel_menu_entry("MakeOrthogonal")
        self.assertEqual(entry.get_attribute("aria-disabled"), "true")
        self.assertEqual(page.panel_menu_entry("MakeOrthogonalNote").text, "The view is orthogonal already")
        undo = page.panel_menu_entry("UndoFieldTexts")
        self.assertEqual(undo.get_attribute("data-text"), "&Undo make orthogonal")
        undo.click()
        self.assertEqual(page.field_texts(), scenes.INITIAL)
        self.assertEqual(self.shown_line(page), self.desktop_line(scenes.INITIAL))
