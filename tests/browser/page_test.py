"""The page in one browser engine, served on 127.0.0.1 and used as a pupil uses it: with a
mouse and keys, and by touch alone. It reads what a screen reader hears: the live region
and the steps below it.

Usage: page_test.py PAGE_FOLDER chromium|firefox|webkit
Firefox and WebKitGTK need a display (xvfb-run): headless, neither offers WebGL here.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from browsers import ENGINES, Chromium, Firefox, version_of
from page_server import PageServer

PAGE = os.path.realpath(sys.argv[1]) if len(sys.argv) > 1 else ""
ENGINE = sys.argv[2] if len(sys.argv) > 2 else "chromium"
SOURCE = os.path.realpath(os.path.join(os.path.dirname(__file__), "..", ".."))

# Where the window's controls are, in CSS pixels of the viewport: the window opens at
# (192, 107) with its title bar, and its client area holds the boxes as designed.
TITLE_BAR = (300, 114)
INPUT_BOX = (236, 183)
NUMERATOR_BOX = (340, 183)
BERECHNEN = (288, 265)

RUNNING = "typeof loader !== 'undefined' && loader.status === 'Running'"
HEARD = "[...document.getElementById('announcement').children].map((line) => line.textContent)"
STEPS = "[...document.getElementById('steps').children].map((line) => line.textContent)"
NO_WEBGL = ("Dezimalbruch braucht WebGL, das dieser Browser gerade nicht anbietet. Bitte die "
            "Hardwarebeschleunigung einschalten oder einen anderen Browser verwenden.")


def centre_of(element_id):
    return (f"(() => {{ const box = document.getElementById('{element_id}')"
            ".getBoundingClientRect(); "
            "return [box.x + box.width / 2, box.y + box.height / 2]; })()")


def disabled(element_id):
    return f"document.getElementById('{element_id}').disabled"


def start(browser, address):
    browser.open(address)
    browser.wait_until(RUNNING, "the program to run", timeout=60)
    browser.pause(0.3)
    # The window's title bar: a click there gives the page the keyboard.
    browser.click(*TITLE_BAR)
    browser.pause(0.3)


def convert(browser, text):
    """Types the text into the input box and clicks "berechnen"; gives what the live region
    said since."""
    browser.evaluate("document.getElementById('announcement').replaceChildren()")
    browser.click(*INPUT_BOX)
    browser.control("a")
    browser.type(text)
    browser.click(*BERECHNEN)
    browser.wait_until(f"{HEARD}.length > 0", f"the live region after {text}")
    browser.pause(0.2)
    return browser.evaluate(HEARD)


class PageTest(unittest.TestCase):
    browser = None

    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(PAGE)
        cls.addClassCleanup(cls.server.__exit__)

    def open(self, language="de-DE", **options):
        started = time.monotonic()
        browser = ENGINES[ENGINE](language=language, **options)
        self.addCleanup(browser.close)
        start(browser, self.server.address)
        print(f"{ENGINE} {language}: the window is usable "
              f"{time.monotonic() - started:.1f} s after the browser was started", flush=True)
        return browser

    def test_converts_and_shows_each_message(self):
        browser = self.open()
        self.assertTrue(browser.evaluate(disabled("rechenweg")), "a button before a result")
        self.assertEqual(convert(browser, "0,75")[-1], "0,75 = 75/100 = 3/4")
        self.assertEqual(convert(browser, "0,(3)")[-1], "0,(3) = 3/9 = 1/3")
        self.assertEqual(convert(browser, "drei")[-1], "'drei' ist kein gültiger Gleitkommawert.")
        browser.press("Enter")
        self.assertEqual(convert(browser, "0"), ["0 ist nicht.", "0 = 0/1"])
        browser.press("Enter")
        self.assertEqual(convert(browser, "2 3/4")[-1], "2 3/4 = 11/4 = 2,75")
        self.assertFalse(browser.evaluate(disabled("rechenweg")))
        self.assertEqual(browser.evaluate(STEPS)[-1],
                         "Als Dezimalzahl und in Prozent: 11/4 = 2,75 = 275 %")

        # A result box edited by hand: the buttons and the steps wait for the next result.
        browser.click(*NUMERATOR_BOX)
        browser.type("5")
        browser.wait_until(disabled("rechenweg"), "the buttons to be disabled")
        self.assertTrue(browser.evaluate(disabled("copy-fraction")))
        self.assertEqual(browser.evaluate(STEPS), [])

    def test_english_browser_reads_a_point(self):
        browser = self.open("en-US")
        self.assertEqual(convert(browser, "0.75")[-1], "0.75 = 75/100 = 3/4")

    # Touch alone: the page's own field brings up the on-screen keyboard, and the buttons
    # below the window reach the Rechenweg and the clipboard.
    def test_by_touch(self):
        browser = self.open(**({"touch": True} if ENGINE == "chromium" else {}))
        browser.tap(*INPUT_BOX)
        browser.pause(0.2)
        if ENGINE == "webkit":
            # WebKitGTK takes WebDriver's touch as a mouse: the canvas keeps the keyboard.
            browser.control("a")
            browser.type("0,125")
        else:
            self.assertEqual(browser.evaluate("document.activeElement.id"), "keyboard",
                             "the tap did not bring up the on-screen keyboard's field")
            if isinstance(browser, Chromium):
                browser.type_as_on_screen_keyboard("0,125")
            else:
                browser.type("0,125")
        browser.tap(*BERECHNEN)
        browser.wait_until(f"{HEARD}.at(-1) === '0,125 = 125/1000 = 1/8'", "the summary by touch")

        # What the page hands to the clipboard, through the Clipboard API or the copy command.
        browser.evaluate("""(window.copied = [],
            navigator.clipboard && (navigator.clipboard.writeText = async (text) => {
              copied.push(text);
            }),
            document.execCommand = () => copied.push(document.activeElement.value),
            true)""")
        browser.tap(*browser.evaluate(centre_of("copy-fraction")))
        browser.wait_until("copied.length === 1", "Bruch kopieren")
        self.assertEqual(browser.evaluate("copied"), ["1/8"])
        browser.tap(*browser.evaluate(centre_of("copy-decimal")))
        browser.wait_until("copied.length === 2", "Dezimalzahl kopieren")
        self.assertEqual(browser.evaluate("copied[1]"), "0,125")

        browser.tap(*browser.evaluate(centre_of("rechenweg")))
        browser.pause(0.3)
        self.assertEqual(browser.evaluate(STEPS), [
            "0,125 hat 3 Nachkommastellen, also ist der Nenner 1000:", "0,125 = 125/1000",
            "ggT(125; 1000) = 125", "Gekürzt mit 125: 125/1000 = 1/8", "Ergebnis: 0,125 = 1/8",
            "Als Dezimalzahl und in Prozent: 1/8 = 0,125 = 12,5 %"])
        self.assertEqual(browser.evaluate("document.getElementById('steps-heading').textContent"),
                         "Rechenweg")

    # On a phone's screen the buttons stand below the window, in view without scrolling.
    def test_buttons_in_view_on_a_phone(self):
        if ENGINE != "chromium":
            self.skipTest("a phone's screen is emulated in chromium")
        browser = Chromium(touch=True)
        self.addCleanup(browser.close)
        browser.send("Emulation.setDeviceMetricsOverride", width=375, height=667,
                     deviceScaleFactor=2, mobile=True)
        start(browser, self.server.address)
        for button in ("rechenweg", "copy-fraction", "copy-decimal"):
            box = browser.evaluate(f"document.getElementById('{button}').getBoundingClientRect()")
            self.assertTrue(0 <= box["left"] and box["right"] <= 375 and box["bottom"] <= 667
                            and box["top"] >= browser.evaluate(
                                "document.getElementById('screen').getBoundingClientRect().bottom"),
                            f"{button} at {box}")

    # Without WebGL the page says in German what to do.
    def test_without_webgl(self):
        if ENGINE == "chromium":
            browser = Chromium(extra_arguments=["--disable-webgl", "--disable-3d-apis"])
        elif ENGINE == "firefox":
            browser = Firefox(extra_prefs={"webgl.disabled": True})
        else:
            self.skipTest("WebKitGTK has no switch for WebGL")
        self.addCleanup(browser.close)
        browser.open(self.server.address)
        browser.wait_until("document.getElementById('status')?.textContent.includes('WebGL')",
                           "the message")
        self.assertEqual(browser.evaluate("document.getElementById('status').textContent"),
                         NO_WEBGL)

    # Once loaded, the page works offline.
    def test_offline(self):
        if ENGINE != "chromium":
            self.skipTest("the service worker is tested in chromium")
        browser = self.open()
        browser.evaluate("navigator.serviceWorker.ready.then(() => true)")
        browser.set_offline(True)
        start(browser, self.server.address)
        self.assertEqual(convert(browser, "0,5")[-1], "0,5 = 5/10 = 1/2")

    # A new version on the server replaces the old one whole, with no file of the old one
    # left in use.
    def test_update(self):
        if ENGINE != "chromium":
            self.skipTest("the service worker is tested in chromium")
        second = tempfile.mkdtemp(prefix="page-test-second-build-")
        self.addCleanup(shutil.rmtree, second)
        shutil.copytree(PAGE, second, dirs_exist_ok=True)
        with open(os.path.join(second, "dezimalbruch.js"), "a") as program:
            program.write("\nself.secondBuild = true;\n")
        os.remove(os.path.join(second, "service-worker.js"))
        subprocess.run(["cmake", f"-DPAGE={second}",
                        f"-DTEMPLATE={SOURCE}/ui/browser/service-worker.js.in",
                        "-P", f"{SOURCE}/ui/browser/make_service_worker.cmake"], check=True)

        browser = self.open()
        first_cache = browser.evaluate("navigator.serviceWorker.ready.then(() => caches.keys())")

        # The new version is put on the server. The page open finds it once it runs whole,
        # and lets it take over; the next load is the new version, all of it.
        self.server.serve(second)
        self.addCleanup(self.server.serve, PAGE)
        browser.reload()
        browser.wait_until(RUNNING, "the program to run", timeout=60)
        browser.wait_until(f"caches.keys().then((names) => names.length === 1 && "
                           f"names[0] !== {first_cache[0]!r})", "the new version's cache alone")
        browser.reload()
        browser.wait_until(RUNNING, "the program to run", timeout=60)
        self.assertTrue(browser.evaluate("self.secondBuild === true"), "still the first build")
        new_cache = browser.evaluate("caches.keys()")[0]
        kept = browser.evaluate(f"caches.open('{new_cache}').then((cache) => "
                                "cache.match('dezimalbruch.js')).then((file) => file.text())"
                                ".then((text) => text.includes('self.secondBuild = true'))")
        self.assertTrue(kept, "the cache keeps the first build's program")
        start(browser, self.server.address)
        self.assertEqual(convert(browser, "0,25")[-1], "0,25 = 25/100 = 1/4")


if __name__ == "__main__":
    print(f"the page in {version_of(ENGINE)}", flush=True)
    unittest.main(argv=sys.argv[:1], verbosity=2)
