"""The page on a phone: a caption that never widens its window, the panel as a form that flows
below the width of the two windows side by side (16 px field text, targets of 44 px, no sideways
scroll, the picture across the screen), and a whole lesson done by a finger alone."""

import re

from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.keys import Keys

import scenes
from test_screens import emulate_screen, normal_screen, rect
from webpage import FIELD_IDS
from webtest import PageTestCase

PHONES = {"390 x 844": (390, 844), "360 x 780": (360, 780)}
PAUSED_CAPTION = re.compile(r"^Vexlar – paused at picture (\d+) of 334 \(.*\)")
NESTED_NOTE = ", with the picture of a run started inside it"
# WCAG's target size, and the letter size below which a phone zooms into a field.
SMALLEST_TARGET = 44
SMALLEST_FIELD_TEXT = 16

# Every control a finger may meet that is on the screen now: in the windows, an open menu or an
# open dialog.
SHOWN_TARGETS = """
const shown = (element) => element.getClientRects().length > 0 &&
    getComputedStyle(element).visibility !== "hidden";
return Array.from(document.querySelectorAll(
        "button, input, [role^='menuitem'], canvas[tabindex]"))
    .filter((element) => shown(element) && !element.closest("[hidden]"))
    .map((element) => {
        const place = element.getBoundingClientRect();
        return { id: element.id || element.textContent, tag: element.tagName, type: element.type || "",
                 width: place.width, height: place.height,
                 fontSize: parseFloat(getComputedStyle(element).fontSize) };
    });
"""


def accessible_name(page, element_id):
    """The name chromium's accessibility tree gives the element, as a screen reader hears it."""
    driver = page.driver
    root = driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
    node = driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": root, "selector": f"#{element_id}"})["nodeId"]
    tree = driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {"nodeId": node, "fetchRelatives": False})
    return tree["nodes"][0]["name"]["value"]


def place_of(page, element):
    return page.driver.execute_script(
        "const r = arguments[0].getBoundingClientRect();"
        "return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height};",
        element,
    )


def sideways_scroll(page):
    return page.driver.execute_script(
        "const root = document.documentElement; return root.scrollWidth - root.clientWidth;"
    )


class CaptionTest(PageTestCase):
    def tearDown(self):
        normal_screen(self.browser.driver)

    def test_a_long_caption_is_cut_and_the_window_keeps_its_width_and_name(self):
        # The screen, whether a finger is its pointer, and whether the paused run is one that a
        # run started inside it has drawn over, which lengthens the caption.
        table = {
            "a phone, a paused run": (390, 844, True, False),
            "a laptop, a paused run drawn over by a nested one": (1366, 768, False, True),
        }
        for name, (width, height, touch, nested) in table.items():
            with self.subTest(screen=name):
                emulate_screen(self.browser.driver, width, height, 1, touch=touch)
                page = self.load()
                before = rect(page, "ViewWindow")
                page.start()
                page.tick(5)
                if nested:
                    page.start()
                    self.assertEqual(page.tick(333), 1, "the nested run is over, the first goes on")
                page.tick(271)
                page.choose("PauseRun")
                caption = page.element("ViewCaption").get_property("textContent")
                self.assertRegex(caption, PAUSED_CAPTION)
                self.assertEqual(caption.endswith(NESTED_NOTE), nested, caption)
                # Cut, not wrapped: one line, its end hidden behind an ellipsis.
                cut = page.driver.execute_script(
                    "const caption = document.getElementById('ViewCaption');"
                    "return [caption.scrollWidth > caption.clientWidth, getComputedStyle(caption).textOverflow];"
                )
                self.assertEqual(cut, [True, "ellipsis"])
                self.assertEqual(rect(page, "ViewCaption")["height"], rect(page, "ViewMenuButton")["height"]
                                 if touch else 20)  # fmt: skip
                window = rect(page, "ViewWindow")
                self.assertEqual((window["left"], window["width"]), (before["left"], before["width"]))
                self.assertEqual(sideways_scroll(page), 0)
                for button in ("ViewMenuButton", "HelpButton"):
                    place = rect(page, button)
                    self.assertLessEqual(place["right"], min(window["right"], width), button)
                    self.assertGreaterEqual(place["left"], window["left"], button)
                self.assertLess(rect(page, "HelpButton")["right"], rect(page, "ViewMenuButton")["left"] + 1)
                self.assertEqual(accessible_name(page, "ViewWindow"), caption)


class PhoneFormTest(PageTestCase):
    def tearDown(self):
        normal_screen(self.browser.driver)

    def assertFingerSized(self, page, what):
        targets = page.driver.execute_script(SHOWN_TARGETS)
        self.assertGreater(len(targets), 0, what)
        for target in targets:
            with self.subTest(what=what, target=target["id"]):
                self.assertGreaterEqual(target["width"], SMALLEST_TARGET, target)
                self.assertGreaterEqual(target["height"], SMALLEST_TARGET, target)
                if target["tag"] == "INPUT" and target["type"] != "range":
                    self.assertGreaterEqual(target["fontSize"], SMALLEST_FIELD_TEXT, target)

    def test_a_phone_gets_a_form_that_flows_with_targets_a_finger_finds(self):
        for name, (width, height) in PHONES.items():
            with self.subTest(screen=name):
                emulate_screen(self.browser.driver, width, height, 2, touch=True)
                page = self.load()
                self.assertEqual(sideways_scroll(page), 0)
                self.assertFingerSized(page, "the windows")
                for menu, button in (("ViewMenu", "ViewMenuButton"), ("PanelMenu", "PanelMenuButton")):
                    page.element(button).click()
                    self.assertTrue(page.is_shown(menu))
                    place = rect(page, menu)
                    self.assertGreaterEqual(place["top"], 0, menu)
                    self.assertLessEqual(place["bottom"], height, f"{menu} stays on the screen, scrolling")
                    self.assertLessEqual(place["right"], width, menu)
                    self.assertFingerSized(page, menu)
                    page.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
                    self.assertFalse(page.is_shown(menu))

                # The groups stacked: each heading over its rows, each row's boxes side by side
                # right of its label, and every box on the screen.
                panel = rect(page, "TControl_Panel")
                bottom = panel["top"]
                for heading, first, last in (("StaticText4", 0, 23), ("StaticText10", 24, 29),
                                             ("StaticText14", 30, 33)):  # fmt: skip
                    self.assertGreaterEqual(rect(page, heading)["top"], bottom, heading)
                    bottom = rect(page, heading)["bottom"]
                    for field in FIELD_IDS[first : last + 1]:
                        place = rect(page, field)
                        self.assertGreaterEqual(place["top"], bottom - 0.5, field)
                        self.assertGreaterEqual(place["left"], panel["left"], field)
                        self.assertLessEqual(place["right"], panel["right"], field)
                    bottom = rect(page, FIELD_IDS[last])["bottom"]
                self.assertAlmostEqual(rect(page, "EditA1")["top"], rect(page, "EditA3")["top"])
                self.assertLess(rect(page, "EditA3")["bottom"], rect(page, "EditAc1")["top"])

                # Start and Exit apart: a finger's width between them.
                start, leave = rect(page, "Start_Button"), rect(page, "Exit_Button")
                apart = max(leave["left"] - start["right"], leave["top"] - start["bottom"])
                self.assertGreaterEqual(apart, SMALLEST_TARGET, (start, leave))

                # The picture across the screen, under the panel; the raster stays as it is.
                view, picture = rect(page, "ViewWindow"), rect(page, "Image")
                self.assertGreaterEqual(view["top"], rect(page, "PanelWindow")["bottom"])
                self.assertEqual((view["left"], view["right"]), (panel["left"] - 1, panel["right"] + 1))
                self.assertGreaterEqual(picture["width"], width - 16)
                self.assertEqual(page.driver.execute_script("return document.getElementById('Image').width;"), 500)

                # A run's controls join the view's menu, which stays on the screen, and wraps
                # the line that says where the run is.
                page.start()
                page.tick(15)
                page.element("ViewMenuButton").click()
                self.assertTrue(page.is_shown("RunPlace"))
                place = rect(page, "ViewMenu")
                self.assertGreaterEqual(place["left"], 0)
                self.assertLessEqual(place["right"], width)
                self.assertLessEqual(place["bottom"], height)
                self.assertFingerSized(page, "the view's menu during a run")
                self.assertEqual(sideways_scroll(page), 0)

    def test_the_desktops_form_holds_from_the_width_of_both_windows_on(self):
        # The form's 367 px and the view's 502 side by side, between the page's 12 px margins and
        # with 12 px between them: 907 px.
        for width, flows in ((906, True), (907, False), (1366, False)):
            with self.subTest(width=width):
                emulate_screen(self.browser.driver, width, 768, 1, touch=False)
                page = self.load()
                display = page.driver.execute_script(
                    "return getComputedStyle(document.getElementById('TControl_Panel')).display;"
                )
                self.assertEqual(display == "grid", flows)
                panel, view = rect(page, "PanelWindow"), rect(page, "ViewWindow")
                if flows:
                    self.assertGreaterEqual(view["top"], panel["bottom"])
                else:
                    self.assertEqual((panel["top"], view["top"]), (12, 12), "side by side")
                    self.assertEqual(rect(page, "EditA1")["height"], 21)
                    self.assertEqual(rect(page, "Image")["width"], 500)
                self.assertEqual(sideways_scroll(page), 0)


class TouchLessonTest(PageTestCase):
    """A lesson on a phone, by a finger alone: the on-screen keyboard types, taps press, a swipe
    scrolls; no key is ever pressed."""

    def tearDown(self):
        normal_screen(self.browser.driver)

    def swipe_until_shown(self, page, element):
        """Swipes the page, or the open menu the element is in, until the element is wholly on
        the screen, as a finger scrolls."""
        driver = page.driver
        height = driver.execute_script("return document.documentElement.clientHeight;")
        for _ in range(12):
            place = place_of(page, element)
            if place["top"] >= 0 and place["bottom"] <= height:
                return
            menu = driver.execute_script(
                "const menu = arguments[0].closest('[role=menu]'); return menu && menu.id;", element
            )
            # From the page's margin, where no control is, or from the menu's own middle; a
            # finger's stroke moves the page at most two thirds of the screen.
            area = place_of(page, driver.find_element("id", menu)) if menu else {"left": 0, "width": 4}
            x = round(area["left"] + area["width"] / 2)
            distance = place["top"] - height / 3 if place["top"] < 0 else place["bottom"] - height * 2 / 3
            stroke = max(-height * 2 / 3, min(height * 2 / 3, distance))
            first = round(height / 2 + stroke / 2)
            actions = self.touch(page)
            actions.pointer_action.move_to_location(x, first).pointer_down()
            for step in range(1, 11):
                actions.pointer_action.move_to_location(x, round(first - stroke * step / 10))
            actions.pointer_action.pointer_up()
            actions.perform()
        self.fail(f"no swipe brought {element.get_attribute('outerHTML')[:80]} onto the screen")

    def touch(self, page):
        return ActionBuilder(page.driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))

    def tap(self, page, element, at_end=False):
        """A tap on the element's middle, or inside its right end (where a field's caret goes
        after its text); an element named by its id, or found."""
        if isinstance(element, str):
            element = page.element(element)
        self.swipe_until_shown(page, element)
        place = place_of(page, element)
        x = place["right"] - 6 if at_end else place["left"] + place["width"] / 2
        y = place["top"] + place["height"] / 2
        actions = self.touch(page)
        actions.pointer_action.move_to_location(round(x), round(y)).pointer_down().pointer_up()
        actions.perform()

    def type_at_end(self, page, field_id, text):
        """What a phone's keyboard types into the field, after a tap that puts the caret at its
        end."""
        self.tap(page, field_id, at_end=True)
        self.assertEqual(page.focused_id(), field_id)
        page.driver.execute_cdp_cmd("Input.insertText", {"text": text})

    def choose(self, page, button, item):
        self.tap(page, button)
        self.tap(page, item)

    def paused_picture(self, page):
        found = PAUSED_CAPTION.match(page.element("ViewCaption").get_property("textContent"))
        self.assertIsNotNone(found, page.element("ViewCaption").text)
        return int(found.group(1))

    def test_a_whole_lesson_by_touch(self):
        for name, (width, height) in PHONES.items():
            with self.subTest(screen=name):
                emulate_screen(self.browser.driver, width, height, 2, touch=True)
                page = self.load()
                page.driver.execute_script(
                    "window.lessonInput = { keys: 0, pointers: [] };"
                    "for (const type of ['keydown', 'keyup', 'keypress'])"
                    "  document.addEventListener(type, () => ++window.lessonInput.keys, true);"
                    "document.addEventListener('pointerdown',"
                    "  (event) => window.lessonInput.pointers.push(event.pointerType), true);"
                )

                # A scene typed: the box's top raised by half a unit.
                self.type_at_end(page, "EditCc3", ".5")
                self.type_at_end(page, "EditDc3", ".5")
                typed = scenes.changed(scenes.INITIAL, {20: "5.5", 23: "5.5"})
                self.assertEqual(page.field_texts(), typed)
                scene = self.desktop.scene(typed)

                # Start brings the picture into sight; pause and step from the view's menu.
                self.tap(page, "Start_Button")
                self.assertEqual(page.depth(), 1)
                picture = rect(page, "Image")
                self.assertGreaterEqual(picture["top"], 0, "Start shows the picture")
                self.assertLessEqual(picture["bottom"], height, "Start shows the picture")
                page.tick(99)
                self.choose(page, "ViewMenuButton", "PauseRun")
                self.assertEqual(self.paused_picture(page), 100)
                self.choose(page, "ViewMenuButton", "StepRun")
                self.assertEqual(self.paused_picture(page), 101)
                self.assertSamePicture(page.shown_pixels(), self.desktop.picture(scene, frame=101),
                                       "the stepped picture")  # fmt: skip
                self.choose(page, "ViewMenuButton", "StopRun")
                self.assertEqual(page.depth(), 0)

                # The x axis's end dragged by the finger: i' follows it, and the picture is the
                # desktop's kept picture of the scene the panel then holds.
                self.swipe_until_shown(page, page.element("ViewWindow"))
                picture = rect(page, "Image")
                scale = picture["width"] / 500
                at = lambda pixel: [round(picture[side] + pixel[index] * scale)  # noqa: E731
                                    for index, side in enumerate(("left", "top"))]  # fmt: skip
                actions = self.touch(page)
                actions.pointer_action.move_to_location(*at((150, 350))).pointer_down()
                actions.pointer_action.move_to_location(*at((125, 375))).move_to_location(*at((100, 400)))
                actions.pointer_action.pointer_up()
                actions.perform()
                dragged = page.field_texts()
                self.assertEqual(dragged[:24] + dragged[26:], typed[:24] + typed[26:], "only i' moves")
                for text in dragged[24:26]:
                    self.assertAlmostEqual(float(text), -0.6, delta=0.01)
                self.assertSamePicture(page.shown_pixels(), self.desktop.picture(self.desktop.scene(dragged)),
                                       "the picture after the drag")  # fmt: skip

                # Undo from the panel's menu takes the whole drag back.
                self.tap(page, "PanelMenuButton")
                undo = page.driver.execute_script(
                    "return Array.from(document.querySelectorAll('#PanelMenu [role^=menuitem]'))"
                    ".find((entry) => entry.textContent === 'Undo axis drag');"
                )
                self.tap(page, undo)
                self.assertEqual(page.field_texts(), typed)

                # The run exported as the desktop exports it.
                self.choose(page, "ViewMenuButton", "ExportAnimation")
                page.await_true("window.vexlarPage.lastDownload() !== null")
                name_, kind, content = page.last_download()
                self.assertEqual(kind, "image/gif")
                self.assertTrue(content == self.desktop.animation(scene, 1), "the GIF is the desktop's")

                done = page.driver.execute_script("return window.lessonInput;")
                self.assertEqual(done["keys"], 0, "no key was pressed")
                self.assertGreater(len(done["pointers"]), 10)
                self.assertEqual(set(done["pointers"]), {"touch"})
                self.assertEqual(sideways_scroll(page), 0)
