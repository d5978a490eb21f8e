"""A paused run on the page put at another picture by the picture's keys and the "Go to
picture…" dialog: every picture it shows, and every picture after a resume, is the desktop
export's picture of the same number."""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from test_runs import PAUSED_CAPTION
from webtest import PageTestCase


class GoToPictureTest(PageTestCase):
    def paused_picture(self, page):
        found = PAUSED_CAPTION.match(page.element("ViewCaption").text)
        self.assertIsNotNone(found, f"the caption says {page.element('ViewCaption').text!r}")
        return int(found.group(1))

    def test_moves_show_the_exports_pictures_and_resume_goes_on(self):
        page = self.load()
        page.start()
        page.tick(119)
        picture_element = page.element("Image")
        page.driver.execute_script("arguments[0].focus();", picture_element)
        picture_element.send_keys(Keys.PAUSE)
        self.assertEqual(self.paused_picture(page), 120)
        for key, shown in ((",", 119), (Keys.ARROW_LEFT, 118), (Keys.HOME, 1), (Keys.END, 333)):
            picture_element.send_keys(key)
            self.assertEqual(self.paused_picture(page), shown)
            self.assertSamePicture(page.shown_pixels(), self.desktop.picture(frame=shown), f"moved to {shown}")

        ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("g").key_up(Keys.CONTROL).perform()
        self.assertTrue(page.element("GoToDialog").is_displayed())
        number = page.element("GoToNumber")
        number.clear()
        number.send_keys("57", Keys.ENTER)
        self.assertEqual(self.paused_picture(page), 57)
        self.assertSamePicture(page.shown_pixels(), self.desktop.picture(frame=57), "went to 57")

        page.driver.execute_script("arguments[0].focus();", picture_element)
        picture_element.send_keys(Keys.PAUSE)
        # One tick a picture, compared at a few of them up to the kept one.
        at = 57
        for shown in (58, 59, 200, 334):
            page.tick(shown - at)
            at = shown
            self.assertSamePicture(page.shown_pixels(), self.desktop.picture(frame=shown), f"resumed to {shown}")
        self.assertEqual(page.depth(), 0)
