// The control panel: its fields and speed bar as the page's build laid them out from the
// desktop's form, their texts read and set, the labels fitted, and the strip that says what the
// view of i', j' and k' is.
import { module, program } from "./program.js";

const byId = (id) => document.getElementById(id);

// The page's build filled the panel in from the program's panel table: each field carries its
// number in the scene, the panel the narrowest spacing its labels' letters may take.
export const FIELD_IDS = Array.from(document.querySelectorAll("#TControl_Panel [data-field]"))
  .sort((one, other) => Number(one.dataset.field) - Number(other.dataset.field))
  .map((field) => field.id);
const NARROWEST_SPACING = Number(byId("TControl_Panel").dataset.narrowestSpacing) / 100;

// Image fields typed into since the program set them.
export const typedSinceSet = new Set();

export function fieldTexts() {
  return FIELD_IDS.map((id) => byId(id).value);
}

// The texts of i', j' and k', the six boxes the program names.
export function imageTexts() {
  return imageFieldIds().map((id) => byId(id).value);
}

export function speed() {
  return Number(byId("TrackBar1").value);
}

export function setSpeed(value) {
  byId("TrackBar1").value = String(value);
  describeSpeed();
}

export function describeSpeed() {
  // Before the program is loaded the bar keeps the words the page was built with.
  if (module === null)
    return;
  const bar = byId("TrackBar1");
  bar.setAttribute("aria-valuetext", module.speedWords(Number(bar.value)));
}

function speedBarKeys(event) {
  // Page Up and Page Down move by the bar's page step, as the desktop's bar does.
  if (event.key !== "PageUp" && event.key !== "PageDown")
    return;
  const bar = event.currentTarget;
  const page = Number(bar.dataset.pageStep) || 1;
  const moved = Number(bar.value) + (event.key === "PageUp" ? page : -page);
  const value = Math.min(Number(bar.max), Math.max(Number(bar.min), moved));
  event.preventDefault();
  if (String(value) === bar.value)
    return;
  bar.value = String(value);
  bar.dispatchEvent(new Event("input", { bubbles: true }));
  bar.dispatchEvent(new Event("change", { bubbles: true }));
}

// A text the program sets shows from its first character, the number's sign and leading digits.
export function setByProgram(field, text) {
  field.value = text;
  field.setSelectionRange(0, 0);
  field.scrollLeft = 0;
  typedSinceSet.delete(field.id);
}

// The boxes of i', j' and k', as the program numbers its fields.
let imageIds = null;
export function imageFieldIds() {
  if (imageIds === null) {
    const menu = module.WebProgram.projectionMenu();
    imageIds = FIELD_IDS.slice(menu.firstImageField, menu.firstImageField + menu.imageFieldCount);
  }
  return imageIds;
}

// An opened scene in the panel.
export function showScene(scene) {
  // The desktop prints these on its standard error; a page's is the console.
  for (const warning of scene.warnings || [])
    console.warn(warning);
  FIELD_IDS.forEach((id, field) => {
    byId(id).value = scene.texts[field];
  });
  setSpeed(scene.speed);
  showProjectionLine();
}

// ---- Labels: the desktop's faces, fitted to the widths laid out for "MS Sans Serif" ----

// How much smaller or larger than its own CSS size an element shows, with every transform of
// its ancestors.
function shownScale(element) {
  return element.offsetWidth > 0 ? element.getBoundingClientRect().width / element.offsetWidth : 1;
}

function textWidth(element) {
  const range = document.createRange();
  range.selectNodeContents(element);
  // In the form's pixels, also while a narrow screen shows the panel scaled down.
  return range.getBoundingClientRect().width / shownScale(element);
}

// Moves the letters closer together, down to the narrowest spacing, until it fits; returns
// whether it does.
function fitText(element, width) {
  element.style.letterSpacing = "";
  const natural = textWidth(element);
  if (natural <= width)
    return true;
  const letters = Array.from(element.textContent).length;
  const narrowest = (natural * NARROWEST_SPACING - natural) / letters;
  let spacing = Math.max(narrowest, (width - natural) / letters);
  element.style.letterSpacing = `${spacing}px`;
  // Each glyph is placed on its own pixel grid, so the sum may still be a little wide.
  while (textWidth(element) > width && spacing > narrowest) {
    spacing = Math.max(narrowest, spacing - 0.05);
    element.style.letterSpacing = `${spacing}px`;
  }
  return textWidth(element) <= width;
}

export function fitLabels() {
  for (const label of document.querySelectorAll("#TControl_Panel > .label")) {
    if (label.id !== "ProjectionLine")
      fitText(label, label.clientWidth);
  }
}

// The strip below the corners: what the parallel view of i', j' and k' is, or the other
// projection's name, as the program words it for the fields' present texts.
export function showProjectionLine() {
  const view = module.viewLine(program, imageTexts());
  const text = view.line;
  let line = byId("ProjectionLine");
  if (!text) {
    if (line !== null)
      line.hidden = true;
    return;
  }
  const place = module.projectionLineRect();
  if (line === null) {
    line = document.createElement("span");
    line.id = "ProjectionLine";
    line.className = "label";
    Object.assign(line.style, {
      left: `${place.left}px`,
      top: `${place.top}px`,
      width: `${place.width}px`,
      height: `${place.height}px`,
      fontSize: `${place.pixelSize}px`,
    });
    // After the speed bar, where a reader coming from the panel's controls meets it.
    byId("TControl_Panel").append(line);
  }
  line.hidden = false;
  line.title = text;
  line.setAttribute("aria-label", text);
  line.setAttribute("aria-description", view.sentence);
  line.textContent = text;
  // Typed texts can be long: what does not fit even closer together loses its middle.
  const characters = Array.from(text);
  for (let kept = characters.length - 1; !fitText(line, place.width) && kept > 1; --kept) {
    const head = Math.ceil(kept / 2);
    line.textContent = characters.slice(0, head).join("") + "…" +
      characters.slice(characters.length - (kept - head)).join("");
  }
}

export function wirePanel() {
  for (const id of FIELD_IDS) {
    const field = byId(id);
    field.addEventListener("keydown", (event) => {
      // Enter in a field clicks "Start", the panel's default button.
      // A held Enter repeats, and each repeat is a Start, as on the desktop.
      if (event.key === "Enter" && !event.isComposing) {
        event.preventDefault();
        byId("Start_Button").click();
      }
    });
  }
  const bar = byId("TrackBar1");
  bar.addEventListener("keydown", speedBarKeys);
  bar.addEventListener("input", describeSpeed);
}

// Typing follows the program: a box typed into is the user's until the program sets it again,
// and the strip follows every change typed into i', j' and k'.
export function wireTyping() {
  // Every box, since which are i', j' and k' is the program's to say, and it loads later.
  for (const id of FIELD_IDS) {
    byId(id).addEventListener("input", () => {
      typedSinceSet.add(id);
      if (program !== null && imageFieldIds().includes(id))
        showProjectionLine();
    });
  }
}
