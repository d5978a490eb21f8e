"""The page by touch and on any screen: the windows' menu buttons and a long press, a phone's
narrow screen, full screen at the whole-number scale, the copy kept for use offline, and the page
opened as a file."""

import base64
import io
import pathlib
import shutil
import subprocess
import tempfile

from PIL import Image
from selenium.webdriver.common.keys import Keys

from desktop import picture_difference
from webpage import FIELD_IDS, Page, SiteServer
from webtest import PageTestCase, Setting

HERE = pathlib.Path(__file__).resolve().parent
SOURCE = HERE.parent.parent
LAST_TICK = 333  # Start, then this many ticks, ends a run on its last picture


def emulate_screen(driver, width, height, ratio, touch=False):
    """A screen of width by height CSS pixels at ratio device pixels to each, as DevTools' device
    mode makes one; with touch, a finger is the pointer."""
    driver.execute_cdp_cmd(
        "Emulation.setDeviceMetricsOverride",
        {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": touch},
    )
    driver.execute_cdp_cmd(
        "Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5 if touch else 1}
    )


def normal_screen(driver):
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


def rect(page, element_id):
    return page.driver.execute_script(
        "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
        "return {left: r.left, top: r.top, right: r.right, bottom: r.bottom,"
        " width: r.width, height: r.height};",
        element_id,
    )


def screenshot(driver):
    """The page as the screen shows it, in device pixels."""
    shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
    return Image.open(io.BytesIO(base64.b64decode(shot["data"]))).convert("RGB")


class MenuButtonTest(PageTestCase):
    def tearDown(self):
        normal_screen(self.browser.driver)

    def press_long(self, page, element_id):
        """A finger rests on the element's centre until the view's menu shows, then lifts; the
        element is first scrolled into sight, as a phone's form can leave it below."""
        page.driver.execute_script("arguments[0].scrollIntoView({block: 'center'});", page.element(element_id))
        place = rect(page, element_id)
        point = {"x": place["left"] + place["width"] / 2, "y": place["top"] + place["height"] / 2}
        driver = page.driver
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
        try:
            page.await_true("!document.getElementById('ViewMenu').hidden")
        finally:
            driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        return point

    def test_the_view_menu_opens_from_its_button_and_a_long_press(self):
        for way in ("the caption's button", "a long press on the picture"):
            with self.subTest(way=way):
                emulate_screen(self.browser.driver, 390, 844, 1, touch=way != "the caption's button")
                page = self.load()
                self.assertFalse(page.is_shown("ViewMenu"))
                if way == "the caption's button":
                    page.element("ViewMenuButton").click()
                    button = rect(page, "ViewMenuButton")
                    place = (button["left"], button["bottom"])
                    self.assertEqual(page.element("ViewMenuButton").get_attribute("aria-expanded"), "true")
                else:
                    point = self.press_long(page, "Image")
                    place = (point["x"], point["y"])
                self.assertTrue(page.is_shown("ViewMenu"))
                self.assertEqual(page.focused_id(), "CopyPicture", "the menu opens on its first item")
                menu = rect(page, "ViewMenu")
                # Where it was asked for, or moved just enough to stay on the screen.
                self.assertTrue(menu["left"] <= place[0] <= menu["right"], (menu, place))
                self.assertTrue(menu["top"] <= place[1] <= menu["bottom"], (menu, place))
                # The menu works as when a right click opened it.
                page.element("SaveScene").click()
                page.await_true("window.vexlarPage.lastDownload() !== null")
                self.assertEqual(page.last_download()[0], "scene.vexlar")

    def test_the_view_button_closes_its_open_menu(self):
        page = self.load()
        page.element("ViewMenuButton").click()
        self.assertTrue(page.is_shown("ViewMenu"))
        page.element("ViewMenuButton").click()
        self.assertFalse(page.is_shown("ViewMenu"))
        self.assertEqual(page.element("ViewMenuButton").get_attribute("aria-expanded"), "false")

    def test_the_panel_button_and_a_long_press_ask_the_panel_for_its_menu(self):
        # The panel's menu answers the context menu events that reach the panel; its button and
        # a long press on it send one, where a right click would.
        watch = """
            window.panelAsked = [];
            document.getElementById('TControl_Panel').addEventListener('contextmenu',
                (event) => window.panelAsked.push([event.clientX, event.clientY]));
        """
        for way in ("the caption's button", "a long press on a label"):
            with self.subTest(way=way):
                emulate_screen(self.browser.driver, 390, 844, 1, touch=way != "the caption's button")
                page = self.load()
                page.driver.execute_script(watch)
                if way == "the caption's button":
                    page.element("PanelMenuButton").click()
                else:
                    place = rect(page, "StaticText10")  # "Projection"
                    point = {"x": place["left"] + 5, "y": place["top"] + place["height"] / 2}
                    page.driver.execute_cdp_cmd(
                        "Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]}
                    )
                    page.await_true("window.panelAsked.length > 0")
                    page.driver.execute_cdp_cmd(
                        "Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []}
                    )
                asked = page.driver.execute_script("return window.panelAsked;")
                self.assertEqual(len(asked), 1, asked)
                self.assertFalse(page.is_shown("ViewMenu"), "the panel's way does not open the view's menu")


class NarrowScreenTest(PageTestCase):
    def tearDown(self):
        normal_screen(self.browser.driver)

    def test_a_phone_shows_both_windows_and_the_whole_picture_without_sideways_scrolling(self):
        # The screen, and whether the view, narrower than the picture, then shows it smoothed:
        # it has fewer device pixels across than the picture has pixels.
        table = {
            "390 x 844, one device pixel to a CSS pixel": (390, 844, 1, True),
            "390 x 844, three device pixels to a CSS pixel": (390, 844, 3, False),
            "360 x 780, narrower than the panel's form": (360, 780, 2, False),
        }
        for name, (width, height, ratio, smooth) in table.items():
            with self.subTest(screen=name):
                emulate_screen(self.browser.driver, width, height, ratio, touch=True)
                page = self.load()
                page.start()
                self.assertEqual(page.tick(LAST_TICK), 0)
                scroll = page.driver.execute_script(
                    "const root = document.documentElement; return [root.scrollWidth, root.clientWidth];"
                )
                self.assertLessEqual(scroll[0], scroll[1], "the page is wider than the screen")
                self.assertEqual(scroll[1], width)
                panel, view = rect(page, "PanelWindow"), rect(page, "Image")
                for window, place in (("panel", panel), ("picture", view)):
                    self.assertGreaterEqual(place["left"], 0, window)
                    self.assertLessEqual(place["right"], width, window)
                self.assertGreaterEqual(view["top"], panel["bottom"], "the view stacks under the panel")
                self.assertLessEqual(view["bottom"], height, "the whole picture is on the screen")
                self.assertAlmostEqual(view["width"], view["height"], places=3)
                self.assertLess(view["width"], 500)
                self.assertGreater(view["width"], width - 30, "the view takes the width there is")
                rendering = page.driver.execute_script(
                    "return getComputedStyle(document.getElementById('Image')).imageRendering;"
                )
                self.assertEqual(rendering, "auto" if smooth else "pixelated")
                # The picture itself stays 500 x 500, and so does what is saved of it.
                expected = self.desktop.picture()
                self.assertSamePicture(page.shown_pixels(), expected, "the picture after the run")
                name_, kind, png = page.download("SavePicture")
                with Image.open(io.BytesIO(png)) as saved:
                    self.assertEqual(saved.size, (500, 500))
                    self.assertSamePicture(saved.convert("RGB").tobytes(), expected, "the saved picture")

    def test_a_finger_finds_targets_of_24_pixels_and_a_keyboard_with_minus_and_e(self):
        emulate_screen(self.browser.driver, 390, 844, 3, touch=True)
        page = self.load()
        buttons = ["Start_Button", "Exit_Button", "TrackBar1", "ViewMenuButton", "PanelMenuButton"]
        targets = FIELD_IDS + buttons
        for target in targets:
            place = rect(page, target)
            self.assertGreaterEqual(min(place["width"], place["height"]), 24, target)
        # The fields' keyboard: all of it (a numeric one lacks the minus sign or the "e" on some
        # phones), with Enter marked "Go", as it starts a run.
        for field in FIELD_IDS:
            element = page.element(field)
            self.assertEqual(element.get_attribute("type"), "text", field)
            self.assertEqual(element.get_attribute("inputmode"), "text", field)
            self.assertEqual(element.get_attribute("enterkeyhint"), "go", field)

    def test_a_mouse_keeps_the_forms_sizes(self):
        page = self.load()
        for target, height in (("EditA1", 21), ("Start_Button", 20)):
            self.assertEqual(rect(page, target)["height"], height, target)
        self.assertEqual(rect(page, "Image")["width"], 500)


class FullScreenTest(PageTestCase):
    def tearDown(self):
        self.browser.driver.execute_script("localStorage.clear();")
        normal_screen(self.browser.driver)

    def test_full_screen_shows_the_picture_alone_at_the_whole_number_scale(self):
        # With Pixels chosen: drawn as lines, full screen takes all the room (test_screen_lines).
        # The screen in CSS pixels and device pixels to each, how full screen is asked for, and
        # the scale expected: device pixels to each picture pixel.
        table = {
            "1920 x 1080 from the menu": (1920, 1080, 1, "menu", 2),
            "1280 x 900 at two device pixels, by F11": (1280, 900, 2, "F11", 3),
            "a screen lower than the picture": (900, 400, 1, "menu", 0.8),
        }
        expected = self.desktop.picture()
        for name, (width, height, ratio, way, scale) in table.items():
            with self.subTest(screen=name):
                emulate_screen(self.browser.driver, width, height, ratio)
                page = self.load()
                if page.element("PixelPicture").get_attribute("aria-checked") != "true":
                    page.choose("PixelPicture")  # kept from the row before, or chosen now
                page.start()
                self.assertEqual(page.tick(LAST_TICK), 0)
                if way == "menu":
                    page.choose("FullScreen")
                else:
                    page.element("Image").send_keys(Keys.F11)
                page.await_true("document.body.classList.contains('full-screen')")
                self.assertFalse(page.is_shown("PanelWindow"), "the picture is alone")
                screen = page.driver.execute_script(
                    "return [document.documentElement.clientWidth, document.documentElement.clientHeight];"
                )
                place = rect(page, "Image")
                side = 500 * scale / ratio
                self.assertAlmostEqual(place["width"], side, places=3)
                self.assertAlmostEqual(place["height"], side, places=3)
                # Centred, to a device pixel.
                self.assertLessEqual(abs(place["left"] * 2 + side - screen[0]), 2 / ratio)
                self.assertLessEqual(abs(place["top"] * 2 + side - screen[1]), 2 / ratio)
                rendering = page.driver.execute_script(
                    "return getComputedStyle(document.getElementById('Image')).imageRendering;"
                )
                self.assertEqual(rendering, "pixelated" if scale >= 1 else "auto")
                if scale >= 1:
                    # Every picture pixel a square of scale by scale device pixels.
                    left, top = round(place["left"] * ratio), round(place["top"] * ratio)
                    shown = screenshot(page.driver).crop((left, top, left + 500 * scale, top + 500 * scale))
                    picture = Image.frombytes("RGB", (500, 500), expected)
                    enlarged = picture.resize((500 * scale, 500 * scale), Image.Resampling.NEAREST)
                    difference = picture_difference(shown.tobytes(), enlarged.tobytes(), width=500 * scale)
                    if difference is not None:
                        self.fail(f"the screen against the picture enlarged {scale} times: {difference}")
                # Escape returns to the two windows, the picture at its own size.
                page.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
                self.assertFalse(
                    page.driver.execute_script("return document.body.classList.contains('full-screen');")
                )
                self.assertTrue(page.is_shown("PanelWindow"))
                self.assertEqual(page.depth(), 0)
                if width >= 1000:
                    self.assertEqual(rect(page, "Image")["width"], 500)
                self.assertSamePicture(page.shown_pixels(), expected, "the picture after full screen")


class ContentPolicyTest(PageTestCase):
    def test_a_script_put_into_the_page_does_not_run(self):
        page = self.load()
        blocked = page.driver.execute_async_script(
            """
            const done = arguments[arguments.length - 1];
            document.addEventListener('securitypolicyviolation',
                (event) => done([event.violatedDirective, window.injected === undefined]), { once: true });
            const script = document.createElement('script');
            script.textContent = 'window.injected = true;';
            document.body.append(script);
            """
        )
        self.assertEqual(blocked, ["script-src-elem", True])


class OfflineTest(PageTestCase):
    """The page installable and kept offline, served from a folder of the test's own, so that
    the server can go and the files can change."""

    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="vexlar-offline-"))
        self.site = self.folder / "site"
        shutil.copytree(Setting.site_folder, self.site)
        self.server = SiteServer(self.site)
        self.served = True

    def tearDown(self):
        if self.served:
            self.server.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def visit(self):
        return Page(self.browser.driver, self.server.url)

    def await_offline_copy(self, page):
        """Waits until the service worker is active, which it becomes once it has cached every
        file of the page."""
        page.driver.execute_async_script(
            """
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.ready.then(() => done(true));
            """
        )

    def test_the_page_opens_and_runs_with_its_server_gone(self):
        page = self.visit()
        self.await_offline_copy(page)
        # Chromium would offer to install it: the manifest, its icons and the worker suffice.
        errors = page.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
        self.assertEqual(errors, [])
        self.server.close()
        self.served = False
        page = self.visit()  # the server is gone: the worker serves every file
        self.assertTrue(page.driver.execute_script("return navigator.serviceWorker.controller !== null;"))
        page.start()
        self.assertEqual(page.tick(LAST_TICK), 0)
        self.assertSamePicture(page.shown_pixels(), self.desktop.picture(), "the picture after the run")

    def test_a_new_version_replaces_the_old_on_the_next_visit(self):
        page = self.visit()
        self.await_offline_copy(page)
        # A new build on the server: another page, and so another worker.
        index = self.site / "index.html"
        text = index.read_text(encoding="utf-8")
        index.write_text(text.replace("<title>Vexlar</title>", "<title>Vexlar, anew</title>"), encoding="utf-8")
        subprocess.run(
            [SOURCE / "src/web/make-offline", "--template", SOURCE / "src/web/service-worker.js",
             "--site", self.site, "--out", self.site / "service-worker.js",
             *sorted(path for path in self.site.iterdir() if path.name != "service-worker.js")],
            check=True,
        )  # fmt: skip
        page = self.visit()
        self.assertEqual(page.driver.title, "Vexlar", "the visit that finds the new version keeps the old")
        # This visit's look at the server (the browser's own, made sure of here) finds the new
        # worker, which takes over once it has the new files.
        taken = page.driver.execute_async_script(
            """
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.getRegistration().then(async (registration) => {
                await registration.update();
                const next = registration.installing || registration.waiting;
                if (next === null) { done(registration.active.state); return; }
                next.addEventListener('statechange', () => {
                    if (next.state === 'activated' || next.state === 'redundant') done(next.state);
                });
            });
            """
        )
        self.assertEqual(taken, "activated")
        page = self.visit()
        self.assertEqual(page.driver.title, "Vexlar, anew", "the next visit opens the new version")


class NotServedTest(PageTestCase):
    def test_a_page_opened_as_a_file_says_how_to_serve_it(self):
        driver = self.browser.driver
        driver.get((Setting.site_folder / "index.html").resolve().as_uri())
        notice = driver.find_element("id", "NotServed")
        self.assertTrue(notice.is_displayed())
        self.assertIn("make serve-web", notice.text)
        self.assertFalse(driver.find_element("id", "Desk").is_displayed(), "nothing looks usable")
        self.assertFalse(driver.execute_script("return document.getElementById('Report').open;"))
