#!/usr/bin/python3
"""The page's speed bar as a screen reader on Linux gets it: the page in Debian's chromium, in a
window on an Xvfb of its own, read over AT-SPI with pyatspi inside the D-Bus session that the
command line starts. Prints, as one JSON object a line, the bar's name, value and value text as a
reader gets them, at the page's first speed and after the bar moved to 3 with its keys.

    dbus-run-session -- /usr/bin/python3 speed_bar_reader.py PAGE_URL

A reader hears a range's words from its "valuetext" object attribute, where the browser puts
aria-valuetext; the Value interface carries the number alone."""

import json
import os
import pathlib
import shutil
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent / "x11"))

import pyatspi  # noqa: E402 - the system's, as accessible_tree.py uses it
from accessible_tree import EventWait, start_xvfb  # noqa: E402
from gi.repository import Gio, GLib  # noqa: E402
from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from webpage import CHROMEDRIVER, CHROMIUM, Page  # noqa: E402

# A changed aria-valuetext comes as a changed attribute or value, besides the events that
# accessible_tree.py's waits look again after.
VALUE_EVENTS = ("object:attributes-changed", "object:property-change:accessible-value", "object:value-changed")


def announce_screen_reader():
    """Says on the accessibility bus that a screen reader runs, as Orca does when it starts:
    chromium gives its pages to AT-SPI only then."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    setting = GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True)))
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set", setting, None,
                  Gio.DBusCallFlags.NONE, 30000, None)  # fmt: skip


def attributes(node):
    said = {}
    for pair in node.getAttributes():
        name, _, value = pair.partition(":")
        said[name] = value
    return said


def find_in(node, wanted, depth=0):
    """The first node under node, depth first, for which wanted holds."""
    if node is None or depth > 60:
        return None
    if wanted(node):
        return node
    for index in range(node.childCount):
        found = find_in(node.getChildAtIndex(index), wanted, depth + 1)
        if found is not None:
            return found
    return None


def find_bar(title):
    """The speed bar in the page's document, once chromium shows it on the bus."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or "chrom" not in (application.name or "").lower():
            continue
        page = find_in(application, lambda node: node.getRoleName() == "document web" and node.name == title)
        if page is not None:
            return find_in(page, lambda node: attributes(node).get("id") == "TrackBar1")
    return None


def heard(bar):
    return {
        "role": bar.getRoleName(),
        "name": bar.name,
        "value": bar.queryValue().currentValue,
        "valuetext": attributes(bar).get("valuetext"),
    }


def main():
    url = sys.argv[1]
    server, display = start_xvfb()
    os.environ["DISPLAY"] = display
    profile = tempfile.mkdtemp(prefix="vexlar-reader-")
    driver = None
    try:
        announce_screen_reader()
        waits = EventWait()  # listening before chromium starts, so none of its events is lost
        pyatspi.Registry.registerEventListener(waits.look, *VALUE_EVENTS)
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ("--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update", "--disable-sync",
                         "--force-renderer-accessibility", "--window-size=1280,900",
                         f"--user-data-dir={profile}"):  # fmt: skip
            options.add_argument(argument)
        driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        driver.set_script_timeout(30)
        page = Page(driver, url)
        title = driver.title
        bar = waits.until("the speed bar on the AT-SPI bus", lambda: find_bar(title))
        print(json.dumps(heard(bar)), flush=True)

        page.set_speed(3)
        words = page.element("TrackBar1").get_attribute("aria-valuetext")
        moved = waits.until(
            f"the speed bar's value 3 and the page's words for it, {words!r}",
            lambda: heard(bar)["value"] == 3 and heard(bar)["valuetext"] == words and heard(bar),
        )
        print(json.dumps(moved), flush=True)
    finally:
        if driver is not None:
            driver.quit()
        server.terminate()
        server.wait()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
