// The page's script, a module: shows the answer to a click as the desktop window does.

import { copyOnClick, forgetCopied } from "./copy.js";
import { offerKeys } from "./keys.js";
import * as program from "./program.js";
import { keptWhole, paragraph, writtenAndSpoken } from "./written.js";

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

let hasResult = false;
let stepsOpener = null;



// The live region speaks each result and each message; it keeps the last few.
function announce(text) {
  announcement.append(paragraph(text));
  while (announcement.childElementCount > 3) {
    announcement.firstElementChild.remove();
  }
}


function showResult() {
  hasResult = true;
  forgetCopied();
  numerator.value = String(program.numerator());
  denominator.value = String(program.denominator());
  const written = program.summary();
  const spoken = program.spokenSummary();
  summary.replaceChildren(...writtenAndSpoken(keptWhole(written), spoken));
  announce(spoken);
  rechenweg.disabled = false;
  copyFraction.disabled = false;
  const why = program.whyNoDecimal();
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
  const opened = program.click(text, alsoSeparator);
  if (opened === program.MESSAGE || opened === program.ERROR) {
    openBox(program.boxText(), opened === program.ERROR);
  }
  // As on the desktop: "0 ist nicht." comes before the fraction of 0, which is shown and
  // spoken once the message is closed (a live region outside a modal dialog is not spoken);
  // a refusal leaves the result shown before.
  if (opened === program.MESSAGE) {
    afterBox = showResult;
  } else if (opened !== program.ERROR) {
    showResult();
  }
}

// On a slow line the input box comes well before the program. Until it runs, the page says
// that it loads, at once when asked, and once it runs answers an Enter or click that came
// meanwhile, for what the box then holds: the result never stands beside another number.
const loading = "Dezimalbruch lädt …";
let askedWhileLoading = false;

function showLoading() {
  if (!program.isRunning() && summary.textContent !== loading) {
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
  if (!program.isRunning()) {
    askedWhileLoading = true;
    showLoading();
    return;
  }
  answer(input.value);
});


// A paragraph a step, written and spoken line for line. The line that names a checked
// answer's mistake is marked with a mark and a word, which selecting leaves out.
function fillSteps() {
  const written = program.rechenweg().split("\n");
  const spoken = program.spokenRechenweg().split("\n");
  const mistake = program.mistakeLine();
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
    } else if (!program.isRunning()) {
      showLoading();
    } else {
      summary.textContent = noStepsYet;
      announce(noStepsYet);
    }
  } else if (event.key === "Escape" && !event.ctrlKey && !box.open && !stepsSection.hidden) {
    closeSteps();
  }
});

copyOnClick(copyFraction, program.fractionToCopy, announce);
copyOnClick(copyDecimal, program.decimalToCopy, announce);
copyOnClick(copySteps, program.rechenweg, announce);

offerKeys(keys, input);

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

program.load((file) => (page.program = file))
  .then(() => {
    clearTimeout(slowLoading);
    if (summary.textContent === loading) {
      summary.textContent = "";
    }
    hint.replaceChildren(...keptWhole(program.inputHint(COMMA)));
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
