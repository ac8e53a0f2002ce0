"""The page played in headless Chromium with real key events, against the
native headless game: the same transcript, the same last screen, the clicks
and the fake DOS prompt.

    python3 tests/web/test_page.py --page build-web --native build/borivel --data build/pictures
"""
import argparse
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ARGS = None


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def native_run(keys_path, seed, workdir, more=()):
    """The native headless game on the same keys: its transcript lines and
    its last screen as RGBA."""
    transcript = os.path.join(workdir, "native.txt")
    shot = os.path.join(workdir, "native.png")
    subprocess.run([ARGS.native, "--headless", "--data", ARGS.data, "--keys", keys_path, "--seed", str(seed),
                    "--transcript", transcript, "--screenshot", shot, *more],
                   check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return read(transcript).rstrip("\n").split("\n"), browser.read_png(shot)


def ended(page):
    page.wait_for("window.borivelTranscript.length && "
                  "window.borivelTranscript[window.borivelTranscript.length - 1].startsWith('END|')", timeout=240)


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = browser.Server(ARGS.page)
        cls.browser = browser.Browser()
        cls.work = tempfile.mkdtemp(prefix="borivel-web-")

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()

    def assertSameTranscript(self, web, native):
        # The first line that differs, with its neighbours, says more than a
        # diff of two thousand lines.
        for i, (a, b) in enumerate(zip(web, native)):
            if a != b:
                self.fail("line %d differs:\n web:    %r\n native: %r\n before: %r" % (i + 1, a, b, web[max(0, i - 3):i]))
        self.assertEqual(len(web), len(native), "web %r, native %r" % (web[-3:], native[-3:]))

    def test_the_opening_typed_gives_the_native_transcript(self):
        # Accents, Backspace, the arrows, the function keys, Esc and Tab.
        keys = os.path.join(SOURCE, "tests", "fixtures", "opening.keys")
        native, _ = native_run(keys, 1, self.work)
        page = self.browser
        page.open(self.server.url("?seed=1&clock=virtual"))
        for _, events in browser.key_events(read(keys)):
            page.type_keys(events)
        ended(page)
        web = page.transcript()
        self.assertSameTranscript(web, native)
        # The reader hears the message lines, never the typed command.
        heard = page.eval("[...document.getElementById('reader').childNodes].map(p => p.textContent)")
        said = [line[2:] if line[0] != "T" else line.split("|", 2)[2]
                for line in web if line[:2] in ("1|", "2|", "T|", "C|") and line[2:].strip()]
        self.assertIn(said[-1], heard[-5:])
        typed = [line[1:] for line in web if line.startswith(">") and line[1:].strip()]
        self.assertFalse(set(typed) & set(heard) - set(said))
        # Sharp pixels at 4:3, as large as the window allows, on black.
        shown = page.eval("""(() => { const c = document.getElementById('screen'), s = getComputedStyle(c);
            const stage = document.getElementById('stage');
            return [s.imageRendering, c.clientWidth, c.clientHeight, stage.clientWidth, stage.clientHeight,
                    getComputedStyle(document.body).backgroundColor, c.getAttribute('aria-label') !== null]; })()""")
        rendering, width, height, room_width, room_height = shown[:5]
        self.assertEqual(rendering, "pixelated")
        self.assertAlmostEqual(width / height, 4 / 3, delta=0.01)
        self.assertTrue(width == room_width or abs(height - room_height) <= 1, shown)
        self.assertEqual(shown[5:], ["rgb(0, 0, 0)", True])

    def test_the_winning_game_in_english(self):
        # ?lang=en reaches the game: the page plays the English game as the
        # native one does, and offers the other language beside its buttons.
        keys = os.path.join(SOURCE, "tests", "keys", "en", "win.keys")
        native, _ = native_run(keys, 3, self.work, ("--lang", "en"))
        page = self.browser
        page.open(self.server.url("?seed=3&clock=virtual&lang=en"))
        for _, events in browser.key_events(read(keys)):
            page.type_keys(events)
        ended(page)
        self.assertSameTranscript(page.transcript(), native)
        self.assertIn("END|won|", native[-1])
        links = page.eval("[...document.querySelectorAll('#language a')].map(a => [a.textContent, a.getAttribute('aria-current')])")
        self.assertEqual(links, [["Français", None], ["English", "true"]])
        # The page keeps the choice for the next visit: the other tests' visits are French.
        self.assertEqual(page.eval("localStorage.getItem('borivel-lang')"), "en")
        page.eval("localStorage.removeItem('borivel-lang')")

    def test_the_winning_game_and_the_fake_prompt(self):
        keys = os.path.join(SOURCE, "tests", "keys", "win.keys")
        native, (width, height, native_pixels) = native_run(keys, 3, self.work)
        page = self.browser
        page.open(self.server.url("?seed=3&clock=virtual"))
        hidden = "document.getElementById(%r).hidden"
        for line, events in browser.key_events(read(keys)):
            page.type_keys(events)
            if line == "Q":
                # Somebody walks in: the text console takes the screen.
                page.wait_for("window.borivelTranscript.includes('C|A:\\\\> ') && window.borivelWaiting")
                self.assertTrue(page.eval(hidden % "screen"))
                self.assertFalse(page.eval(hidden % "console"))
                text = page.canvas_rgba("console")
                self.assertGreater(sum(1 for i in range(0, len(text), 4) if text[i] > 0x80), 20,
                                   "the prompt is not drawn")
            if line == "ZEPHUKI":
                # The password: back to the game's own screen.
                page.wait_for("window.borivelTranscript.includes('C>ZEPHUKI') && window.borivelWaiting")
                self.assertFalse(page.eval(hidden % "screen"))
                self.assertTrue(page.eval(hidden % "console"))
        ended(page)
        self.assertSameTranscript(page.transcript(), native)
        self.assertTrue(page.transcript()[-1].startswith("END|won|"))
        self.assertEqual(page.eval("[document.getElementById('screen').width, document.getElementById('screen').height]"),
                         [320, 200])
        web_pixels = page.canvas_rgba()
        self.assertEqual((width, height), (320, 200))
        wrong = [i // 4 for i in range(0, len(native_pixels), 4) if web_pixels[i:i + 4] != native_pixels[i:i + 4]]
        self.assertEqual(wrong[:5], [], "%d pixels differ, first at (x, y) = %s" %
                         (len(wrong), [(p % 320, p // 320) for p in wrong[:5]]))

    def test_a_touch_screen_taps_and_types(self):
        page = self.browser
        page.open(self.server.url("?seed=3&clock=virtual"))
        # Five taps on the picture answer the five title screens.
        for _ in range(5):
            page.eval("window.borivelIdle()")
            for kind in ("touchStart", "touchEnd"):
                points = [{"x": 512, "y": 300}] if kind == "touchStart" else []
                page.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)
        page.wait_for("window.borivelTranscript.includes('@ROOM 44') && window.borivelWaiting")
        # The device's keyboard types into the field, its Backspace included.
        page.eval("document.getElementById('keyboard').click()")
        self.assertEqual(page.eval("document.activeElement.id"), "touchkeys")
        for text in ("VOIR", " FAUTEUIX"):
            page.call("Input.insertText", text=text)
        page.eval("""(() => { const f = document.getElementById('touchkeys');
            f.value = ''; f.dispatchEvent(new InputEvent('input', {inputType: 'deleteContentBackward'})); })()""")
        page.call("Input.insertText", text="L")
        page.type_keys([browser.named("ENTER")])
        page.eval("window.borivelIdle()")
        self.assertIn(">VOIR FAUTEUIL", page.transcript())

    def test_a_save_is_kept_across_a_reload_and_is_the_native_file(self):
        page = self.browser
        url = self.server.url("?seed=3&clock=virtual&saves=on")
        page.open(url)
        titles = "x\\\nx\\\nx\\\nx\\\nN\\\n"

        def play(keys, line):
            for _, events in browser.key_events(keys):
                page.type_keys(events)
            page.wait_for("window.borivelTranscript.includes(%r) && window.borivelWaiting" % line)

        folder = page.eval("Module.page.saveFolder")
        self.assertEqual(folder, "/saves/game")
        play(titles + "PRENDRE COUTEAU\n{ESC}S\\\n1\\\n", "M|saved 1")
        page.eval("new Promise((resolve) => FS.syncfs(false, resolve))")
        web_slot = bytes(page.eval("Array.from(FS.readFile(%r))" % (folder + "/slot1.sav")))
        # Reloaded, the slot is still there and loads at its prompt; the
        # automatic slot asks first whether to go on.
        page.open(url)
        page.eval("window.borivelIdle()")
        self.assertIn("M|resume?", page.transcript())
        play("N\\\n" + titles + "{ESC}C\\\n1\\\n", "M|loaded 1")

        # The page's slot loads in the native game, and the native game's
        # slot in the page.
        native = tempfile.mkdtemp(dir=self.work)
        web_file = os.path.join(native, "from-the-page.sav")
        with open(web_file, "wb") as f:
            f.write(web_slot)
        keys = os.path.join(native, "keys")
        with open(keys, "w") as f:
            f.write(titles + "VOIR COUPE\n{ESC}S\\\n2\\\nQUITTER JEU\nO\\\n\n\n")
        transcript = os.path.join(native, "t.txt")
        subprocess.run([ARGS.native, "--headless", "--data", ARGS.data, "--load", web_file, "--keys", os.devnull,
                        "--transcript", transcript], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.assertIn("M|loaded", read(transcript))
        subprocess.run([ARGS.native, "--headless", "--data", ARGS.data, "--keys", keys, "--seed", "3",
                        "--saves", native], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(os.path.join(native, "slot2.sav"), "rb") as f:
            page.eval("FS.writeFile(%r, new Uint8Array(%s))" % (folder + "/slot2.sav", list(f.read())))
        play("{ESC}C\\\n2\\\n", "M|loaded 2")
        page.eval("new Promise((resolve) => FS.syncfs(false, resolve))")
        # Another copy of the game on the same site keeps its own slots.
        page.open(self.server.url("?seed=3&clock=virtual&saves=on", copy="other"))
        self.assertEqual(page.eval("FS.readdir(Module.page.saveFolder).filter(n => n.endsWith('.sav'))"), [])

    def test_the_clicks_of_a_printed_line_are_8_ms_at_1200_hz(self):
        page = self.browser
        # A copy of its own: the real clock saves, and no other test's
        # automatic slot asks to be resumed.
        page.open(self.server.url("?seed=3", copy="clicks"))
        # The five title screens, the last one turning the clicks on.
        for ch in "xxxxO":
            page.eval("window.borivelIdle()")
            page.type_keys([browser.character(ch)])
        page.wait_for("window.borivelTranscript.includes('@ROOM 44') && window.borivelWaiting", timeout=120)
        lines = page.transcript()
        printed = [line[2:] for line in lines[lines.index("@ROOM 44"):] if line[:2] in ("1|", "2|")]
        sounds = page.eval("window.borivelSound")
        self.assertEqual(len(sounds), sum(len(t) for t in printed), printed)
        for s in sounds:
            self.assertEqual(s["hz"], 1200)
            self.assertAlmostEqual(s["stop"] - s["start"], 0.008, delta=1e-6)
        # Letter after letter on the delay schedule: 10 ms more between two
        # clicks, 30 ms more after a blank; a new run only after a stall.
        at = 0
        for text in printed:
            for i in range(len(text) - 1):
                gap = sounds[at + i + 1]["start"] - sounds[at + i]["start"]
                if not sounds[at + i + 1].get("anchored"):
                    self.assertAlmostEqual(gap, 0.048 if text[i] == " " else 0.018, delta=1e-6)
            at += len(text)
        self.assertLessEqual(sum(1 for s in sounds if s.get("anchored")), len(printed) + 3)
        # The voice itself, rendered offline: a 1200 Hz square wave for 8 ms.
        rendered = page.eval("""(async () => {
            const ctx = new OfflineAudioContext(1, 4800, 48000);
            Module.page.voice(ctx, 1200, 0.15, 0.01).stop(0.018);
            const d = (await ctx.startRendering()).getChannelData(0);
            // Half-waves counted between the two levels, so that the ringing
            // of a band-limited square does not count.
            let first = -1, last = -1, crossings = 0, side = 0;
            for (let i = 0; i < d.length; ++i) {
                if (Math.abs(d[i]) > 0.01) { if (first < 0) first = i; last = i; }
                const now = d[i] > 0.075 ? 1 : d[i] < -0.075 ? -1 : side;
                if (side && now !== side) ++crossings;
                side = now;
            }
            return [first, last, crossings];
        })()""")
        first, last, crossings = rendered
        self.assertAlmostEqual((last - first + 1) / 48, 8, delta=0.2)
        self.assertAlmostEqual(crossings, 2 * 1200 * 0.008, delta=2)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--native", required=True)
    parser.add_argument("--data", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
