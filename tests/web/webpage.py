"""The page as the browser tests drive it: the site served on a loopback port, Debian's chromium
started headless through chromedriver, and the page's controls and test hooks.

The page's own timer is held once the first picture is on the screen; from then on the run moves
only when a test calls tick(), so a test never waits for time to pass."""

import base64
import functools
import gzip
import http.server
import io
import json
import pathlib
import re
import shutil
import subprocess
import tempfile
import threading

from selenium import webdriver
from selenium.common.exceptions import JavascriptException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

PICTURE_SIZE = 500

# The panel's 34 fields in scene order: the corners A to D', then i', j', k', then the window.
FIELD_IDS = [
    "EditA1", "EditA2", "EditA3", "EditB1", "EditB2", "EditB3",
    "EditC1", "EditC2", "EditC3", "EditD1", "EditD2", "EditD3",
    "EditAc1", "EditAc2", "EditAc3", "EditBc1", "EditBc2", "EditBc3",
    "EditCc1", "EditCc2", "EditCc3", "EditDc1", "EditDc2", "EditDc3",
    "EditI1", "EditI2", "EditJ1", "EditJ2", "EditK1", "EditK2",
    "EditX1", "EditX2", "EditY1", "EditY2",
]  # fmt: skip


SOURCE = pathlib.Path(__file__).resolve().parent.parent.parent
TEST_HOOKS = "page-test-hooks.js"


def copy_with_test_hooks(site, folder):
    """A copy of the published site in folder, with the page's test hooks added: their module
    beside the page's, loaded by index.html before the page's own, and kept by the service worker
    as the page's other files are. Returns the copy's folder."""
    copy = pathlib.Path(folder) / "site"
    shutil.copytree(site, copy)
    shutil.copy(SOURCE / "tests" / "web" / TEST_HOOKS, copy / TEST_HOOKS)
    index = copy / "index.html"
    page = index.read_text(encoding="utf-8")
    entry = '<script type="module" src="start.js"></script>'
    if page.count(entry) != 1:
        raise RuntimeError(f"{site / 'index.html'} does not load start.js once")
    index.write_text(page.replace(entry, f'<script type="module" src="{TEST_HOOKS}"></script>\n' + entry),
                     encoding="utf-8")
    # The published worker's files, and the hooks.
    worker = (copy / "service-worker.js").read_text(encoding="utf-8")
    kept = json.loads(re.search(r"const FILES = (\[.*?\]);", worker).group(1))
    subprocess.run(
        [SOURCE / "src/web/make-offline", "--template", SOURCE / "src/web/service-worker.js",
         "--site", copy, "--out", copy / "service-worker.js", *(copy / name for name in [*kept, TEST_HOOKS])],
        check=True,
    )  # fmt: skip
    return copy


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    # A static host names the module's type, so the browser compiles it as it streams in.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".svg": "image/svg+xml",
    }

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


class _CompressingHandler(_QuietHandler):
    """Sends each file gzip -9 compressed to a browser that accepts it, as a static host that
    compresses does; nothing is cached between requests."""

    def send_head(self):
        path = pathlib.Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not path.is_file():
            return super().send_head()
        body = gzip.compress(path.read_bytes(), compresslevel=9, mtime=0)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return io.BytesIO(body)


class SiteServer:
    """The site folder served by Python's http.server on a free loopback port, in a thread;
    compressed, it sends what a compressing static host sends."""

    def __init__(self, folder, compressed=False):
        handler = functools.partial(_CompressingHandler if compressed else _QuietHandler, directory=str(folder))
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    @property
    def url(self):
        host, port = self._server.server_address[:2]
        return f"http://{host}:{port}/"

    def close(self):
        self._server.shutdown()
        self._server.server_close()
        self._thread.join()


class Browser:
    """Debian's chromium, headless, with a profile of its own that is removed at the end."""

    def __init__(self):
        self._profile = tempfile.mkdtemp(prefix="vexlar-chromium-")
        self.downloads = tempfile.mkdtemp(prefix="vexlar-downloads-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in (
            "--headless=new",
            "--no-sandbox",  # chromium runs as root in CI
            "--disable-gpu",
            "--disable-dev-shm-usage",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--no-first-run",
            "--disable-quic",
            "--window-size=1280,900",
            f"--user-data-dir={self._profile}",
        ):
            options.add_argument(argument)
        # A download the page offers lands in a folder of the test's, never in the home folder.
        options.add_experimental_option(
            "prefs",
            {"download.default_directory": self.downloads, "download.prompt_for_download": False},
        )
        try:
            self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        except Exception:
            self._remove_folders()
            raise
        self.driver.set_script_timeout(30)

    def _remove_folders(self):
        shutil.rmtree(self._profile, ignore_errors=True)
        shutil.rmtree(self.downloads, ignore_errors=True)

    def close(self):
        try:
            self.driver.quit()
        finally:
            self._remove_folders()


class PageError(AssertionError):
    """The page did not do what the contract between the page and its tests says."""


class Page:
    """One loaded copy of the page, driven through its controls and its test hooks."""

    def __init__(self, driver, url):
        self.driver = driver
        driver.get(url)
        self._await_ready()

    def reload(self):
        """The page reloaded as the browser's Reload does, at the address it has now."""
        self.driver.refresh()
        self._await_ready()

    def _await_ready(self):
        # The timer is held again in the turn of the page's event loop that sees the first
        # picture, for a page loaded without the tests' own script that holds it from the start.
        outcome = self.driver.execute_async_script(
            """
            const done = arguments[arguments.length - 1];
            if (!window.vexlarPage) { done("window.vexlarPage is missing"); return; }
            window.vexlarPage.ready.then(
                () => { window.vexlarPage.holdTimer(); done(""); },
                (failure) => done("vexlarPage.ready failed: " + failure));
            """
        )
        if outcome:
            raise PageError(outcome)

    # The test hooks.
    def hook(self, call, *arguments):
        return self.driver.execute_script(f"return window.vexlarPage.{call};", *arguments)

    def tick(self, count=1):
        """Count expiries of the page's timer; returns the depth after them."""
        return self.driver.execute_script(
            "for (let tick = 0; tick < arguments[0]; ++tick) window.vexlarPage.tick();"
            "return window.vexlarPage.depth();",
            count,
        )

    def depth(self):
        return self.hook("depth()")

    def interval(self):
        return self.hook("interval()")

    def shown_pixels(self):
        """The RGB bytes the canvas shows, row by row."""
        pixels = base64.b64decode(self.hook("shownPixels()"))
        if len(pixels) != PICTURE_SIZE * PICTURE_SIZE * 3:
            raise PageError(f"shownPixels() gave {len(pixels)} bytes, not 500 * 500 * 3")
        return pixels

    def last_download(self):
        """(name, type, bytes) of the last file the page offered, or None."""
        download = self.hook("lastDownload()")
        if download is None:
            return None
        return download["name"], download["type"], base64.b64decode(download["base64"])

    # The controls.
    def element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def type_into(self, field_id, text):
        field = self.element(field_id)
        field.clear()
        field.send_keys(text)

    def type_scene(self, texts):
        """Types each of the 34 texts into its field, as a user would."""
        for field_id, text in zip(FIELD_IDS, texts, strict=True):
            if self.field_text(field_id) != text:
                self.type_into(field_id, text)

    def field_text(self, field_id):
        return self.element(field_id).get_property("value")

    def field_texts(self):
        return self.driver.execute_script(
            "return arguments[0].map((id) => document.getElementById(id).value);", FIELD_IDS
        )

    def set_speed(self, speed):
        """Moves the speed bar to speed with the keyboard: Home, then one step right at a time."""
        bar = self.element("TrackBar1")
        bar.send_keys(Keys.HOME)
        for _ in range(speed - 1):
            bar.send_keys(Keys.ARROW_RIGHT)
        value = int(bar.get_property("value"))
        if value != speed:
            raise PageError(f"the speed bar shows {value} after moving it to {speed}")

    def start(self):
        self.element("Start_Button").click()

    def exit(self):
        self.element("Exit_Button").click()

    def open_menu(self):
        ActionChains(self.driver).context_click(self.element("Image")).perform()

    def choose(self, item_id):
        """Clicks a view menu item, opening the menu first."""
        self.open_menu()
        self.element(item_id).click()

    def panel_menu_entry(self, command):
        """The panel menu's entry of that identifier in the table of commands, the menu opened first."""
        ActionChains(self.driver).context_click(self.element("Start_Button")).perform()
        for entry in self.driver.find_elements(By.CSS_SELECTOR, '#PanelMenu [role^="menuitem"]'):
            if entry.get_attribute("data-command") == command:
                return entry
        raise PageError(f"the panel's menu has no entry {command!r}")

    def download(self, item_id):
        """(name, type, bytes) of the file a view menu item offers."""
        self.choose(item_id)
        self.await_true("window.vexlarPage.lastDownload() !== null")
        return self.last_download()

    def is_shown(self, element_id):
        return self.element(element_id).is_displayed()

    def focused_id(self):
        return self.driver.execute_script("return document.activeElement && document.activeElement.id;")

    def focused_selection(self):
        """(start, end, length of the text) of the focused field's selection."""
        return self.driver.execute_script(
            "const field = document.activeElement;"
            "return [field.selectionStart, field.selectionEnd, field.value.length];"
        )

    def open_scene_file(self, path):
        self.element("SceneFile").send_keys(str(path))

    def drop_file(self, name, content):
        """Drops a file holding content (bytes) on the picture, as a file manager would."""
        self.driver.execute_script(
            """
            const [name, encoded, target] = arguments;
            const bytes = Uint8Array.from(atob(encoded), (character) => character.charCodeAt(0));
            const transfer = new DataTransfer();
            transfer.items.add(new File([bytes], name));
            for (const type of ["dragenter", "dragover", "drop"])
                target.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: transfer }));
            """,
            name,
            base64.b64encode(content).decode("ascii"),
            self.element("Image"),
        )

    def drop_unreadable_file(self, name, why):
        """Drops a file whose bytes the browser fails to read, as when it vanished or its
        permissions changed after the drop, with the DOMException's message why."""
        self.driver.execute_script(
            """
            const [name, why, target] = arguments;
            // The drop hands the page a copy of the File, so the failure goes on all of its kind.
            const slice = File.prototype.slice;
            File.prototype.slice = function (...range) {
                if (this.name !== name)
                    return slice.apply(this, range);
                return { arrayBuffer: () => Promise.reject(new DOMException(why, "NotReadableError")) };
            };
            const transfer = new DataTransfer();
            transfer.items.add(new File([], name));
            for (const type of ["dragenter", "dragover", "drop"])
                target.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: transfer }));
            """,
            name,
            why,
            self.element("Image"),
        )

    # Waiting for what the page does on its own time, such as reading a file: each check runs
    # at one of the page's animation frames, and the script's time-out bounds the wait.
    def await_true(self, expression, *arguments):
        try:
            self.driver.execute_async_script(
                f"""
                const done = arguments[arguments.length - 1];
                const holds = () => {{
                    try {{ return Boolean({expression}); }} catch (failure) {{ return false; }}
                }};
                const check = () => holds() ? done(true) : requestAnimationFrame(check);
                check();
                """,
                *arguments,
            )
        except JavascriptException as failure:
            raise PageError(f"waiting for {expression}: {failure.msg}") from failure

    def await_report(self):
        """The report's text, once the dialog is open."""
        self.driver.execute_async_script(
            """
            const done = arguments[arguments.length - 1];
            const report = document.getElementById("Report");
            if (report.open) { done(true); return; }
            new MutationObserver((changes, observer) => {
                if (report.open) { observer.disconnect(); done(true); }
            }).observe(report, { attributes: true, attributeFilter: ["open"] });
            """
        )
        return self.report_text()

    def report_is_open(self):
        return self.driver.execute_script("return document.getElementById('Report').open;")

    def report_text(self):
        return self.driver.execute_script("return document.getElementById('ReportText').textContent;")
