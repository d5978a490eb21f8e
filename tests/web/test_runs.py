"""The run controls on the page against the desktop: a paused run's picture is the export's
picture of the number its caption names, a step shows the next one, a stop ends every run, the
view's menu says where the run is and holds the controls, and the picture's name changes at most
four times a second of the page's timer."""

import re

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from webtest import PageTestCase

PAUSED_CAPTION = re.compile(r"^Vexlar – paused at picture (\d+) of 334 \(.*\)$")


class RunControlTest(PageTestCase):
    def caption(self, page):
        return page.element("ViewCaption").text

    def paused_picture(self, page):
        """The picture the caption names, failing when it names none."""
        found = PAUSED_CAPTION.match(self.caption(page))
        self.assertIsNotNone(found, f"the caption says {self.caption(page)!r}")
        return int(found.group(1))

    def press_on_picture(self, page, *keys):
        page.element("Image").send_keys(*keys)

    def test_pause_step_and_stop_show_the_desktops_pictures(self):
        page = self.load()
        page.start()
        page.tick(119)
        # Ctrl+P, as a user presses it on the picture.
        page.driver.execute_script("arguments[0].focus();", page.element("Image"))
        ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("p").key_up(Keys.CONTROL).perform()
        picture = self.paused_picture(page)
        self.assertEqual(picture, 120)
        self.assertEqual(self.caption(page), "Vexlar – paused at picture 120 of 334 (turning about x, step 86 of 100)")
        expected = self.desktop.picture(frame=picture)
        self.assertSamePicture(page.shown_pixels(), expected, f"the paused picture {picture}")
        self.assertEqual(page.tick(30), 1, "a paused run goes on waiting")
        self.assertSamePicture(page.shown_pixels(), expected, "the paused picture after ticks")

        # "." and Right each show the next picture and stay paused.
        for key, shown in ((".", picture + 1), (Keys.ARROW_RIGHT, picture + 2)):
            self.press_on_picture(page, key)
            self.assertEqual(self.paused_picture(page), shown)
            self.assertSamePicture(page.shown_pixels(), self.desktop.picture(frame=shown), f"stepped to {shown}")

        # The Pause key resumes at the next tick; Escape on the picture stops every run at once.
        self.press_on_picture(page, Keys.PAUSE)
        self.assertEqual(self.caption(page), "Vexlar")
        page.tick(10)
        self.assertSamePicture(page.shown_pixels(), self.desktop.picture(frame=picture + 12), "after the resume")
        page.start()
        page.tick(5)
        self.assertEqual(page.depth(), 2)
        before = page.shown_pixels()
        self.press_on_picture(page, Keys.ESCAPE)
        self.assertEqual(page.depth(), 0)
        page.tick(20)
        self.assertSamePicture(page.shown_pixels(), before, "the picture after a stop")
        # Said once the throttle's interval is over, on the timer's clock.
        self.assertEqual(page.element("Image").get_attribute("aria-label"),
                         "Stopped at picture 6 of 334, shifting, step 5 of 33")

    def test_the_view_menu_says_where_the_run_is_and_holds_its_controls(self):
        page = self.load()
        page.open_menu()
        self.assertFalse(page.is_shown("PauseRun"), "no run controls without a run")
        page.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        page.start()
        page.tick(10)
        page.open_menu()
        self.assertEqual(page.element("RunPlace").text, "Running at picture 11 of 334 (shifting, step 10 of 33)")
        self.assertEqual(
            [page.element(item).text for item in ("PauseRun", "StepRun", "StopRun")],
            ["Pause", "Step one frame", "Stop"],
        )
        self.assertEqual(page.element("StepRun").get_attribute("aria-disabled"), "true")
        page.element("PauseRun").click()
        self.assertEqual(self.paused_picture(page), 11)
        page.open_menu()
        self.assertEqual(page.element("RunPlace").text, "Paused at picture 11 of 334 (shifting, step 10 of 33)")
        self.assertEqual(page.element("PauseRun").text, "Resume")
        page.element("StepRun").click()
        self.assertEqual(self.paused_picture(page), 12)
        self.assertEqual(page.element("RunStatus").text, "Paused at picture 12 of 334 (shifting, step 11 of 33)")
        page.choose("StopRun")
        self.assertEqual(page.depth(), 0)
        self.assertEqual(self.caption(page), "Vexlar")

    def test_the_pictures_name_changes_at_most_four_times_a_second(self):
        page = self.load()
        page.start()
        page.tick()  # the timer's first interval is longer; from here on each tick is 50 ms
        self.assertEqual(page.interval(), 50)
        names = []
        for _ in range(60):
            page.tick()
            names.append(page.element("Image").get_attribute("aria-label"))
        changes = [index for index in range(1, len(names)) if names[index] != names[index - 1]]
        self.assertGreaterEqual(len(changes), 8, "the name follows the run")
        for first in range(len(names) - 20 + 1):
            within = [change for change in changes if first < change <= first + 20]
            self.assertLessEqual(len(within), 4, f"changes in the second after tick {first}: {within}")
