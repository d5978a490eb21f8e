// The picture and its screens: the program's raster on the canvas, the names and the held end
// drawn over it, its description, and where it shows: at its own size, scaled down on a narrow
// screen, or alone in full screen. Touch reaches each window's menu here too.
import { ended, module, program, reportOpen } from "./program.js";
import { fieldTexts, speed } from "./panel.js";
import { sceneChanged } from "./address.js";

const byId = (id) => document.getElementById(id);
const PICTURE_SIZE = byId("Image").width;
// A finger resting this long on a window opens its menu, unless it wanders further meanwhile.
const LONG_PRESS = 500; // ms
const LONG_PRESS_WANDER = 10; // CSS px

let context = null;
let frame = null; // the ImageData that takes each picture
let description = byId("Image").getAttribute("aria-label");
export let fullScreen = false;
export let axisNamesShown = false;
// "Pixels" keeps the raster, enlarged by whole numbers; otherwise a screen not the raster's own
// size draws the picture's pieces as lines. The status line shows in full screen when chosen.
export let pixelPicture = false;
export let statusLineShown = true;
let heldEnd = false; // whether the keys hold an axis end, which the overlay marks

export function preparePicture() {
  context = byId("Image").getContext("2d");
  context.imageSmoothingEnabled = false;
  frame = context.createImageData(PICTURE_SIZE, PICTURE_SIZE);
}

export function paint() {
  frame.data.set(program.pixels());
  context.putImageData(frame, 0, 0);
  paintOverlay();
}

// The raster pixel under a place of the window: the picture may be shown at another size.
export function pixelAt(place) {
  const box = byId("Image").getBoundingClientRect();
  return {
    x: Math.floor((place.clientX - box.left) * PICTURE_SIZE / box.width),
    y: Math.floor((place.clientY - box.top) * PICTURE_SIZE / box.height),
  };
}

// The program itself changed the panel's scene: the view shows the picture a run of it keeps,
// and the address holds it, unless the scene came from the address. Where that picture cannot
// be drawn the view keeps what it shows, and "Start" says why.
export function pictureFollowsScene(writeAddress = true) {
  if (program === null || ended)
    return;
  const shown = program.followScene(fieldTexts(), speed());
  if (shown.drawn) {
    paint();
    describe(shown.description);
  }
  if (writeAddress)
    sceneChanged();
}

export function describe(text) {
  if (!text || text === description)
    return;
  description = text;
  byId("Image").setAttribute("aria-label", text);
}

// ---- Over the picture ----

// Whether the overlay marks the end the keys hold.
export function markHeldEnd(marked) {
  heldEnd = marked;
}

// The names beside the axis ends, and the square on the end the keys hold: over the picture,
// never in it.
export function paintOverlay() {
  const overlay = byId("AxisOverlay");
  if (overlay === null || program === null)
    return;
  const lines = paintLines();
  const pen = overlay.getContext("2d");
  pen.clearRect(0, 0, overlay.width, overlay.height);
  const names = axisNamesShown && !lines ? program.axisNames() : null;
  if (names !== null) {
    const look = module.WebProgram.axisNameLook();
    pen.fillStyle = look.color;
    pen.font = `italic ${look.pixelSize}px sans-serif`;
    pen.textAlign = "center";
    pen.textBaseline = "middle";
    for (const name of names)
      pen.fillText(name.letter, name.x, name.y);
  }
  if (heldEnd) {
    const hold = program.axisHold();
    if (hold.holding) {
      pen.strokeStyle = "#000";
      pen.strokeRect(hold.x - 2.5, hold.y - 2.5, 6, 6);
      pen.strokeStyle = "#fff";
      pen.strokeRect(hold.x - 3.5, hold.y - 3.5, 8, 8);
    }
  }
}

// ---- The picture drawn from its pieces ----

// Wherever the view is not the raster's own size in device pixels (a fractional pixel ratio,
// a phone, full screen), a canvas of the device's pixels over the raster's shows the picture's
// pieces as lines the program lays out; "Pixels" keeps the raster, enlarged by whole numbers.
function screenChoiceKey(which) {
  return "vexlar." + module.screenChoiceSettings()[which];
}

export function readScreenChoices() {
  const settings = module.screenChoiceSettings();
  pixelPicture = settings.pixelsAtFirst;
  statusLineShown = settings.statusLineAtFirst;
  try {
    const pixels = localStorage.getItem(screenChoiceKey("pixels"));
    const status = localStorage.getItem(screenChoiceKey("statusLine"));
    if (pixels !== null)
      pixelPicture = pixels === "1";
    if (status !== null)
      statusLineShown = status === "1";
  } catch (failure) {
    // Nothing kept: the choices start as they always do.
  }
}

export function setScreenChoice(which, on) {
  if (which === "pixels")
    pixelPicture = on;
  else
    statusLineShown = on;
  const entry = byId(which === "pixels" ? "PixelPicture" : "StatusLine");
  if (entry !== null)
    entry.setAttribute("aria-checked", String(on));
  try {
    localStorage.setItem(screenChoiceKey(which), on ? "1" : "0");
  } catch (failure) {
    // A browser that keeps nothing for this page: the choice lasts until it is reloaded.
  }
  layOutForScreen();
}

// The view's size in device pixels, as the canvas of lines needs it.
function viewInDevicePixels() {
  const ratio = window.devicePixelRatio || 1;
  const box = byId("ViewClient").getBoundingClientRect();
  return [Math.round(box.width * ratio), Math.round(box.height * ratio)];
}

function drawsLines(across, down) {
  return !pixelPicture && across > 0 && down > 0 && !(across === PICTURE_SIZE && down === PICTURE_SIZE);
}

// Draws the pieces, and the names when shown, on the canvas of lines; says whether it did.
export function paintLines() {
  const canvas = byId("ImageLines");
  if (canvas === null || program === null)
    return false;
  const [across, down] = viewInDevicePixels();
  canvas.hidden = !drawsLines(across, down);
  showStatusLine();
  if (canvas.hidden)
    return false;
  if (canvas.width !== across || canvas.height !== down) {
    canvas.width = across;
    canvas.height = down;
  }
  const screen = module.screenPicture(program, across, down, axisNamesShown);
  const pen = canvas.getContext("2d");
  pen.fillStyle = "#fff";
  pen.fillRect(0, 0, across, down);
  // Whole device pixels wide on whole device pixels: level and upright lines stay crisp, and
  // the slanted ones are smoothed alike.
  pen.lineWidth = screen.lineWidth;
  pen.lineCap = "square";
  const lines = screen.lines;
  for (let at = 0; at < lines.length; at += 4) {
    const colour = screen.colours[at / 4];
    if (lines[at] === lines[at + 2] && lines[at + 1] === lines[at + 3]) {
      // A line of no length has no direction for its square ends: the square itself.
      pen.fillStyle = colour;
      const half = screen.lineWidth / 2;
      pen.fillRect(lines[at] - half, lines[at + 1] - half, screen.lineWidth, screen.lineWidth);
      continue;
    }
    pen.strokeStyle = colour;
    pen.beginPath();
    pen.moveTo(lines[at], lines[at + 1]);
    pen.lineTo(lines[at + 2], lines[at + 3]);
    pen.stroke();
  }
  if (screen.names.length > 0) {
    const look = module.WebProgram.axisNameLook();
    pen.fillStyle = look.color;
    pen.font = `italic ${Math.round(screen.namePixelSize)}px sans-serif`;
    pen.textAlign = "center";
    pen.textBaseline = "middle";
    for (const name of screen.names)
      pen.fillText(name.letter, name.x, name.y);
  }
  return true;
}

// Where the run stands, in the full screen's corner, when chosen.
export function showStatusLine() {
  const line = byId("FullScreenStatus");
  if (line === null)
    return;
  const text = fullScreen && statusLineShown && program !== null ? module.fullScreenStatus(program) : "";
  line.hidden = text === "";
  if (line.hidden)
    return;
  const ratio = window.devicePixelRatio || 1;
  const [across, down] = [document.documentElement.clientWidth, document.documentElement.clientHeight];
  const screen = module.screenPicture(program, Math.round(across * ratio), Math.round(down * ratio), false);
  line.style.fontSize = `${screen.statusPixelSize / ratio}px`;
  line.style.left = `${screen.statusX / ratio}px`;
  line.style.bottom = `${(down * ratio - screen.statusY) / ratio}px`;
  if (line.textContent !== text)
    line.textContent = text;
}

function axisNamesKey() {
  return "vexlar." + module.WebProgram.axisNamesSetting();
}

export function setAxisNames(shown) {
  axisNamesShown = shown;
  const entry = byId("AxisNames");
  if (entry !== null)
    entry.setAttribute("aria-checked", String(shown));
  try {
    localStorage.setItem(axisNamesKey(), shown ? "1" : "0");
  } catch (failure) {
    // A browser that keeps nothing for this page: the choice lasts until it is reloaded.
  }
  paintOverlay();
}

// The names as this browser last showed them, else as the program starts them.
export function recallAxisNames() {
  let shown = module.WebProgram.axisNamesAtFirst();
  try {
    const kept = localStorage.getItem(axisNamesKey());
    if (kept !== null)
      shown = kept === "1";
  } catch (failure) {
    // Nothing kept: the names start as they always do.
  }
  axisNamesShown = shown;
}

// ---- Touch, narrow screens and full screen ----

// Every way to a window's menu ends in a context menu event on the window's client: the
// browser's own for a right click and the Menu key, this one for the caption's button and a
// long press. The window's one handler opens its menu at the place.
function requestMenu(client, x, y) {
  client.dispatchEvent(new MouseEvent("contextmenu", {
    bubbles: true, cancelable: true, view: window, clientX: x, clientY: y, button: 2,
  }));
}

function wireMenuButton(button, client) {
  // The press that closes an open menu (any press outside it does) does not open it again.
  let closedByThisPress = false;
  window.addEventListener("pointerdown", (event) => {
    closedByThisPress = event.target === button && button.getAttribute("aria-expanded") === "true";
  }, true);
  button.addEventListener("click", () => {
    if (closedByThisPress) {
      closedByThisPress = false;
      return;
    }
    const place = button.getBoundingClientRect();
    requestMenu(client, place.left, place.bottom);
  });
  button.addEventListener("contextmenu", (event) => {
    event.preventDefault();
    const place = button.getBoundingClientRect();
    requestMenu(client, place.left, place.bottom);
  });
}

// A long press by a finger or a pen; a mouse has its right button. In a field or on a button
// the browser's own long press (selecting, pasting) stays.
function wireLongPress(area, client) {
  let press = null;
  const cancel = () => {
    if (press !== null) {
      clearTimeout(press.timer);
      press = null;
    }
  };
  area.addEventListener("pointerdown", (event) => {
    cancel();
    if (event.pointerType === "mouse" || !event.isPrimary || event.target.closest("input, button, a"))
      return;
    const x = event.clientX;
    const y = event.clientY;
    press = {
      pointer: event.pointerId, x, y,
      timer: setTimeout(() => {
        press = null;
        requestMenu(client, x, y);
        // Lifting the finger would tap whatever lies under it now: the menu's item.
        document.addEventListener("touchend", (lift) => {
          if (lift.cancelable)
            lift.preventDefault();
        }, { capture: true, once: true });
      }, LONG_PRESS),
    };
  });
  area.addEventListener("pointermove", (event) => {
    if (press !== null && event.pointerId === press.pointer &&
        Math.hypot(event.clientX - press.x, event.clientY - press.y) > LONG_PRESS_WANDER)
      cancel();
  });
  for (const type of ["pointerup", "pointercancel", "contextmenu"])
    area.addEventListener(type, cancel);
}

// The width a window may take beside the page's margins, in CSS pixels.
function roomAcross() {
  const body = getComputedStyle(document.body);
  const margins = parseFloat(body.paddingLeft) + parseFloat(body.paddingRight);
  return document.documentElement.clientWidth - margins;
}

function windowBorders(section) {
  const style = getComputedStyle(section);
  return parseFloat(style.borderLeftWidth) + parseFloat(style.borderRightWidth);
}

// Narrower than the form, the panel is shown scaled down, its places kept.
function fitPanel() {
  const client = byId("TControl_Panel");
  client.style.transform = "";
  client.style.marginRight = "";
  client.style.marginBottom = "";
  const room = roomAcross() - windowBorders(byId("PanelWindow"));
  const width = client.offsetWidth;
  if (fullScreen || room <= 0 || room >= width)
    return;
  const scale = room / width;
  client.style.transformOrigin = "0 0";
  client.style.transform = `scale(${scale})`;
  client.style.marginRight = `${width * (scale - 1)}px`;
  client.style.marginBottom = `${client.offsetHeight * (scale - 1)}px`;
}

// The view at its own size where it fits; on a narrower screen across the width there is,
// smoothed where that leaves less than a screen pixel to each picture pixel; in full screen,
// alone at the program's scale for the screen, centred on whole screen pixels.
function fitView() {
  const client = byId("ViewClient");
  const picture = byId("Image");
  const ratio = window.devicePixelRatio || 1;
  for (const side of ["width", "height", "left", "top"])
    client.style[side] = "";
  if (fullScreen) {
    const across = Math.floor(document.documentElement.clientWidth * ratio);
    const down = Math.floor(document.documentElement.clientHeight * ratio);
    const scale = module.WebProgram.pictureScale(across, down);
    // Drawn as lines, the picture takes all the room there is.
    const side = pixelPicture ? Math.floor(scale.side) : Math.min(across, down);
    client.style.width = client.style.height = `${side / ratio}px`;
    client.style.left = `${Math.floor((across - side) / 2) / ratio}px`;
    client.style.top = `${Math.floor((down - side) / 2) / ratio}px`;
    picture.classList.toggle("smooth", !scale.whole);
    return;
  }
  const room = Math.floor((roomAcross() - windowBorders(byId("ViewWindow"))) * ratio);
  if (room >= picture.width * ratio) {
    picture.classList.remove("smooth");
    return;
  }
  const scale = module.WebProgram.pictureScale(room, room);
  client.style.width = client.style.height = `${room / ratio}px`;
  picture.classList.toggle("smooth", !scale.whole);
}

export function layOutForScreen() {
  if (module === null)
    return; // the style sheet's own fitting holds until the program is there
  fitPanel();
  fitView();
  paintOverlay();
}

export function enterFullScreen() {
  if (fullScreen || module === null || ended)
    return;
  fullScreen = true;
  document.body.classList.add("full-screen");
  layOutForScreen();
  // Help beside the page would stay under the picture: it comes over it.
  const help = byId("HelpWindow");
  if (help.open && !help.matches(":modal")) {
    help.close();
    help.showModal();
  }
  byId("Image").focus();
  // Where the browser will not (a frame, a phone), the picture still fills the page.
  const root = document.documentElement;
  if (typeof root.requestFullscreen === "function" && !document.fullscreenElement)
    root.requestFullscreen({ navigationUI: "hide" }).catch(() => {});
}

export function leaveFullScreen() {
  if (!fullScreen)
    return;
  fullScreen = false;
  document.body.classList.remove("full-screen");
  layOutForScreen();
  if (document.fullscreenElement && typeof document.exitFullscreen === "function")
    document.exitFullscreen().catch(() => {});
  if (!ended)
    byId("Image").focus();
}

export function toggleFullScreen() {
  if (fullScreen)
    leaveFullScreen();
  else
    enterFullScreen();
}

// Once the last dialog over the full screen has closed, the picture has the keys again,
// unless the dialog handed them to something that shows.
function keysBackToPicture() {
  if (!fullScreen || ended || document.querySelector("dialog[open]") !== null)
    return;
  const focus = document.activeElement;
  if (focus === null || focus === document.body || focus.getClientRects().length === 0)
    byId("Image").focus();
}

// F11 is the table's; Escape in full screen comes first, before the picture's own keys, unless
// a menu or an open dialog takes it for itself.
function screenKeys(event) {
  if (event.key === "Escape" && fullScreen && byId("ViewMenu").hidden &&
      document.querySelector("dialog[open]") === null) {
    event.preventDefault();
    event.stopPropagation();
    leaveFullScreen();
  }
}

export function wireScreens() {
  wireMenuButton(byId("ViewMenuButton"), byId("Image"));
  wireMenuButton(byId("PanelMenuButton"), byId("TControl_Panel"));
  wireLongPress(byId("ViewWindow"), byId("Image"));
  wireLongPress(byId("PanelWindow"), byId("TControl_Panel"));
  // The view's button tells a reader whether its menu is open.
  const menu = byId("ViewMenu");
  new MutationObserver(() => {
    byId("ViewMenuButton").setAttribute("aria-expanded", String(!menu.hidden));
  }).observe(menu, { attributes: true, attributeFilter: ["hidden"] });

  // Where the panel fills the screen, as on a phone, Start brings the picture into sight,
  // scrolling as little as will do; a refused Start leaves its report over the field.
  byId("Start_Button").addEventListener("click", () => {
    const place = byId("ViewWindow").getBoundingClientRect();
    if (!fullScreen && !reportOpen() &&
        (place.top < 0 || place.bottom > document.documentElement.clientHeight))
      byId("ViewWindow").scrollIntoView({ block: "nearest" });
  });

  document.addEventListener("keydown", screenKeys, true);
  // "close" does not bubble, but its capture passes the document.
  document.addEventListener("close", () => setTimeout(keysBackToPicture, 0), true);
  window.addEventListener("resize", layOutForScreen);
  document.addEventListener("fullscreenchange", () => {
    // The browser's own way out (its Escape, its button) leaves the page's full screen too.
    if (!document.fullscreenElement && fullScreen)
      leaveFullScreen();
    else
      layOutForScreen();
  });
}
