# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's files on 127.0.0.1 (a secure context, as a service worker needs), for the
browser checks and benchmarks. Standard library only."""

import functools
import http.server
import sys
import threading

from failures import Failure


class Files(http.server.SimpleHTTPRequestHandler):
    """A folder's files with the types that a well configured server gives them; quiet."""

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


class Server:
    """Serves a folder until stopped, and notes the paths asked for. wasm_type is the type it
    gives .wasm files, which a misconfigured server gets wrong."""

    def __init__(self, folder, wasm_type="application/wasm"):
        self.folder = folder
        self.paths = []
        server = self

        class Handler(Files):
            extensions_map = {**Files.extensions_map, ".wasm": wasm_type}

            def end_headers(self):
                # Every run starts from the files as they are now, as a fresh visit would.
                self.send_header("Cache-Control", "no-store")
                super().end_headers()

            def send_head(self):
                server.paths.append(self.path)
                return super().send_head()

        class Quiet(http.server.ThreadingHTTPServer):
            def handle_error(self, request, client_address):
                # A browser drops a download it no longer needs (a page left or closed).
                if not isinstance(sys.exc_info()[1], ConnectionError):
                    super().handle_error(request, client_address)

        handler = functools.partial(Handler, directory=folder)
        self.httpd = Quiet(("127.0.0.1", 0), handler)
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path=""):
        return f"http://127.0.0.1:{self.port}/{path}"

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Elsewhere:
    """A server that serves the page already, in place of Server."""

    def __init__(self, base):
        self.base = base.rstrip("/") + "/"

    def url(self, path=""):
        return self.base + path

    def stop(self):
        raise Failure(f"{self.base} is not this check's own server, which it could stop")
