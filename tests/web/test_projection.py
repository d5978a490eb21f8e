"""The panel's menu on the page: the projection chosen through its dialog draws what the
desktop's export of the same scene draws, a fault caused by the eye hands the eye back in the
dialog, and a standard view is undone in one step."""

from selenium.webdriver.common.keys import Keys

import scenes
from desktop import scene_file_text
from webtest import PageTestCase

EYE_X = 34  # the eye's fields follow the panel's 34, then the normal's
PICTURES = (1, 60, 334)


def choose_projection(page, kind, texts):
    """Chooses Central… or Sphere… and types the eye's and the normal's texts into the dialog."""
    page.panel_menu_entry(kind).click()
    for field, text in texts.items():
        box = page.element(f"Projection{field}")
        box.clear()
        box.send_keys(text)
    page.element("ProjectionOK").click()


class ProjectionTest(PageTestCase):
    def test_a_projection_chosen_in_the_dialog_draws_as_the_desktop(self):
        table = {
            "central": ("ProjectionCentral", {EYE_X: "30", EYE_X + 3: "1", EYE_X + 4: "0.1", EYE_X + 5: "0"},
                        "projection = central\neye = 30 2.5 2.5\nnormal = 1 0.1 0\n"),
            "sphere": ("ProjectionSphere", {EYE_X + 2: "3.5"}, "projection = sphere\neye = 25 2.5 3.5\n"),
        }
        for name, (entry, typed, keys) in table.items():
            with self.subTest(projection=name):
                scene = self.desktop.write(f"{name}.vexlar", scene_file_text(scenes.INITIAL) + keys)
                page = self.load()
                choose_projection(page, entry, typed)
                self.assertFalse(page.is_shown("ProjectionDialog"), "OK took the projection")
                self.assertIn(name.capitalize() + " projection from", page.element("ProjectionLine").get_attribute("title"))
                page.start()
                shown = 1
                for picture in PICTURES:
                    page.tick(picture - shown)
                    shown = picture
                    expected = self.desktop.picture(scene, frame=picture)
                    self.assertSamePicture(page.shown_pixels(), expected, f"picture {picture}")

    def test_a_fault_of_the_eye_hands_the_eye_back(self):
        # The eye inside the box: the x axis's end lies behind it.
        scene = self.desktop.write(
            "behind.vexlar",
            scene_file_text(scenes.INITIAL) + "projection = central\neye = 2.5 2.5 2.5\nnormal = 1 0 0\n",
        )
        expected = self.desktop.export_report(scene)
        self.assertTrue(expected.startswith("A point lies behind the eye. "), expected)
        page = self.load()
        choose_projection(page, "ProjectionCentral", {EYE_X: "2.5"})
        page.start()
        self.assertEqual(page.await_report(), expected)
        self.assertReportClosesAndHandsBack(page, f"Projection{EYE_X}")
        self.assertTrue(page.is_shown("ProjectionDialog"), "the dialog opened again at the eye")

    def test_the_dialog_refuses_a_zero_normal_at_ok(self):
        page = self.load()
        choose_projection(page, "ProjectionCentral", {EYE_X + 3: "0"})
        self.assertTrue(page.await_report().startswith("Invalid floating point operation. The plane normal is zero"))
        self.assertReportClosesAndHandsBack(page, f"Projection{EYE_X + 3}")

    def test_a_standard_view_is_undone_in_one_step(self):
        page = self.load()
        before = page.field_texts()
        page.panel_menu_entry("StandardView0").click()
        self.assertEqual(page.field_text("EditI1"), "-0.8660254037844386")
        self.assertEqual(page.driver.execute_script("return document.getElementById('EditI1').scrollLeft;"), 0)
        page.element("EditK2").send_keys(Keys.CONTROL, "z")
        self.assertEqual(page.field_texts(), before)
