"""Serves a page folder on 127.0.0.1, as a school's web server would, in a thread of the
test. The folder can be swapped, as a new version is put on a server."""

import http.server
import threading


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json",
                      ".html": "text/html; charset=utf-8"}

    def log_message(self, *_):
        pass


class QuietServer(http.server.ThreadingHTTPServer):
    # A browser that is closed drops its connections; that is no fault of the page.
    def handle_error(self, request, client_address):
        pass


class PageServer:
    def __init__(self, folder):
        self.folder = folder
        self.server = QuietServer(("127.0.0.1", 0), self.handler)
        self.address = f"http://127.0.0.1:{self.server.server_address[1]}/"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def handler(self, *arguments):
        return Handler(*arguments, directory=self.folder)

    def serve(self, folder):
        self.folder = folder

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.server.shutdown()
        self.server.server_close()
