"""The picture drawn from its pieces on the page: at fractional device pixel ratios, on a phone
and in full screen the view shows the pieces at the device's pixels where the raster enlarged
has its pixels; "Pixels" gives the whole-number enlargement back; full screen is never smaller
than the view it replaces; the status line says where a paused run stands."""

from PIL import Image

from test_screens import LAST_TICK, emulate_screen, normal_screen, rect, screenshot
from webtest import PageTestCase

WHITE = (255, 255, 255)


def colours_around(picture, x, y):
    """The raster's colours at the pixel and its neighbours, white left out."""
    colours = []
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            if 0 <= x + dx < 500 and 0 <= y + dy < 500:
                colour = picture.getpixel((x + dx, y + dy))
                if colour != WHITE:
                    colours.append(colour)
    return colours


def near(shown, colour):
    """Whether the shown colour is the raster's, or that colour smoothed towards white at a
    slanted line's edge: the channels the colour has full stay high, the others rise together."""
    rises = [s - c for s, c in zip(shown, colour) if c < 224]
    if any(s < 160 for s, c in zip(shown, colour) if c >= 224):
        return False
    return not rises or (max(rises) - min(rises) <= 48 and min(rises) < 200)


def blended(shown, around):
    """Whether the shown colour can be the colours around mixed with each other and with white, as
    a smoothed edge mixes two lines that cross or touch: no channel darker than theirs."""
    return bool(around) and all(shown[channel] >= min(colour[channel] for colour in around) - 32 for channel in range(3))


def mismatch(shown, picture, left, top, scale):
    """The first fault of the lines against the raster enlarged `scale` times from (left, top):
    a strongly coloured pixel far from any raster pixel of its colour, or a coloured raster pixel
    whose block shows neither its colour nor, where lines cross, a neighbour's. A line thinner than
    the scale, from middle to middle, strays up to half a raster pixel from a pixel's middle: the
    block is taken a device pixel wider on each side."""
    side = round(500 * scale)
    for y in range(side):
        for x in range(side):
            colour = shown.getpixel((left + x, top + y))
            if sum(colour) > 3 * 255 - 300:
                continue  # white, or the light edge of a smoothed line
            around = colours_around(picture, int((x + 0.5) / scale), int((y + 0.5) / scale))
            if not any(near(colour, raster) for raster in around) and not blended(colour, around):
                return f"screen pixel {x}, {y} is {colour} with no such colour beside it on the raster"
    for y in range(500):
        for x in range(500):
            if picture.getpixel((x, y)) == WHITE:
                continue
            around = colours_around(picture, x, y)
            block = [
                shown.getpixel((left + bx, top + by))
                for by in range(int(y * scale + 0.5) - 1, int((y + 1) * scale - 0.5) + 2)
                for bx in range(int(x * scale + 0.5) - 1, int((x + 1) * scale - 0.5) + 2)
                if 0 <= bx < side and 0 <= by < side
            ]
            if not any(near(colour, raster) for colour in block for raster in around):
                return f"raster pixel {x}, {y} {picture.getpixel((x, y))} does not show in its block"
    return None


class ScreenLinesTest(PageTestCase):
    def tearDown(self):
        self.browser.driver.execute_script("localStorage.clear();")
        normal_screen(self.browser.driver)

    def shown_view(self, page, ratio):
        """The screen's pixels and the view's corner and side, in device pixels."""
        place = rect(page, "ViewClient")
        left, top = round(place["left"] * ratio), round(place["top"] * ratio)
        return screenshot(page.driver), left, top, round(place["width"] * ratio)

    def test_the_view_draws_the_pieces_at_the_devices_pixels(self):
        # The screen in CSS pixels, device pixels to each, and whether in full screen.
        table = {
            "a laptop at 125 %": (1366, 768, 1.25, False),
            "a laptop at 150 %": (1280, 800, 1.5, False),
            "a phone at three device pixels": (390, 844, 3, False),
            "full screen on a projector": (1366, 768, 1, True),
        }
        expected = Image.frombytes("RGB", (500, 500), self.desktop.picture(frame=200))
        for name, (width, height, ratio, full) in table.items():
            with self.subTest(screen=name):
                emulate_screen(self.browser.driver, width, height, ratio)
                page = self.load()
                page.start()
                page.tick(199)
                if full:
                    page.choose("FullScreen")
                    page.await_true("document.body.classList.contains('full-screen')")
                self.assertTrue(page.is_shown("ImageLines"))
                shown, left, top, side = self.shown_view(page, ratio)
                scale = side / 500
                fault = mismatch(shown, expected, left, top, scale)
                if fault is not None:
                    self.fail(f"{name}, at scale {scale}: {fault}")
                # The raster under the lines stays the picture, and so does what is copied of it.
                self.assertSamePicture(page.shown_pixels(), expected.tobytes(), "the raster under the lines")

    def test_pixels_give_the_whole_number_enlargement_and_are_kept(self):
        emulate_screen(self.browser.driver, 1920, 1080, 1)
        page = self.load()
        page.start()
        self.assertEqual(page.tick(LAST_TICK), 0)
        page.choose("PixelPicture")
        self.assertEqual(page.element("PixelPicture").get_attribute("aria-checked"), "true")
        page.choose("FullScreen")
        page.await_true("document.body.classList.contains('full-screen')")
        self.assertFalse(page.is_shown("ImageLines"))
        shown, left, top, side = self.shown_view(page, 1)
        self.assertEqual(side, 1000)
        picture = Image.frombytes("RGB", (500, 500), self.desktop.picture())
        enlarged = picture.resize((1000, 1000), Image.Resampling.NEAREST)
        self.assertEqual(shown.crop((left, top, left + 1000, top + 1000)).tobytes(), enlarged.tobytes())
        page = self.load()
        self.assertEqual(page.element("PixelPicture").get_attribute("aria-checked"), "true")

    def test_full_screen_on_a_phone_is_never_smaller(self):
        emulate_screen(self.browser.driver, 390, 844, 3, touch=True)
        page = self.load()
        before = rect(page, "ViewClient")["width"]
        page.choose("FullScreen")
        page.await_true("document.body.classList.contains('full-screen')")
        self.assertGreaterEqual(rect(page, "ViewClient")["width"], before)
        self.assertAlmostEqual(rect(page, "ViewClient")["width"], 390, delta=1 / 3)

    def test_the_status_line_at_a_paused_picture(self):
        page = self.load()
        page.start()
        page.tick(199)
        page.choose("PauseRun")
        self.assertFalse(page.is_shown("FullScreenStatus"))
        page.choose("FullScreen")
        page.await_true("document.body.classList.contains('full-screen')")
        self.assertEqual(page.element("FullScreenStatus").text, "Picture 200 of 334 · paused")
        page.choose("StatusLine")
        self.assertFalse(page.is_shown("FullScreenStatus"))
        self.assertEqual(
            page.driver.execute_script("return localStorage.getItem('vexlar.statusLine');"), "0"
        )
