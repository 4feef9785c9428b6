"""Takes the page's screenshots for docs/: on a phone-sized screen (375 x 667) with 0,75
computed, and with the steps of 2 3/4. Headless Chromium, through the page test's client.

Usage: /usr/bin/python3 tools/browser/screenshots.py [PAGE_FOLDER [OUTPUT_FOLDER]]
(defaults build/browser/page and docs)
"""

import base64
import os
import sys

SOURCE = os.path.realpath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "tests", "browser"))

from browsers import Chromium  # noqa: E402
from page_server import PageServer  # noqa: E402

WIDTH, HEIGHT = 375, 667


def save(browser, path):
    height = browser.evaluate("document.documentElement.scrollHeight")
    shot = browser.send("Page.captureScreenshot", format="png", captureBeyondViewport=True,
                        clip={"x": 0, "y": 0, "width": WIDTH, "height": max(height, HEIGHT),
                              "scale": 1})
    with open(path, "wb") as picture:
        picture.write(base64.b64decode(shot["data"]))
    print(path)


def compute(browser, text):
    browser.evaluate(f"(document.getElementById('decimal').value = {text!r}, "
                     "document.getElementById('berechnen').click(), true)")


def main():
    page = sys.argv[1] if len(sys.argv) > 1 else os.path.join(SOURCE, "build/browser/page")
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(SOURCE, "docs")
    with PageServer(os.path.realpath(page)) as server, Chromium(touch=True) as browser:
        browser.send("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT,
                     deviceScaleFactor=1, mobile=True)
        browser.open(server.address)
        browser.wait_until("window.dezimalbruchPage?.running === true", "the page to run")
        compute(browser, "0,75")
        browser.evaluate("(document.activeElement.blur(), true)")
        save(browser, os.path.join(output, "page-phone.png"))
        compute(browser, "2 3/4")
        browser.evaluate("(document.getElementById('rechenweg').click(), "
                         "document.activeElement.blur(), true)")
        save(browser, os.path.join(output, "page-steps.png"))


if __name__ == "__main__":
    main()
