// A window's menu, made from the table of commands: its entries in the table's order with their
// words, mnemonics, keys and status, opened at a place or by keys, worked by the arrows, the
// entries' letters and Escape, and closed by a press or a focus elsewhere. The view's menu and
// the panel's are two of it.
import { ended, program, reportOpen } from "./program.js";
import { commandAction, commands } from "./commands.js";

// Chromium sends a context menu event after the keys that open the menu; this long after,
// such an event is the keys' own and opens nothing more.
const KEYBOARD_MENU_ECHO = 500; // ms

// "&Central…": the text shown, with the letter after "&" underlined and taken as its key.
export function withMnemonic(element, text) {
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
      } else if (!child.hidden && !child.classList.contains("refusal")) {
        if (line !== null && before)
          line.hidden = false;
        line = null;
        before = true;
      }
    }
  }
}

export class CommandMenu {
  // window: the table's window ("view" or "panel"); find: the menu's element, or null before it
  // is made; make: makes it, on first need; home: where Escape hands the focus back to; reachesDisabled: whether the arrows stop on
  // entries that can do nothing now (the view's, whose run controls are read out as they stand)
  // or pass them (the panel's); mayOpen: whether it may open now, beside the program's own rule;
  // opening: what else closes as it opens.
  constructor({ window, find, make = find, home, reachesDisabled, mayOpen = () => true, opening = () => {} }) {
    this.window = window;
    this.find = find;
    this.make = make;
    this.home = home;
    this.reachesDisabled = reachesDisabled;
    this.mayOpen = mayOpen;
    this.opening = opening;
    this.openedByKeys = -Infinity;
    this.returnTo = null;
  }

  get element() {
    return this.find() || this.make();
  }

  isOpen() {
    const menu = this.find();
    return menu !== null && !menu.hidden;
  }

  // The entries the keys move through: shown, and able to do something now, or, where the keys
  // reach those too, any but the line that says where a run stands.
  entries() {
    return Array.from(this.element.querySelectorAll("[data-command]")).filter((entry) => !entry.hidden &&
      (this.reachesDisabled ? entry.dataset.command !== "RunPlace" : entry.getAttribute("aria-disabled") !== "true"));
  }

  // Made anew at each opening from the table, so that every entry says how things stand; a
  // refused drag's line stays first.
  build() {
    const menu = this.element;
    for (const child of Array.from(menu.children))
      if (!child.classList.contains("refusal"))
        child.remove();
    this.fill(menu);
  }

  // The window's entries in order, a submenu as a heading over its group, a line between groups.
  // The view's entries carry their identifiers as element ids.
  fill(menu) {
    const rows = commands().filter((row) => row.window === this.window && row.kind !== "keys");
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
      into.append(this.entryFor(row));
    }
    tidySeparators(menu);
  }

  entryFor(row) {
    const entry = document.createElement(row.kind === "line" ? "div" : "button");
    if (row.kind !== "line")
      entry.type = "button";
    if (this.window === "view")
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
      this.close(this.returnTo);
      action();
    });
    return entry;
  }

  // Each entry of the open menu as its row stands now.
  refresh() {
    if (!this.isOpen() || program === null || ended)
      return;
    const rows = commands().filter((row) => row.window === this.window);
    for (const entry of this.element.querySelectorAll("[data-command]")) {
      const row = rows.find((each) => each.id === entry.dataset.command);
      if (row)
        showEntryStatus(entry, row);
    }
    tidySeparators(this.element);
  }

  // Opens at a place, inside the window: near the right or bottom edge it opens leftwards or
  // upwards. Escape and the entries hand the focus to returnTo, else to the window's home.
  open(x, y, byKeys, returnTo = null) {
    if (program === null || ended || reportOpen() || !this.mayOpen())
      return;
    this.opening();
    this.returnTo = returnTo || this.home();
    const menu = this.element;
    this.build();
    menu.hidden = false;
    const size = menu.getBoundingClientRect();
    const left = x + size.width > window.innerWidth ? Math.max(0, x - size.width) : x;
    const top = y + size.height > window.innerHeight ? Math.max(0, y - size.height) : y;
    menu.style.left = `${left}px`;
    menu.style.top = `${top}px`;
    if (byKeys)
      this.openedByKeys = performance.now();
    this.entries()[0].focus();
  }

  // Over an element, as the Menu key opens it there.
  openOver(element, returnTo, leftAtMost) {
    const place = element.getBoundingClientRect();
    this.open(place.left + Math.min(place.width / 2, leftAtMost), place.top + place.height / 2, true, returnTo);
  }

  // Closed; the focus goes to focusTo, or stays where it is.
  close(focusTo) {
    const menu = this.find();
    if (menu === null || menu.hidden)
      return;
    menu.hidden = true;
    for (const refusal of menu.querySelectorAll(".refusal"))
      refusal.remove(); // said once, in the menu the refused drag opened
    if (focusTo)
      focusTo.focus();
  }

  keys(event) {
    const items = this.entries();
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
      this.close(this.home());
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

  // The menu's own events: its keys, no browser menu over it, and closed when the focus or a
  // press goes elsewhere or the page loses the focus.
  wireElement(menu) {
    menu.addEventListener("keydown", (event) => this.keys(event));
    menu.addEventListener("contextmenu", (event) => event.preventDefault());
    menu.addEventListener("focusout", (event) => {
      if (this.isOpen() && !menu.contains(event.relatedTarget) && event.relatedTarget !== null)
        this.close(null);
    });
    document.addEventListener("pointerdown", (event) => {
      if (this.isOpen() && !menu.contains(event.target))
        this.close(null);
    }, true);
    window.addEventListener("blur", () => this.close(null));
  }

  // The window's client opens the menu: a right click at its place, the Menu key or Shift+F10
  // over an element. pressedOver and keyedOver name that element for a context menu event and
  // for the keys, and the focus goes back to it after an entry; the keys open the menu at its
  // middle, at most leftAtMost pixels in from its left.
  wireClient(client, { pressedOver, keyedOver, leftAtMost = Infinity }) {
    client.addEventListener("contextmenu", (event) => {
      event.preventDefault();
      if (this.isOpen() && performance.now() - this.openedByKeys < KEYBOARD_MENU_ECHO)
        return;
      const over = pressedOver(event.target);
      // A context menu event without a place comes from the keyboard.
      if (event.button < 0 || (event.clientX === 0 && event.clientY === 0))
        this.openOver(over, over, leftAtMost);
      else
        this.open(event.clientX, event.clientY, false, over);
    });
    client.addEventListener("keydown", (event) => {
      if (event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey)) {
        event.preventDefault();
        const over = keyedOver(event.target);
        this.openOver(over, over, leftAtMost);
      }
    });
  }
}

const byId = (id) => document.getElementById(id);

// The view's menu: in the page from the start, its entries there before it first opens.
export const viewMenu = new CommandMenu({
  window: "view",
  find: () => byId("ViewMenu"),
  home: () => byId("Image"),
  reachesDisabled: true,
});

// The panel's menu, made when it is first needed. It does not open over the projection's
// dialog, and the view's menu closes as it opens.
export const panelMenu = new CommandMenu({
  window: "panel",
  find: () => byId("PanelMenu"),
  make: () => {
    const menu = document.createElement("div");
    menu.id = "PanelMenu";
    menu.className = "menu";
    menu.setAttribute("role", "menu");
    menu.setAttribute("aria-label", "Panel");
    menu.hidden = true;
    panelMenu.wireElement(menu);
    document.body.append(menu);
    return menu;
  },
  home: () => byId("Start_Button"),
  reachesDisabled: false,
  mayOpen: () => !(byId("ProjectionDialog") !== null && byId("ProjectionDialog").open),
  opening: () => viewMenu.close(null),
});

// The open menus follow the program: the run controls show while a run is on, after a line
// that says where it is, and each entry says whether it does anything now.
export function refreshMenus() {
  viewMenu.refresh();
  panelMenu.refresh();
}
