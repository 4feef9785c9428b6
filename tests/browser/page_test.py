"""The page in one browser engine, served on 127.0.0.1 and used as a pupil uses it: with a
mouse and keys, and by touch alone. It reads what the form controls show, what a screen
reader hears (the live region, the dialog, the steps), and what axe-core finds.

Usage: page_test.py PAGE_FOLDER chromium|firefox|webkit [unittest's arguments]
WebKitGTK's MiniBrowser needs a display (xvfb-run). unittest's arguments pick tests, such as
PageTest.test_offline or -k offline.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from browsers import ENGINES, Chromium, version_of
from page_server import PageServer

PAGE = os.path.realpath(sys.argv[1]) if len(sys.argv) > 1 else ""
ENGINE = sys.argv[2] if len(sys.argv) > 2 else "chromium"
SOURCE = os.path.realpath(os.path.join(os.path.dirname(__file__), "..", ".."))
AXE = os.path.join(os.path.dirname(os.path.realpath(__file__)), "axe", "node_modules",
                   "axe-core", "axe.min.js")
AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21aa", "wcag22aa"]
PROGRAM_FILES = ("dezimalbruch.js", "dezimalbruch.wasm", "dezimalbruch-fallback.js")

RUNNING = "window.dezimalbruchPage?.running === true"
HEARD = "[...document.getElementById('announcement').children].map((line) => line.textContent)"
# The summary and the steps as they are shown; a screen reader gets them spoken instead.
SUMMARY = "document.querySelector('#summary [aria-hidden=true]').textContent"
STEPS = ("document.getElementById('steps-section').hidden ? null : "
         "[...document.getElementById('steps').children].map((line) => "
         "line.querySelector('[aria-hidden=true]').textContent)")
FRACTION = "['numerator', 'denominator'].map((id) => document.getElementById(id).value)"
BOX = ("document.getElementById('box').open ? "
       "['box-caption', 'box-text'].map((id) => document.getElementById(id).textContent) : null")
# For each line break in the dialog's text, whether the next line begins a line of its own
# on the screen. (WebKit's innerText leaves out the breaks that white-space keeps.)
BOX_LINES = ("(() => { const text = document.getElementById('box-text').firstChild; "
             "const range = document.createRange(); "
             "const left = (at) => { range.setStart(text, at); range.setEnd(text, at + 1); "
             "return [...range.getClientRects()].find((box) => box.width > 0).left; }; "
             "return [...text.data.matchAll(/\\n/g)].map((match) => "
             "Math.abs(left(match.index + 1) - left(0)) < 1); })()")
# The focused control, and whether all its text is selected.
FOCUS = ("(() => { const focused = document.activeElement; return [focused.id, "
         "focused.value !== undefined && focused.selectionStart === 0 && "
         "focused.selectionEnd === focused.value.length]; })()")


def centre_of(selector):
    """The centre of the element, given by its id or a CSS selector, scrolled into view."""
    if selector[0] not in "[#.":
        selector = "#" + selector
    return (f"(() => {{ const element = document.querySelector({json.dumps(selector)}); "
            "element.scrollIntoView({ block: 'center' }); "
            "const box = element.getBoundingClientRect(); "
            "return [box.x + box.width / 2, box.y + box.height / 2]; })()")


def disabled(element_id):
    return f"document.getElementById('{element_id}').disabled"


def click_on(browser, element_id):
    browser.click(*browser.evaluate(centre_of(element_id)))


def tap_on(browser, element_id):
    browser.tap(*browser.evaluate(centre_of(element_id)))


def quiet(browser):
    browser.evaluate("document.getElementById('announcement').replaceChildren()")


def type_into_box(browser, text):
    """Clicks into the input box, selects what it holds and types the text over it."""
    click_on(browser, "decimal")
    browser.control("a")
    browser.type(text)


def compute(browser, text, by="Enter"):
    """Types the text and computes it with Enter or a click on "berechnen"; gives the
    fraction shown and what the live region said since."""
    quiet(browser)
    type_into_box(browser, text)
    if by == "Enter":
        browser.press("Enter")
    else:
        click_on(browser, "berechnen")
    browser.wait_until(f"{HEARD}.length > 0", f"the live region after {text}")
    return browser.evaluate(FRACTION), browser.evaluate(HEARD)


def computed(browser, text):
    """Types the text and presses Enter; gives the fraction and the summary shown."""
    fraction, _ = compute(browser, text)
    return fraction, browser.evaluate(SUMMARY)


def wait_for_the_box_to_close(browser):
    """Until the dialog is closed and has given the focus back to the input box, with its
    text selected (its close event comes in a task of its own)."""
    browser.wait_until(f"({BOX}) === null && ({FOCUS})[0] === 'decimal' && ({FOCUS})[1]",
                       "the dialog to close and the input box to have the focus, all selected",
                       timeout=5)


def without_webassembly():
    """How the page runs without WebAssembly in this engine: the browser's options, and the
    headers the server sends."""
    return {"chromium": ({"webassembly": False}, {}),
            "firefox": ({"extra_prefs": {"javascript.options.wasm": False}}, {}),
            # WebKitGTK has no switch for WebAssembly; a server's policy forbids compiling it.
            "webkit": ({}, {"Content-Security-Policy": "default-src 'self'"})}[ENGINE]


def watch_clipboard(browser):
    """What the page hands to the clipboard, through the Clipboard API or the copy command."""
    browser.evaluate("""(window.copied = [],
        navigator.clipboard && (navigator.clipboard.writeText = async (text) => {
          copied.push(text);
        }),
        document.execCommand = () => copied.push(document.activeElement.value),
        true)""")


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(PAGE)
        cls.addClassCleanup(cls.server.__exit__)

    def open(self, language="de-DE", browser=None, server=None, running=True, **options):
        """Opens the page in a new browser, from the class's server or another, and waits
        until its program runs, or, with running=False, until the page is parsed."""
        started = time.monotonic()
        browser = browser or ENGINES[ENGINE](language=language, **options)
        self.addCleanup(browser.close)
        browser.open((server or self.server).address,
                     until="complete" if running else "interactive")
        if running:
            browser.wait_until(RUNNING, "the page to run", timeout=60)
        self.started = started
        return browser

    def assertAccessible(self, browser, state):
        """axe-core finds nothing against WCAG 2.2 A and AA."""
        if not browser.evaluate("typeof axe !== 'undefined'"):
            with open(AXE) as script:
                browser.run_script(script.read())
        violations = browser.evaluate(
            f"axe.run(document, {{ runOnly: {{ type: 'tag', values: {json.dumps(AXE_TAGS)} }} }})"
            ".then((results) => results.violations.map((violation) => "
            "[violation.id, violation.nodes.map((node) => node.target.join(' '))]))")
        print(f"{ENGINE}: axe-core, {state}: {len(violations)} violations", flush=True)
        self.assertEqual(violations, [], f"axe-core, {state}")

    def test_computes_typed_numbers_and_shows_the_steps(self):
        browser = self.open()
        self.assertTrue(browser.evaluate(disabled("rechenweg")), "Rechenweg before a result")
        self.assertAccessible(browser, "at rest")
        # The summary as it stands under the fraction, and as the live region speaks it.
        cases = [("0,75", "Enter", ["3", "4"], "0,75 = 75/100 = 3/4",
                  "0,75 gleich 75 durch 100 gleich 3 durch 4"),
                 ("0,(3)", "click", ["1", "3"], "0,(3) = 3/9 = 1/3",
                  "0 Komma Periode 3 gleich 3 durch 9 gleich 1 durch 3"),
                 ("2 3/4", "Enter", ["11", "4"], "2 3/4 = 11/4 = 2,75",
                  "2 und 3 durch 4 gleich 11 durch 4 gleich 2,75"),
                 ("12,5 %", "click", ["1", "8"], "12,5 % = 125/1000 = 1/8 = 0,125",
                  "12,5 Prozent gleich 125 durch 1000 gleich 1 durch 8 gleich 0,125"),
                 ("1/7", "Enter", ["1", "7"], "1/7 = 0,(142857)",
                  "1 durch 7 gleich 0 Komma Periode 142857")]
        for text, by, fraction, summary, spoken in cases:
            with self.subTest(text=text):
                self.assertEqual(compute(browser, text, by), (fraction, [spoken]))
                self.assertEqual(browser.evaluate(SUMMARY), summary)
                if text == "0,75":
                    print(f"{ENGINE}: first result {time.monotonic() - self.started:.1f} s "
                          "after the browser was started", flush=True)
        self.assertAccessible(browser, "with a result")

        click_on(browser, "rechenweg")
        steps = browser.wait_until(STEPS, "the steps")
        self.assertEqual(steps[0], "ggT(1; 7) = 1")
        self.assertEqual(steps[-1], "Als Dezimalzahl und in Prozent: 1/7 = 0,(142857) = 14,(285714) %")
        self.assertEqual(browser.evaluate("document.activeElement.id"), "steps-heading")
        self.assertAccessible(browser, "with the steps")

        # Closing the steps gives the focus back; Strg+R shows them again.
        click_on(browser, "close-steps")
        self.assertIsNone(browser.evaluate(STEPS))
        self.assertEqual(browser.evaluate("document.activeElement.id"), "rechenweg")
        click_on(browser, "decimal")
        browser.control("r")
        self.assertEqual(browser.wait_until(STEPS, "the steps after Strg+R"), steps)
        browser.press("Escape")
        self.assertIsNone(browser.evaluate(STEPS))
        self.assertEqual(browser.evaluate("document.activeElement.id"), "decimal")

    # A refusal and "0 ist nicht." open the dialog with the desktop's caption and text. Once
    # it closes, the next number is typed and computed without a click.
    def test_messages_in_a_dialog(self):
        browser = self.open()
        quiet(browser)
        type_into_box(browser, "drei")
        browser.press("Enter")
        refusal = "'drei' ist kein gültiger Gleitkommawert."
        self.assertEqual(browser.wait_until(BOX, "the dialog"), ["Dezimalbruch", refusal])
        self.assertEqual(browser.evaluate(HEARD), [refusal])
        self.assertEqual(browser.evaluate(FRACTION), ["", ""], "a refusal shows no fraction")
        self.assertAccessible(browser, "with the dialog")
        browser.press("Escape")
        wait_for_the_box_to_close(browser)

        quiet(browser)
        browser.type("0")
        browser.press("Enter")
        self.assertEqual(browser.wait_until(BOX, "the dialog"), ["Dezimalbruch", "0 ist nicht."])
        # As on the desktop, the fraction of 0 comes once the message is closed, and so does
        # its summary: a live region outside a modal dialog is not spoken (Chromium's
        # accessibility tree marks it ignored).
        self.assertEqual(browser.evaluate(HEARD), ["0 ist nicht."])
        click_on(browser, "box-ok")
        wait_for_the_box_to_close(browser)
        self.assertEqual(browser.evaluate(FRACTION), ["0", "1"])
        self.assertEqual(browser.evaluate(HEARD), ["0 ist nicht.", "0 gleich 0 durch 1"])

        browser.type("4/0")
        browser.press("Enter")
        self.assertEqual(browser.wait_until(BOX, "the dialog"),
                         ["Dezimalbruch", "Durch 0 kann man nicht teilen."])
        # Enter on OK, which has the focus. Firefox's automation delivers Enter to a focused
        # button without pressing it (a person's Enter does), so there Esc closes it again.
        browser.press("Escape" if ENGINE == "firefox" else "Enter")
        wait_for_the_box_to_close(browser)
        quiet(browser)
        browser.type("0,5")
        browser.press("Enter")
        browser.wait_until(f"{HEARD}.length > 0", "the result after the dialog")
        self.assertEqual(browser.evaluate(FRACTION), ["1", "2"])
        self.assertEqual(browser.evaluate(HEARD), ["0,5 gleich 5 durch 10 gleich 1 durch 2"])

    # The input box checks a task and the pupil's answer joined by "=". The verdict comes in
    # the dialog, line for line, and in the live region, with the focus on OK; once the dialog
    # is closed the result boxes show the task's fraction in lowest terms. A refusal leaves the
    # result shown before: 0,5's, computed first each time.
    def test_checks_an_answer(self):
        browser = self.open()
        self.assertIn("Zum Prüfen: 0,75 = 3/4",
                      browser.evaluate("document.getElementById('hint').textContent"))
        wrong = ("Leider falsch. Richtig ist: 0,1(6) = 1/6.\n"
                 "Deine Antwort: 16/99 = 0,(16).\n"
                 "Du hast die Vorperiode vergessen: Die Ziffern zwischen Komma und Periode "
                 "wiederholen sich nicht.")
        before = (["1", "2"], "0,5 = 5/10 = 1/2", "0,5 gleich 5 durch 10 gleich 1 durch 2")
        # What is typed and how it is sent, the dialog's text, whether it is a refusal (with
        # the error's icon), and the result after it: fraction, summary, as it is spoken.
        cases = [("0,75 = 6/8", "Enter", "Richtig, aber noch nicht gekürzt: 6/8 = 3/4.", False,
                  (["3", "4"], "0,75 = 75/100 = 3/4",
                   "0,75 gleich 75 durch 100 gleich 3 durch 4")),
                 ("0,1(6) = 16/99", "click", wrong, False,
                  (["1", "6"], "0,1(6) = 15/90 = 1/6",
                   "0,1 Periode 6 gleich 15 durch 90 gleich 1 durch 6")),
                 ("0,75 = drei", "Enter", "Deine Antwort 'drei' ist keine Zahl.", True, before),
                 ("0,75 =", "click", "'0,75 =': Nach dem Gleichheitszeichen fehlt deine Antwort.",
                  True, before)]
        for text, by, said, refused, (fraction, summary, spoken) in cases:
            with self.subTest(text=text):
                # A case that failed with the dialog open leaves it to the next to close.
                if browser.evaluate(BOX):
                    browser.press("Escape")
                    wait_for_the_box_to_close(browser)
                self.assertEqual(computed(browser, "0,5"), (before[0], before[1]))
                compute(browser, text, by)
                self.assertEqual(browser.wait_until(BOX, "the dialog"), ["Dezimalbruch", said])
                self.assertEqual(browser.evaluate(HEARD), [said])
                self.assertEqual(browser.evaluate(
                    f"[{BOX_LINES}, document.getElementById('box-icon').checkVisibility(), "
                    "document.activeElement.id]"), [[True] * said.count("\n"), refused, "box-ok"])
                if ENGINE == "chromium":
                    self.assertEqual(self.dialog_for_a_screen_reader(browser),
                                     ["Dezimalbruch", " ".join(said.split())])
                # As with "0 ist nicht.", the fraction comes once the dialog is closed.
                self.assertEqual(browser.evaluate(FRACTION), before[0])
                if not refused:
                    self.assertAccessible(browser, f"with the verdict on {text}")
                browser.press("Escape")
                wait_for_the_box_to_close(browser)
                self.assertEqual((browser.evaluate(FRACTION), browser.evaluate(SUMMARY)),
                                 (fraction, summary))
                self.assertEqual(browser.evaluate(HEARD), [said] if refused else [said, spoken])

    # Strg+R after a wrong answer marks the line that names the mistake with a mark and a
    # word, not by colour alone, right after the step where the pupil's way parts.
    def test_marks_the_mistake_in_the_steps(self):
        browser = self.open()
        compute(browser, "0,1(6) = 16/99", "Enter")
        browser.wait_until(BOX, "the dialog")
        browser.press("Escape")
        wait_for_the_box_to_close(browser)
        browser.control("r")
        steps = browser.wait_until(STEPS, "the steps of the check")
        marked = browser.evaluate(
            "[...document.querySelectorAll('#steps .mistake')].map((line) => "
            "[line.querySelector('strong').textContent, "
            "line.querySelector('[aria-hidden=true]').textContent, "
            "getComputedStyle(line).fontWeight])")
        mistake = ("Du hast die Vorperiode vergessen: Die Ziffern zwischen Komma und Periode "
                   "wiederholen sich nicht.")
        self.assertEqual(marked, [["✗ Fehler: ", mistake, "700"]])
        self.assertEqual(steps[steps.index(mistake) - 1], "10x = 1,666…")
        self.assertEqual(steps[0], "Deine Antwort: 16/99 = 0,(16).")
        self.assertEqual(steps[-1], "Leider falsch. Richtig ist: 0,1(6) = 1/6.")
        self.assertAccessible(browser, "with a mistake marked in the steps")

    def dialog_for_a_screen_reader(self, browser):
        """The open dialog's name and description in Chromium's accessibility tree."""
        browser.send("Accessibility.enable")
        for node in browser.send("Accessibility.getFullAXTree")["nodes"]:
            if node.get("role", {}).get("value") == "dialog" and not node.get("ignored"):
                return [node.get(field, {}).get("value") for field in ("name", "description")]
        return None

    # Strg+R never reloads the page and loses what was typed: before a result it says that
    # there are no steps yet, while a message is open it does nothing. No engine's automation
    # carries Strg+R on to the browser's own reload (neither CDP, headless or not, nor
    # WebDriver BiDi, nor WebDriver), so the test reads, besides the typed text and a marker on
    # window, whether the page kept the key from its default action, which is the reload.
    def test_strg_r_never_reloads_the_page(self):
        browser = self.open()
        browser.evaluate("""(window.marker = 'no reload', window.strgR = [],
            addEventListener('keydown', (event) => {
              if (event.ctrlKey && event.key === 'r') strgR.push(event.defaultPrevented);
            }), true)""")

        def strg_r(expected_steps, typed):
            count = browser.evaluate("strgR.length")
            browser.control("r")
            browser.wait_until(f"strgR.length === {count + 1}", "Strg+R")
            self.assertEqual(browser.evaluate("strgR"), [True] * (count + 1),
                             "Strg+R was left to the browser, which reloads")
            self.assertEqual(browser.evaluate(
                "[window.marker ?? null, document.getElementById('decimal').value]"),
                ["no reload", typed])
            self.assertEqual(browser.evaluate(STEPS), expected_steps)

        no_steps = "Noch kein Rechenweg: Erst eine Zahl berechnen."
        quiet(browser)
        type_into_box(browser, "0,75")
        strg_r(None, "0,75")
        self.assertEqual(browser.wait_until(f"{HEARD}.length > 0 && {HEARD}", "the live region"),
                         [no_steps])
        shown = browser.evaluate("(() => { const summary = document.getElementById('summary'); "
                                 "return [summary.textContent, "
                                 "summary.getBoundingClientRect().height > 0]; })()")
        self.assertEqual(shown, [no_steps, True])

        type_into_box(browser, "drei")
        browser.press("Enter")
        browser.wait_until(BOX, "the dialog")
        strg_r(None, "drei")
        self.assertTrue(browser.evaluate(BOX), "the dialog closed")
        browser.press("Escape")
        wait_for_the_box_to_close(browser)

        # A message leaves the steps shown; once it is closed, Esc closes them, wherever the
        # focus is.
        compute(browser, "0,75")
        browser.control("r")
        steps = browser.wait_until(STEPS, "the steps")
        type_into_box(browser, "drei")
        browser.press("Enter")
        browser.wait_until(BOX, "the dialog")
        strg_r(steps, "drei")
        browser.press("Escape")
        wait_for_the_box_to_close(browser)
        self.assertEqual(browser.evaluate(STEPS), steps, "Esc closed the message and the steps")
        browser.press("Escape")
        self.assertIsNone(browser.evaluate(STEPS))
        self.assertEqual(browser.evaluate("document.activeElement.id"), "decimal")

    # The comma is the decimal separator in every region, and the examples under the box show
    # it; where the browser's region writes another separator, that one is read as well.
    def test_the_comma_in_every_region(self):
        for language, own in (("en-US", "0.75"), ("de-CH", "0.75"), ("ar-EG", "0\u066b75")):
            with self.subTest(language=language):
                browser = self.open(language)
                self.assertIn("0,75", browser.evaluate(
                    "document.getElementById('hint').textContent"))
                for text, fraction, summary in (
                        ("0,75", ["3", "4"], "0,75 = 75/100 = 3/4"),
                        ("0,1(6)", ["1", "6"], "0,1(6) = 15/90 = 1/6"),
                        ("12,5 %", ["1", "8"], "12,5 % = 125/1000 = 1/8 = 0,125"),
                        (own, ["3", "4"], "0,75 = 75/100 = 3/4")):
                    self.assertEqual(computed(browser, text), (fraction, summary), text)
                browser.close()

    # Every character typed or pasted reaches the program, and a refusal quotes it: a NUL as
    # the desktop writes it, a lone surrogate, which no UTF-8 holds, as U+FFFD. Such text is
    # set as a paste sets it, with an input event.
    def test_every_character_reaches_the_program(self):
        browser = self.open()
        for text, quoted in (("0,5\u00009", "0,5[U+0000]9"), ("1\u00002", "1[U+0000]2"),
                             ("1\ud83d2", "1\ufffd2")):
            with self.subTest(text=text):
                self.assertTrue(browser.evaluate(f"""(() => {{
                    const input = document.getElementById('decimal');
                    input.focus();
                    input.value = {json.dumps(text)};
                    input.dispatchEvent(new InputEvent('input', {{ bubbles: true }}));
                    return input.value === {json.dumps(text)}; }})()"""), "the box changed it")
                browser.press("Enter")
                self.assertEqual(browser.wait_until(BOX, "the dialog"),
                                 ["Dezimalbruch", f"'{quoted}' ist kein gültiger Gleitkommawert."])
                self.assertEqual(browser.evaluate(FRACTION), ["", ""])
                browser.press("Escape")
                wait_for_the_box_to_close(browser)

    # On a slow line the input box comes well before the program. The page says that it loads,
    # keeps what was typed, and answers an Enter or click on "berechnen" once the program
    # runs, for what the box then holds, typed after the Enter too.
    def test_enter_before_the_program_runs(self):
        loading = "Dezimalbruch lädt …"
        for by, typed, typed_on in (("Enter", ["0,5", "0,75"], None), ("click", ["0,75"], None),
                                    ("Enter", ["0,5"], "0,75")):
            with self.subTest(by=by, typed=typed, typed_on=typed_on), PageServer(PAGE) as server:
                server.hold(*PROGRAM_FILES)
                browser = self.open(server=server, running=False)
                browser.wait_until("document.getElementById('summary').textContent === "
                                   f"{json.dumps(loading)}", "the page to say that it loads")
                for text in typed:
                    type_into_box(browser, text)
                    if by == "Enter":
                        browser.press("Enter")
                    else:
                        click_on(browser, "berechnen")
                if typed_on is not None:
                    type_into_box(browser, typed_on)
                shown = ("(() => { const summary = document.getElementById('summary'); "
                         "return [summary.textContent, summary.getClientRects().length]; })()")
                self.assertEqual(browser.evaluate(shown), [loading, 1])
                self.assertEqual(browser.evaluate(HEARD), [loading])
                self.assertFalse(browser.evaluate(RUNNING), "the program ran before its files")

                server.release()
                browser.wait_until(RUNNING, "the page to run", timeout=60)
                self.assertEqual(browser.evaluate(FRACTION), ["3", "4"])
                self.assertEqual(browser.evaluate(SUMMARY), "0,75 = 75/100 = 3/4")
                heard = browser.evaluate(HEARD)
                self.assertEqual((heard[0], len(heard)), (loading, 2), "one answer after the word")
                self.assertEqual(browser.evaluate("document.getElementById('decimal').value"),
                                 "0,75")
                browser.close()

    # An Enter even before the page's script runs sends the form, as the web does, in the
    # address of the page it loads: that page answers it once its program runs.
    def test_enter_before_the_script_runs(self):
        with PageServer(PAGE) as server:
            server.hold("page.js", *PROGRAM_FILES)
            browser = self.open(server=server, running=False)
            type_into_box(browser, "0,75")
            browser.press("Enter")
            browser.wait_across_navigation("location.search !== ''", "the form to be sent")
            server.release()
            browser.wait_until(RUNNING, "the page to run", timeout=60)
            self.assertEqual(browser.evaluate(FRACTION), ["3", "4"])
            self.assertEqual(browser.evaluate(
                "[document.getElementById('decimal').value, location.href, "
                "document.activeElement.id]"), ["0,75", server.address, "decimal"])

    # The page runs on WebAssembly under its own policy (its meta element), with nothing
    # refused. A school server's stricter policy, "default-src 'self'", forbids compiling
    # WebAssembly, and a WebAssembly file can arrive broken: the JavaScript program takes
    # over, with no word to the pupil and nothing of the first left in the page. What a policy
    # refused is recorded from before the page's first script, where the engine's automation
    # can run one there (not WebDriver's, WebKit's); the page's style, its service worker and
    # its program show in every engine that they were let through.
    def test_which_program_runs(self):
        broken = tempfile.mkdtemp(prefix="page-test-broken-")
        self.addCleanup(shutil.rmtree, broken)
        shutil.copytree(PAGE, broken, dirs_exist_ok=True)
        with open(os.path.join(broken, "dezimalbruch.wasm"), "r+b") as program:
            program.truncate(1000)
        fallback = "dezimalbruch-fallback.js"
        for case, folder, policy, program, refused in (
                ("the page's own policy", PAGE, None, "dezimalbruch.js", set()),
                ("a server's default-src 'self'", PAGE, "default-src 'self'", fallback,
                 {("script-src", "wasm-eval")}),
                ("a broken WebAssembly file", broken, None, fallback, set())):
            with (self.subTest(case),
                  PageServer(folder, {"Content-Security-Policy": policy} if policy else {})
                  as server):
                browser = ENGINES[ENGINE]()
                watched = hasattr(browser, "before_every_page")
                if watched:
                    browser.before_every_page(
                        "window.refused = []; document.addEventListener("
                        "'securitypolicyviolation', (event) => refused.push("
                        "[event.effectiveDirective, event.blockedURI]));")
                browser = self.open(server=server, browser=browser)
                self.assertEqual(browser.evaluate("dezimalbruchPage.program"), program)
                # Imported as a module, a program adds no element and no global to the page.
                self.assertEqual(browser.evaluate(
                    "[[...document.scripts].map((script) => script.getAttribute('src')), "
                    "typeof Dezimalbruch, typeof Module]"),
                    [["page.js"], "undefined", "undefined"], "a program left itself in the page")
                self.assertEqual(computed(browser, "0,75"), (["3", "4"], "0,75 = 75/100 = 3/4"))
                self.assertTrue(browser.evaluate("document.getElementById('status').hidden"))
                self.assertEqual(browser.evaluate("getComputedStyle(document.body).paddingTop"),
                                 "16px")
                browser.wait_until("navigator.serviceWorker.ready.then((ready) => "
                                   "ready.active.state === 'activated')", "the service worker")
                if watched:
                    self.assertEqual({tuple(refusal) for refusal in browser.evaluate("refused")},
                                     refused)
                browser.close()

    # The keys a number pad lacks show on a touch screen alone: on a desktop they take no room
    # and no tab stop, and Tab leads from the input box to "berechnen". Only Chromium's
    # automation emulates a touch screen.
    def test_keys_on_touch_screens_alone(self):
        for touch in (False, True) if ENGINE == "chromium" else (False,):
            with self.subTest(touch=touch):
                browser = self.open(**({"touch": True} if touch else {}))
                boxes = browser.evaluate(
                    "[...document.querySelectorAll('#keys button')].map((key) => "
                    "[key.textContent, key.getClientRects().length, "
                    "key.getBoundingClientRect().width, key.getBoundingClientRect().height])")
                self.assertEqual([key[0] for key in boxes], ["(", ")", "/", "%", "−", "␣"])
                for key, rectangles, width, height in boxes:
                    if touch:
                        self.assertTrue(width >= 24 and height >= 24, f"{key}: {width} × {height}")
                    else:
                        self.assertEqual((rectangles, width, height), (0, 0, 0), f"{key} shows")
                if not touch:
                    click_on(browser, "decimal")
                    browser.press("Tab")
                    self.assertEqual(browser.evaluate("document.activeElement.id"), "berechnen")
                browser.close()

    # Touch alone: a tap brings up the on-screen keyboard, the page's own keys add what a
    # number pad lacks, and the buttons reach the steps and the clipboard.
    def test_by_touch(self):
        touch = ENGINE == "chromium"
        browser = self.open(**({"touch": True} if touch else {}))
        tap_on(browser, "decimal")
        self.assertEqual(browser.evaluate("document.activeElement.id"), "decimal")
        if touch:
            self.assertFalse(browser.evaluate("document.getElementById('keys').hidden"))
        self.type_by_touch(browser, touch)
        tap_on(browser, "berechnen")
        browser.wait_until(f"({FRACTION})[1] === '3'", "the fraction by touch")
        self.assertEqual(browser.evaluate(FRACTION), ["1", "3"])

        watch_clipboard(browser)
        tap_on(browser, "copy-fraction")
        tap_on(browser, "copy-decimal")
        browser.wait_until("copied.length === 2", "both copies")
        self.assertEqual(browser.evaluate("copied"), ["1/3", "0,(3)"])
        tap_on(browser, "rechenweg")
        steps = browser.wait_until(STEPS, "the steps by touch")
        self.assertEqual(steps[-1], "Als Dezimalzahl und in Prozent: 1/3 = 0,(3) = 33,(3) %")

    def type_by_touch(self, browser, touch):
        if not touch:
            browser.type("0,(3)")
            return
        browser.insert_text("0,")
        tap_on(browser, "[data-key='(']")
        browser.insert_text("3")
        tap_on(browser, "[data-key=')']")
        self.assertEqual(browser.evaluate("document.getElementById('decimal').value"), "0,(3)")
        self.assertEqual(browser.evaluate("document.activeElement.id"), "decimal",
                         "a key took the focus, and the on-screen keyboard with it")

    # What a screen reader names each control, from Chromium's accessibility tree: the
    # result boxes as "Zähler" and "Nenner", with the fraction as their value.
    def test_names_for_a_screen_reader(self):
        self.chromium_only()
        browser = self.open()
        compute(browser, "0,75")
        browser.send("Accessibility.enable")
        named = {}
        for node in browser.send("Accessibility.getFullAXTree")["nodes"]:
            name = node.get("name", {}).get("value")
            if name and not node.get("ignored"):
                named.setdefault(name, []).append(node.get("role", {}).get("value"))
        for name, role in (("Dezimalzahl", "textbox"), ("Zähler", "status"),
                           ("Nenner", "status"), ("berechnen", "button"),
                           ("Rechenweg", "button"), ("Bruch kopieren", "button"),
                           ("Dezimalzahl kopieren", "button")):
            self.assertIn(role, named.get(name, []), f"{name}: {named.get(name)}")
        self.assertEqual(browser.evaluate(
            "document.getElementById('decimal').getAttribute('aria-describedby')"), "hint")

    # A period too long for the clipboard: the button is off and says why.
    def test_decimal_copy_explains_itself(self):
        browser = self.open()
        compute(browser, "1/10007")
        self.assertTrue(browser.evaluate(disabled("copy-decimal")))
        self.assertEqual(
            browser.evaluate("document.getElementById('decimal-reason').textContent"),
            "Die Periode hat 10006 Ziffern, zu viele für die Zwischenablage.")
        self.assertFalse(browser.evaluate(disabled("copy-fraction")))

    # Printed in dark mode, every text is dark on white: on the paper, and on the boxes'
    # backgrounds where the printer prints them; of the buttons, not even what one said
    # stays. Chromium alone emulates printing.
    def test_prints_dark_on_white(self):
        self.chromium_only()
        browser = self.open()
        compute(browser, "0,75")
        click_on(browser, "rechenweg")
        browser.wait_until(STEPS, "the steps")
        watch_clipboard(browser)
        click_on(browser, "copy-steps")
        browser.wait_until("!!document.querySelector('.copy-state')", "the word beside the button")
        browser.send("Emulation.setEmulatedMedia", media="print",
                     features=[{"name": "prefers-color-scheme", "value": "dark"}])
        self.assertEqual(browser.evaluate(
            "[...document.querySelectorAll('button, .copy-state')]"
            ".filter((shown) => shown.getClientRects().length > 0).length"), 0,
            "buttons, or what one said, on paper")
        contrasts = browser.evaluate("""(() => {
            const rgb = (colour) => colour.match(/[\\d.]+/g).map(Number);
            const luminance = (colour) => {
              const [r, g, b] = rgb(colour).map((c) => c / 255)
                .map((c) => c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
              return 0.2126 * r + 0.7152 * g + 0.0722 * b;
            };
            const ratio = (one, other) => {
              const [light, dark] = [luminance(one), luminance(other)].sort((a, b) => b - a);
              return (light + 0.05) / (dark + 0.05);
            };
            const background = (element) => {
              for (; element; element = element.parentElement) {
                const colour = getComputedStyle(element).backgroundColor;
                if (rgb(colour)[3] !== 0) {
                  return colour;
                }
              }
              return 'rgb(255, 255, 255)';
            };
            return [...document.querySelectorAll(
                '#decimal, #numerator, #denominator, .equals, #summary, h1, h2, #steps > p')]
              .map((element) => {
                const text = getComputedStyle(element).color;
                return [element.id || element.className || element.localName,
                        Math.min(ratio(text, background(element)),
                                 ratio(text, 'rgb(255, 255, 255)'))];
              });
          })()""")
        self.assertEqual(len(contrasts), 14)
        for shown, contrast in contrasts:
            with self.subTest(shown=shown):
                self.assertGreaterEqual(contrast, 4.5)

    def at_width(self, browser, width):
        """The viewport WIDTH CSS pixels wide: a phone's, or a 1280-pixel window's at 400 %."""
        if ENGINE == "chromium":
            browser.send("Emulation.setDeviceMetricsOverride", width=width, height=640,
                         deviceScaleFactor=1, mobile=False)
        else:
            browser.send("browsingContext.setViewport", context=browser.context,
                         viewport={"width": width, "height": 640})
        browser.wait_until(f"innerWidth === {width}", f"a viewport {width} pixels wide")

    def narrow_engines_only(self):
        if ENGINE == "webkit":
            self.skipTest("WebKitGTK's MiniBrowser has no window narrower than 447 pixels")

    # On a narrow screen the fraction goes under the input box, which shows a long fraction
    # whole; on a wider one they stay side by side. The dialog keeps a margin either way.
    def test_the_input_box_shows_a_long_number_at_any_width(self):
        self.narrow_engines_only()
        browser = self.open()
        typed = "-2147483647/2147483646"
        where = ("(() => { const box = (id) => document.getElementById(id)"
                 ".getBoundingClientRect(); const input = box('decimal'), "
                 "equals = document.querySelector('.equals').getBoundingClientRect(), "
                 "fraction = document.querySelector('.fraction').getBoundingClientRect(); "
                 "return { under: fraction.top >= input.bottom, "
                 "beside: fraction.left >= input.right && fraction.top < input.bottom, "
                 "equalsBefore: equals.right <= fraction.left && "
                 "equals.top < fraction.bottom && equals.bottom > fraction.top }; })()")
        for width, fraction_is in ((320, "under"), (800, "beside")):
            with self.subTest(width=width):
                self.at_width(browser, width)
                compute(browser, typed)
                self.assertEqual(browser.evaluate(FRACTION), ["-2147483647", "2147483646"])
                shown = browser.evaluate("(() => { const input = document.getElementById("
                                         "'decimal'); return [input.value, input.scrollWidth, "
                                         "input.clientWidth]; })()")
                self.assertEqual(shown[0], typed)
                self.assertLessEqual(shown[1], shown[2], "the input box hides part of it")
                self.assertEqual(browser.evaluate(f"({where}).{fraction_is}"), True,
                                 f"the fraction {fraction_is} the input box")
                self.assertTrue(browser.evaluate(f"({where}).equalsBefore"),
                                "\"=\" between the number and the fraction")
                widths = browser.evaluate("[document.documentElement.scrollWidth, innerWidth]")
                self.assertLessEqual(widths[0], widths[1], "the page scrolls sideways")

                type_into_box(browser, "drei")
                browser.press("Enter")
                browser.wait_until(BOX, "the dialog")
                dialog = browser.evaluate(
                    "document.getElementById('box').getBoundingClientRect()")
                if width == 320:
                    self.assertAccessible(browser, "with the dialog at 320 pixels")
                browser.press("Escape")
                wait_for_the_box_to_close(browser)
                self.assertGreaterEqual(dialog["left"], 8, "the dialog's left margin")
                self.assertLessEqual(dialog["right"], width - 8, "the dialog's right margin")

    # Each copy button says what it did, beside itself and in the live region, for a moment:
    # through the Clipboard API, and through the older copy command where a page has none.
    def test_copying_says_so(self):
        browser = self.open()
        compute(browser, "1/7")
        click_on(browser, "rechenweg")
        steps = browser.wait_until(STEPS, "the steps")
        # What copies, or refuses to; a page served over plain HTTP has no Clipboard API.
        clipboards = {
            "Clipboard API": "navigator.clipboard.writeText = async (text) => copied.push(text)",
            "Clipboard API refusing":
                "navigator.clipboard.writeText = async () => { throw new "
                "DOMException('Write permission denied.', 'NotAllowedError'); }",
            "copy command":
                "Object.defineProperty(Navigator.prototype, 'clipboard', "
                "{ get: () => undefined, configurable: true }), document.execCommand = () => "
                "copied.push(document.activeElement.value) > 0",
            "copy command refusing": "document.execCommand = () => false",
        }
        cases = [("copy-fraction", "Clipboard API", "kopiert", "1/7"),
                 ("copy-decimal", "Clipboard API refusing", "Kopieren ging nicht.", None),
                 ("copy-steps", "Clipboard API", "kopiert", "\n".join(steps)),
                 ("copy-steps", "copy command", "kopiert", "\n".join(steps)),
                 ("copy-decimal", "copy command refusing", "Kopieren ging nicht.", None),
                 ("copy-decimal", "copy command", "kopiert", "0,(142857)")]
        said_beside = ("(() => { const state = document.querySelector('.copy-state'); "
                       "if (!state?.isConnected || !state.checkVisibility()) return null; "
                       "const button = state.previousElementSibling.getBoundingClientRect(); "
                       "const box = state.getBoundingClientRect(); "
                       "return [state.previousElementSibling.id, state.textContent, "
                       "box.left >= button.right && box.top < button.bottom && "
                       "box.bottom > button.top && box.width > 0]; })()")
        for button, clipboard, said, copied in cases:
            with self.subTest(button=button, clipboard=clipboard):
                browser.evaluate(f"(window.copied = [], {clipboards[clipboard]}, true)")
                quiet(browser)
                click_on(browser, button)
                self.assertEqual(browser.wait_until(f"{HEARD}.length > 0 && {HEARD}",
                                                    "the live region after copying"), [said])
                self.assertEqual(browser.evaluate(said_beside), [button, said, True])
                self.assertEqual(browser.evaluate("copied"), [copied] if copied else [])
                if button == "copy-steps" and said == "kopiert":
                    self.assertAccessible(browser, f"after a copy ({clipboard})")
        browser.wait_until("!document.querySelector('.copy-state')?.isConnected",
                           "the word beside the button to go", timeout=10)

        # Selected with the mouse, the steps copy as they are written, without their spoken
        # form for screen readers.
        selected = browser.evaluate(
            "(() => { const range = document.createRange(); "
            "range.selectNodeContents(document.getElementById('steps')); "
            "getSelection().removeAllRanges(); getSelection().addRange(range); "
            "return getSelection().toString(); })()")
        self.assertEqual([line for line in selected.split("\n") if line], steps)

    # A line of the steps breaks between words: a number, its period in parentheses and its
    # percent sign stay on one line, unless the number alone is wider than the line.
    def test_steps_break_between_words(self):
        self.narrow_engines_only()
        browser = self.open()
        number = r"[-−]?\d[\d…]*(?:,[\d…]*)?(?:\([\d…]+\)?)?(?:E[-+]?\d+)?"
        whole = rf"(?:\d+ (?=\d+/\d))?{number}(?:/{number})?(?: [%‰])?|\S [%‰]"
        broken = """((pattern) => {
            const broken = [];
            for (const line of document.querySelectorAll('#steps > p')) {
              const nodes = [];
              let text = '';
              const shown = line.querySelector('[aria-hidden=true]');
              const walker = document.createTreeWalker(shown, NodeFilter.SHOW_TEXT);
              for (let node; (node = walker.nextNode());) {
                nodes.push([node, text.length]);
                text += node.data;
              }
              const room = line.clientWidth - parseFloat(getComputedStyle(line).paddingLeft);
              for (const match of text.matchAll(new RegExp(pattern, 'gu'))) {
                const start = match.index, end = start + match[0].length;
                const boxes = [];
                for (const [node, at] of nodes) {
                  const from = Math.max(start, at), to = Math.min(end, at + node.data.length);
                  if (from < to) {
                    const range = document.createRange();
                    range.setStart(node, from - at);
                    range.setEnd(node, to - at);
                    boxes.push(...[...range.getClientRects()].filter((box) => box.width > 0));
                  }
                }
                const lines = new Set(boxes.map((box) => Math.round(box.bottom))).size;
                const width = boxes.reduce((sum, box) => sum + box.width, 0);
                if (lines > 1 && width <= room) {
                  broken.push([match[0], text]);
                }
              }
            }
            return broken;
          })(PATTERN)""".replace("PATTERN", json.dumps(whole))
        # At 320 pixels, and at every 8 up to 480, so that some line ends at each such place.
        for text in ("1/7", "0,1(6)", "2,75", "-2147483647/2147483646", "2 1/2 %", "12,5 %",
                     "1,5E-7", "123456789012345,5E-7", "2 ‰", "0,12345678901234567890123456789",
                     "1234567890" * 4 + "/" + "2469135780" * 4):
            compute(browser, text)
            click_on(browser, "rechenweg")
            browser.wait_until(STEPS, "the steps")
            for width in range(320, 481, 8):
                with self.subTest(text=text, width=width):
                    self.at_width(browser, width)
                    self.assertEqual(browser.evaluate(broken), [])
                    widths = browser.evaluate("[document.documentElement.scrollWidth, innerWidth]")
                    self.assertLessEqual(widths[0], widths[1], "the page scrolls sideways")

    def heard(self, browser, selector):
        """The text Chromium's accessibility tree gives a screen reader for each element that
        the CSS selector finds: its text nodes' that are not hidden from it, in order."""
        document = browser.send("DOM.getDocument", depth=0)["root"]["nodeId"]
        found = browser.send("DOM.querySelectorAll", nodeId=document, selector=selector)
        elements = [browser.send("DOM.describeNode", nodeId=node)["node"]["backendNodeId"]
                    for node in found["nodeIds"]]
        nodes = browser.send("Accessibility.getFullAXTree")["nodes"]
        by_id = {node["nodeId"]: node for node in nodes}
        by_element = {node.get("backendDOMNodeId"): node for node in nodes}

        def text_of(node):
            if node.get("role", {}).get("value") == "StaticText":
                return "" if node.get("ignored") else node["name"]["value"]
            return "".join(text_of(by_id[child]) for child in node.get("childIds", []))

        return [text_of(by_element[element]) for element in elements]

    # What a screen reader gets, from Chromium's accessibility tree: the summary, the live
    # region and each step in the spoken form, nothing it would mishear ("2 3/4" as "23/4",
    # "2^4" as "2 4", "0,(3)" as "0 Klammer 3"), and no written form beside it.
    def test_spoken_forms_for_a_screen_reader(self):
        self.chromium_only()
        browser = self.open()
        browser.send("Accessibility.enable")
        mishearable = re.compile(r"\^|\d\s*/\s*\d|[\d,]\(")
        cases = [("2,75", "2,75 gleich 275 durch 100 gleich 11 durch 4 gleich 2 und 3 durch 4",
                  "Als Dezimalzahl und in Prozent: 11 durch 4 gleich 2,75 gleich 275 Prozent"),
                 ("0,1(6)", "0,1 Periode 6 gleich 15 durch 90 gleich 1 durch 6",
                  "Als Dezimalzahl und in Prozent: 1 durch 6 gleich 0,1 Periode 6 gleich "
                  "16 Komma Periode 6 Prozent"),
                 ("1/7", "1 durch 7 gleich 0 Komma Periode 142857",
                  "Als Dezimalzahl und in Prozent: 1 durch 7 gleich 0 Komma Periode 142857 "
                  "gleich 14 Komma Periode 285714 Prozent")]
        for text, summary, last_step in cases:
            with self.subTest(text=text):
                compute(browser, text)
                heard = {"summary": self.heard(browser, "#summary"),
                         "live region": self.heard(browser, "#announcement > p")}
                self.assertEqual(heard["summary"], [summary])
                self.assertEqual(heard["live region"], [summary])
                click_on(browser, "rechenweg")
                written = browser.wait_until(STEPS, "the steps")
                heard["steps"] = self.heard(browser, "#steps > p")
                print(json.dumps({text: heard}, ensure_ascii=False, indent=1), flush=True)
                self.assertEqual(len(heard["steps"]), len(written), "a step a line")
                self.assertEqual(heard["steps"][-1], last_step)
                for line in heard["steps"]:
                    self.assertNotRegex(line, mishearable)

    def chromium_only(self):
        if ENGINE != "chromium":
            self.skipTest("tested in chromium")

    # The page needs no WebGL.
    def test_without_webgl(self):
        self.chromium_only()
        browser = self.open(extra_arguments=["--disable-webgl", "--disable-3d-apis"])
        self.assertEqual(compute(browser, "0,75"),
                         (["3", "4"], ["0,75 gleich 75 durch 100 gleich 3 durch 4"]))

    # Without WebAssembly the same program, compiled to JavaScript, gives the same results,
    # steps and messages.
    def test_without_webassembly(self):
        self.chromium_only()
        fallback = self.open(webassembly=False)
        self.assertEqual(fallback.evaluate("[typeof WebAssembly, dezimalbruchPage.program]"),
                         ["undefined", "dezimalbruch-fallback.js"])
        webassembly = self.open()
        self.assertEqual(webassembly.evaluate("dezimalbruchPage.program"), "dezimalbruch.js")
        for text in ("0,75", "0,1", "3,14159", "1/7", "0,(3)", "2 3/4", "12,5 %", "1,5E-7",
                     "123456789,123", "drei", "1E40"):
            with self.subTest(text=text):
                shown = []
                for browser in (webassembly, fallback):
                    quiet(browser)
                    type_into_box(browser, text)
                    browser.press("Enter")
                    browser.wait_until(f"{HEARD}.length > 0", f"the live region after {text}")
                    shown.append((browser.evaluate(FRACTION), browser.evaluate(HEARD),
                                  browser.evaluate(BOX)))
                    if browser.evaluate(BOX):
                        browser.press("Escape")
                    else:
                        click_on(browser, "rechenweg")
                        shown.append(browser.wait_until(STEPS, "the steps"))
                        click_on(browser, "close-steps")
                self.assertEqual(shown[:len(shown) // 2], shown[len(shown) // 2:])

    # At 320 CSS pixels, 1280 pixels at 400 % zoom, nothing scrolls sideways, not even the
    # steps of a long number.
    def test_reflows_at_320_pixels(self):
        self.chromium_only()
        browser = Chromium(touch=True)
        browser.send("Emulation.setDeviceMetricsOverride", width=320, height=640,
                     deviceScaleFactor=2, mobile=True)
        browser = self.open(browser=browser)
        compute(browser, "2147483646/2147483647")  # its period has 2147483646 digits
        click_on(browser, "rechenweg")
        browser.wait_until(STEPS, "the steps")
        widths = browser.evaluate("[document.documentElement.scrollWidth, innerWidth]")
        self.assertLessEqual(widths[0], widths[1], "the page scrolls sideways")
        for control in ("decimal", "berechnen", "rechenweg", "copy-fraction", "copy-decimal"):
            box = browser.evaluate(f"document.getElementById('{control}').getBoundingClientRect()")
            self.assertTrue(box["left"] >= 0 and box["right"] <= 320, f"{control} at {box}")
            self.assertTrue(box["width"] >= 24 and box["height"] >= 24, f"{control} at {box}")

    # Once loaded, the page works offline, on the program it ran on: without WebAssembly, on
    # the JavaScript program, which it fetched before the service worker was there to keep
    # it. The server sends every file as to be checked again (no-cache), and then really
    # stops: Chromium's emulated offline lets a reload pass by the service worker's cache.
    def test_offline(self):
        options, headers = without_webassembly()
        for case, program, options, headers in (
                ("WebAssembly", "dezimalbruch.js", {}, {}),
                ("no WebAssembly", "dezimalbruch-fallback.js", options, headers)):
            with (self.subTest(case),
                  PageServer(PAGE, {"Cache-Control": "no-cache", **headers}) as server):
                browser = self.open(server=server, **options)
                self.assertEqual(browser.evaluate("dezimalbruchPage.program"), program)
                browser.wait_until(f"caches.match({json.dumps(program)}).then(Boolean)",
                                   f"the service worker to keep {program}")
                server.stop()
                browser.reload()
                browser.wait_until(RUNNING, "the page to run offline", timeout=60)
                self.assertEqual(browser.evaluate("dezimalbruchPage.program"), program)
                self.assertEqual(computed(browser, "0,5"), (["1", "2"], "0,5 = 5/10 = 1/2"))
                browser.close()

    # A new version on the server replaces the old one whole, with no file of the old one
    # left in use.
    def test_update(self):
        self.chromium_only()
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
        browser.wait_until(RUNNING, "the page to run", timeout=60)
        browser.wait_until(f"caches.keys().then((names) => names.length === 1 && "
                           f"names[0] !== {first_cache[0]!r})", "the new version's cache alone")
        browser.reload()
        browser.wait_until(RUNNING, "the page to run", timeout=60)
        self.assertTrue(browser.evaluate("self.secondBuild === true"), "still the first build")
        new_cache = browser.evaluate("caches.keys()")[0]
        kept = browser.evaluate(f"caches.open('{new_cache}').then((cache) => "
                                "cache.match('dezimalbruch.js')).then((file) => file.text())"
                                ".then((text) => text.includes('self.secondBuild = true'))")
        self.assertTrue(kept, "the cache keeps the first build's program")
        self.assertEqual(compute(browser, "0,25"),
                         (["1", "4"], ["0,25 gleich 25 durch 100 gleich 1 durch 4"]))


if __name__ == "__main__":
    print(f"the page in {version_of(ENGINE)}", flush=True)
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
