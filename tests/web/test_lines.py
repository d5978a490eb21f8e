"""The picture as lines on the page: Save picture as SVG downloads what `vexlar --export OUT.svg`
writes for the same picture, and Print worksheet draws the program's page for the print view."""

import scenes
from webtest import PageTestCase


class LinesTest(PageTestCase):
    def test_the_svg_equals_the_desktop_export(self):
        for picture in (1, 60, 334):
            with self.subTest(picture=picture):
                page = self.load()
                page.start()
                page.tick(picture - 1)
                name, kind, svg = page.download("SavePictureSvg")
                self.assertEqual((name, kind), ("vexlar.svg", "image/svg+xml"))
                expected = self.desktop._exported(["--frame", picture], "picture.svg").read_bytes()
                self.assertEqual(svg, expected)

    def test_the_worksheet_is_drawn_for_printing(self):
        page = self.load()
        page.type_scene(scenes.changed(scenes.INITIAL, {scenes.X_TO: "25"}))
        # The browser's own dialogs answered as a user would; the print only noted.
        page.driver.execute_script(
            "window.prompt = () => '1, 60'; window.printed = 0; window.print = () => { window.printed += 1; };"
        )
        page.choose("PrintWorksheet")
        page.await_true("window.printed === 1")
        texts = page.driver.execute_script(
            "return [...document.querySelectorAll('#Worksheet svg text')].map((text) => text.textContent);"
        )
        self.assertIn("Picture 1 of 334: the axes alone, before the shift", texts)
        self.assertIn("Picture 60 of 334: the turn about x, step 26 of 100", texts)
        self.assertIn("(-20, 25)", texts)
        lines = page.driver.execute_script("return document.querySelectorAll('#Worksheet svg line').length;")
        self.assertGreater(lines, 3)
        # Only the worksheet is printed.
        page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        self.assertFalse(page.is_shown("Desk"))
        self.assertTrue(page.is_shown("Worksheet"))
        # The choice is kept for the next worksheet.
        self.assertEqual(
            page.driver.execute_script("return localStorage.getItem('vexlar.worksheetPictures');"), "1,60"
        )
