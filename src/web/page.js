// The page's own script. It follows emscripten's glue in vexlar.js and uses the program in wasm
// for everything that has a meaning: reading and checking the fields, the run, the reports, the
// scene files and the animation. Here the panel is laid out, events are forwarded and the
// raster is shown.
(function () {
  "use strict";

  // The scene's fields in the order the program reads them.
  const FIELD_IDS = [
    "EditA1", "EditA2", "EditA3", "EditB1", "EditB2", "EditB3",
    "EditC1", "EditC2", "EditC3", "EditD1", "EditD2", "EditD3",
    "EditAc1", "EditAc2", "EditAc3", "EditBc1", "EditBc2", "EditBc3",
    "EditCc1", "EditCc2", "EditCc3", "EditDc1", "EditDc2", "EditDc3",
    "EditI1", "EditI2", "EditJ1", "EditJ2", "EditK1", "EditK2",
    "EditX1", "EditX2", "EditY1", "EditY2",
  ];
  const PICTURE_SIZE = 500;
  const FIRST_INTERVAL = 1000; // ms, the timer's interval until its first tick
  const NUMBER_HINT = "Type numbers with a decimal point, as in -0.4 or 1e-3";
  // The projection's line sits in the panel's empty strip under the speed bar and the k' row.
  const PROJECTION_LINE = { left: 7, top: 249, width: 353, height: 13 };
  // Closer still, the letters of a label would touch.
  const NARROWEST_SPACING = 0.85;
  // Chromium sends a context menu event after the keys that open the menu; this long after,
  // such an event is the keys' own and opens nothing more.
  const KEYBOARD_MENU_ECHO = 500; // ms

  const byId = (id) => document.getElementById(id);

  let module = null;
  let program = null;
  let context = null;
  let frame = null; // the ImageData that takes each picture
  let timer = null;
  let timerHeld = false;
  let interval = FIRST_INTERVAL;
  let ended = false;
  let lastDownload = null;
  let description = "Empty picture";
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

  window.vexlarPage = {
    ready,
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

  function base64(bytes) {
    // In slices: one call with every byte as an argument overflows the stack.
    let binary = "";
    const slice = 0x8000;
    for (let at = 0; at < bytes.length; at += slice)
      binary += String.fromCharCode.apply(null, bytes.subarray(at, at + slice));
    return btoa(binary);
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
    const wanted = module.WebProgram.timerInterval(speed());
    if (wanted !== interval) {
      interval = wanted;
      if (timer !== null)
        startTimer();
    }
    if (reportOpen())
      return;
    const step = program.tick();
    if (step.outcome === "idle")
      return;
    paint();
    showStep(step);
  }

  function startRun() {
    if (program === null || ended || reportOpen())
      return;
    const step = program.start(fieldTexts(), speed());
    if (step.outcome !== "refused")
      paint();
    showStep(step);
  }

  function showStep(step) {
    describe(step.description);
    if (step.outcome === "faulted" || (step.outcome === "refused" && step.message))
      report(step.message, step.field);
  }

  function exitProgram() {
    if (ended)
      return;
    ended = true;
    if (program !== null)
      program.exit();
    stopTimer();
    closeMenu(false);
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

  // ---- The report ----

  function reportOpen() {
    return byId("Report").open;
  }

  // The message with a full stop, unless it ends in one already or in a sign that sorts before it.
  function reportText(message) {
    if (message.length > 0 && message.charCodeAt(message.length - 1) > 46)
      return message + ".";
    return message;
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
    // The eye and the normal (fields past the panel's) have no box on the page: nothing to focus.
    afterReport = field >= 0 && field < FIELD_IDS.length ? byId(FIELD_IDS[field]) : null;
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
    if (field !== null) {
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
    navigator.clipboard.write([item]).catch((failure) => {
      report(`The browser refused to copy the picture (${failure.message || failure.name}); Save picture downloads it instead`, -1);
    });
  }

  function savePicture() {
    pictureBlob()
      .then((blob) => offerDownload("vexlar.png", blob))
      .catch((failure) => report(`The picture could not be saved: ${failure.message}`, -1));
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
    // The reader judges the bytes itself (another encoding, a picture sent by mistake), so they
    // go as they are. One byte past its limit tells it the file is too long.
    let bytes;
    try {
      bytes = new Uint8Array(await file.slice(0, module.WebProgram.maxSceneFileSize() + 1).arrayBuffer());
    } catch (failure) {
      report(`cannot read ${file.name}: ${failure.message}`, -1);
      return;
    }
    if (ended)
      return;
    const scene = program.openScene(file.name, bytes);
    if (!scene.ok) {
      report(scene.message, -1);
      return;
    }
    // The desktop prints these on its standard error; a page's is the console.
    for (const warning of scene.warnings || [])
      console.warn(warning);
    FIELD_IDS.forEach((id, field) => {
      byId(id).value = scene.texts[field];
    });
    setSpeed(scene.speed);
    showProjectionLine(scene.projectionLine);
  }

  // ---- The speed bar ----

  function setSpeed(value) {
    const bar = byId("TrackBar1");
    bar.value = String(value);
    describeSpeed();
  }

  function describeSpeed() {
    const bar = byId("TrackBar1");
    const position = Number(bar.value);
    let text = `${position * 50} ms per frame`;
    if (position <= Number(bar.min))
      text += ", fastest";
    else if (position >= Number(bar.max))
      text += ", slowest";
    bar.setAttribute("aria-valuetext", text);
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
    return range.getBoundingClientRect().width;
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

  function showProjectionLine(text) {
    let line = byId("ProjectionLine");
    if (!text) {
      if (line !== null)
        line.hidden = true;
      return;
    }
    if (line === null) {
      line = document.createElement("span");
      line.id = "ProjectionLine";
      line.className = "label";
      Object.assign(line.style, {
        left: `${PROJECTION_LINE.left}px`,
        top: `${PROJECTION_LINE.top}px`,
        width: `${PROJECTION_LINE.width}px`,
        height: `${PROJECTION_LINE.height}px`,
      });
      // After the speed bar, where a reader coming from the panel's controls meets it.
      byId("TControl_Panel").append(line);
    }
    line.hidden = false;
    line.title = text;
    line.setAttribute("aria-label", text);
    line.textContent = text;
    // Typed texts can be long: what does not fit even closer together loses its middle.
    const characters = Array.from(text);
    for (let kept = characters.length - 1; !fitText(line, PROJECTION_LINE.width) && kept > 1; --kept) {
      const head = Math.ceil(kept / 2);
      line.textContent = characters.slice(0, head).join("") + "…" +
        characters.slice(characters.length - (kept - head)).join("");
    }
  }

  // ---- The view's menu ----

  function menuItems() {
    return Array.from(byId("ViewMenu").querySelectorAll('[role="menuitem"], [role="menuitemcheckbox"]'));
  }

  function menuOpen() {
    return !byId("ViewMenu").hidden;
  }

  function openMenu(x, y, byKeys) {
    if (program === null || ended || reportOpen())
      return;
    const menu = byId("ViewMenu");
    menu.hidden = false;
    // Inside the window: a menu opened near the right or bottom edge opens leftwards or upwards.
    const size = menu.getBoundingClientRect();
    const left = x + size.width > window.innerWidth ? Math.max(0, x - size.width) : x;
    const top = y + size.height > window.innerHeight ? Math.max(0, y - size.height) : y;
    menu.style.left = `${left}px`;
    menu.style.top = `${top}px`;
    if (byKeys)
      menuOpenedByKeys = performance.now();
    menuItems()[0].focus();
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
    const items = menuItems();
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

  const MENU_ACTIONS = {
    CopyPicture: copyPicture,
    SavePicture: savePicture,
    ExportAnimation: exportAnimation,
    OpenScene: () => byId("SceneFile").click(),
    SaveScene: saveScene,
    AxisNames: () => setAxisNames(!axisNamesShown),
    Help: showHelp,
  };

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
    program.endAxisDrag();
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
    const pen = overlay.getContext("2d");
    pen.clearRect(0, 0, overlay.width, overlay.height);
    const names = axisNamesShown ? program.axisNames() : null;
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
    byId("AxisNames").setAttribute("aria-checked", String(shown));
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
    if (!help.open)
      help.show(); // beside the page, which stays live: a run goes on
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
    byId("AxisNames").setAttribute("aria-checked", String(shown));
    byId("HelpCaption").textContent = module.WebProgram.helpTitle();
    const text = byId("HelpText");
    text.replaceChildren(...module.WebProgram.helpParagraphs().map((words) => {
      const paragraph = document.createElement("p");
      paragraph.textContent = words;
      return paragraph;
    }));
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
    document.addEventListener("keydown", (event) => {
      if (event.key === "F1" && !event.ctrlKey && !event.altKey && !event.metaKey && !ended) {
        event.preventDefault();
        showHelp();
      }
    });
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
    byId("Start_Button").addEventListener("click", startRun);
    byId("Exit_Button").addEventListener("click", exitProgram);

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
    for (const item of menuItems()) {
      item.addEventListener("pointermove", () => {
        if (document.activeElement !== item)
          item.focus();
      });
      item.addEventListener("click", () => {
        closeMenu(true);
        MENU_ACTIONS[item.id]();
      });
    }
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
      const file = event.dataTransfer.files[0];
      if (file && !reportOpen())
        openSceneFile(file);
    });

    const dialog = byId("Report");
    byId("ReportOK").addEventListener("click", () => dialog.close());
    dialog.addEventListener("close", reportClosed);
  }

  function nameFields() {
    FIELD_IDS.forEach((id, field) => {
      const edit = byId(id);
      edit.setAttribute("aria-label", module.WebProgram.fieldName(field));
      edit.setAttribute("aria-description", NUMBER_HINT);
    });
    byId("TrackBar1").setAttribute("aria-label", "Speed");
    const hint = byId("StaticText19");
    if (hint !== null)
      hint.title = NUMBER_HINT;
    const version = byId("StaticText18");
    if (version !== null)
      version.title = "Vexlar version " + module.WebProgram.version();
  }

  async function begin() {
    const picture = byId("Image");
    context = picture.getContext("2d");
    context.imageSmoothingEnabled = false;
    frame = context.createImageData(PICTURE_SIZE, PICTURE_SIZE);
    wireControls();
    wireAxes();
    describeSpeed();
    // The panel has the focus when it opens, on "Start", its first control.
    if (document.activeElement === null || document.activeElement === document.body)
      byId("Start_Button").focus();
    const fonts = document.fonts ? document.fonts.ready : Promise.resolve();
    fonts.then(fitLabels);

    // The module's file is vexlar.wasm beside this script, whatever name the glue was built with.
    module = await VexlarModule({
      locateFile: (path, folder) => folder + (path.endsWith(".wasm") ? "vexlar.wasm" : path),
    });
    program = new module.WebProgram();
    nameFields();
    nameAxesAndHelp();
    showProjectionLine(program.projectionLine());
    if (ended) {
      program.exit();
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
    settleReady();
  }

  function failed(failure) {
    const message = failure && failure.message ? failure.message : String(failure);
    failReady(failure);
    report(`Vexlar could not start in this browser: ${message}`, -1);
  }

  function run() {
    begin().catch(failed);
  }

  if (document.readyState === "loading")
    document.addEventListener("DOMContentLoaded", run, { once: true });
  else
    run();
})();
