// Dialogs and reports: the failure report and the field it hands back, the projection's
// dialog, Help, and what the page says to a screen reader or shows for a moment.
import { ended, module, program } from "./program.js";
import { FIELD_IDS, setByProgram, showProjectionLine } from "./panel.js";
import { fullScreen, pictureFollowsScene } from "./picture.js";
import { viewMenu, withMnemonic } from "./menu.js";

const byId = (id) => document.getElementById(id);
// How long a notice that a copy or a save was done stays on the screen.
const NOTICE_MILLISECONDS = 4000;

let afterReport = null; // the field to focus and select once the report is closed
const waitingReports = [];

// ---- The report ----

// The message as the desktop's report shows it, with its full stop. Before the program is
// loaded, the one report there can be says that it could not be.
function reportText(message) {
  return module !== null ? module.withFullStop(message) : message;
}

export function report(message, field) {
  if (ended)
    return;
  const dialog = byId("Report");
  if (dialog.open) {
    waitingReports.push({ message, field });
    return;
  }
  viewMenu.close(null);
  byId("ReportText").textContent = reportText(message);
  afterReport = handBackOf(field);
  dialog.showModal();
  byId("ReportOK").focus();
}

function reportClosed() {
  if (ended)
    return;
  const field = afterReport;
  afterReport = null;
  if (waitingReports.length > 0) {
    const next = waitingReports.shift();
    report(next.message, next.field);
    return;
  }
  if (typeof field === "function")
    field();
  else if (field !== null) {
    field.focus();
    field.select();
  }
}

// The program has ended: no report stays or waits.
export function dropReports() {
  const dialog = byId("Report");
  waitingReports.length = 0;
  if (dialog.open)
    dialog.close();
}

// What the report hands back after OK: a panel's box, or the dialog that has the eye's or the
// normal's box, opened there when it is not.
function handBackOf(field) {
  if (field < 0)
    return null;
  if (field < FIELD_IDS.length)
    return byId(FIELD_IDS[field]);
  const open = projectionDialogOpen() ? projectionDialogField(field) : null;
  if (open !== null)
    return open;
  return () => {
    if (ended)
      return;
    openProjectionDialog(program.handBackKind(field));
    const edit = projectionDialogField(field);
    if (edit !== null) {
      edit.focus();
      edit.select();
    }
  };
}

// ---- The projection's dialog ----

export function projectionDialogOpen() {
  const dialog = byId("ProjectionDialog");
  return dialog !== null && dialog.open;
}

function projectionDialogField(field) {
  return byId(`Projection${field}`);
}

export function openProjectionDialog(kind) {
  const shape = program.projectionDialog(kind);
  let dialog = byId("ProjectionDialog");
  if (dialog === null) {
    dialog = document.createElement("dialog");
    dialog.id = "ProjectionDialog";
    dialog.setAttribute("aria-modal", "true");
    dialog.setAttribute("aria-labelledby", "ProjectionCaption");
    dialog.addEventListener("cancel", () => byId("Start_Button").focus());
    // Alt and a row label's underlined letter go to that row's first box.
    dialog.addEventListener("keydown", (event) => {
      const key = event.altKey ? event.key.toLowerCase() : "";
      const label = Array.from(dialog.querySelectorAll("label")).find((each) => each.dataset.key === key);
      if (label) {
        event.preventDefault();
        byId(label.htmlFor).focus();
      }
    });
    document.body.append(dialog);
  } else if (dialog.open) {
    dialog.close();
  }
  dialog.dataset.kind = String(kind);
  dialog.textContent = "";
  const caption = document.createElement("h2");
  caption.className = "caption";
  caption.id = "ProjectionCaption";
  caption.textContent = shape.title;
  const about = document.createElement("p");
  about.className = "about";
  about.textContent = shape.about;
  dialog.append(caption, about);
  for (const row of shape.rows) {
    const line = document.createElement("div");
    line.className = "row";
    const label = document.createElement("label");
    label.id = `ProjectionRow${row.firstField}`;
    label.htmlFor = `Projection${row.firstField}`;
    withMnemonic(label, row.label);
    line.append(label);
    for (let axis = 0; axis < 3; ++axis) {
      const field = row.firstField + axis;
      const edit = document.createElement("input");
      edit.type = "text";
      edit.id = `Projection${field}`;
      edit.setAttribute("aria-label", module.WebProgram.fieldName(field));
      edit.setAttribute("aria-describedby", label.id);
      edit.spellcheck = false;
      edit.autocomplete = "off";
      edit.addEventListener("keydown", (event) => {
        if (event.key === "Enter" && !event.isComposing) {
          event.preventDefault();
          acceptProjectionDialog();
        }
      });
      line.append(edit);
      setByProgram(edit, shape.texts[field - shape.rows[0].firstField]);
    }
    dialog.append(line);
  }
  const buttons = document.createElement("div");
  buttons.className = "buttons";
  const ok = document.createElement("button");
  ok.type = "button";
  ok.id = "ProjectionOK";
  ok.textContent = "OK";
  ok.addEventListener("click", acceptProjectionDialog);
  const cancel = document.createElement("button");
  cancel.type = "button";
  cancel.id = "ProjectionCancel";
  cancel.textContent = "Cancel";
  cancel.addEventListener("click", () => {
    dialog.close();
    byId("Start_Button").focus();
  });
  buttons.append(ok, cancel);
  dialog.append(buttons);
  dialog.showModal();
  projectionDialogField(shape.rows[0].firstField).focus();
  return dialog;
}

function acceptProjectionDialog() {
  const dialog = byId("ProjectionDialog");
  const kind = Number(dialog.dataset.kind);
  const texts = Array.from(dialog.querySelectorAll("input"), (edit) => edit.value);
  const outcome = program.chooseProjection(kind, texts);
  if (!outcome.ok) {
    // Refused as Start refuses a field; the dialog stays for the user to mend it.
    report(outcome.message, outcome.field);
    return;
  }
  dialog.close();
  showProjectionLine();
  pictureFollowsScene();
  byId("Start_Button").focus();
}

// ---- Help ----

export function showHelp() {
  const help = byId("HelpWindow");
  viewMenu.close(null);
  if (!help.open) {
    // Beside the page, which stays live: a run goes on. In full screen only the top layer
    // shows over the picture.
    if (fullScreen)
      help.showModal();
    else
      help.show();
  }
  byId("HelpClose").focus();
}

// Help's words and the keys of both windows, from the program and its table of commands.
export function writeHelp() {
  byId("HelpCaption").textContent = module.WebProgram.helpTitle();
  const text = byId("HelpText");
  text.replaceChildren(...module.WebProgram.helpParagraphs().map((words) => {
    const paragraph = document.createElement("p");
    paragraph.textContent = words;
    return paragraph;
  }));
  for (const section of module.helpKeys()) {
    const heading = document.createElement("h3");
    heading.textContent = section.heading;
    const list = document.createElement("ul");
    list.append(...section.lines.map((line) => {
      const item = document.createElement("li");
      item.textContent = line;
      return item;
    }));
    text.append(heading, list);
  }
}

// ---- What a screen reader is told ----

// Said once, politely, after what the reader is saying: the same words twice in a row are
// said again, since the region's text changes in between.
export function announce(text) {
  const region = byId("Announcer");
  region.textContent = "";
  requestAnimationFrame(() => {
    region.textContent = text;
  });
}

// What a command did, shown for a moment as well as said: a copy or a save leaves nothing
// else on the screen to see.
export function notify(text) {
  announce(text);
  showNotice(text);
}

// Seen only: a screen reader is told through the announcer or the run's status.
let noticeTimer = 0;
export function showNotice(text) {
  const notice = byId("Notice");
  notice.textContent = text;
  notice.hidden = false;
  clearTimeout(noticeTimer);
  noticeTimer = setTimeout(() => {
    notice.hidden = true;
  }, NOTICE_MILLISECONDS);
}

export function wireDialogs() {
  const dialog = byId("Report");
  byId("ReportOK").addEventListener("click", () => dialog.close());
  dialog.addEventListener("close", reportClosed);
  byId("HelpButton").addEventListener("click", showHelp);
  byId("HelpClose").addEventListener("click", () => byId("HelpWindow").close());
}
