"""Headless Chromium driven through the DevTools protocol, the page served
from a folder on 127.0.0.1, and key files typed as real key events."""
import base64
import functools
import http.server
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "platform", "web"))
import serve  # noqa: E402


class Server:
    """The page's folder over HTTP on a free port of 127.0.0.1, served as
    scripts/web --serve serves it (compressed); bytes_sent counts the bodies."""

    def __init__(self, folder):
        self.bytes_sent = 0
        lock = threading.Lock()

        def count(n):
            with lock:
                self.bytes_sent += n

        class Copies(serve.Handler):
            counter = staticmethod(count)

            def translate_path(self, path):
                # Every /COPY/ of the site serves the same folder.
                return super().translate_path("/" + path.lstrip("/").partition("/")[2])

        handler = functools.partial(Copies, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def url(self, query="", copy="game"):
        """The page as a copy of the game at /COPY/ on the site."""
        return "http://127.0.0.1:%d/%s/index.html%s" % (self.port, copy, query)

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """One headless Chromium with one page."""

    def __init__(self, extra_flags=()):
        self.profile = tempfile.mkdtemp(prefix="borivel-chromium-")
        flags = [
            "--headless", "--disable-gpu", "--no-first-run", "--no-default-browser-check",
            "--remote-debugging-port=0", "--user-data-dir=" + self.profile,
            "--autoplay-policy=no-user-gesture-required", "--window-size=1024,768",
            "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
        ]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium's sandbox refuses to run as root
        self.process = subprocess.Popen(["chromium", *flags, *extra_flags, "about:blank"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port = self._devtools_port()
        page = None
        for _ in range(100):
            targets = json.load(urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port))
            page = next((t for t in targets if t["type"] == "page"), None)
            if page:
                break
            time.sleep(0.1)
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60)
        self.next_id = 0
        self.call("Page.enable")
        self.call("Runtime.enable")

    def _devtools_port(self):
        path = os.path.join(self.profile, "DevToolsActivePort")
        for _ in range(300):
            if os.path.exists(path):
                with open(path) as f:
                    first = f.readline().strip()
                if first:
                    return int(first)
            if self.process.poll() is not None:
                raise RuntimeError("chromium exited with status %d" % self.process.returncode)
            time.sleep(0.05)
        raise RuntimeError("chromium opened no DevTools port")

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})

    def eval(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def open(self, url):
        self.call("Page.navigate", url=url)
        self.wait_for("typeof Module === 'object' && Module.calledRun === true && window.borivelWaiting !== undefined")

    def wait_for(self, expression, timeout=60):
        end = time.time() + timeout
        while time.time() < end:
            if self.eval("!!(%s)" % expression):
                return
            time.sleep(0.02)
        raise TimeoutError("the page never had " + expression)

    def transcript(self):
        return self.eval("window.borivelTranscript")

    def canvas_rgba(self, canvas_id="screen"):
        text = self.eval("""(() => {
            const c = document.getElementById(%r);
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let s = '';
            for (let i = 0; i < d.length; i += 8192) s += String.fromCharCode.apply(null, d.subarray(i, i + 8192));
            return btoa(s);
        })()""" % canvas_id)
        return base64.b64decode(text)

    def type_keys(self, keys):
        for key in keys:
            for kind in ("keyDown", "keyUp"):
                event = dict(key)
                if kind == "keyUp":
                    event.pop("text", None)
                elif "text" not in event:
                    kind = "rawKeyDown"
                self.call("Input.dispatchKeyEvent", type=kind, **event)

    def emulate(self, width, height, touch):
        """A screen of width x height CSS pixels; a phone's (touch, three
        device pixels to one) or a desktop's."""
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=3 if touch else 1, mobile=touch,
                  screenOrientation={"type": "portraitPrimary" if height > width else "landscapePrimary",
                                     "angle": 0 if height > width else 90})
        self.call("Emulation.setTouchEmulationEnabled", enabled=touch, maxTouchPoints=5 if touch else 1)

    def desktop(self):
        """Back to the window's own screen, a mouse and no touch."""
        self.call("Emulation.clearDeviceMetricsOverride")
        self.call("Emulation.setTouchEmulationEnabled", enabled=False)

    def tap(self, selector):
        """A finger on the middle of the element."""
        box = self.eval("""(() => { const r = document.querySelector(%r).getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2, r.width * r.height]; })()""" % selector)
        if not box[2]:
            raise AssertionError(selector + " is not shown")
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": box[0], "y": box[1]}])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def compose(self, word):
        """A word typed on a composing keyboard: each state of the word as
        it grows, then the word committed."""
        for n in range(1, len(word) + 1):
            self.call("Input.imeSetComposition", text=word[:n], selectionStart=n, selectionEnd=n)
        self.call("Input.insertText", text=word)

    def set_files(self, selector, paths):
        """Files chosen in a file input, as the player's file dialog does."""
        root = self.call("DOM.getDocument", depth=0)["root"]["nodeId"]
        node = self.call("DOM.querySelector", nodeId=root, selector=selector)["nodeId"]
        self.call("DOM.setFileInputFiles", nodeId=node, files=list(paths))

    def screenshot(self, path):
        with open(path, "wb") as f:
            f.write(base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"]))

    def close(self):
        try:
            self.ws.close()
        except Exception:
            pass
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


# Keys that type no character, as the browser names them.
NAMED = {
    "ENTER": ("Enter", 13), "BS": ("Backspace", 8), "ESC": ("Escape", 27), "TAB": ("Tab", 9),
    "UP": ("ArrowUp", 38), "DOWN": ("ArrowDown", 40), "LEFT": ("ArrowLeft", 37), "RIGHT": ("ArrowRight", 39),
    "HOME": ("Home", 36), "END": ("End", 35), "PGUP": ("PageUp", 33), "PGDN": ("PageDown", 34),
    "INS": ("Insert", 45), "DEL": ("Delete", 46),
}
NAMED.update({"F%d" % n: ("F%d" % n, 111 + n) for n in range(1, 11)})


def named(name):
    key, code = NAMED[name]
    return {"key": key, "code": key, "windowsVirtualKeyCode": code}


# The physical keys of a French (AZERTY) keyboard where they differ from the
# letters: the page must go by the character the layout gives, not the key.
AZERTY = {"a": "KeyQ", "q": "KeyA", "z": "KeyW", "w": "KeyZ", "m": "Semicolon", "é": "Digit2", "è": "Digit7",
          "à": "Digit0", "ç": "Digit9"}


def character(ch):
    event = {"key": ch, "text": ch, "unmodifiedText": ch}
    code = AZERTY.get(ch.lower()) or ("Key" + ch.upper() if ch.isascii() and ch.isalpha() else None)
    if code:
        event["code"] = code
    if ch.isascii() and ch.isalpha():
        event["windowsVirtualKeyCode"] = ord(ch.upper())
    return event


def key_events(text):
    """A key file (the game's format) as browser key events, line by line:
    a list of (line, events)."""
    lines = []
    for line in text.lstrip("\ufeff").replace("\r", "").split("\n"):
        events = []
        if line.startswith("#"):
            continue
        enter = True
        if line.endswith("\\"):
            line, enter = line[:-1], False
        i = 0
        while i < len(line):
            if line.startswith("{{", i):
                events.append(character("{"))
                i += 2
            elif line[i] == "{":
                close = line.index("}", i)
                name = line[i + 1:close]
                if name in ("\\", "#"):
                    events.append(character(name))
                elif name.startswith("SHOT "):
                    pass
                else:
                    events.append(named(name))
                i = close + 1
            else:
                events.append(character(line[i]))
                i += 1
        if enter:
            events.append(named("ENTER"))
        lines.append((line, events))
    # The last line of a file that ends with a line end is not a line.
    if text.endswith("\n") and lines and lines[-1] == ("", [named("ENTER")]):
        lines.pop()
    return lines


def read_png(path):
    """The decoded pixels of a non-interlaced 8-bit PNG as RGBA bytes."""
    import struct
    import zlib
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path + ": not a PNG"
    pos, chunks, palette, idat = 8, {}, None, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            chunks["ihdr"] = (width, height, depth, colour, interlace)
        elif kind == b"PLTE":
            palette = [body[i:i + 3] for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour, interlace = chunks["ihdr"]
    assert depth == 8 and interlace == 0, path + ": only 8-bit non-interlaced PNGs"
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = row[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                row[x] = (row[x] + left) & 255
            elif kind == 2:
                row[x] = (row[x] + up) & 255
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[x] = (row[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(row)
        previous = row
    out = bytearray()
    for row in rows:
        for x in range(width):
            if colour == 3:
                out += palette[row[x]] + b"\xff"
            elif colour == 2:
                out += row[x * 3:x * 3 + 3] + b"\xff"
            elif colour == 6:
                out += row[x * 4:x * 4 + 4]
            else:
                g = row[x * channels]
                out += bytes((g, g, g, 255 if channels == 1 else row[x * 2 + 1]))
    return width, height, bytes(out)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]
