"""Serves a page folder on 127.0.0.1, as a school's web server would, in a thread of the
test. The folder can be swapped, as a new version is put on a server; the server can send
headers of its own with every file (Cache-Control, Content-Security-Policy), hold files back
as a slow line does, and stop, as a line that drops."""

import http.server
import os
import threading
import urllib.parse


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json",
                      ".html": "text/html; charset=utf-8"}

    def do_GET(self):
        self.server.page.wait_if_held(self.path)
        super().do_GET()

    def end_headers(self):
        for name, value in self.server.page.headers.items():
            self.send_header(name, value)
        super().end_headers()

    def log_message(self, *_):
        pass


class QuietServer(http.server.ThreadingHTTPServer):
    # A browser that is closed drops its connections; that is no fault of the page.
    def handle_error(self, request, client_address):
        pass


class PageServer:
    def __init__(self, folder, headers=None):
        self.folder = folder
        self.headers = dict(headers or {})
        self.held = set()
        self.released = threading.Event()
        self.stopped = False
        self.server = QuietServer(("127.0.0.1", 0), self.handler)
        self.server.page = self
        self.address = f"http://127.0.0.1:{self.server.server_address[1]}/"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def handler(self, *arguments):
        return Handler(*arguments, directory=self.folder)

    def serve(self, folder):
        self.folder = folder

    def hold(self, *names):
        """Answers no request for the files named until release()."""
        self.released.clear()
        self.held = set(names)

    def release(self):
        self.held = set()
        self.released.set()

    def wait_if_held(self, path):
        if os.path.basename(urllib.parse.urlsplit(path).path) in self.held:
            self.released.wait(120)

    def stop(self):
        """Stops serving for good: the port refuses every connection from now on."""
        if not self.stopped:
            self.stopped = True
            self.release()
            self.server.shutdown()
            self.server.server_close()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stop()
