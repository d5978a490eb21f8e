// The page's start and end: every control wired, the program loaded and its first picture
// shown, the character table and the offline copy after it, and Exit. The page uses the program
// in wasm for everything that has a meaning; its modules lay out, forward events and show.
import { ended, endProgram, loadCharacters, loadProgram, module, program, say, withCharacters } from "./program.js";
import { describeSpeed, fitLabels, showProjectionLine, wirePanel, wireTyping } from "./panel.js";
import { sceneChanged } from "./address.js";
import { layOutForScreen, leaveFullScreen, paint, preparePicture, readScreenChoices, recallAxisNames,
  setAxisNames, setScreenChoice, toggleFullScreen, wireScreens, axisNamesShown, pixelPicture,
  statusLineShown } from "./picture.js";
import { commandKeys, defineActions } from "./commands.js";
import { panelMenu, viewMenu } from "./menu.js";
import { dropReports, report, showHelp, wireDialogs, writeHelp } from "./dialogs.js";
import { askForPicture, controlRuns, setFirstInterval, startTimer, stopTimer, wireRuns } from "./runs.js";
import { wireAxes } from "./axes.js";
import { chooseProjectionKind, chooseStandardView, makeOrthogonal, redoFieldTexts, undoFieldTexts,
  wireViews } from "./views.js";
import { chooseSceneFile, copyLink, copyPicture, exportAnimation, openSceneOfAddress, printWorksheet,
  savePicture, savePictureSvg, saveScene, wireFiles } from "./files.js";

const byId = (id) => document.getElementById(id);

let settleReady;
let failReady;
// The page is ready once its first picture is on the screen and the character table has come.
export const ready = new Promise((resolve, reject) => {
  settleReady = resolve;
  failReady = reject;
});
ready.catch(() => {}); // the report says why; a page nobody watches logs nothing more
let settleFirstPicture;
export const firstPicture = new Promise((resolve, reject) => {
  settleFirstPicture = resolve;
  ready.catch(reject);
});
firstPicture.catch(() => {});

function exitProgram() {
  if (ended)
    return;
  // What the panel holds stays in the address, so that a reload brings it back.
  sceneChanged();
  if (module !== null && module.holdsSceneLink(location.hash)) {
    byId("EndedReload").textContent = say("reloadWithScene");
    byId("StartAgain").textContent = say("startAgainWithScene");
  }
  endProgram();
  stopTimer();
  viewMenu.close(null);
  leaveFullScreen();
  dropReports();
  byId("ViewWindow").hidden = true;
  byId("Desk").hidden = true; // the panel goes with the program too
  const notice = byId("Ended");
  notice.hidden = false;
  notice.focus();
}

// What each entry of the table does on the page.
function defineCommandActions() {
  const actions = {
    CopyPicture: copyPicture,
    SavePicture: savePicture,
    SavePictureSvg: savePictureSvg,
    PrintWorksheet: withCharacters(printWorksheet),
    ExportAnimation: withCharacters(exportAnimation),
    OpenScene: chooseSceneFile,
    SaveScene: withCharacters(saveScene),
    CopyLink: withCharacters(copyLink),
    AxisNames: () => setAxisNames(!axisNamesShown),
    PixelPicture: () => setScreenChoice("pixels", !pixelPicture),
    StatusLine: () => setScreenChoice("statusLine", !statusLineShown),
    Help: showHelp,
    FullScreen: toggleFullScreen,
    PauseRun: () => controlRuns("togglePause"),
    StepRun: () => controlRuns("stepFrame"),
    StopRun: () => controlRuns("stop"),
    StepBackRun: () => controlRuns("stepBack"),
    FirstPicture: () => controlRuns("goToFirst"),
    LastPicture: () => controlRuns("goToLast"),
    GoToPicture: askForPicture,
    // As a click on "Start" does, also inside a run: in full screen the panel is out of sight.
    StartRun: () => byId("Start_Button").click(),
    UndoFieldTexts: undoFieldTexts,
    RedoFieldTexts: redoFieldTexts,
    MakeOrthogonal: makeOrthogonal,
  };
  // Each projection entry stands for its kind, as the table says.
  for (const id of ["ProjectionParallel", "ProjectionCentral", "ProjectionSphere"])
    actions[id] = () => chooseProjectionKind(id);
  // The standard views, one entry each, numbered as the program numbers them.
  defineActions(actions, (id) => {
    if (id.startsWith("StandardView"))
      return () => chooseStandardView(Number(id.slice("StandardView".length)));
    return undefined;
  });
}

function wireMenus() {
  const picture = byId("Image");
  viewMenu.wireElement(byId("ViewMenu"));
  viewMenu.wireClient(picture, { pressedOver: () => picture, keyedOver: () => picture });
  window.addEventListener("resize", () => viewMenu.close(null));
  const start = byId("Start_Button");
  panelMenu.wireClient(byId("TControl_Panel"), {
    pressedOver: (target) => (target instanceof HTMLElement && target.matches("input") ? target : start),
    keyedOver: (target) => (target instanceof HTMLElement ? target : start),
    leftAtMost: 40,
  });
}

function wireControls() {
  wirePanel();
  wireRuns();
  document.addEventListener("keydown", commandKeys);
  byId("Exit_Button").addEventListener("click", exitProgram);
  // An installed page has no reload button of its own; the address holds the scene.
  byId("StartAgain").addEventListener("click", () => location.reload());
  wireMenus();
  wireFiles();
  // Back and Forward, and an address edited by hand, bring their scene into the panel.
  window.addEventListener("popstate", withCharacters(openSceneOfAddress));
  wireTyping();
  wireViews();
  wireDialogs();
}

// Served pages keep a copy of themselves through the service worker beside them.
function keepOfflineCopy() {
  if (!("serviceWorker" in navigator) || !window.isSecureContext)
    return;
  navigator.serviceWorker.register("service-worker.js").catch((failure) => {
    console.warn(`Vexlar keeps no copy for use offline: ${failure.message}`);
  });
}

async function begin() {
  preparePicture();
  defineCommandActions();
  wireControls();
  wireScreens();
  wireAxes();
  // The panel has the focus when it opens, on "Start", its first control; a phone, whose
  // form puts Start last, still opens at the top of the page.
  if (document.activeElement === null || document.activeElement === document.body)
    byId("Start_Button").focus({ preventScroll: true });
  const fonts = document.fonts ? document.fonts.ready : Promise.resolve();
  fonts.then(fitLabels);

  await loadProgram();
  setFirstInterval();
  describeSpeed(); // the bar may have moved while the program was loading
  readScreenChoices();
  layOutForScreen();
  // A scene in the address needs the character table at once, for the report of a bad one.
  if (module.holdsSceneLink(location.hash)) {
    await loadCharacters();
    openSceneOfAddress();
  }
  recallAxisNames();
  writeHelp();
  viewMenu.build(); // its entries are there for a reader and a test before it first opens
  showProjectionLine();
  if (ended) {
    program.exit();
    settleFirstPicture();
    settleReady(); // Exit came first: the picture stays empty, and nothing waits on it
    return;
  }
  paint();
  startTimer();
  // On the screen once the browser has drawn the frame after the paint. A page in the
  // background draws no frames, so the timeout settles it there.
  await new Promise((resolve) => {
    requestAnimationFrame(() => resolve());
    setTimeout(resolve, 250);
  });
  settleFirstPicture();
  // In a task of its own, once whatever waited for the picture has had its turn.
  await new Promise((resolve) => setTimeout(resolve, 0));
  await loadCharacters();
  settleReady();
  keepOfflineCopy();
}

// Said when the program could not load, so in the page's own words.
function failed(failure) {
  const message = failure && failure.message ? failure.message : String(failure);
  failReady(failure);
  report(`Vexlar could not start in this browser: ${message}`, -1);
}

// A page opened as a file loads no WebAssembly (and no modules, in most browsers): the script
// before the modules says how it is meant to be opened.
if (location.protocol === "file:")
  failReady(new Error("the page was opened as a file"));
else
  begin().catch(failed);
