// The answer to a click: the program compiled from page_interface.cpp, to WebAssembly or,
// where the browser may run none, to JavaScript, with the same results. Each of its
// functions is named here once, and its texts come back as JavaScript strings.

let program = null;

// The boxes a click opens, as the program numbers them.
export const MESSAGE = 1;
export const ERROR = 2;

export const isRunning = () => program !== null;

const call = (name, ...args) => program[`_dezimalbruch_${name}`](...args);
const text = (name) => (...args) => program.UTF8ToString(call(name, ...args));
const number = (name) => (...args) => call(name, ...args);

export const boxText = text("box_text");
export const summary = text("summary");
export const spokenSummary = text("spoken_summary");
export const rechenweg = text("rechenweg");
export const spokenRechenweg = text("spoken_rechenweg");
export const fractionToCopy = text("fraction_to_copy");
export const decimalToCopy = text("decimal_to_copy");
export const whyNoDecimal = text("why_no_decimal");
export const inputHint = text("input_hint");
export const numerator = number("numerator");
export const denominator = number("denominator");
export const mistakeLine = number("mistake_line");

// The typed text goes to the program through its own memory, a megabyte as well as a digit,
// as UTF-8 with its length, so that every character reaches it: a pasted NUL as well, which
// the program quotes in its refusal. A lone surrogate, which no UTF-8 can hold, goes as
// U+FFFD, one character for one. Gives the box the click opens.
const encoder = new TextEncoder();
export function click(typed, alsoSeparator) {
  // UTF-8 takes at most three bytes for one UTF-16 unit.
  const size = Math.max(1, typed.length * 3);
  const pointer = program._malloc(size);
  try {
    const { written } = encoder.encodeInto(typed, program.HEAPU8.subarray(pointer, pointer + size));
    return call("click", pointer, written, alsoSeparator);
  } finally {
    program._free(pointer);
  }
}

// Imports a program, emscripten's module, whose factory gives the program once its runtime
// is ready.
async function start(file, started) {
  started(file);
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
// fails to load or compile all the same, the same program compiled to JavaScript.
// Emscripten's runtime reports a failed compile by rejecting its factory's promise. started
// hears the file of each program tried; a program that fails to start rejects, its message
// for the console.
export function load(started) {
  const fallback = "dezimalbruch-fallback.js";
  return (compilesWebAssembly()
    ? start("dezimalbruch.js", started).catch((error) => {
      console.warn("Dezimalbruch: WebAssembly did not start, the JavaScript program runs:", error);
      return start(fallback, started);
    })
    : start(fallback, started))
    .then((loaded) => {
      program = loaded;
    });
}
