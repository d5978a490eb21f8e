"""What every browser test shares: the site's address and the desktop build, set once by
run-web-tests, and a chromium for each test class, in which each test loads the page afresh."""

import unittest

from desktop import picture_difference
from webpage import Browser, Page


# Run before any script of the page, at every load: the page's timer is held from the moment the
# page sets up its hooks, before it ever starts, so no expiry of its own comes before a test's
# first tick, however slowly the page loads.
HOLD_TIMER_FROM_THE_START = """
(() => {
    let page;
    Object.defineProperty(window, "vexlarPage", {
        configurable: true,
        get() { return page; },
        set(value) {
            page = value;
            if (value && value.holdTimer)
                value.holdTimer();
        },
    });
})();
"""


class Setting:
    """Filled in by run-web-tests before any test runs."""

    site_url = None
    site_folder = None  # the tests' copy of the site, with the test hooks
    published_folder = None  # the site as built, which has none
    desktop = None


class PageTestCase(unittest.TestCase):
    browser = None

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser()
        cls.browser.driver.execute_cdp_cmd(
            "Page.addScriptToEvaluateOnNewDocument", {"source": HOLD_TIMER_FROM_THE_START}
        )

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    @property
    def desktop(self):
        return Setting.desktop

    def load(self):
        """The page, loaded anew, with its first picture on the screen and its timer held."""
        return Page(self.browser.driver, Setting.site_url)

    def assertSamePicture(self, shown, expected, what):
        difference = picture_difference(shown, expected)
        if difference is not None:
            self.fail(f"{what}: {difference}")

    def assertReportClosesAndHandsBack(self, page, field_id):
        """OK, pressed with the keyboard, closes the report and hands the field back with its
        whole text selected, as the desktop does."""
        self.assertEqual(page.focused_id(), "ReportOK", "the report's OK has the focus")
        page.driver.switch_to.active_element.send_keys("\n")
        self.assertFalse(page.report_is_open(), "OK closes the report")
        if field_id is None:
            return
        self.assertEqual(page.focused_id(), field_id)
        start, end, length = page.focused_selection()
        self.assertGreater(length, 0)
        self.assertEqual((start, end), (0, length), "the field's whole text is selected")
