// The view chosen from the panel: the projection's kind, the standard views, Make orthogonal,
// and the undo and redo of the texts they and the axis drag set in i', j' and k'.
import { module, program } from "./program.js";
import { FIELD_IDS, fieldTexts, imageFieldIds, imageTexts, setByProgram, showProjectionLine,
  typedSinceSet } from "./panel.js";
import { pictureFollowsScene } from "./picture.js";
import { commands } from "./commands.js";
import { openProjectionDialog } from "./dialogs.js";
import { axesUsable, letGo } from "./axes.js";

const byId = (id) => document.getElementById(id);

// A kind without a dialog applies at once; the others ask for their eye and normal first.
export function chooseProjectionKind(id) {
  const kind = commands().find((row) => row.id === id).choice;
  if (!module.WebProgram.projectionOpensDialog(kind)) {
    program.chooseParallel();
    showProjectionLine();
    pictureFollowsScene();
    return;
  }
  openProjectionDialog(kind);
}

export function chooseStandardView(view) {
  const ids = imageFieldIds();
  const texts = program.chooseStandardView(view, ids.map((id) => byId(id).value));
  ids.forEach((id, index) => setByProgram(byId(id), texts[index]));
  showProjectionLine();
  pictureFollowsScene();
}

export function makeOrthogonal() {
  letGo();
  const texts = module.makeOrthogonal(program, imageTexts());
  imageFieldIds().forEach((id, index) => {
    if (index < texts.length)
      setByProgram(byId(id), texts[index]);
  });
  showProjectionLine();
  if (texts.length > 0)
    pictureFollowsScene();
}

// The texts an undo or a redo gives back, all six at once. A drag under way ends first, so that
// it is the step undone.
function showFieldTexts(texts) {
  for (const { field, text } of texts)
    setByProgram(byId(FIELD_IDS[field]), text);
  showProjectionLine();
  if (texts.length > 0)
    pictureFollowsScene();
}

export function undoFieldTexts() {
  letGo();
  showFieldTexts(program.undoFieldTexts(fieldTexts()));
}

export function redoFieldTexts() {
  letGo();
  showFieldTexts(program.redoFieldTexts(fieldTexts()));
}

// The undo's and the redo's keys as the table gives them; Command takes Control's place.
function undoKey(event) {
  if (!(event.ctrlKey || event.metaKey) || event.altKey)
    return null;
  const key = "Control+" + (event.shiftKey ? "Shift+" : "") + event.key.toUpperCase();
  const row = commands().find((each) => each.window === "view" && each.pageKeys.includes(key) &&
    (each.id === "UndoFieldTexts" || each.id === "RedoFieldTexts"));
  return row ? row.id : null;
}

// In i', j' or k': the box's own typing first, then the texts the program set, all six.
function imageFieldKeys(event) {
  if (program === null || typedSinceSet.has(event.currentTarget.id))
    return;
  const wanted = undoKey(event);
  if (wanted === null)
    return;
  const field = FIELD_IDS.indexOf(event.currentTarget.id);
  if (wanted === "UndoFieldTexts" && program.canUndoStandardView(field)) {
    event.preventDefault();
    undoFieldTexts();
  } else if (wanted === "RedoFieldTexts" && imageFieldIds().includes(event.currentTarget.id) &&
             program.canRedoFieldTexts()) {
    event.preventDefault();
    redoFieldTexts();
  }
}

// Anywhere in the view window, the picture above all, since it has no typing of its own.
function viewUndoKeys(event) {
  if (!(event.ctrlKey || event.metaKey) || event.defaultPrevented || !axesUsable())
    return;
  const wanted = undoKey(event);
  if (wanted === null)
    return;
  event.preventDefault();
  if (wanted === "UndoFieldTexts")
    undoFieldTexts();
  else
    redoFieldTexts();
}

export function wireViews() {
  // Every box, since which are i', j' and k' is the program's to say, and it loads later.
  for (const id of FIELD_IDS)
    byId(id).addEventListener("keydown", imageFieldKeys);
  byId("ViewWindow").addEventListener("keydown", viewUndoKeys);
}
