// The table of commands as the page uses it: every row of both windows with its status now, what
// each entry does on the page, and the keys, which go where the table routes them.
import { ended, module, program, reportOpen } from "./program.js";
import { imageTexts } from "./panel.js";
import { axisNamesShown, fullScreen, pixelPicture, statusLineShown } from "./picture.js";

const byId = (id) => document.getElementById(id);

// Every row of both windows, with its status now: words, keys, shown, enabled and why not.
export function commands() {
  return module.commands(program, axisNamesShown, fullScreen, imageTexts(), screenChoices());
}

function screenChoices() {
  return { pixels: pixelPicture, statusLine: statusLineShown };
}

// What each entry does, by its identifier; the table says when it may.
const actions = new Map();
let actionOf = () => undefined;

// The page's actions for the table's identifiers, and for the rest a finder that takes the
// identifier (the standard views, one entry each).
export function defineActions(byIdentifier, finder) {
  for (const [id, action] of Object.entries(byIdentifier))
    actions.set(id, action);
  actionOf = finder;
}

export function commandAction(id) {
  return actions.get(id) || actionOf(id);
}

// A key as the table gives it to the page: modifiers, then the key, letters in upper case.
export function pageKeyOf(event) {
  const key = event.key.length === 1 ? event.key.toUpperCase() : event.key;
  return (event.ctrlKey ? "Control+" : "") + (event.altKey ? "Alt+" : "") + (event.shiftKey ? "Shift+" : "") +
    (event.metaKey ? "Meta+" : "") + key;
}

// Where a key comes from: a window, or neither (a dialog beside them, the page's ground). In full
// screen the picture is all there is.
function keyPlace(target) {
  if (target.closest("#PanelWindow"))
    return "panel";
  if (target.closest("#ViewWindow") || fullScreen)
    return "view";
  return "outside";
}

// A key does what the table routes it to. A key that can do nothing now is left to the browser,
// so Ctrl+G still finds text without a paused run.
export function commandKeys(event) {
  if (event.defaultPrevented || event.isComposing || program === null || ended || reportOpen() ||
      byId("GoToDialog").open || (byId("ProjectionDialog") !== null && byId("ProjectionDialog").open))
    return;
  const target = event.target instanceof Element ? event.target : document.body;
  const id = module.commandForKey(program, axisNamesShown, fullScreen, imageTexts(), screenChoices(),
                                  pageKeyOf(event), keyPlace(target));
  const action = id !== "" ? commandAction(id) : undefined;
  if (!action)
    return;
  event.preventDefault();
  action();
}
