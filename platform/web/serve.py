"""The page's folder served over HTTP as a real server should serve it:
compressed with gzip for a browser that asks (the game's icons too: their
pixels compress to a third),
.wasm as application/wasm, the manifest as application/manifest+json, and
a file not changed since the browser's copy answered with 304. Used by
scripts/web --serve, the page's tests and its benchmark.

    python3 platform/web/serve.py FOLDER [PORT]
"""
import email.utils
import gzip
import http.server
import os
import sys
import threading

TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json", ".js": "text/javascript",
         ".data": "application/octet-stream", ".svg": "image/svg+xml"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    # path -> (mtime, gzip bytes); shared by every request of the server
    packed = {}
    lock = threading.Lock()
    counter = None  # a Server's byte count, when one is kept

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()  # the folder's address with its slash, by a redirect
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        stat = os.stat(path)
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if int(stat.st_mtime) <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self.end_headers()
                    return None
            except (TypeError, ValueError):
                pass
        with open(path, "rb") as f:
            body = f.read()
        encoding = None
        if "gzip" in self.headers.get("Accept-Encoding", ""):
            with self.lock:
                kept = self.packed.get(path)
                if not kept or kept[0] != stat.st_mtime:
                    kept = (stat.st_mtime, gzip.compress(body, 9, mtime=0))
                    self.packed[path] = kept
            body, encoding = kept[1], "gzip"
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if encoding:
            self.send_header("Content-Encoding", encoding)
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(stat.st_mtime))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        self.body = body
        return None

    def do_GET(self):
        self.body = None
        self.send_head()
        if self.body is not None:
            self.wfile.write(self.body)
            if self.counter is not None:
                self.counter(len(self.body))

    def do_HEAD(self):
        self.body = None
        self.send_head()

    def log_message(self, *args):
        pass


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    handler = lambda *a, **k: Handler(*a, directory=folder, **k)  # noqa: E731
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print("Serving %s on http://127.0.0.1:%d/ (Ctrl+C stops)" % (folder, port), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
