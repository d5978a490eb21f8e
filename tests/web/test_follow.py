"""The picture follows the numbers on the page: while no run is under way, each change the
program itself makes to the panel's scene (a drag, its undo and redo, a standard view and its
undo, another projection, a scene opened, an address, Back and Forward) leaves the view showing
what `vexlar --export --frame 334` makes of the panel's scene, and the address holds that scene.
Where the picture cannot be drawn, or a run is under way, the view keeps what it shows and
nothing is reported."""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.keys import Keys

import scenes
from desktop import scene_file_text
from webtest import PageTestCase

KEPT_PICTURE = 334
WIDER = scenes.changed(scenes.INITIAL, {scenes.X_FROM: "-30", scenes.X_TO: "30"})


def drag_x_axis(page):
    """The x axis's end of the initial scene, taken by the mouse to where i' = (-0.6, -0.6)."""
    picture = page.element("Image")
    actions = ActionBuilder(page.driver, mouse=PointerInput(interaction.POINTER_MOUSE, "mouse"))
    actions.pointer_action.move_to(picture, 150 - 250, 350 - 250).pointer_down()
    actions.pointer_action.move_to(picture, 100 - 250, 400 - 250).pointer_up()
    actions.perform()


def keys_on_picture(page, *keys):
    page.driver.execute_script("arguments[0].focus();", page.element("Image"))
    chain = ActionChains(page.driver)
    for key in keys[:-1]:
        chain.key_down(key)
    chain.send_keys(keys[-1])
    for key in reversed(keys[:-1]):
        chain.key_up(key)
    chain.perform()


def choose_projection(page, kind):
    """Parallel at once; Central… and Sphere… through their dialog, with its own example."""
    page.panel_menu_entry(kind).click()
    if kind != "ProjectionParallel":
        page.element("ProjectionOK").click()


class FollowTest(PageTestCase):
    def panel_scene(self, page):
        """The panel's scene, as Save scene writes it, in a file of the desktop's folder."""
        name, file_type, content = page.download("SaveScene")
        return self.desktop.write("panel.vexlar", content)

    def test_the_view_shows_the_exports_kept_picture(self):
        def opened(page):
            page.open_scene_file(self.desktop.write("wider.vexlar", scene_file_text(WIDER)))
            page.await_true("document.getElementById('EditX1').value === '-30'")

        def back(page):
            opened(page)
            page.driver.back()
            page.await_true("document.getElementById('EditX1').value === '-20'")

        changes = {
            "a drag": drag_x_axis,
            "a drag undone": lambda page: (drag_x_axis(page), keys_on_picture(page, Keys.CONTROL, "z")),
            "a drag redone": lambda page: (
                drag_x_axis(page),
                keys_on_picture(page, Keys.CONTROL, "z"),
                keys_on_picture(page, Keys.CONTROL, Keys.SHIFT, "z"),
            ),
            "a standard view": lambda page: page.panel_menu_entry("StandardView0").click(),
            "a standard view undone": lambda page: (
                page.panel_menu_entry("StandardView0").click(),
                keys_on_picture(page, Keys.CONTROL, "z"),
            ),
            "central": lambda page: choose_projection(page, "ProjectionCentral"),
            "sphere": lambda page: choose_projection(page, "ProjectionSphere"),
            "parallel after central": lambda page: (
                choose_projection(page, "ProjectionCentral"),
                choose_projection(page, "ProjectionParallel"),
            ),
            "a scene opened": opened,
            "back to the first address": back,
        }
        for name, change in changes.items():
            with self.subTest(change=name):
                page = self.load()
                white = page.shown_pixels()
                change(page)
                scene = self.panel_scene(page)
                expected = self.desktop.picture(scene, frame=KEPT_PICTURE)
                self.assertNotEqual(expected, white)
                self.assertSamePicture(page.shown_pixels(), expected, f"the picture after {name}")
                self.assertFalse(page.report_is_open(), "nothing is reported")
                if name != "a drag":  # a drag's own words say the vector it set
                    self.assertEqual(page.element("Image").get_attribute("aria-label"), "Run ended: axes and the start box")

    def test_a_standard_view_writes_the_address(self):
        page = self.load()
        page.panel_menu_entry("StandardView0").click()
        scene = self.panel_scene(page)
        self.assertEqual(page.driver.execute_script("return location.hash;"), self.desktop.link(scene))

    def test_a_scene_in_the_address_shows_its_kept_picture(self):
        scene = self.desktop.scene(WIDER)
        page = self.load()
        page.driver.get(page.driver.current_url.split("#")[0] + self.desktop.link(scene))
        page.reload()
        self.assertEqual(page.field_texts(), WIDER)
        self.assertSamePicture(page.shown_pixels(), self.desktop.picture(scene), "the picture of the address")

    def test_the_view_stays_where_the_picture_cannot_be_drawn(self):
        table = {
            "a field that holds no number": {1: "2O"},
            "a window of no width": {scenes.X_TO: "-20"},
        }
        for name, typed in table.items():
            with self.subTest(scene=name):
                page = self.load()
                page.type_scene(scenes.changed(scenes.INITIAL, typed))
                shown = page.shown_pixels()
                page.panel_menu_entry("StandardView0").click()
                self.assertEqual(page.field_text("EditI1"), "-0.8660254037844386")
                self.assertSamePicture(page.shown_pixels(), shown, "the picture")
                self.assertFalse(page.report_is_open(), "nothing is reported before Start")

    def test_a_run_under_way_keeps_its_picture(self):
        page = self.load()
        page.start()
        page.tick(40)
        shown = page.shown_pixels()
        page.panel_menu_entry("StandardView0").click()
        self.assertSamePicture(page.shown_pixels(), shown, "the run's picture")
