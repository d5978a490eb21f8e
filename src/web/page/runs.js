// The runs: the pacing timer and each expiry's step, Start, and the run controls (pause, step,
// stop, the first, last or a named picture), with what the view's caption and a reader are told.
import { ended, module, program, reportOpen, withCharacters } from "./program.js";
import { fieldTexts, speed } from "./panel.js";
import { describe, paint, showStatusLine } from "./picture.js";
import { sceneChanged } from "./address.js";
import { refreshMenus } from "./menu.js";
import { report, showNotice } from "./dialogs.js";

const byId = (id) => document.getElementById(id);

let timer = null;
export let interval = 0; // the program's first interval once it is loaded, then the speed bar's

export function startTimer() {
  stopTimer();
  if (!ended)
    timer = setInterval(timerExpired, interval);
}

export function stopTimer() {
  if (timer !== null) {
    clearInterval(timer);
    timer = null;
  }
}

// The timer's first interval, as the program paces a run that has not yet begun.
export function setFirstInterval() {
  interval = module.firstTimerInterval();
}

// One expiry of the pacing timer: the speed bar's interval, when it differs, restarts the
// timer, and the innermost run takes its next step. While a report is open the run below it
// waits, as the desktop's does under its message box.
export function timerExpired() {
  if (program === null || ended)
    return;
  const elapsed = interval; // since the expiry before, on the timer's own clock
  const wanted = module.WebProgram.newTimerInterval(interval, speed());
  if (wanted !== 0) {
    interval = wanted;
    if (timer !== null)
      startTimer();
  }
  if (reportOpen())
    return;
  // An idle tick draws nothing, but its time may be due for the picture's newest words.
  const step = program.tick(elapsed);
  if (step.outcome !== "idle")
    paint();
  showStep(step);
}

function startRun() {
  if (program === null || ended || reportOpen())
    return;
  const step = program.start(fieldTexts(), speed());
  if (step.outcome !== "refused") {
    paint();
    sceneChanged();
  }
  showStep(step);
}

function showStep(step) {
  describe(step.description);
  showRunState(step);
  if (step.outcome === "faulted" || (step.outcome === "refused" && step.message))
    report(step.message, step.field);
}

// The view's caption says where a paused run stands; a screen reader hears each control's
// effect wherever its focus is.
function showRunState(step) {
  showStatusLine();
  const caption = byId("ViewCaption");
  if (step.caption && caption.textContent !== step.caption)
    caption.textContent = step.caption;
  if (step.announcement)
    byId("RunStatus").textContent = step.announcement;
  refreshMenus();
}

// ---- The run controls ----

// Pause and Resume, Step one frame and Stop: the program decides what each does now, and
// whether it does anything at all.
export function controlRuns(command, ...values) {
  if (program === null || ended || reportOpen())
    return;
  const step = program[command](...values);
  if (step.outcome !== "idle")
    paint();
  showStep(step);
  // A step at the picture the run keeps goes nowhere: the sentence that says so is shown too.
  if (command === "stepFrame" && step.outcome === "idle" && step.announcement)
    showNotice(step.announcement);
}

function runMenu() {
  return program !== null && !ended ? program.runMenu() : { shown: false };
}

// ---- Going to another picture of a paused run ----

// Asks for the picture in a modal dialog; the run stays paused meanwhile.
export function askForPicture() {
  const menu = runMenu();
  if (!menu.shown || !menu.canGoTo || reportOpen())
    return;
  const dialog = byId("GoToDialog");
  byId("GoToCaption").textContent = menu.goTo.replace("…", "");
  byId("GoToPrompt").textContent = menu.goToPrompt;
  const number = byId("GoToNumber");
  number.value = String(menu.picture);
  showGoToRefusal("");
  dialog.showModal();
  number.select();
}

function showGoToRefusal(sentence) {
  const refusal = byId("GoToRefusal");
  refusal.textContent = sentence;
  refusal.hidden = sentence === "";
  byId("GoToNumber").setAttribute("aria-invalid", String(sentence !== ""));
}

// OK goes to the picture the text names; a text that names none stays, with the sentence.
function goToAnswered() {
  if (!byId("GoToDialog").open)
    return; // cancelled while the character table came
  const answer = module.readPicture(byId("GoToNumber").value);
  if (answer.refusal) {
    showGoToRefusal(answer.refusal);
    byId("GoToNumber").focus();
    return;
  }
  byId("GoToDialog").close();
  controlRuns("goToPicture", answer.picture);
}

export function wireRuns() {
  byId("Start_Button").addEventListener("click", withCharacters(startRun));
  const dialog = byId("GoToDialog");
  const answered = withCharacters(goToAnswered); // a refusal quotes what was typed
  dialog.querySelector("form").addEventListener("submit", (event) => {
    event.preventDefault();
    answered();
  });
  byId("GoToCancel").addEventListener("click", () => dialog.close());
}
