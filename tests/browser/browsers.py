"""The three browser engines the page is tested in, each driven through its own standard
protocol, with nothing but Debian's python3 and python3-websocket:

  Chromium   the DevTools protocol (CDP), over a WebSocket
  Firefox    WebDriver BiDi, which Firefox ESR has built in, over a WebSocket
  WebKitGTK  W3C WebDriver over HTTP, with WebKitWebDriver and its MiniBrowser

Each gives the same few verbs: open a page, evaluate an expression or run a script (as the
automation runs it, under no Content-Security-Policy of the page), click or tap at a point
of the viewport, type text, press keys. Points are CSS pixels from the viewport's top left.
A page is opened until it has loaded, or until it is "interactive": parsed, with its scripts
and what they load maybe still on their way.
"""

import atexit
import json
import os
import re
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

import websocket

VIEWPORT = (800, 600)

# The document's states that count as opened, until it is "complete" or "interactive".
READY_STATES = {"complete": "['complete']", "interactive": "['interactive', 'complete']"}


def opened(address, until):
    return (f"location.href === {json.dumps(address)} && "
            f"{READY_STATES[until]}.includes(document.readyState)")

# WebDriver's key values for the keys the tests press.
WEBDRIVER_KEYS = {"Tab": "\ue004", "Enter": "\ue007", "Escape": "\ue00c", "Control": "\ue009",
                  "Backspace": "\ue003"}


class BrowserError(Exception):
    pass


def wait_for(condition, what, timeout=30.0, interval=0.1):
    """Polls condition() until it gives something true, which it returns."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise BrowserError(f"timed out waiting for {what}")
        time.sleep(interval)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


# Every evaluation comes back as JSON, so that the engines' own ways of passing values
# (CDP's, BiDi's remote values, WebDriver's) need no translating.
def as_json(expression):
    return f"(async () => JSON.stringify((await ({expression})) ?? null))()"


class Browser:
    """What the engines share: a profile folder and a process, removed when closed."""

    language = "de-DE"

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        process = getattr(self, "process", None)
        if process is not None and process.poll() is None:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if getattr(self, "profile", None):
            shutil.rmtree(self.profile, ignore_errors=True)

    def wait_until(self, expression, what, timeout=30.0):
        return wait_for(lambda: self.evaluate(expression), what, timeout)

    def wait_across_navigation(self, expression, what, timeout=30.0):
        """As wait_until, while a page goes and the next comes: meanwhile an evaluation may
        find no page to run in, or see the old one unload under it."""
        def holds():
            try:
                return self.evaluate(expression)
            except BrowserError:
                return False
        return wait_for(holds, what, timeout)

    def reload(self):
        """Reloads the page and waits until the new one has loaded."""
        self.evaluate("window.reloading = true")
        self.start_reload()
        self.wait_across_navigation("!window.reloading && document.readyState === 'complete'",
                                    "the page to load again")

    def pause(self, seconds):
        time.sleep(seconds)


class OverWebSocket:
    """Commands as JSON over a WebSocket, each answered under its id, as CDP and BiDi both
    have it; events in between are passed over."""

    next_id = 0

    def send(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            answer = json.loads(self.socket.recv())
            if answer.get("id") == self.next_id:
                if self.error_in(answer):
                    raise BrowserError(f"{method}: {self.error_in(answer)}")
                return answer["result"]


class Chromium(OverWebSocket, Browser):
    """Debian's chromium, headless, through the DevTools protocol."""

    name = "chromium"

    def __init__(self, language="de-DE", touch=False, extra_arguments=(), webassembly=True):
        self.language = language
        self.profile = tempfile.mkdtemp(prefix="page-test-chromium-")
        # As root, without the sandbox; no connections to anywhere but the page.
        self.process = subprocess.Popen(
            ["/usr/bin/chromium", "--headless", "--no-sandbox", f"--user-data-dir={self.profile}",
             "--remote-debugging-port=0", f"--lang={language}", f"--accept-lang={language}",
             f"--window-size={VIEWPORT[0]},{VIEWPORT[1]}", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--no-first-run", *extra_arguments,
             "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env={**os.environ, "LANGUAGE": language.replace("-", "_")})
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        port = wait_for(lambda: self.read_port(port_file), "chromium's DevTools port")
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(target for target in targets if target["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"],
                                                  suppress_origin=True, timeout=60)
        self.send("Emulation.setDeviceMetricsOverride", width=VIEWPORT[0], height=VIEWPORT[1],
                  deviceScaleFactor=1, mobile=False)
        self.send("Emulation.setLocaleOverride", locale=language)
        if touch:
            # Before the page loads, so that it sees a touch screen (navigator.maxTouchPoints).
            self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        if not webassembly:
            # As a browser in Lockdown Mode: no WebAssembly for any script of the page.
            self.before_every_page("delete globalThis.WebAssembly;")
        self.send("Page.enable")

    def before_every_page(self, source):
        """Runs the script in every page, before any script of the page's own."""
        self.send("Page.addScriptToEvaluateOnNewDocument", source=source)

    @staticmethod
    def read_port(port_file):
        """The port chromium writes, with its path, once it listens."""
        try:
            with open(port_file) as lines:
                written = lines.read()
        except FileNotFoundError:
            return None
        return written.split()[0] if written.count("\n") >= 1 else None

    @staticmethod
    def error_in(answer):
        return answer.get("error")

    def open(self, address, until="complete"):
        self.send("Page.navigate", url=address)
        self.wait_until(opened(address, until), "the page to load")

    def start_reload(self):
        self.send("Page.reload", ignoreCache=False)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=as_json(expression),
                           awaitPromise=True, returnByValue=True)
        if "exceptionDetails" in result:
            raise BrowserError(f"{expression}: {result['exceptionDetails']}")
        return json.loads(result["result"]["value"])

    def run_script(self, source):
        result = self.send("Runtime.evaluate", expression=source)
        if "exceptionDetails" in result:
            raise BrowserError(f"a script: {result['exceptionDetails']}")

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)

    def tap(self, x, y):
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def type(self, text):
        for character in text:
            fields = {"key": character, "text": character, "unmodifiedText": character}
            if character.isascii() and character.isalnum():
                fields["code"] = ("Digit" if character.isdigit() else "Key") + character.upper()
                fields["windowsVirtualKeyCode"] = ord(character.upper())
            self.send("Input.dispatchKeyEvent", type="keyDown", **fields)
            self.send("Input.dispatchKeyEvent", type="keyUp", key=character)

    def insert_text(self, text):
        """Text as an on-screen keyboard or an IME commits it, with no key events."""
        self.send("Input.insertText", text=text)

    KEYS = {"Tab": ("Tab", 9), "Enter": ("Enter", 13), "Escape": ("Escape", 27),
            "Space": ("Space", 32), "Backspace": ("Backspace", 8)}

    def press(self, *names):
        for name in names:
            code, number = self.KEYS[name]
            key = " " if name == "Space" else name
            self.send("Input.dispatchKeyEvent", type="keyDown", key=key, code=code,
                      windowsVirtualKeyCode=number, **({"text": "\r"} if name == "Enter" else {}))
            self.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
                      windowsVirtualKeyCode=number)

    def control(self, letter):
        fields = {"modifiers": 2, "key": letter, "code": "Key" + letter.upper(),
                  "windowsVirtualKeyCode": ord(letter.upper())}
        self.send("Input.dispatchKeyEvent", type="keyDown", **fields)
        self.send("Input.dispatchKeyEvent", type="keyUp", **fields)

    def close(self):
        if getattr(self, "socket", None) is not None:
            self.socket.close()
        super().close()


class WebDriverInput:
    """Keys and pointers as WebDriver's input actions, which BiDi and classic share."""

    def click(self, x, y):
        self.pointer("mouse", x, y)

    def tap(self, x, y):
        self.pointer("touch", x, y)

    def pointer(self, kind, x, y):
        self.perform([{"type": "pointer", "id": kind, "parameters": {"pointerType": kind},
                       "actions": [{"type": "pointerMove", "x": x, "y": y, "origin": "viewport"},
                                   {"type": "pointerDown", "button": 0},
                                   {"type": "pointerUp", "button": 0}]}])

    def keys(self, values):
        actions = []
        for value in values:
            actions += [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
        self.perform([{"type": "key", "id": "keyboard", "actions": actions}])

    def type(self, text):
        self.keys(list(text))

    def press(self, *names):
        self.keys([" " if name == "Space" else WEBDRIVER_KEYS[name] for name in names])

    def control(self, letter):
        control = WEBDRIVER_KEYS["Control"]
        self.perform([{"type": "key", "id": "keyboard",
                       "actions": [{"type": "keyDown", "value": control},
                                   {"type": "keyDown", "value": letter},
                                   {"type": "keyUp", "value": letter},
                                   {"type": "keyUp", "value": control}]}])


class Firefox(OverWebSocket, WebDriverInput, Browser):
    """Debian's firefox-esr, headless, through WebDriver BiDi."""

    name = "firefox"
    # A profile that Firefox has set up once, without a page, copied for each browser: in an
    # empty one, Firefox spends about a second more on every start setting it up.
    set_up_profile = None

    def __init__(self, language="de-DE", extra_prefs=None):
        self.language = language
        if Firefox.set_up_profile is None:
            Firefox.set_up_profile = ""  # the one start that sets it up begins empty
            Firefox.set_up_profile = Firefox().keep_profile()
            atexit.register(shutil.rmtree, Firefox.set_up_profile, ignore_errors=True)
        self.profile = tempfile.mkdtemp(prefix="page-test-firefox-")
        if Firefox.set_up_profile:
            shutil.copytree(Firefox.set_up_profile, self.profile, dirs_exist_ok=True,
                            ignore=shutil.ignore_patterns("lock", ".parentlock"))
        # Every browser's own preferences, over any that the copied profile holds.
        with open(os.path.join(self.profile, "user.js"), "w") as prefs:
            for name, value in {
                    "intl.accept_languages": language,
                    "intl.locale.requested": language,
                    "browser.shell.checkDefaultBrowser": False,
                    "datareporting.policy.dataSubmissionEnabled": False,
                    **(extra_prefs or {})}.items():
                prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        port = free_port()
        # Headless only where there is no display.
        headless = [] if os.environ.get("DISPLAY") else ["--headless"]
        self.process = subprocess.Popen(
            ["firefox-esr", *headless, "--no-remote", "--profile", self.profile,
             "--remote-debugging-port", str(port), "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env={**os.environ, "MOZ_CRASHREPORTER_DISABLE": "1"})
        wait_for(lambda: self.listening(port), "Firefox's WebDriver BiDi port", timeout=60)
        self.socket = websocket.create_connection(f"ws://127.0.0.1:{port}/session",
                                                  suppress_origin=True, timeout=60)
        self.send("session.new", capabilities={})
        self.context = self.send("browsingContext.getTree")["contexts"][0]["context"]
        self.send("browsingContext.setViewport", context=self.context,
                  viewport={"width": VIEWPORT[0], "height": VIEWPORT[1]})

    def before_every_page(self, source):
        self.send("script.addPreloadScript", functionDeclaration=f"() => {{ {source} }}")

    @staticmethod
    def listening(port):
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=1):
                return True
        except OSError:
            return False

    @staticmethod
    def error_in(answer):
        if answer.get("type") != "error":
            return None
        return f"{answer['error']}: {answer.get('message', '')}"

    def open(self, address, until="complete"):
        self.send("browsingContext.navigate", context=self.context, url=address, wait="none")
        self.wait_until(opened(address, until), "the page to load")

    def start_reload(self):
        self.send("browsingContext.reload", context=self.context, wait="none")

    def evaluate(self, expression):
        result = self.send("script.evaluate", expression=as_json(expression),
                           target={"context": self.context}, awaitPromise=True)
        if result["type"] != "success":
            raise BrowserError(f"{expression}: {result['exceptionDetails']['text']}")
        return json.loads(result["result"]["value"])

    def run_script(self, source):
        result = self.send("script.evaluate", expression=source, target={"context": self.context},
                           awaitPromise=False)
        if result["type"] != "success":
            raise BrowserError(f"a script: {result['exceptionDetails']['text']}")

    def perform(self, actions):
        self.send("input.performActions", context=self.context, actions=actions)

    def keep_profile(self):
        """Closes the browser, once it has written its profile, and gives the profile, which
        the caller then owns."""
        profile, self.profile = self.profile, None
        self.send("browser.close")
        self.process.wait(30)
        self.close()
        return profile

    def close(self):
        if getattr(self, "socket", None) is not None:
            try:
                self.send("browser.close")
            except (BrowserError, OSError, websocket.WebSocketException):
                pass
            self.socket.close()
        super().close()


class WebKit(WebDriverInput, Browser):
    """Debian's WebKitGTK: its MiniBrowser, driven by WebKitWebDriver. The MiniBrowser needs a
    display; the caller gives it one (xvfb-run)."""

    name = "webkit"
    MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

    def __init__(self, language="de-DE"):
        self.language = language
        self.profile = None
        port = free_port()
        # The MiniBrowser takes its language from the environment, which it inherits.
        posix = language.replace("-", "_")
        self.process = subprocess.Popen(
            ["WebKitWebDriver", f"--port={port}"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env={**os.environ, "LANG": f"{posix}.UTF-8", "LC_ALL": f"{posix}.UTF-8",
                 "LANGUAGE": posix})
        self.address = f"http://127.0.0.1:{port}"
        wait_for(self.driver_ready, "WebKitWebDriver")
        # No command waits for a page to load, so that a page can be used while its scripts
        # are on their way; open() and reload() wait as they are told.
        session = self.request("POST", "/session", {"capabilities": {"alwaysMatch": {
            "pageLoadStrategy": "none",
            "webkitgtk:browserOptions": {"binary": self.MINIBROWSER, "args": ["--automation"]}}}})
        self.session = f"/session/{session['sessionId']}"

    def driver_ready(self):
        try:
            return self.request("GET", "/status")["ready"]
        except OSError:
            return False

    def request(self, method, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.address + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=120) as response:
                return json.load(response)["value"]
        except urllib.error.HTTPError as error:
            raise BrowserError(f"{method} {path}: {error.read().decode()}") from None

    def open(self, address, until="complete"):
        self.request("POST", self.session + "/url", {"url": address})
        self.wait_until(opened(address, until), "the page to load")

    def start_reload(self):
        self.request("POST", self.session + "/refresh", {})

    def evaluate(self, expression):
        return json.loads(self.request("POST", self.session + "/execute/sync",
                                       {"script": f"return {as_json(expression)};", "args": []}))

    def run_script(self, source):
        self.request("POST", self.session + "/execute/sync", {"script": source, "args": []})

    def perform(self, actions):
        self.request("POST", self.session + "/actions", {"actions": actions})
        self.request("DELETE", self.session + "/actions")

    def close(self):
        if getattr(self, "session", None):
            try:
                self.request("DELETE", self.session)
            except (BrowserError, OSError):
                pass
        super().close()


ENGINES = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}


def version_of(engine):
    command = {"chromium": ["/usr/bin/chromium", "--version"],
               "firefox": ["firefox-esr", "--version"],
               "webkit": ["dpkg-query", "-W", "-f=WebKitGTK ${Version}", "libwebkit2gtk-4.1-0"]}
    output = subprocess.run(command[engine], capture_output=True, text=True).stdout
    return re.sub(r"\s+", " ", output).strip()
