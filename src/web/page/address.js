// The scene in the page's address: the panel's scene goes there whenever it becomes the scene of
// the moment (a run starts, a scene is opened, a view or a projection is chosen), so that a
// reload, Back and Forward and a copied link give it back.
import { charactersInstalled, module, program } from "./program.js";
import { fieldTexts, speed } from "./panel.js";

// A new scene is a new entry of the tab's history; the same scene again adds none. A field that
// holds no number leaves the address as it was. Returns whether the address holds the panel's
// scene.
export function sceneChanged() {
  if (program === null || !charactersInstalled)
    return false;
  const link = module.sceneLink(program, fieldTexts(), speed());
  if (!link.ok)
    return false;
  if (link.fragment !== location.hash)
    history.pushState(null, "", link.fragment);
  return true;
}
