// The page's script, a module: imports the answer to a click, compiled to WebAssembly or,
// where the browser has none, to JavaScript, and shows it as the desktop window does.

// The page's elements, looked up once.
const element = (id) => document.getElementById(id);
const form = element("form");
const input = element("decimal");
const numerator = element("numerator");
const denominator = element("denominator");
const keys = element("keys");
const hint = element("hint");
const summary = element("summary");
const announcement = element("announcement");
const rechenweg = element("rechenweg");
const copyFraction = element("copy-fraction");
const copyDecimal = element("copy-decimal");
const decimalReason = element("decimal-reason");
const stepsSection = element("steps-section");
const stepsHeading = element("steps-heading");
const steps = element("steps");
const copySteps = element("copy-steps");
const closeStepsButton = element("close-steps");
const status = element("status");
const box = element("box");
const boxIcon = element("box-icon");
const boxText = element("box-text");
const boxOk = element("box-ok");
const copyState = document.createElement("span");
copyState.className = "copy-state";
let copyStateTimer = 0;

// The boxes a click opens, as the program numbers them.
const MESSAGE = 1;
const ERROR = 2;

// What the page's tests and a curious reader can see: whether it runs, and on what.
const page = { running: false, program: "" };
window.dezimalbruchPage = page;

// The page's decimal separator is the comma, in every region. Where the browser's region
// writes another one ("." in en-US, en-GB and de-CH, U+066B in ar-EG), the program reads
// that one as well.
const COMMA = 0x2c;
function decimalSeparatorOf(language) {
  const parts = new Intl.NumberFormat(language).formatToParts(1.5);
  const separator = parts.find((part) => part.type === "decimal")?.value ?? ".";
  return [...separator].length === 1 ? separator : ".";
}
const regionalSeparator = decimalSeparatorOf(navigator.language).codePointAt(0);
const alsoSeparator = regionalSeparator === COMMA ? 0 : regionalSeparator;

let program = null;
let hasResult = false;
let stepsOpener = null;

const textAt = (pointer) => program.UTF8ToString(pointer);

// The typed text goes to the program through its own memory, a megabyte as well as a digit,
// as UTF-8 with its length, so that every character reaches it: a pasted NUL as well, which
// the program quotes in its refusal. A lone surrogate, which no UTF-8 can hold, goes as
// U+FFFD, one character for one.
const encoder = new TextEncoder();
function click(text) {
  // UTF-8 takes at most three bytes for one UTF-16 unit.
  const size = Math.max(1, text.length * 3);
  const pointer = program._malloc(size);
  try {
    const { written } = encoder.encodeInto(text, program.HEAPU8.subarray(pointer, pointer + size));
    return program._dezimalbruch_click(pointer, written, alsoSeparator);
  } finally {
    program._free(pointer);
  }
}

const paragraph = (text) => {
  const line = document.createElement("p");
  line.textContent = text;
  return line;
};

// The live region speaks each result and each message; it keeps the last few.
function announce(text) {
  announcement.append(paragraph(text));
  while (announcement.childElementCount > 3) {
    announcement.firstElementChild.remove();
  }
}

// The text as it is written, for the eye, and as it is spoken, for a screen reader, which
// would read "2 3/4" as "23/4" and "2^4" as "2 4".
function writtenAndSpoken(written, spoken) {
  const shown = document.createElement("span");
  shown.setAttribute("aria-hidden", "true");
  shown.append(...written);
  const heard = document.createElement("span");
  heard.className = "unseen";
  heard.textContent = spoken;
  return [shown, heard];
}

function showResult() {
  hasResult = true;
  copyState.remove();
  numerator.value = String(program._dezimalbruch_numerator());
  denominator.value = String(program._dezimalbruch_denominator());
  const written = textAt(program._dezimalbruch_summary());
  const spoken = textAt(program._dezimalbruch_spoken_summary());
  summary.replaceChildren(...writtenAndSpoken(keptWhole(written), spoken));
  announce(spoken);
  rechenweg.disabled = false;
  copyFraction.disabled = false;
  const why = textAt(program._dezimalbruch_why_no_decimal());
  copyDecimal.disabled = why !== "";
  decimalReason.textContent = why;
  if (!stepsSection.hidden) {
    fillSteps();
  }
}

function openBox(text, isError) {
  boxText.textContent = text;
  boxIcon.hidden = !isError;
  announce(text);
  box.showModal();
  boxOk.focus();
}

// What waits for the box to be closed.
let afterBox = null;

// Once a box is closed, the next number can be typed at once.
box.addEventListener("close", () => {
  input.focus();
  input.select();
  afterBox?.();
  afterBox = null;
});

function answer(text) {
  if (!hasResult && summary.textContent === noStepsYet) {
    summary.textContent = "";
  }
  const opened = click(text);
  if (opened === MESSAGE || opened === ERROR) {
    openBox(textAt(program._dezimalbruch_box_text()), opened === ERROR);
  }
  // As on the desktop: "0 ist nicht." comes before the fraction of 0, which is shown and
  // spoken once the message is closed (a live region outside a modal dialog is not spoken);
  // a refusal leaves the result shown before.
  if (opened === MESSAGE) {
    afterBox = showResult;
  } else if (opened !== ERROR) {
    showResult();
  }
}

// On a slow line the input box comes well before the program. Until it runs, the page says
// that it loads, at once when asked, and once it runs answers an Enter or click that came
// meanwhile, for what the box then holds: the result never stands beside another number.
const loading = "Dezimalbruch lädt …";
let askedWhileLoading = false;

function showLoading() {
  if (program === null && summary.textContent !== loading) {
    summary.textContent = loading;
    announce(loading);
  }
}
const slowLoading = setTimeout(showLoading, 1000);

// An Enter before this script ran sent the form as the web does, in the address: that number
// is answered as well, and the address is the page's own again.
const sent = new URLSearchParams(location.search).get(input.name);
if (sent !== null) {
  input.value = sent;
  askedWhileLoading = true;
  showLoading();
  history.replaceState(null, "", location.pathname);
  // The page that sent it had the focus in the box; this one keeps it there, and a phone
  // its keyboard.
  input.focus();
}

form.addEventListener("submit", (event) => {
  event.preventDefault();
  if (program === null) {
    askedWhileLoading = true;
    showLoading();
    return;
  }
  answer(input.value);
});

// Where browsers break a line of the steps inside a number: between its comma and its period,
// "14,(285714)"; after the "…" of shortened digits; inside an exponent, "1,5E-7"; before its
// percent sign; inside a mixed number. Each such pair is kept in a span that does not wrap,
// the text itself as the steps write it; a number longer than the line still breaks elsewhere.
const UNBREAKABLE = /,\(|…\d|(?<=\dE)[-+]\d| [%‰]|(?<=(?:^|[\s(])\d*)\d \d(?=\d*\/\d)/gu;

function keptWhole(text) {
  const parts = [];
  let from = 0;
  for (const match of text.matchAll(UNBREAKABLE)) {
    const whole = document.createElement("span");
    whole.className = "whole";
    whole.textContent = match[0];
    parts.push(text.slice(from, match.index), whole);
    from = match.index + match[0].length;
  }
  parts.push(text.slice(from));
  return parts;
}

// A paragraph a step, written and spoken line for line. The line that names a checked
// answer's mistake is marked with a mark and a word, which selecting leaves out.
function fillSteps() {
  const written = textAt(program._dezimalbruch_rechenweg()).split("\n");
  const spoken = textAt(program._dezimalbruch_spoken_rechenweg()).split("\n");
  const mistake = program._dezimalbruch_mistake_line();
  steps.replaceChildren(...written.map((line, index) => {
    const step = document.createElement("p");
    if (index === mistake) {
      const mark = document.createElement("strong");
      mark.textContent = "✗ Fehler: ";
      step.className = "mistake";
      step.append(mark);
    }
    step.append(...writtenAndSpoken(keptWhole(line), spoken[index]));
    return step;
  }));
}

function showSteps() {
  if (!hasResult) {
    return;
  }
  fillSteps();
  if (stepsSection.hidden) {
    stepsOpener = document.activeElement;
    stepsSection.hidden = false;
  }
  stepsHeading.focus();
}

function closeSteps() {
  stepsSection.hidden = true;
  (stepsOpener && stepsOpener.isConnected ? stepsOpener : input).focus();
  stepsOpener = null;
}

rechenweg.addEventListener("click", showSteps);
closeStepsButton.addEventListener("click", closeSteps);
// Strg+R shows the steps, as on the desktop, and never lets the browser reload the page and
// lose what was typed: before a result it says in a word why there are none, while a message
// is open it waits for it. Esc closes the steps wherever the focus is; with a message open,
// Esc is the message's.
const noStepsYet = "Noch kein Rechenweg: Erst eine Zahl berechnen.";
document.addEventListener("keydown", (event) => {
  if (event.altKey || event.shiftKey || event.metaKey) {
    return;
  }
  if (event.ctrlKey && event.key.toLowerCase() === "r") {
    event.preventDefault();
    if (box.open || event.repeat) {
      return;
    }
    if (hasResult) {
      showSteps();
    } else if (program === null) {
      showLoading();
    } else {
      summary.textContent = noStepsYet;
      announce(noStepsYet);
    }
  } else if (event.key === "Escape" && !event.ctrlKey && !box.open && !stepsSection.hidden) {
    closeSteps();
  }
});

// What a copy did, said beside the button that copied and in the live region for a few
// seconds: a word that stayed would be taken for the next copy's.
function tellCopied(button, copied) {
  const said = copied ? "kopiert" : "Kopieren ging nicht.";
  copyState.textContent = said;
  copyState.classList.toggle("failed", !copied);
  button.after(copyState);
  announce(said);
  clearTimeout(copyStateTimer);
  copyStateTimer = setTimeout(() => copyState.remove(), 4000);
}

// Within the tap, where the browser lets a page write to the clipboard. Served over plain
// HTTP a page has no Clipboard API, and the older copy command steps in.
function copy(text, button) {
  if (!text) {
    return;
  }
  if (navigator.clipboard) {
    navigator.clipboard.writeText(text).then(() => tellCopied(button, true), (error) => {
      console.error("Dezimalbruch:", error);
      tellCopied(button, false);
    });
    return;
  }
  const focused = document.activeElement;
  const field = document.createElement("textarea");
  field.value = text;
  document.body.append(field);
  field.select();
  let copied = false;
  try {
    copied = document.execCommand("copy");
  } catch (error) {
    console.error("Dezimalbruch:", error);
  }
  field.remove();
  focused?.focus();
  tellCopied(button, copied);
}

const copyOnClick = (button, text) => button.addEventListener("click", () => copy(text(), button));
copyOnClick(copyFraction, () => textAt(program._dezimalbruch_fraction_to_copy()));
copyOnClick(copyDecimal, () => textAt(program._dezimalbruch_decimal_to_copy()));
copyOnClick(copySteps, () => textAt(program._dezimalbruch_rechenweg()));

// A phone's number pad lacks these characters; on a touch screen the page offers them. A
// key keeps the focus in the input box, so that the on-screen keyboard stays up.
keys.hidden = !(navigator.maxTouchPoints > 0 || matchMedia("(pointer: coarse)").matches);
keys.addEventListener("pointerdown", (event) => {
  if (event.target.closest("button")) {
    event.preventDefault();
  }
});
keys.addEventListener("click", (event) => {
  const key = event.target.closest("button")?.dataset.key;
  if (key === undefined) {
    return;
  }
  const start = input.selectionStart ?? input.value.length;
  const end = input.selectionEnd ?? start;
  input.setRangeText(key, start, end, "end");
  input.focus();
});

// Once loaded, the page works offline too, on the program it runs on. A new version on the
// server is looked for, and let take over, once this one runs whole.
function takeUpdates() {
  if (!("serviceWorker" in navigator)) {
    return;
  }
  navigator.serviceWorker.ready.then((registration) =>
    registration.active?.postMessage({ keep: page.program }));
  navigator.serviceWorker.register("service-worker.js").then((registration) => {
    const activate = (worker) => worker?.postMessage("activate");
    activate(registration.waiting);
    registration.addEventListener("updatefound", () => {
      const worker = registration.installing;
      worker.addEventListener("statechange", () => {
        if (worker.state === "installed") {
          activate(worker);
        }
      });
    });
    return registration.update();
  }).catch((error) => console.error("Dezimalbruch:", error));
}

// Imports a program, emscripten's module, whose factory gives the program once its runtime
// is ready. A program that fails to start leaves nothing in the page, and its message in
// the console.
async function start(file) {
  page.program = file;
  const { default: createProgram } = await import(`./${file}`);
  return createProgram();
}

// Whether the browser has WebAssembly (Lockdown Mode and locked-down browsers have none) and
// may compile it here (a server's "default-src 'self'" forbids it): an empty module tells,
// before the program's files are fetched for nothing.
function compilesWebAssembly() {
  if (typeof WebAssembly !== "object") {
    return false;
  }
  try {
    // "\0asm", version 1.
    new WebAssembly.Module(Uint8Array.of(0, 0x61, 0x73, 0x6d, 1, 0, 0, 0));
    return true;
  } catch {
    return false;
  }
}

// WebAssembly where the browser may run it; where not, or where the WebAssembly program
// fails to load or compile all the same, the same program compiled to JavaScript, with the
// same results. Emscripten's runtime reports a failed compile by rejecting its factory's
// promise.
const fallback = "dezimalbruch-fallback.js";
(compilesWebAssembly()
  ? start("dezimalbruch.js").catch((error) => {
    console.warn("Dezimalbruch: WebAssembly did not start, the JavaScript program runs:", error);
    return start(fallback);
  })
  : start(fallback))
  .then((loaded) => {
    program = loaded;
    clearTimeout(slowLoading);
    if (summary.textContent === loading) {
      summary.textContent = "";
    }
    hint.replaceChildren(...keptWhole(textAt(program._dezimalbruch_input_hint(COMMA))));
    if (askedWhileLoading) {
      answer(input.value);
    }
    page.running = true;
    takeUpdates();
  })
  .catch((error) => {
    // The user reads what to do; the technical reason stays in the console.
    console.error("Dezimalbruch:", error);
    clearTimeout(slowLoading);
    summary.textContent = "";
    status.textContent = "Dezimalbruch konnte nicht starten. Bitte die Seite neu laden oder " +
      "einen anderen Browser verwenden.";
    status.hidden = false;
  });
