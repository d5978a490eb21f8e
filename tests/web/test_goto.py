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
        for key, shown in ((",", 119), (Keys.ARROW_LEFT, 118), (Keys.HOME, 1), (Keys.END, 334)):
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

    def pause_at(self, page, picture):
        """The page's run paused at picture, with the picture focused for its keys."""
        page.start()
        page.tick(picture - 1)
        picture_element = page.element("Image")
        page.driver.execute_script("arguments[0].focus();", picture_element)
        picture_element.send_keys(Keys.PAUSE)
        self.assertEqual(self.paused_picture(page), picture)
        return picture_element

    def ask_for(self, page, typed):
        """Ctrl+G, the text typed over the box's and Enter: the refusal shown, or None once the
        dialog has gone."""
        ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("g").key_up(Keys.CONTROL).perform()
        self.assertTrue(page.element("GoToDialog").is_displayed())
        number = page.element("GoToNumber")
        number.send_keys(Keys.CONTROL, "a")
        number.send_keys(Keys.DELETE, typed, Keys.ENTER)
        # A refusal quotes what was typed, with the character table loaded first.
        page.await_true(
            "!document.getElementById('GoToDialog').open || !document.getElementById('GoToRefusal').hidden"
        )
        if not page.element("GoToDialog").is_displayed():
            return None
        return page.element("GoToRefusal").text

    def test_the_dialog_takes_every_picture_and_says_why_it_refuses_a_text(self):
        page = self.load()
        self.pause_at(page, 120)
        # The last picture's number is taken whole, never cut to 33.
        self.assertIsNone(self.ask_for(page, "334"))
        self.assertEqual(self.paused_picture(page), 334)
        self.assertSamePicture(page.shown_pixels(), self.desktop.picture(), "went to 334, the kept picture")
        for typed, refusal in (
            ("0", "The run has no picture «0»: its pictures are 1 to 334."),
            ("335", "The run has no picture «335»: its pictures are 1 to 334."),
            ("abc", "«abc» is not a picture's number: type a whole number, 1 to 334."),
        ):
            with self.subTest(typed=typed):
                self.assertEqual(self.ask_for(page, typed), refusal)
                self.assertEqual(page.element("GoToNumber").get_property("value"), typed, "the text stays to mend")
                self.assertEqual(self.paused_picture(page), 334, "a refused text moves nothing")
                page.element("GoToNumber").send_keys(Keys.ESCAPE)
                self.assertFalse(page.element("GoToDialog").is_displayed())
        self.assertIsNone(self.ask_for(page, "1"))
        self.assertEqual(self.paused_picture(page), 1)

    def test_the_last_picture_stays_paused(self):
        page = self.load()
        picture_element = self.pause_at(page, 333)
        picture_element.send_keys(".")
        last = "Vexlar – paused at picture 334 of 334 (the run's end)"
        self.assertEqual(page.element("ViewCaption").text, last)
        self.assertEqual(page.depth(), 1, "the run is still under way")
        self.assertSamePicture(page.shown_pixels(), self.desktop.picture(), "stepped onto the kept picture")
        # Ticks pass it by; another step says it is the last, on the screen as to a reader.
        page.tick(3)
        picture_element.send_keys(".")
        said = "This is the last picture, picture 334 of 334 (the run's end): Resume or Stop ends the run"
        self.assertEqual(page.element("ViewCaption").text, last)
        self.assertTrue(page.is_shown("Notice"))
        self.assertEqual(page.element("Notice").text, said)
        self.assertEqual(page.element("RunStatus").get_property("textContent"), said)
        # Back, and to the end again; the moves work at the last picture too.
        picture_element.send_keys(",")
        self.assertEqual(self.paused_picture(page), 333)
        self.assertSamePicture(page.shown_pixels(), self.desktop.picture(frame=333), "back to 333")
        picture_element.send_keys(Keys.END)
        self.assertEqual(page.element("ViewCaption").text, last)
        # Resumed, the run ends at the next tick, drawing nothing more.
        picture_element.send_keys(Keys.PAUSE)
        self.assertEqual(page.tick(1), 0)
        self.assertEqual(page.element("ViewCaption").text, "Vexlar")
        self.assertSamePicture(page.shown_pixels(), self.desktop.picture(), "the run's kept picture")

    def test_a_move_puts_back_the_runs_own_picture_and_drops_the_note(self):
        page = self.load()
        picture_element = self.pause_at(page, 13)
        page.start()  # a run inside the paused one, which draws over it
        self.assertEqual(page.tick(333), 1)
        note = ", with the picture of a run started inside it"
        self.assertTrue(page.element("ViewCaption").text.endswith(note), page.element("ViewCaption").text)
        page.driver.execute_script("arguments[0].focus();", picture_element)
        picture_element.send_keys(Keys.HOME)
        self.assertEqual(page.element("ViewCaption").text, "Vexlar – paused at picture 1 of 334 (the axes alone)")
        self.assertSamePicture(page.shown_pixels(), self.desktop.picture(frame=1), "the first picture, exactly")
