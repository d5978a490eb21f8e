// The program in wasm as the page's modules reach it: the module and its program object, once
// loaded, whether the program has ended, and the character table that reports quote with.

// The character table, a file of its own beside the module: the first picture does not need it.
// Its name is its build's, so that a page left open across a deployment reads its own.
const CHARACTER_TABLE = document.querySelector('meta[name="vexlar-character-table"]').content;

export let module = null;
export let program = null;
export let ended = false;

// The module's file is vexlar.wasm beside the page, whatever name the glue was built with. The
// glue (vexlar.js, a classic script before the modules) leaves its factory on the window.
export async function loadProgram() {
  module = await window.VexlarModule({
    locateFile: (path, folder) => folder + (path.endsWith(".wasm") ? "vexlar.wasm" : path),
  });
  program = new module.WebProgram();
}

// One of the page's sentences or file names, as the program words it, with each {name} in it
// filled in from values.
let pageTexts = null;
export function say(name, values = {}) {
  if (pageTexts === null)
    pageTexts = module.pageTexts();
  return pageTexts[name].replace(/\{(\w+)\}/g, (slot, key) => String(values[key]));
}

// Exit: the program is over, whether it had loaded or not.
export function endProgram() {
  ended = true;
  if (program !== null)
    program.exit();
}

// A report holds the program as the desktop's message box does: the run below it waits, and
// no input reaches the program until OK.
export function reportOpen() {
  return document.getElementById("Report").open;
}

// Whether the program takes input now: loaded, not ended, and no report over it.
export function takesInput() {
  return program !== null && !ended && !reportOpen();
}

// ---- The character table ----

// Reports quote what was typed with the characters' names, from a table (171 KB) that the
// first picture does not need: it comes after that picture, or at once when something needs
// it first. What needs it waits for it.
let characters = null;
export let charactersInstalled = false;

export function loadCharacters() {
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
export function withCharacters(action) {
  return (...values) => {
    if (charactersInstalled)
      action(...values);
    else
      loadCharacters().then(() => action(...values), () => {});
  };
}
