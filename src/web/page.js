// The page's own script. It follows emscripten's glue in vexlar.js and uses the program in wasm
// for everything that has a meaning: reading and checking the fields, the run, the reports, the
// scene files and the animation. Here the panel is laid out, events are forwarded and the
// raster is shown.
(function () {
  "use strict";

  // The page's build filled the panel in from the program's panel table: each field carries its
  // number in the scene, the picture its size and first description, the panel the narrowest
  // spacing its labels' letters may take.
  const FIELD_IDS = Array.from(document.querySelectorAll("#TControl_Panel [data-field]"))
    .sort((one, other) => Number(one.dataset.field) - Number(other.dataset.field))
    .map((field) => field.id);
  const PICTURE_SIZE = document.getElementById("Image").width;
  const NARROWEST_SPACING = Number(document.getElementById("TControl_Panel").dataset.narrowestSpacing) / 100;
  // Chromium sends a context menu event after the keys that open the menu; this long after,
  // such an event is the keys' own and opens nothing more.
  const KEYBOARD_MENU_ECHO = 500; // ms
  // The character table, a file of its own beside the module: the first picture does not need it.
  // Its name is its build's, so that a page left open across a deployment reads its own.
  const CHARACTER_TABLE = document.querySelector('meta[name="vexlar-character-table"]').content;
  // How long a notice that a copy or a save was done stays on the screen.
  const NOTICE_MILLISECONDS = 4000;

  const byId = (id) => document.getElementById(id);

  let module = null;
  let program = null;
  let context = null;
  let frame = null; // the ImageData that takes each picture
  let timer = null;
  let timerHeld = false;
  let interval = 0; // the program's first interval once it is loaded, then the speed bar's
  let ended = false;
  let lastDownload = null;
  let description = document.getElementById("Image").getAttribute("aria-label");
  let afterReport = null; // the field to focus and select once the report is closed
  const waitingReports = [];
  let menuOpenedByKeys = -Infinity;

  let settleReady;
  let failReady;
  const ready = new Promise((resolve, reject) => {
    settleReady = resolve;
    failReady = reject;
  });
  ready.catch(() => {}); // the report says why; a page no test watches logs nothing more
  // The first picture on the screen; the page is ready once the character table has come too.
  let settleFirstPicture;
  const firstPicture = new Promise((resolve, reject) => {
    settleFirstPicture = resolve;
    ready.catch(reject);
  });
  firstPicture.catch(() => {});

  window.vexlarPage = {
    ready,
    firstPicture,
    holdTimer() {
      timerHeld = true;
      stopTimer();
    },
    tick() {
      timerExpired();
    },
    interval() {
      return interval;
    },
    shownPixels() {
      return shownPixels();
    },
    // One frame as a run's tick paints it; whether it drew the picture as lines.
    paintFrame() {
      paint();
      return !byId("ImageLines").hidden;
    },
    depth() {
      return program !== null ? program.depth() : 0;
    },
    lastDownload() {
      if (lastDownload === null)
        return null;
      return { name: lastDownload.name, type: lastDownload.type, base64: base64(lastDownload.bytes) };
    },
  };

  // ---- The picture ----

  function paint() {
    frame.data.set(program.pixels());
    context.putImageData(frame, 0, 0);
    paintOverlay();
  }

  function shownPixels() {
    const rgba = context.getImageData(0, 0, PICTURE_SIZE, PICTURE_SIZE).data;
    const rgb = new Uint8Array(PICTURE_SIZE * PICTURE_SIZE * 3);
    for (let from = 0, to = 0; from < rgba.length; from += 4, to += 3) {
      rgb[to] = rgba[from];
      rgb[to + 1] = rgba[from + 1];
      rgb[to + 2] = rgba[from + 2];
    }
    return base64(rgb);
  }

  // ---- The picture drawn from its pieces ----

  // Wherever the view is not the raster's own size in device pixels (a fractional pixel ratio,
  // a phone, full screen), a canvas of the device's pixels over the raster's shows the picture's
  // pieces as lines the program lays out; "Pixels" keeps the raster, enlarged by whole numbers.
  let pixelPicture = false;
  let statusLineShown = true;

  function screenChoiceKey(which) {
    return "vexlar." + module.screenChoiceSettings()[which];
  }

  function readScreenChoices() {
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

  function setScreenChoice(which, on) {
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
  function paintLines() {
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
    for (let at = 0; at < lines.length; at += 5) {
      const colour = "#" + lines[at + 4].toString(16).padStart(6, "0");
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
      pen.fillStyle = "rgb(160, 0, 0)";
      pen.font = `italic ${Math.round(screen.namePixelSize)}px sans-serif`;
      pen.textAlign = "center";
      pen.textBaseline = "middle";
      for (const name of screen.names)
        pen.fillText(name.letter, name.x, name.y);
    }
    return true;
  }

  // Where the run stands, in the full screen's corner, when chosen.
  function showStatusLine() {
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

  function base64(bytes) {
    // In slices: one call with every byte as an argument overflows the stack.
    let binary = "";
    const slice = 0x8000;
    for (let at = 0; at < bytes.length; at += slice)
      binary += String.fromCharCode.apply(null, bytes.subarray(at, at + slice));
    return btoa(binary);
  }

  // The program itself changed the panel's scene: the view shows the picture a run of it keeps,
  // and the address holds it, unless the scene came from the address. Where that picture cannot
  // be drawn the view keeps what it shows, and "Start" says why.
  function pictureFollowsScene(writeAddress = true) {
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

  function describe(text) {
    if (!text || text === description)
      return;
    description = text;
    byId("Image").setAttribute("aria-label", text);
  }

  // ---- The timer and the runs ----

  function speed() {
    return Number(byId("TrackBar1").value);
  }

  function fieldTexts() {
    return FIELD_IDS.map((id) => byId(id).value);
  }

  function startTimer() {
    stopTimer();
    if (!timerHeld && !ended)
      timer = setInterval(timerExpired, interval);
  }

  function stopTimer() {
    if (timer !== null) {
      clearInterval(timer);
      timer = null;
    }
  }

  // One expiry of the pacing timer: the speed bar's interval, when it differs, restarts the
  // timer, and the innermost run takes its next step. While a report is open the run below it
  // waits, as the desktop's does under its message box.
  function timerExpired() {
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

  function exitProgram() {
    if (ended)
      return;
    // What the panel holds stays in the address, so that a reload brings it back.
    sceneChanged();
    if (module !== null && module.holdsSceneLink(location.hash)) {
      byId("EndedReload").textContent = "Reload the page to start it again with this scene.";
      byId("StartAgain").textContent = "Start Vexlar again with this scene";
    }
    ended = true;
    if (program !== null)
      program.exit();
    stopTimer();
    closeMenu(false);
    leaveFullScreen();
    const dialog = byId("Report");
    waitingReports.length = 0;
    if (dialog.open)
      dialog.close();
    byId("ViewWindow").hidden = true;
    byId("Desk").hidden = true; // the panel goes with the program too
    const notice = byId("Ended");
    notice.hidden = false;
    notice.focus();
  }

  // ---- The run controls ----

  // Pause and Resume, Step one frame and Stop: the program decides what each does now, and
  // whether it does anything at all.
  function controlRuns(command, ...values) {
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

  // The view's caption says where a paused run stands; a screen reader hears each control's
  // effect wherever its focus is.
  function showRunState(step) {
    showStatusLine();
    const caption = byId("ViewCaption");
    if (step.caption && caption.textContent !== step.caption)
      caption.textContent = step.caption;
    if (step.announcement)
      byId("RunStatus").textContent = step.announcement;
    showRunMenu();
  }

  // The open menus follow the program: the run controls show while a run is on, after a line
  // that says where it is, and each entry says whether it does anything now.
  function showRunMenu() {
    refreshMenu(byId("ViewMenu"));
    refreshMenu(byId("PanelMenu"));
  }

  // ---- Going to another picture of a paused run ----

  // Asks for the picture in a modal dialog; the run stays paused meanwhile.
  function askForPicture() {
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

  function setUpGoToDialog() {
    const dialog = byId("GoToDialog");
    const answered = withCharacters(goToAnswered); // a refusal quotes what was typed
    dialog.querySelector("form").addEventListener("submit", (event) => {
      event.preventDefault();
      answered();
    });
    byId("GoToCancel").addEventListener("click", () => dialog.close());
  }

  // ---- The table of commands: the menus' entries and the keys ----

  // Every row of both windows, with its status now: words, keys, shown, enabled and why not.
  function commands() {
    return module.commands(program, axisNamesShown, fullScreen, VECTOR_FIELDS.map((id) => byId(id).value), {
      pixels: pixelPicture,
      statusLine: statusLineShown,
    });
  }

  // What each entry does, by its identifier; the table says when it may.
  const COMMAND_ACTIONS = {};

  function commandAction(id) {
    if (id.startsWith("StandardView"))
      return () => chooseStandardView(Number(id.slice("StandardView".length)));
    return COMMAND_ACTIONS[id];
  }

  // A key as the table gives it to the page: modifiers, then the key, letters in upper case.
  function pageKeyOf(event) {
    const key = event.key.length === 1 ? event.key.toUpperCase() : event.key;
    return (event.ctrlKey ? "Control+" : "") + (event.altKey ? "Alt+" : "") + (event.shiftKey ? "Shift+" : "") +
      (event.metaKey ? "Meta+" : "") + key;
  }

  // A key does what the table gives it in the window that has the focus; outside both windows
  // (a dialog beside them, the page's ground), what both windows give it alike. The keys of a
  // submenu's entries belong to the panel's boxes, which take them themselves. A key that can
  // do nothing now is left to the browser, so Ctrl+G still finds text without a paused run.
  function commandKeys(event) {
    if (event.defaultPrevented || event.isComposing || program === null || ended || reportOpen() ||
        byId("GoToDialog").open || projectionDialogOpen())
      return;
    const key = pageKeyOf(event);
    const target = event.target instanceof Element ? event.target : document.body;
    const rows = commands().filter((row) => row.pageKeys.includes(key) && row.submenu === "" &&
      (row.kind === "entry" || row.kind === "toggle"));
    let row;
    if (target.closest("#PanelWindow"))
      row = rows.find((each) => each.window === "panel");
    else if (target.closest("#ViewWindow") || fullScreen)
      row = rows.find((each) => each.window === "view");
    else
      row = rows.find((each) => each.window === "view" && rows.some((other) => other.window === "panel" && other.id === each.id));
    const action = row && row.enabled ? commandAction(row.id) : undefined;
    if (!action)
      return;
    event.preventDefault();
    action();
  }

  // "&Central…": the words, with the letter after "&" underlined and taken as the entry's key.
  function showEntryText(entry, text) {
    if (entry.dataset.text === text)
      return;
    entry.dataset.text = text;
    delete entry.dataset.key;
    withMnemonic(entry, text);
  }

  // An entry as the table's row stands now.
  function showEntryStatus(entry, row) {
    entry.hidden = !row.shown;
    showEntryText(entry, row.text);
    if (!row.enabled || row.kind === "line")
      entry.setAttribute("aria-disabled", "true");
    else
      entry.removeAttribute("aria-disabled");
    if (row.kind === "toggle" || row.kind === "choice")
      entry.setAttribute("aria-checked", String(row.checked));
    if (row.why)
      entry.title = row.why;
    else
      entry.removeAttribute("title");
  }

  // A line stands between two groups of shown entries, and nowhere else.
  function tidySeparators(menu) {
    for (const box of [menu, ...menu.querySelectorAll('[role="group"]')]) {
      let before = false;
      let line = null;
      for (const child of box.children) {
        if (child.getAttribute("role") === "separator" && child.dataset.group !== undefined) {
          child.hidden = true;
          line = child;
        } else if (!child.hidden && child.id !== "MenuRefusal") {
          if (line !== null && before)
            line.hidden = false;
          line = null;
          before = true;
        }
      }
    }
  }

  // Each entry of an open menu as its row stands now.
  function refreshMenu(menu) {
    if (menu === null || menu.hidden || program === null || ended)
      return;
    const window = menu.id === "ViewMenu" ? "view" : "panel";
    const rows = commands().filter((row) => row.window === window);
    for (const entry of menu.querySelectorAll("[data-command]")) {
      const row = rows.find((each) => each.id === entry.dataset.command);
      if (row)
        showEntryStatus(entry, row);
    }
    tidySeparators(menu);
  }

  // The window's menu from the table: its entries in order, a submenu as a heading over its
  // group, a line between groups. The view's entries carry their identifiers as element ids.
  function fillMenu(menu, window, closeThen) {
    const rows = commands().filter((row) => row.window === window && row.kind !== "keys");
    const boxes = { "": menu };
    const groups = new Map();
    for (const row of rows) {
      const into = boxes[row.submenu];
      if (into === undefined)
        continue;
      // On the page a submenu lies open under its heading: a line stands before it as well.
      if (groups.has(into) && (groups.get(into) !== row.group || row.kind === "submenu")) {
        const line = document.createElement("div");
        line.setAttribute("role", "separator");
        line.dataset.group = String(row.group);
        into.append(line);
      }
      groups.set(into, row.group);
      if (row.kind === "submenu") {
        const heading = document.createElement("div");
        heading.className = "heading";
        heading.setAttribute("aria-hidden", "true");
        heading.textContent = row.text.replace(/&(?=[^&])/g, "").replace(/&&/g, "&");
        const box = document.createElement("div");
        box.setAttribute("role", "group");
        box.setAttribute("aria-label", heading.textContent);
        into.append(heading, box);
        boxes[row.id] = box;
        continue;
      }
      const entry = document.createElement(row.kind === "line" ? "div" : "button");
      if (row.kind !== "line")
        entry.type = "button";
      if (window === "view")
        entry.id = row.id;
      entry.tabIndex = -1;
      entry.dataset.command = row.id;
      entry.setAttribute("role", { toggle: "menuitemcheckbox", choice: "menuitemradio" }[row.kind] || "menuitem");
      if (row.keys.length > 0) {
        entry.dataset.shortcut = row.keys[0];
        entry.setAttribute("aria-keyshortcuts", row.pageKeys.join(" "));
      }
      showEntryStatus(entry, row);
      entry.addEventListener("pointermove", () => {
        if (document.activeElement !== entry)
          entry.focus();
      });
      entry.addEventListener("click", () => {
        const action = commandAction(row.id);
        if (!action || entry.getAttribute("aria-disabled") === "true")
          return; // a line of words, or an entry that can do nothing now
        closeThen();
        action();
      });
      into.append(entry);
    }
    tidySeparators(menu);
  }

  // ---- The report ----

  function reportOpen() {
    return byId("Report").open;
  }

  // The message as the desktop's report shows it, with its full stop. Before the program is
  // loaded, the one report there can be says that it could not be.
  function reportText(message) {
    return module !== null ? module.withFullStop(message) : message;
  }

  function report(message, field) {
    if (ended)
      return;
    const dialog = byId("Report");
    if (dialog.open) {
      waitingReports.push({ message, field });
      return;
    }
    closeMenu(false);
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

  // ---- Downloads ----

  async function offerDownload(name, blob) {
    const bytes = new Uint8Array(await blob.arrayBuffer());
    lastDownload = { name, type: blob.type, bytes }; // encoded only when a test asks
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
    notify(`Saved ${name}`);
  }

  function pictureBlob() {
    return new Promise((resolve, reject) => {
      byId("Image").toBlob((blob) => {
        if (blob)
          resolve(blob);
        else
          reject(new Error("the browser made no PNG of the picture"));
      }, "image/png");
    });
  }

  function copyPicture() {
    if (!navigator.clipboard || typeof navigator.clipboard.write !== "function" ||
        typeof ClipboardItem === "undefined") {
      report("This browser lets no page copy a picture to the clipboard; Save picture downloads it instead", -1);
      return;
    }
    // The item takes the promise, so the copy keeps the click's permission while the PNG is made.
    const item = new ClipboardItem({ "image/png": pictureBlob() });
    navigator.clipboard.write([item]).then(() => notify("Picture copied"), (failure) => {
      report(`The browser refused to copy the picture (${failure.message || failure.name}); Save picture downloads it instead`, -1);
    });
  }

  function savePicture() {
    pictureBlob()
      .then((blob) => offerDownload("vexlar.png", blob))
      .catch((failure) => report(`The picture could not be saved: ${failure.message}`, -1));
  }

  // ---- The picture as lines, and the worksheet ----

  function savePictureSvg() {
    if (program === null)
      return;
    offerDownload("vexlar.svg", new Blob([program.pictureSvg(axisNamesShown)], { type: "image/svg+xml" }));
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

  function printWorksheet() {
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

  function exportAnimation() {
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
      offerDownload("vexlar.gif", new Blob([result.bytes.slice()], { type: "image/gif" }));
    }, 30);
  }

  function saveScene() {
    if (program === null)
      return;
    const saved = program.saveScene(fieldTexts(), speed());
    if (!saved.ok) {
      report(saved.message, saved.field);
      return;
    }
    offerDownload("scene.vexlar", new Blob([saved.bytes.slice()], { type: "text/plain" }));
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
    announce(`Opened ${file.name}`);
  }

  // An opened scene in the panel.
  function showScene(scene) {
    // The desktop prints these on its standard error; a page's is the console.
    for (const warning of scene.warnings || [])
      console.warn(warning);
    FIELD_IDS.forEach((id, field) => {
      byId(id).value = scene.texts[field];
    });
    setSpeed(scene.speed);
    showProjectionLine();
  }

  // ---- The scene in the address ----

  // The panel's scene goes into the page's address whenever it becomes the scene of the moment
  // (a run starts, a scene is opened, a view or a projection is chosen), so that a reload, Back
  // and Forward and a copied link give it back. A new scene is a new entry of the tab's history;
  // the same scene again adds none. A field that holds no number leaves the address as it was.
  // Returns whether the address holds the panel's scene.
  function sceneChanged() {
    if (program === null || !charactersInstalled)
      return false;
    const link = module.sceneLink(program, fieldTexts(), speed());
    if (!link.ok)
      return false;
    if (link.fragment !== location.hash)
      history.pushState(null, "", link.fragment);
    return true;
  }

  // The address' scene in the panel, read as a scene file is; an address without a scene holds
  // the initial one. A bad one is reported as a bad file is, the initial scene takes its place,
  // and the fragment leaves the address, so that a reload does not report it again.
  function openSceneOfAddress() {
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

  function copyLink() {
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
      report("This browser lets no page copy to the clipboard; copy the page's address, which holds the scene", -1);
      return;
    }
    navigator.clipboard.writeText(address).then(
      () => notify("Link to this scene copied"),
      (failure) => report(`The browser refused to copy the link (${failure.message || failure.name}); ` +
        "copy the page's address, which holds the scene", -1));
  }

  // ---- What a screen reader is told ----

  // Said once, politely, after what the reader is saying: the same words twice in a row are
  // said again, since the region's text changes in between.
  function announce(text) {
    const region = byId("Announcer");
    region.textContent = "";
    requestAnimationFrame(() => {
      region.textContent = text;
    });
  }

  // What a command did, shown for a moment as well as said: a copy or a save leaves nothing
  // else on the screen to see.
  function notify(text) {
    announce(text);
    showNotice(text);
  }

  // Seen only: a screen reader is told through the announcer or the run's status.
  let noticeTimer = 0;
  function showNotice(text) {
    const notice = byId("Notice");
    notice.textContent = text;
    notice.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => {
      notice.hidden = true;
    }, NOTICE_MILLISECONDS);
  }

  // ---- The character table ----

  // Reports quote what was typed with the characters' names, from a table (171 KB) that the
  // first picture does not need: it comes after that picture, or at once when something needs
  // it first. What needs it waits for it.
  let characters = null;
  let charactersInstalled = false;

  function loadCharacters() {
    if (characters === null) {
      characters = fetch(CHARACTER_TABLE)
        .then((response) => {
          if (!response.ok)
            throw new Error(`${CHARACTER_TABLE}: ${response.status} ${response.statusText}`);
          // The file is the deflated table; the browser's own zlib inflates it.
          return new Response(response.body.pipeThrough(new DecompressionStream("deflate"))).arrayBuffer();
        })
        .then((bytes) => {
          module.installCharacterTable(new Uint8Array(bytes));
          charactersInstalled = true;
        });
    }
    return characters;
  }

  // The action, at once where the table has come, else as soon as it does.
  function withCharacters(action) {
    return (...values) => {
      if (charactersInstalled)
        action(...values);
      else
        loadCharacters().then(() => action(...values), () => {});
    };
  }

  // ---- The speed bar ----

  function setSpeed(value) {
    const bar = byId("TrackBar1");
    bar.value = String(value);
    describeSpeed();
  }

  function describeSpeed() {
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

  // ---- Labels: the desktop's faces, fitted to the widths laid out for "MS Sans Serif" ----

  function textWidth(element) {
    const range = document.createRange();
    range.selectNodeContents(element);
    // In the form's pixels, also while a narrow screen shows the panel scaled down.
    return range.getBoundingClientRect().width / shownScale(element);
  }

  // Moves the letters closer together, down to 85 % of the text's width, until it fits; returns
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

  function fitLabels() {
    for (const label of document.querySelectorAll("#TControl_Panel > .label")) {
      if (label.id !== "ProjectionLine")
        fitText(label, label.clientWidth);
    }
  }

  // The strip below the corners: what the parallel view of i', j' and k' is, or the other
  // projection's name, as the program words it for the fields' present texts.
  function showProjectionLine() {
    const view = module.viewLine(program, VECTOR_FIELDS.map((id) => byId(id).value));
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

  // ---- The view's menu ----

  function menuItems() {
    return Array.from(byId("ViewMenu").querySelectorAll("[data-command]"));
  }

  // The items the keyboard moves through: shown, and not the run's place line.
  function navigableItems() {
    return menuItems().filter((item) => !item.hidden && item.id !== "RunPlace");
  }

  // Made anew at each opening from the table; a refused drag's line stays first.
  function buildMenu() {
    const menu = byId("ViewMenu");
    for (const child of Array.from(menu.children))
      if (child.id !== "MenuRefusal")
        child.remove();
    fillMenu(menu, "view", () => closeMenu(true));
  }

  function menuOpen() {
    return !byId("ViewMenu").hidden;
  }

  function openMenu(x, y, byKeys) {
    if (program === null || ended || reportOpen())
      return;
    const menu = byId("ViewMenu");
    buildMenu();
    menu.hidden = false;
    // Inside the window: a menu opened near the right or bottom edge opens leftwards or upwards.
    const size = menu.getBoundingClientRect();
    const left = x + size.width > window.innerWidth ? Math.max(0, x - size.width) : x;
    const top = y + size.height > window.innerHeight ? Math.max(0, y - size.height) : y;
    menu.style.left = `${left}px`;
    menu.style.top = `${top}px`;
    if (byKeys)
      menuOpenedByKeys = performance.now();
    navigableItems()[0].focus();
  }

  function closeMenu(backToPicture) {
    const menu = byId("ViewMenu");
    if (menu.hidden)
      return;
    menu.hidden = true;
    const refusal = byId("MenuRefusal");
    if (refusal !== null)
      refusal.remove(); // said once, in the menu the refused drag opened
    if (backToPicture)
      byId("Image").focus();
  }

  function openMenuByKeys() {
    const picture = byId("Image").getBoundingClientRect();
    openMenu(picture.left + picture.width / 2, picture.top + picture.height / 2, true);
  }

  function menuKeys(event) {
    const items = navigableItems();
    const at = items.indexOf(document.activeElement);
    const moveTo = (index) => items[(index + items.length) % items.length].focus();
    switch (event.key) {
    case "ArrowDown":
      moveTo(at + 1);
      break;
    case "ArrowUp":
      moveTo(at < 0 ? items.length - 1 : at - 1);
      break;
    case "Home":
      moveTo(0);
      break;
    case "End":
      moveTo(items.length - 1);
      break;
    case "Escape":
    case "Tab":
      closeMenu(true);
      break;
    default: {
      const item = items.find((candidate) => candidate.dataset.key === event.key.toLowerCase());
      if (!item || event.ctrlKey || event.altKey || event.metaKey)
        return;
      item.click();
      break;
    }
    }
    event.preventDefault();
    event.stopPropagation();
  }

  Object.assign(COMMAND_ACTIONS, {
    CopyPicture: copyPicture,
    SavePicture: savePicture,
    SavePictureSvg: savePictureSvg,
    PrintWorksheet: withCharacters(printWorksheet),
    ExportAnimation: withCharacters(exportAnimation),
    OpenScene: () => byId("SceneFile").click(),
    SaveScene: withCharacters(saveScene),
    CopyLink: withCharacters(copyLink),
    AxisNames: () => setAxisNames(!axisNamesShown),
    PixelPicture: () => setScreenChoice("pixels", !pixelPicture),
    StatusLine: () => setScreenChoice("statusLine", !statusLineShown),
    Help: showHelp,
    PauseRun: () => controlRuns("togglePause"),
    StepRun: () => controlRuns("stepFrame"),
    StopRun: () => controlRuns("stop"),
    StepBackRun: () => controlRuns("stepBack"),
    FirstPicture: () => controlRuns("goToFirst"),
    LastPicture: () => controlRuns("goToLast"),
    GoToPicture: askForPicture,
    // As a click on "Start" does, also inside a run: in full screen the panel is out of sight.
    StartRun: () => byId("Start_Button").click(),
  });

  // ---- Touch, narrow screens and full screen ----

  // A finger resting this long on a window opens its menu, unless it wanders further meanwhile.
  const LONG_PRESS = 500; // ms
  const LONG_PRESS_WANDER = 10; // CSS px

  let fullScreen = false;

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

  // How much smaller or larger than its own CSS size an element shows, with every transform of
  // its ancestors.
  function shownScale(element) {
    return element.offsetWidth > 0 ? element.getBoundingClientRect().width / element.offsetWidth : 1;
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

  function layOutForScreen() {
    if (module === null)
      return; // the style sheet's own fitting holds until the program is there
    fitPanel();
    fitView();
    paintOverlay();
  }

  function enterFullScreen() {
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

  function leaveFullScreen() {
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

  // Once the last dialog over the full screen has closed, the picture has the keys again,
  // unless the dialog handed them to something that shows.
  function keysBackToPicture() {
    if (!fullScreen || ended || document.querySelector("dialog[open]") !== null)
      return;
    const focus = document.activeElement;
    if (focus === null || focus === document.body || focus.getClientRects().length === 0)
      byId("Image").focus();
  }

  // F11 is the table's; Escape in full screen comes first, before the picture's own keys.
  function screenKeys(event) {
    if (event.key === "Escape" && fullScreen && !menuOpen() && document.querySelector("dialog[open]") === null) {
      // Before the picture's own keys: here Escape means "back to the page", unless an open
      // dialog takes it for itself.
      event.preventDefault();
      event.stopPropagation();
      leaveFullScreen();
    }
  }

  function wireScreens() {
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
      if (!fullScreen && !reportOpen() && (place.top < 0 || place.bottom > document.documentElement.clientHeight))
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

  COMMAND_ACTIONS.FullScreen = () => (fullScreen ? leaveFullScreen() : enterFullScreen());

  // ---- Offline ----

  // Served pages keep a copy of themselves through the service worker beside them.
  function keepOfflineCopy() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext)
      return;
    navigator.serviceWorker.register("service-worker.js").catch((failure) => {
      console.warn(`Vexlar keeps no copy for use offline: ${failure.message}`);
    });
  }

  // A page opened as a file loads no WebAssembly: it says how it is meant to be opened, and
  // shows nothing that would look as if it worked.
  function notServed() {
    byId("Desk").hidden = true;
    byId("NotServed").hidden = false;
  }

  // ---- The panel's menu: the projection, the standard views and the scene files ----
  // Its entries, the dialog's words and what they do come from the program; here they are laid
  // out as the view's menu is, and the dialog as a modal <dialog>.

  let panelMenuOpenedByKeys = -Infinity;
  const typedSinceSet = new Set(); // image fields typed into since the program set them

  // "&Central…": the text shown, with the letter after "&" underlined and taken as its key.
  function withMnemonic(element, text) {
    element.textContent = "";
    const at = text.search(/&[^&]/);
    const plain = (part) => part.replace(/&&/g, "&");
    if (at < 0) {
      element.append(plain(text));
      return;
    }
    const letter = text.charAt(at + 1);
    const underlined = document.createElement("u");
    underlined.textContent = letter;
    element.append(plain(text.slice(0, at)), underlined, plain(text.slice(at + 2)));
    element.dataset.key = letter.toLowerCase();
  }

  function panelMenuItems() {
    const menu = byId("PanelMenu");
    return menu === null ? [] : Array.from(menu.querySelectorAll('[role^="menuitem"]:not([aria-disabled="true"])'))
      .filter((entry) => !entry.hidden);
  }

  function panelMenuOpen() {
    const menu = byId("PanelMenu");
    return menu !== null && !menu.hidden;
  }

  function closePanelMenu(backTo) {
    const menu = byId("PanelMenu");
    if (menu === null || menu.hidden)
      return;
    menu.hidden = true;
    if (backTo)
      backTo.focus();
  }

  // Made anew at each opening, so its checked projection and its undo say how things stand.
  function buildPanelMenu(returnTo) {
    let menu = byId("PanelMenu");
    if (menu === null) {
      menu = document.createElement("div");
      menu.id = "PanelMenu";
      menu.setAttribute("role", "menu");
      menu.setAttribute("aria-label", "Panel");
      menu.hidden = true;
      menu.addEventListener("keydown", panelMenuKeys);
      menu.addEventListener("contextmenu", (event) => event.preventDefault());
      menu.addEventListener("focusout", (event) => {
        if (panelMenuOpen() && !menu.contains(event.relatedTarget) && event.relatedTarget !== null)
          closePanelMenu(null);
      });
      document.body.append(menu);
    }
    menu.textContent = "";
    fillMenu(menu, "panel", () => closePanelMenu(returnTo));
    return menu;
  }

  function makeOrthogonal() {
    letGo();
    const texts = module.makeOrthogonal(program, VECTOR_FIELDS.map((id) => byId(id).value));
    VECTOR_FIELDS.forEach((id, index) => {
      if (index < texts.length)
        setByProgram(byId(id), texts[index]);
    });
    showProjectionLine();
    if (texts.length > 0)
      pictureFollowsScene();
  }

  function openPanelMenu(x, y, byKeys, returnTo) {
    if (program === null || ended || reportOpen() || projectionDialogOpen())
      return;
    closeMenu(false);
    const menu = buildPanelMenu(returnTo);
    menu.hidden = false;
    const size = menu.getBoundingClientRect();
    const left = x + size.width > window.innerWidth ? Math.max(0, x - size.width) : x;
    const top = y + size.height > window.innerHeight ? Math.max(0, y - size.height) : y;
    menu.style.left = `${left}px`;
    menu.style.top = `${top}px`;
    if (byKeys)
      panelMenuOpenedByKeys = performance.now();
    panelMenuItems()[0].focus();
  }

  function openPanelMenuByKeys(over) {
    const place = over.getBoundingClientRect();
    openPanelMenu(place.left + Math.min(place.width / 2, 40), place.top + place.height / 2, true, over);
  }

  function panelMenuKeys(event) {
    const items = panelMenuItems();
    const at = items.indexOf(document.activeElement);
    const moveTo = (index) => items[(index + items.length) % items.length].focus();
    switch (event.key) {
    case "ArrowDown":
      moveTo(at + 1);
      break;
    case "ArrowUp":
      moveTo(at < 0 ? items.length - 1 : at - 1);
      break;
    case "Home":
      moveTo(0);
      break;
    case "End":
      moveTo(items.length - 1);
      break;
    case "Escape":
    case "Tab":
      closePanelMenu(byId("Start_Button"));
      break;
    default: {
      const entry = items.find((candidate) => candidate.dataset.key === event.key.toLowerCase());
      if (!entry || event.ctrlKey || event.altKey || event.metaKey)
        return;
      entry.click();
      break;
    }
    }
    event.preventDefault();
    event.stopPropagation();
  }

  // Each projection entry stands for its kind, as the table says.
  for (const id of ["ProjectionParallel", "ProjectionCentral", "ProjectionSphere"])
    COMMAND_ACTIONS[id] = () => chooseProjectionKind(commands().find((row) => row.id === id).choice);
  COMMAND_ACTIONS.UndoFieldTexts = () => undoStandardView();
  COMMAND_ACTIONS.RedoFieldTexts = () => redoFieldTexts();
  COMMAND_ACTIONS.MakeOrthogonal = () => makeOrthogonal();

  function chooseProjectionKind(kind) {
    if (kind === 0) {
      program.chooseParallel();
      showProjectionLine();
      pictureFollowsScene();
      return;
    }
    openProjectionDialog(kind);
  }

  // ---- The standard views and their undo ----

  function imageFieldIds() {
    const first = module.WebProgram.projectionMenu().firstImageField;
    return FIELD_IDS.slice(first, first + 6);
  }

  // A text the program sets shows from its first character, the number's sign and leading digits.
  function setByProgram(field, text) {
    field.value = text;
    field.setSelectionRange(0, 0);
    field.scrollLeft = 0;
    typedSinceSet.delete(field.id);
  }

  function chooseStandardView(view) {
    const ids = imageFieldIds();
    const texts = program.chooseStandardView(view, ids.map((id) => byId(id).value));
    ids.forEach((id, index) => setByProgram(byId(id), texts[index]));
    showProjectionLine();
    pictureFollowsScene();
  }

  // The panel's undo of what the program set, a standard view or a drag: all six texts at once.
  // A drag under way ends first, so that it is the step undone.
  function undoStandardView() {
    letGo();
    const texts = program.undoFieldTexts(fieldTexts());
    for (const { field, text } of texts)
      setByProgram(byId(FIELD_IDS[field]), text);
    showProjectionLine();
    if (texts.length > 0)
      pictureFollowsScene();
  }

  function redoFieldTexts() {
    letGo();
    const texts = program.redoFieldTexts(fieldTexts());
    for (const { field, text } of texts)
      setByProgram(byId(FIELD_IDS[field]), text);
    showProjectionLine();
    if (texts.length > 0)
      pictureFollowsScene();
  }

  // Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y to redo, as the desktop takes them.
  function undoKey(event) {
    if (!(event.ctrlKey || event.metaKey) || event.altKey)
      return null;
    const key = event.key.toLowerCase();
    if (key === "z")
      return event.shiftKey ? "redo" : "undo";
    return key === "y" && !event.shiftKey ? "redo" : null;
  }

  // In i', j' or k': the box's own typing first, then the texts the program set, all six.
  function imageFieldKeys(event) {
    const wanted = undoKey(event);
    if (wanted === null || program === null || typedSinceSet.has(event.currentTarget.id))
      return;
    const field = FIELD_IDS.indexOf(event.currentTarget.id);
    if (wanted === "undo" && program.canUndoStandardView(field)) {
      event.preventDefault();
      undoStandardView();
    } else if (wanted === "redo" && imageFieldIds().includes(event.currentTarget.id) && program.canRedoFieldTexts()) {
      event.preventDefault();
      redoFieldTexts();
    }
  }

  // Anywhere in the view window, the picture above all, since it has no typing of its own.
  function viewUndoKeys(event) {
    const wanted = undoKey(event);
    if (wanted === null || event.defaultPrevented || !axesUsable())
      return;
    event.preventDefault();
    if (wanted === "undo")
      undoStandardView();
    else
      redoFieldTexts();
  }

  // ---- The projection's dialog ----

  function projectionDialogOpen() {
    const dialog = byId("ProjectionDialog");
    return dialog !== null && dialog.open;
  }

  function projectionDialogField(field) {
    return byId(`Projection${field}`);
  }

  function openProjectionDialog(kind) {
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
    const texts = [];
    for (let index = 0; index < 6; ++index) {
      const edit = dialog.querySelectorAll("input")[index];
      texts.push(edit ? edit.value : "");
    }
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

  function wirePanelMenu() {
    const panel = byId("TControl_Panel");
    panel.addEventListener("contextmenu", (event) => {
      event.preventDefault();
      if (panelMenuOpen() && performance.now() - panelMenuOpenedByKeys < KEYBOARD_MENU_ECHO)
        return;
      const over = event.target instanceof HTMLElement && event.target.matches("input") ? event.target
                                                                                         : byId("Start_Button");
      if (event.button < 0 || (event.clientX === 0 && event.clientY === 0))
        openPanelMenuByKeys(over);
      else
        openPanelMenu(event.clientX, event.clientY, false, over);
    });
    panel.addEventListener("keydown", (event) => {
      if (event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey)) {
        event.preventDefault();
        openPanelMenuByKeys(event.target instanceof HTMLElement ? event.target : byId("Start_Button"));
      }
    });
    document.addEventListener("pointerdown", (event) => {
      const menu = byId("PanelMenu");
      if (panelMenuOpen() && !menu.contains(event.target))
        closePanelMenu(null);
    }, true);
    window.addEventListener("blur", () => closePanelMenu(null));
    // Every box, since which are i', j' and k' is the program's to say, and it loads later.
    for (const id of FIELD_IDS) {
      byId(id).addEventListener("input", () => typedSinceSet.add(id));
      byId(id).addEventListener("keydown", imageFieldKeys);
    }
    // The strip follows every change typed into i', j' and k'.
    for (const id of VECTOR_FIELDS)
      byId(id).addEventListener("input", () => program !== null && showProjectionLine());
  }

  // ---- The axes under the hand ----

  // What the page keeps of a drag: the pointer that holds an end, or the keyboard.
  let heldBy = null; // "pointer", "keys" or null
  let heldPointer = null;
  let axisNamesShown = false;

  const AXIS_KEYS = { x: 0, y: 1, z: 2 };
  const VECTOR_FIELDS = ["EditI1", "EditI2", "EditJ1", "EditJ2", "EditK1", "EditK2"];

  // The raster pixel under a place of the window: the picture may be shown at another size.
  function pixelAt(event) {
    const box = byId("Image").getBoundingClientRect();
    return {
      x: Math.floor((event.clientX - box.left) * PICTURE_SIZE / box.width),
      y: Math.floor((event.clientY - box.top) * PICTURE_SIZE / box.height),
    };
  }

  function axesUsable() {
    return program !== null && !ended && !reportOpen();
  }

  function endNear(pixel) {
    return program.axisEndNear(fieldTexts(), pixel.x, pixel.y);
  }

  function announceAxis(words) {
    const status = byId("AxisAnnouncement");
    status.textContent = words;
    describe(words);
  }

  // The menu says why the ends stay put, opened where the drag was tried.
  function refuseDrag(x, y, why) {
    const menu = byId("ViewMenu");
    closeMenu(false);
    const line = document.createElement("div");
    line.id = "MenuRefusal";
    line.className = "refusal";
    line.setAttribute("role", "note");
    line.textContent = why;
    const separator = document.createElement("div");
    separator.setAttribute("role", "separator");
    line.append(separator);
    menu.prepend(line);
    openMenu(x, y, false);
    announceAxis(why);
  }

  // The panel's fields follow the held end; the others keep what the user typed.
  function showHold(hold) {
    if (!hold.holding)
      return;
    if (hold.changed) {
      VECTOR_FIELDS.forEach((id, index) => {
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
    showHold(hold);
    return true;
  }

  function letGo() {
    if (heldBy === null)
      return;
    heldBy = null;
    heldPointer = null;
    const drag = program.endAxisDrag();
    // The texts the drag set are the program's: Ctrl+Z in their boxes reaches the drag's undo.
    if (drag.held) {
      VECTOR_FIELDS.forEach((id, index) => {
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
    const pixel = pixelAt(event);
    const axis = endNear(pixel);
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
    const pixel = pixelAt(event.touches[0]);
    if (endNear(pixel) >= 0)
      event.preventDefault();
  }

  function axisKeys(event) {
    if (!axesUsable() || event.ctrlKey || event.altKey || event.metaKey)
      return;
    const key = event.key.toLowerCase();
    if (key in AXIS_KEYS && !event.shiftKey) {
      event.preventDefault();
      event.stopImmediatePropagation();
      letGo();
      const why = program.axisRefusal();
      if (why) {
        const box = byId("Image").getBoundingClientRect();
        refuseDrag(box.left + box.width / 2, box.top + box.height / 2, why);
        return;
      }
      takeEnd(AXIS_KEYS[key], "keys");
      paintOverlay();
      return;
    }
    if (heldBy !== "keys")
      return;
    if (program.depth() > 0) {
      letGo(); // a run took the picture over
      return;
    }
    const step = event.shiftKey ? 10 : 1;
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

  // The names beside the axis ends, and the square on the end the keys hold: over the picture,
  // never in it.
  function paintOverlay() {
    const overlay = byId("AxisOverlay");
    if (overlay === null || program === null)
      return;
    const lines = paintLines();
    const pen = overlay.getContext("2d");
    pen.clearRect(0, 0, overlay.width, overlay.height);
    const names = axisNamesShown && !lines ? program.axisNames() : null;
    if (names !== null) {
      pen.fillStyle = "rgb(160, 0, 0)";
      pen.font = "italic 13px sans-serif";
      pen.textAlign = "center";
      pen.textBaseline = "middle";
      for (const name of names)
        pen.fillText(name.letter, name.x, name.y);
    }
    if (heldBy === "keys") {
      const hold = program.axisHold();
      if (hold.holding) {
        pen.strokeStyle = "#000";
        pen.strokeRect(hold.x - 2.5, hold.y - 2.5, 6, 6);
        pen.strokeStyle = "#fff";
        pen.strokeRect(hold.x - 3.5, hold.y - 3.5, 8, 8);
      }
    }
  }

  function axisNamesKey() {
    return "vexlar." + module.WebProgram.axisNamesSetting();
  }

  function setAxisNames(shown) {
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

  function showHelp() {
    const help = byId("HelpWindow");
    closeMenu(false);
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

  function nameAxesAndHelp() {
    let shown = module.WebProgram.axisNamesAtFirst();
    try {
      const kept = localStorage.getItem(axisNamesKey());
      if (kept !== null)
        shown = kept === "1";
    } catch (failure) {
      // Nothing kept: the names start as they always do.
    }
    axisNamesShown = shown;
    byId("HelpCaption").textContent = module.WebProgram.helpTitle();
    const text = byId("HelpText");
    text.replaceChildren(...module.WebProgram.helpParagraphs().map((words) => {
      const paragraph = document.createElement("p");
      paragraph.textContent = words;
      return paragraph;
    }));
    // The keys of both windows, from the table of commands.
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

  function wireAxes() {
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
    byId("ViewWindow").addEventListener("keydown", viewUndoKeys);
    byId("HelpButton").addEventListener("click", showHelp);
    byId("HelpClose").addEventListener("click", () => byId("HelpWindow").close());
  }

  // ---- Wiring ----

  function wireControls() {
    FIELD_IDS.forEach((id) => {
      byId(id).addEventListener("keydown", (event) => {
        // Enter in a field clicks "Start", the panel's default button.
        // A held Enter repeats, and each repeat is a Start, as on the desktop.
        if (event.key === "Enter" && !event.isComposing) {
          event.preventDefault();
          byId("Start_Button").click();
        }
      });
    });
    byId("Start_Button").addEventListener("click", withCharacters(startRun));
    document.addEventListener("keydown", commandKeys);
    setUpGoToDialog();
    byId("Exit_Button").addEventListener("click", exitProgram);
    // An installed page has no reload button of its own; the address holds the scene.
    byId("StartAgain").addEventListener("click", () => location.reload());

    const bar = byId("TrackBar1");
    bar.addEventListener("keydown", speedBarKeys);
    bar.addEventListener("input", describeSpeed);

    const picture = byId("Image");
    picture.addEventListener("contextmenu", (event) => {
      event.preventDefault();
      if (menuOpen() && performance.now() - menuOpenedByKeys < KEYBOARD_MENU_ECHO)
        return;
      // A context menu event without a place comes from the keyboard.
      if (event.button < 0 || (event.clientX === 0 && event.clientY === 0))
        openMenuByKeys();
      else
        openMenu(event.clientX, event.clientY, false);
    });
    picture.addEventListener("keydown", (event) => {
      if (event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey)) {
        event.preventDefault();
        openMenuByKeys();
      }
    });

    const menu = byId("ViewMenu");
    menu.addEventListener("keydown", menuKeys);
    menu.addEventListener("contextmenu", (event) => event.preventDefault());
    document.addEventListener("pointerdown", (event) => {
      if (menuOpen() && !menu.contains(event.target))
        closeMenu(false);
    }, true);
    menu.addEventListener("focusout", (event) => {
      if (menuOpen() && !menu.contains(event.relatedTarget) && event.relatedTarget !== null)
        closeMenu(false);
    });
    window.addEventListener("blur", () => closeMenu(false));
    window.addEventListener("resize", () => closeMenu(false));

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
        report("One scene is opened at a time: drop a single scene file", -1);
      else if (files.length === 1)
        openSceneFile(files[0]);
    });

    // Back and Forward, and an address edited by hand, bring their scene into the panel.
    window.addEventListener("popstate", withCharacters(openSceneOfAddress));
    wirePanelMenu();

    const dialog = byId("Report");
    byId("ReportOK").addEventListener("click", () => dialog.close());
    dialog.addEventListener("close", reportClosed);
  }

  async function begin() {
    const picture = byId("Image");
    context = picture.getContext("2d");
    context.imageSmoothingEnabled = false;
    frame = context.createImageData(PICTURE_SIZE, PICTURE_SIZE);
    wireControls();
    wireScreens();
    wireAxes();
    // The panel has the focus when it opens, on "Start", its first control; a phone, whose
    // form puts Start last, still opens at the top of the page.
    if (document.activeElement === null || document.activeElement === document.body)
      byId("Start_Button").focus({ preventScroll: true });
    const fonts = document.fonts ? document.fonts.ready : Promise.resolve();
    fonts.then(fitLabels);

    // The module's file is vexlar.wasm beside this script, whatever name the glue was built with.
    module = await VexlarModule({
      locateFile: (path, folder) => folder + (path.endsWith(".wasm") ? "vexlar.wasm" : path),
    });
    program = new module.WebProgram();
    interval = module.firstTimerInterval();
    describeSpeed(); // the bar may have moved while the program was loading
    readScreenChoices();
    layOutForScreen();
    // A scene in the address needs the character table at once, for the report of a bad one.
    if (module.holdsSceneLink(location.hash)) {
      await loadCharacters();
      openSceneOfAddress();
    }
    nameAxesAndHelp();
    buildMenu(); // its entries are there for a reader and a test before it first opens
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

  function failed(failure) {
    const message = failure && failure.message ? failure.message : String(failure);
    failReady(failure);
    report(`Vexlar could not start in this browser: ${message}`, -1);
  }

  function run() {
    if (location.protocol === "file:") {
      notServed();
      failReady(new Error("the page was opened as a file"));
      return;
    }
    begin().catch(failed);
  }

  if (document.readyState === "loading")
    document.addEventListener("DOMContentLoaded", run, { once: true });
  else
    run();
})();
