"""The page's folder served over HTTP as a real server should serve it:
compressed for a browser that asks, with brotli where it is installed
(python3-brotli) and the browser takes it, else with gzip (the game's icons
too: their pixels compress to a third),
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

try:
    import brotli
except ImportError:  # gzip alone
    brotli = None

TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json", ".js": "text/javascript",
         ".data": "application/octet-stream", ".svg": "image/svg+xml"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    # The encodings, best first: name -> how to pack a file's bytes.
    encoders = {**({"br": lambda body: brotli.compress(body, quality=11)} if brotli else {}),
                "gzip": lambda body: gzip.compress(body, 9, mtime=0)}
    # (path, encoding) -> (mtime, packed bytes); shared by every request of the server
    packed = {}
    lock = threading.Lock()
    counter = None  # a Server's byte count, when one is kept

    @classmethod
    def pack(cls, path, encoding, mtime, body):
        with cls.lock:
            kept = cls.packed.get((path, encoding))
            if not kept or kept[0] != mtime:
                kept = (mtime, cls.encoders[encoding](body))
                cls.packed[(path, encoding)] = kept
        return kept[1]

    @classmethod
    def pack_folder(cls, folder):
        """Every file packed before the first visit (brotli takes seconds
        over the wasm), as a real server's files are compressed ahead."""
        for name in os.listdir(folder):
            path = os.path.join(folder, name)
            if os.path.isfile(path):
                with open(path, "rb") as f:
                    body = f.read()
                for encoding in cls.encoders:
                    cls.pack(path, encoding, os.stat(path).st_mtime, body)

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
        accepted = {part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")}
        encoding = next((name for name in self.encoders if name in accepted), None)
        if encoding:
            body = self.pack(path, encoding, stat.st_mtime, body)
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
    Handler.pack_folder(folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print("Serving %s on http://127.0.0.1:%d/ (Ctrl+C stops)" % (folder, port), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
