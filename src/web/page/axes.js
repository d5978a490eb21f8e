// The axes under the hand: an axis end taken and moved by the pointer, a finger or the keys, the
// panel's i', j' and k' following it, and the menu that says why the ends stay put.
import { ended, module, program, reportOpen } from "./program.js";
import { fieldTexts, imageFieldIds, showProjectionLine, typedSinceSet } from "./panel.js";
import { describe, markHeldEnd, paint, paintOverlay, pixelAt } from "./picture.js";
import { commands, pageKeyOf } from "./commands.js";
import { viewMenu } from "./menu.js";

const byId = (id) => document.getElementById(id);

// What the page keeps of a drag: the pointer that holds an end, or the keyboard.
let heldBy = null; // "pointer", "keys" or null
let heldPointer = null;

export function axesUsable() {
  return program !== null && !ended && !reportOpen();
}

function endNear(pixel) {
  return program.axisEndNear(fieldTexts(), pixel.x, pixel.y);
}

function announceAxis(words) {
  byId("AxisAnnouncement").textContent = words;
  describe(words);
}

// The menu says why the ends stay put, opened where the drag was tried.
function refuseDrag(x, y, why) {
  viewMenu.close(null);
  const line = document.createElement("div");
  line.id = "MenuRefusal";
  line.className = "refusal";
  line.setAttribute("role", "note");
  line.textContent = why;
  const separator = document.createElement("div");
  separator.setAttribute("role", "separator");
  line.append(separator);
  byId("ViewMenu").prepend(line);
  viewMenu.open(x, y, false);
  announceAxis(why);
}

// The panel's fields follow the held end; the others keep what the user typed.
function showHold(hold) {
  if (!hold.holding)
    return;
  if (hold.changed) {
    imageFieldIds().forEach((id, index) => {
      if (byId(id).value !== hold.texts[index])
        byId(id).value = hold.texts[index];
    });
    showProjectionLine();
  }
  paint();
  announceAxis(hold.announcement);
}

function takeEnd(axis, by) {
  const hold = program.beginAxisDrag(fieldTexts(), axis);
  if (!hold.holding)
    return false;
  heldBy = by;
  markHeldEnd(by === "keys");
  showHold(hold);
  return true;
}

// Lets go of a held end, if one is held.
export function letGo() {
  if (heldBy === null)
    return;
  heldBy = null;
  heldPointer = null;
  markHeldEnd(false);
  const drag = program.endAxisDrag();
  // The texts the drag set are the program's: Ctrl+Z in their boxes reaches the drag's undo.
  if (drag.held) {
    imageFieldIds().forEach((id, index) => {
      if (drag.before[index] !== drag.after[index])
        typedSinceSet.delete(id);
    });
  }
  byId("Image").classList.remove("grabbing");
  paintOverlay();
}

function pointerDown(event) {
  if (event.button !== 0 || !axesUsable() || heldBy !== null)
    return;
  const axis = endNear(pixelAt(event));
  if (axis < 0)
    return;
  event.preventDefault();
  const why = program.axisRefusal();
  if (why) {
    refuseDrag(event.clientX, event.clientY, why);
    return;
  }
  if (!takeEnd(axis, "pointer"))
    return;
  heldPointer = event.pointerId;
  const picture = byId("Image");
  picture.setPointerCapture(event.pointerId);
  picture.classList.add("grabbing");
  picture.focus({ preventScroll: true });
}

function pointerMove(event) {
  const picture = byId("Image");
  if (heldBy === "pointer" && event.pointerId === heldPointer) {
    if (program.depth() > 0) {
      letGo(); // a run took the picture over
      return;
    }
    showHold(program.moveAxisEnd(pixelAt(event).x, pixelAt(event).y));
    return;
  }
  // The hand over an end that moves.
  const over = heldBy === null && axesUsable() && event.pointerType === "mouse" &&
    !program.axisRefusal() && endNear(pixelAt(event)) >= 0;
  picture.classList.toggle("grab", over);
}

function pointerUp(event) {
  if (heldBy === "pointer" && event.pointerId === heldPointer)
    letGo();
}

// A finger on an axis end drags it, where it would scroll the page elsewhere.
function touchStart(event) {
  if (!axesUsable() || event.touches.length !== 1)
    return;
  if (endNear(pixelAt(event.touches[0])) >= 0)
    event.preventDefault();
}

// The axis whose end a key takes hold of, as the table of commands gives the keys: the x axis's
// first; -1 for any other key.
function axisOfKey(event) {
  if (event.shiftKey)
    return -1;
  const row = commands().find((each) => each.id === "HoldAxisEnd" && each.window === "view");
  return row ? row.pageKeys.indexOf(pageKeyOf(event)) : -1;
}

function axisKeys(event) {
  if (!axesUsable() || event.ctrlKey || event.altKey || event.metaKey)
    return;
  const axis = axisOfKey(event);
  if (axis >= 0) {
    event.preventDefault();
    event.stopImmediatePropagation();
    letGo();
    const why = program.axisRefusal();
    if (why) {
      const box = byId("Image").getBoundingClientRect();
      refuseDrag(box.left + box.width / 2, box.top + box.height / 2, why);
      return;
    }
    takeEnd(axis, "keys");
    paintOverlay();
    return;
  }
  if (heldBy !== "keys")
    return;
  if (program.depth() > 0) {
    letGo(); // a run took the picture over
    return;
  }
  const step = module.WebProgram.axisKeyStep(event.shiftKey);
  const moves = { ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, -step], ArrowDown: [0, step] };
  if (event.key in moves) {
    showHold(program.moveAxisEndBy(...moves[event.key]));
  } else if (event.key === "Escape" || event.key === "Enter") {
    letGo();
  } else {
    return;
  }
  event.preventDefault();
  event.stopImmediatePropagation();
}

export function wireAxes() {
  const picture = byId("Image");
  picture.addEventListener("pointerdown", pointerDown);
  picture.addEventListener("pointermove", pointerMove);
  picture.addEventListener("pointerup", pointerUp);
  picture.addEventListener("pointercancel", pointerUp);
  picture.addEventListener("lostpointercapture", pointerUp);
  picture.addEventListener("touchstart", touchStart, { passive: false });
  picture.addEventListener("keydown", axisKeys);
  picture.addEventListener("blur", () => {
    if (heldBy === "keys")
      letGo();
  });
  picture.addEventListener("pointerleave", () => picture.classList.remove("grab"));
}
