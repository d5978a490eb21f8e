// The page's test hooks, added to a copy of the site by run-web-tests and never published:
// window.vexlarPage, through which the tests hold the page's timer and count its expiries
// themselves, read the picture on the screen, the depth of the runs and the last download.
import { firstPicture, ready } from "./start.js";
import { interval, stopTimer, timerExpired } from "./runs.js";
import { program } from "./program.js";
import { paint } from "./picture.js";

// The timer is held by keeping the page's setInterval from ever firing: the page may start it
// and restart it as it likes, and only the tests' ticks expire it.
const pageSetInterval = window.setInterval.bind(window);
let held = false;
window.setInterval = (handler, milliseconds, ...values) =>
  (held ? 0 : pageSetInterval(handler, milliseconds, ...values));

// Each blob the page makes an address for, so that a download's bytes can be read back.
const blobs = new Map();
const makeAddress = URL.createObjectURL.bind(URL);
URL.createObjectURL = (blob) => {
  const address = makeAddress(blob);
  blobs.set(address, blob);
  return address;
};
let lastDownload = null;
document.addEventListener("click", (event) => {
  const link = event.target;
  if (!(link instanceof HTMLAnchorElement) || !link.download || !blobs.has(link.href))
    return;
  const blob = blobs.get(link.href);
  blob.arrayBuffer().then((bytes) => {
    lastDownload = { name: link.download, type: blob.type, bytes: new Uint8Array(bytes) };
  });
}, true);

function base64(bytes) {
  // In slices: one call with every byte as an argument overflows the stack.
  let binary = "";
  const slice = 0x8000;
  for (let at = 0; at < bytes.length; at += slice)
    binary += String.fromCharCode.apply(null, bytes.subarray(at, at + slice));
  return btoa(binary);
}

// The RGB bytes the canvas shows, row by row.
function shownPixels() {
  const canvas = document.getElementById("Image");
  const rgba = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
  const rgb = new Uint8Array(canvas.width * canvas.height * 3);
  for (let from = 0, to = 0; from < rgba.length; from += 4, to += 3) {
    rgb[to] = rgba[from];
    rgb[to + 1] = rgba[from + 1];
    rgb[to + 2] = rgba[from + 2];
  }
  return base64(rgb);
}

window.vexlarPage = {
  ready,
  firstPicture,
  holdTimer() {
    held = true;
    stopTimer();
  },
  tick() {
    timerExpired();
  },
  interval() {
    return interval;
  },
  shownPixels,
  // One frame as a run's tick paints it; whether it drew the picture as lines.
  paintFrame() {
    paint();
    return !document.getElementById("ImageLines").hidden;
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
