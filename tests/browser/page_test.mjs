// The page in Debian's chromium, headless, served on 127.0.0.1, driven as a user drives it:
// with the keyboard, reading the boxes through the clipboard. Qt answers the browser's
// copy event, so Ctrl+C with the editing command "copy" reaches Qt, and a listener on the
// window reads what Qt put into the event.
// Usage: node page_test.mjs PAGE_FOLDER NODE_MODULES_FOLDER
import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

const [page, modules] = process.argv.slice(2);
const { chromium } = await import(path.join(modules, "playwright-core", "index.mjs"));

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};
const server = http.createServer((request, response) => {
  let file = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
  file = path.join(page, file.endsWith("/") ? file + "index.html" : file);
  if (!file.startsWith(page)) {
    response.writeHead(403).end();
    return;
  }
  fs.readFile(file, (error, content) => {
    if (error) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
    response.end(content);
  });
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const address = `http://127.0.0.1:${server.address().port}/`;

// As root, without the sandbox; no connections to anywhere but the page; WebGL, which Qt
// draws its windows with, in software.
const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-background-networking", "--disable-component-update",
         "--disable-sync", "--no-first-run", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
});

// Opens the page in the browser's language; gives the page and what to drive it with.
async function open(locale) {
  const context = await browser.newContext({ locale, viewport: { width: 800, height: 600 } });
  const tab = await context.newPage();
  tab.on("pageerror", (error) => console.error("page error:", error.message));
  const cdp = await context.newCDPSession(tab);
  const started = Date.now();
  await tab.goto(address);
  await waitUntilRunning(tab);
  const usable = Date.now() - started;
  // The window's title bar: a click there gives the page the keyboard.
  await tab.mouse.click(300, 114);
  return { context, tab, cdp, usable };
}

async function waitUntilRunning(tab) {
  await tab.waitForFunction(() => typeof loader !== "undefined" && loader.status === "Running",
                            null, { timeout: 30000 });
  await tab.evaluate(() => {
    window.copied = [];
    window.addEventListener("copy", (event) => window.copied.push(event.clipboardData.getData("text/plain")));
  });
  await tab.waitForTimeout(300);
}

// A key with Ctrl, through the DevTools protocol, where Ctrl+C also runs the browser's copy.
async function control({ cdp }, letter, commands = []) {
  const code = letter.toUpperCase().charCodeAt(0);
  await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", modifiers: 2, key: letter,
                                             code: "Key" + letter.toUpperCase(),
                                             windowsVirtualKeyCode: code, commands });
  await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", modifiers: 2, key: letter,
                                             code: "Key" + letter.toUpperCase(),
                                             windowsVirtualKeyCode: code });
}

async function copy(session, selectAll = true) {
  const before = await session.tab.evaluate(() => window.copied.length);
  if (selectAll) {
    await control(session, "a");
  }
  await control(session, "c", ["copy"]);
  await session.tab.waitForFunction((count) => window.copied.length > count, before);
  return session.tab.evaluate(() => window.copied.at(-1));
}

async function keys(session, ...names) {
  for (const name of names) {
    await session.tab.keyboard.press(name);
  }
}

// With the focus in the input box: types text, presses "berechnen" from the keyboard.
async function convert(session, text) {
  await control(session, "a");
  await session.tab.keyboard.type(text);
  await keys(session, "Tab", "Tab", "Tab", "Space");
  await session.tab.waitForTimeout(200);
}

// With the focus on the button: what the result boxes say; the focus back in the input.
async function result(session) {
  await keys(session, "Tab", "Tab");
  const numerator = await copy(session);
  await keys(session, "Tab");
  const denominator = await copy(session);
  await keys(session, "Tab", "Tab");
  return `${numerator}/${denominator}`;
}

// What the box that is open says, copied as from a Windows box; Enter closes it.
async function box(session) {
  const text = await copy(session, false);
  await keys(session, "Enter");
  await session.tab.waitForTimeout(200);
  return text;
}

function saying(text) {
  const line = "---------------------------\n";
  return `${line}dezimalbruch\n${line}${text}\n${line}OK   \n${line}`;
}

try {
  const german = await open("de-DE");
  console.log(`the window is usable ${german.usable} ms after the page was asked for`);

  await convert(german, "0,75");
  assert.equal(await result(german), "3/4", "0,75");
  await convert(german, "0,(3)");
  assert.equal(await result(german), "1/3", "0,(3)");

  await convert(german, "drei");
  assert.equal(await box(german), saying("'drei' ist kein gültiger Gleitkommawert."));
  assert.equal(await result(german), "1/3", "the boxes after an error");

  await convert(german, "0");
  assert.equal(await box(german), saying("0 ist nicht."));
  assert.equal(await result(german), "0/1", "the boxes after a zero");
  await convert(german, "2 3/4");
  assert.equal(await result(german), "11/4", "2 3/4");

  // The Rechenweg in its window, its text copied from there.
  await convert(german, "0,75");
  await control(german, "r");
  await german.tab.waitForTimeout(300);
  assert.equal(await copy(german), [
    "0,75 hat 2 Nachkommastellen, also ist der Nenner 100:", "0,75 = 75/100",
    "ggT(75; 100) = 25", "Gekürzt mit 25: 75/100 = 3/4", "Ergebnis: 0,75 = 3/4",
    "Als Dezimalzahl und in Prozent: 3/4 = 0,75 = 75 %"].join("\n"));
  console.log("de-DE: 0,75 gave 3/4 and its Rechenweg, 0,(3) gave 1/3, 2 3/4 gave 11/4, drei and 0 " +
    "showed their boxes");

  // Once loaded, the page works offline.
  await german.tab.evaluate(() => navigator.serviceWorker.ready);
  await german.context.setOffline(true);
  await german.tab.reload();
  await waitUntilRunning(german.tab);
  await german.tab.mouse.click(300, 114);
  await convert(german, "0,5");
  assert.equal(await result(german), "1/2", "0,5 offline");
  console.log("offline: the page loaded again from its service worker, and 0,5 gave 1/2");
  await german.context.close();

  // The decimal separator is the browser language's.
  const english = await open("en-US");
  await convert(english, "0.75");
  assert.equal(await result(english), "3/4", "0.75 in English");
  console.log("en-US: 0.75 gave 3/4");
  await english.context.close();

  // Without WebGL the page says in German what to do.
  const withoutWebGL = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-background-networking", "--disable-component-update",
           "--disable-sync", "--no-first-run", "--disable-webgl", "--disable-3d-apis"],
  });
  try {
    const tab = await withoutWebGL.newPage();
    await tab.goto(address);
    await tab.waitForFunction(() => document.getElementById("status").textContent.includes("WebGL"),
                              null, { timeout: 30000 });
    assert.equal(await tab.evaluate(() => document.getElementById("status").textContent),
      "Dezimalbruch braucht WebGL, das dieser Browser gerade nicht anbietet. Bitte die " +
      "Hardwarebeschleunigung einschalten oder einen anderen Browser verwenden.");
    console.log("without WebGL: the page said so in German");
  } finally {
    await withoutWebGL.close();
  }
} finally {
  await browser.close();
  server.close();
}
