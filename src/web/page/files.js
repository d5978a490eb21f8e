// Files and the address: the picture copied or saved (PNG, SVG), the worksheet printed, the
// animation exported, scenes opened (chosen or dropped) and saved, and the scene of the address
// opened or copied as a link.
import { ended, loadCharacters, module, program, reportOpen, say } from "./program.js";
import { fieldTexts, showScene, speed } from "./panel.js";
import { axisNamesShown, pictureFollowsScene } from "./picture.js";
import { sceneChanged } from "./address.js";
import { announce, notify, report } from "./dialogs.js";

const byId = (id) => document.getElementById(id);

// ---- Downloads ----

function offerDownload(name, blob) {
  const address = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = address;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  // The download has taken the address once the click's task is over; a minute is ample.
  setTimeout(() => URL.revokeObjectURL(address), 60000);
  notify(say("saved", { file: name }));
}

function pictureBlob() {
  return new Promise((resolve, reject) => {
    byId("Image").toBlob((blob) => {
      if (blob)
        resolve(blob);
      else
        reject(new Error(say("noPng")));
    }, "image/png");
  });
}

export function copyPicture() {
  if (!navigator.clipboard || typeof navigator.clipboard.write !== "function" ||
      typeof ClipboardItem === "undefined") {
    report(say("noPictureClipboard"), -1);
    return;
  }
  // The item takes the promise, so the copy keeps the click's permission while the PNG is made.
  const item = new ClipboardItem({ "image/png": pictureBlob() });
  navigator.clipboard.write([item]).then(() => notify(say("pictureCopied")), (failure) => {
    report(say("pictureCopyRefused", { why: failure.message || failure.name }), -1);
  });
}

export function savePicture() {
  pictureBlob()
    .then((blob) => offerDownload(say("pictureFile"), blob))
    .catch((failure) => report(say("pictureNotSaved", { why: failure.message }), -1));
}

// ---- The picture as lines, and the worksheet ----

export function savePictureSvg() {
  if (program === null)
    return;
  offerDownload(say("svgFile"), new Blob([program.pictureSvg(axisNamesShown)], { type: "image/svg+xml" }));
}

function worksheetKey() {
  return "vexlar." + module.WebProgram.worksheetSetting();
}

function rememberedWorksheetPictures() {
  try {
    return localStorage.getItem(worksheetKey()) || module.WebProgram.worksheetPicturesAtFirst();
  } catch (failure) {
    return module.WebProgram.worksheetPicturesAtFirst();
  }
}

// The browser's region decides the paper, as the desktop's locale does.
function browserRegion() {
  try {
    return new Intl.Locale(navigator.language).maximize().region || "";
  } catch (failure) {
    return "";
  }
}

// The page the program laid out, in millimetres, as one SVG drawing the size of the paper.
function drawWorksheet(page) {
  const space = "http://www.w3.org/2000/svg";
  const make = (name, attributes) => {
    const element = document.createElementNS(space, name);
    for (const [key, value] of Object.entries(attributes))
      element.setAttribute(key, String(value));
    return element;
  };
  const drawing = make("svg", { width: `${page.width}mm`, height: `${page.height}mm`,
                                viewBox: `0 0 ${page.width} ${page.height}` });
  for (const frame of page.frames)
    drawing.append(make("rect", { x: frame.x, y: frame.y, width: frame.width, height: frame.height,
                                  fill: "none", stroke: "#a0a0a0", "stroke-width": 0.2 }));
  for (const line of page.lines)
    drawing.append(make("line", { x1: line.x1, y1: line.y1, x2: line.x2, y2: line.y2, stroke: line.color,
                                  "stroke-width": page.lineWidth, "stroke-linecap": "square" }));
  const millimetresAPoint = 25.4 / 72;
  for (const text of page.texts) {
    const size = text.points * millimetresAPoint;
    const label = make("text", { x: text.centre ? text.x + text.width / 2 : text.x,
                                 y: text.y + text.height / 2 + size / 3, "font-size": size,
                                 "font-family": "DejaVu Sans, Arial, sans-serif",
                                 "font-weight": text.bold ? "bold" : "normal",
                                 "text-anchor": text.centre ? "middle" : "start" });
    label.textContent = text.text;
    drawing.append(label);
  }
  const view = byId("Worksheet");
  view.replaceChildren(drawing);
  // The paper's size for the browser's print dialog, in a style element of the page's own.
  let paper = byId("WorksheetPaper");
  if (!paper) {
    paper = document.createElement("style");
    paper.id = "WorksheetPaper";
    document.head.append(paper);
  }
  paper.textContent = `@page { size: ${page.width}mm ${page.height}mm; margin: 0; }`;
}

export function printWorksheet() {
  if (program === null)
    return;
  const typed = window.prompt(module.WebProgram.worksheetPrompt(), rememberedWorksheetPictures());
  if (typed === null)
    return;
  const result = program.worksheet(fieldTexts(), speed(), typed, browserRegion());
  if (!result.ok) {
    report(result.message, result.field);
    return;
  }
  try {
    localStorage.setItem(worksheetKey(), result.pictures);
  } catch (failure) {
    // Not kept: the next worksheet proposes the first pictures again.
  }
  drawWorksheet(result.page);
  window.print();
}

export function exportAnimation() {
  if (program === null)
    return;
  const texts = fieldTexts();
  const at = speed();
  // The export takes a moment and holds the page meanwhile: the busy pointer shows first.
  document.body.classList.add("busy");
  setTimeout(() => {
    let result;
    try {
      result = program.exportAnimation(texts, at);
    } finally {
      document.body.classList.remove("busy");
    }
    if (ended)
      return;
    if (!result.ok) {
      report(result.message, result.field);
      return;
    }
    // A copy: the bytes may lie in wasm memory, which the next call may reuse.
    offerDownload(say("animationFile"), new Blob([result.bytes.slice()], { type: "image/gif" }));
  }, 30);
}

// ---- Scene files ----

export function saveScene() {
  if (program === null)
    return;
  const saved = program.saveScene(fieldTexts(), speed());
  if (!saved.ok) {
    report(saved.message, saved.field);
    return;
  }
  offerDownload(say("sceneFile"), new Blob([saved.bytes.slice()], { type: "text/plain" }));
}

export function chooseSceneFile() {
  byId("SceneFile").click();
}

async function openSceneFile(file) {
  if (program === null || ended)
    return;
  await loadCharacters();
  // The reader judges the bytes itself (another encoding, a picture sent by mistake), so they
  // go as they are. One byte past its limit tells it the file is too long.
  let bytes;
  try {
    bytes = new Uint8Array(await file.slice(0, module.WebProgram.maxSceneFileSize() + 1).arrayBuffer());
  } catch (failure) {
    report(module.unreadableFile(file.name, failure.message), -1);
    return;
  }
  if (ended)
    return;
  const scene = program.openScene(file.name, bytes);
  if (!scene.ok) {
    report(scene.message, -1);
    return;
  }
  showScene(scene);
  pictureFollowsScene();
  announce(say("opened", { file: file.name }));
}

// ---- The scene in the address ----

// The address' scene in the panel, read as a scene file is; an address without a scene holds
// the initial one. A bad one is reported as a bad file is, the initial scene takes its place,
// and the fragment leaves the address, so that a reload does not report it again.
export function openSceneOfAddress() {
  if (program === null || ended)
    return;
  const scene = module.openLink(program, location.hash);
  if (!scene.ok) {
    report(scene.message, -1);
    showScene(module.openLink(program, ""));
    history.replaceState(history.state, "", location.pathname + location.search);
    return;
  }
  showScene(scene);
  pictureFollowsScene(false);
}

export function copyLink() {
  if (program === null)
    return;
  const link = module.sceneLink(program, fieldTexts(), speed());
  if (!link.ok) {
    report(link.message, link.field);
    return;
  }
  // The address holds it too, for a browser that keeps its clipboard from the page.
  sceneChanged();
  const address = location.href.split("#")[0] + link.fragment;
  if (!navigator.clipboard || typeof navigator.clipboard.writeText !== "function") {
    report(say("noClipboard"), -1);
    return;
  }
  navigator.clipboard.writeText(address).then(
    () => notify(say("linkCopied")),
    (failure) => report(say("linkCopyRefused", { why: failure.message || failure.name }), -1));
}

export function wireFiles() {
  const sceneFile = byId("SceneFile");
  sceneFile.addEventListener("change", () => {
    const file = sceneFile.files[0];
    sceneFile.value = ""; // the same file can be opened again
    if (file)
      openSceneFile(file);
  });

  // A scene file dropped anywhere on the page is opened.
  const carriesFiles = (event) => event.dataTransfer && Array.from(event.dataTransfer.types).includes("Files");
  document.addEventListener("dragover", (event) => {
    if (!carriesFiles(event))
      return;
    event.preventDefault();
    const takes = program !== null && !ended && !reportOpen();
    event.dataTransfer.dropEffect = takes ? "copy" : "none";
    document.body.classList.toggle("dropping", takes);
  });
  document.addEventListener("dragleave", (event) => {
    if (event.relatedTarget === null)
      document.body.classList.remove("dropping");
  });
  document.addEventListener("drop", (event) => {
    document.body.classList.remove("dropping");
    if (!carriesFiles(event))
      return;
    event.preventDefault();
    const files = event.dataTransfer.files;
    if (reportOpen())
      return;
    if (files.length > 1)
      report(say("oneSceneAtATime"), -1);
    else if (files.length === 1)
      openSceneFile(files[0]);
  });
}
