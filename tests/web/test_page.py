"""The page played in headless Chromium, against the native headless game:
typed as key events on a desktop, through a composing keyboard, and on a
phone with its keys and the field alone; the same transcript, the same last
screen, the clicks, the fake DOS prompt, the saves and the files refused,
the layout of a phone, the keyboard's way through the controls and the
lines for a bad address.

    python3 tests/web/test_page.py --page build-web --native build/borivel --data build/pictures
"""
import argparse
import os
import zlib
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


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def checked(body):
    """A save file's body with its closing check line."""
    return body + b"check %08x\n" % zlib.crc32(body)


def with_header(save, old, new):
    return checked(save[:-15].replace(old, new, 1))


def with_state(save, old, new):
    """The save with one piece of its state replaced, the state's size and
    the check made anew."""
    body = save[:-15]
    start = body.index(b"\nstate ") + 1
    size_end = body.index(b"\n", start)
    size = int(body[start + 6:size_end])
    state = body[size_end + 1:size_end + 1 + size]
    assert old in state, old
    state = state.replace(old, new, 1)
    return checked(body[:start] + b"state %d\n" % len(state) + state + body[size_end + 1 + size:])


def with_screen(save, screen):
    body = save[:-15]
    start = body.rindex(b"\nscreen ") + 1
    return checked(body[:start] + b"screen %d\n" % len(screen) + screen)


def win_lines():
    """The winning game's key file as (text, enter) pairs, comments left out."""
    lines = []
    for line in read(os.path.join(SOURCE, "tests", "keys", "win.keys")).split("\n")[:-1]:
        if line.startswith("#"):
            continue
        lines.append((line[:-1], False) if line.endswith("\\") else (line, True))
    return lines


def keys_file(lines, path):
    with open(path, "w") as f:
        f.write("".join(text + ("\n" if enter else "\\\n") for text, enter in lines))
    return path


# The opening, from the first title screen to the avenue: the first lines of
# the winning game, up to the front door.
TO_THE_STREET = 1 + next(i for i, (text, _) in enumerate(win_lines()) if text == "QUITTER MAISON")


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
        # Accents, Backspace, the arrows, the function keys and Esc.
        keys = os.path.join(SOURCE, "tests", "fixtures", "opening.keys")
        native, _ = native_run(keys, 1, self.work)
        page = self.browser
        page.open(self.server.url("?seed=1&clock=virtual"))
        # Tab goes from control to control on a page (the game ignores it).
        for _, events in browser.key_events(read(keys).replace("{TAB}", "")):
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

    def phone(self, width=390, height=844):
        self.browser.emulate(width, height, True)
        self.addCleanup(self.browser.desktop)

    def play_on_phone(self, lines):
        """Lines of a key file played with the page's keys and the field
        alone: a lone O or N, Enter and Esc are the keys under the picture,
        anything else is typed into the field."""
        page = self.browser
        keys = {"O": "79", "N": "78", "": "13"}
        for text, enter in lines:
            if not enter and text in keys:
                page.tap("#keys [data-keys='%s']" % keys[text])
                continue
            if text == "{ESC}":
                page.tap("#keys [aria-label='Menu']")
            elif text:
                page.call("Input.insertText", text=text)
            if enter:
                page.tap("#keys [data-keys='13']")

    def until(self, line):
        self.browser.wait_for("window.borivelTranscript.some(l => l.startsWith(%r)) && window.borivelWaiting" % line)

    def test_a_composing_keyboard_gives_the_native_transcript(self):
        # Each word grows letter by letter under composition and is then
        # committed, as phone keyboards do it; only the committed words count.
        lines = win_lines()[:TO_THE_STREET]
        native, _ = native_run(keys_file(lines, os.path.join(self.work, "street.keys")), 3, self.work)
        page = self.browser
        self.phone()
        page.open(self.server.url("?seed=3&clock=virtual"))
        page.tap("#touchkeys")
        self.assertEqual(page.eval("document.activeElement.id"), "touchkeys")
        for text, enter in lines:
            for i, word in enumerate(text.split(" ")):
                if i:
                    page.call("Input.insertText", text=" ")
                page.compose(word)
            if enter:
                page.type_keys([browser.named("ENTER")])
        page.eval("window.borivelIdle()")
        self.assertTrue(any(line.startswith("@ROOM 38") for line in page.transcript()))
        self.assertSameTranscript(page.transcript(), native[:-1])
        # A word corrected while it is composed reaches the game corrected.
        for state in ("V", "VO", "VOI", "VOIR", "VOIRR", "VOIR"):
            page.call("Input.imeSetComposition", text=state, selectionStart=len(state), selectionEnd=len(state))
        page.call("Input.insertText", text="VOIR")
        page.call("Input.insertText", text=" PORTE")
        page.tap("#keys [data-keys='13']")
        self.until(">VOIR PORTE")
        field = page.eval("[document.getElementById('touchkeys').autocapitalize, "
                          "document.getElementById('touchkeys').spellcheck, "
                          "document.getElementById('touchkeys').getAttribute('autocorrect')]")
        self.assertEqual(field, ["none", False, "off"])

    def test_the_winning_game_on_a_phone_with_its_keys_and_the_field(self):
        native, _ = native_run(os.path.join(SOURCE, "tests", "keys", "win.keys"), 3, self.work)
        page = self.browser
        self.phone()
        page.open(self.server.url("?seed=3&clock=virtual"))
        page.tap("#touchkeys")
        self.play_on_phone(win_lines())
        ended(page)
        self.assertSameTranscript(page.transcript(), native)
        self.assertTrue(page.transcript()[-1].startswith("END|won|"))

    def test_a_phone_lays_out_the_page_within_its_screen(self):
        page = self.browser
        visible = """[...document.querySelectorAll('button, select, input:not([type=file]), summary')]
            .filter(e => e.getClientRects().length && !e.closest('dialog'))"""
        for width, height in ((390, 844), (844, 390)):
            self.phone(width, height)
            page.open(self.server.url("?seed=3&clock=virtual&saves=on", copy="layout%d" % width))
            page.eval("window.borivelIdle()")
            self.play_on_phone([("", False)] * 4 + [("N", False)])
            self.until("@ROOM 44")
            page.tap("#keys [aria-label='Menu']")
            self.until("M|menu")
            # Everything on the screen, nothing wrapped, every target 44 px.
            boxes = page.eval("""%s.map(e => { const r = e.getBoundingClientRect(), s = getComputedStyle(e);
                return [e.id || e.textContent.trim(), r.width, r.height, r.bottom, r.right,
                        parseFloat(s.lineHeight) || 1.4 * parseFloat(s.fontSize)]; })""" % visible)
            self.assertGreater(len(boxes), 25)
            # Upright, all of it within the screen; on its side, the game's
            # own keys beside the picture, the rest a scroll away.
            game = page.eval("""[...document.querySelectorAll('#controls button, #controls input')]
                .map(e => e.id || e.textContent.trim())""")
            for name, w, h, bottom, right, line in boxes:
                where = "%s at %dx%d: %r" % (name, width, height, (w, h, bottom, right))
                self.assertGreaterEqual(min(w, h), 44 if name != "Comment jouer" else 0, where)
                if height > width or name in game:
                    self.assertLessEqual(bottom, height, where)
                self.assertLessEqual(right, width, where)
                if name != "Comment jouer":
                    self.assertLess(h, 44 + line, "wrapped: " + where)
            self.assertGreaterEqual(page.eval("parseFloat(getComputedStyle(document.getElementById('touchkeys')).fontSize)"), 16)
            # What the page says takes a place of its own: nothing moves.
            where = "document.getElementById('keys').getBoundingClientRect().top"
            before = page.eval(where)
            page.eval("document.getElementById('status').textContent = 'Partie mise dans l\\'emplacement 3 : ' + 'x '.repeat(40)")
            self.assertEqual(page.eval(where), before)
            page.tap("#keys [aria-label='Menu']")
            # The touch keyboard up: what is left of the screen (the page's
            # layout viewport, as interactive-widget asks) still shows the
            # whole picture, the field and the keys.
            page.tap("#touchkeys")
            left = height - (330 if height > width else 200)
            self.phone(width, left)
            page.eval("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")
            shown = page.eval("""['screen', 'touchkeys', 'keys'].map(id => {
                const r = document.getElementById(id).getBoundingClientRect();
                return [id, r.top, r.bottom, r.height]; })""")
            for name, top, bottom, h in shown:
                self.assertGreaterEqual(top, 0, (name, width, left))
                self.assertLessEqual(bottom, left, (name, width, left))
                self.assertGreater(h, 40 if name != "screen" else left / 3, (name, width, left))
            self.assertIn("width=device-width", page.eval("document.querySelector('meta[name=viewport]').content"))
            self.assertIn("interactive-widget=resizes-content",
                          page.eval("document.querySelector('meta[name=viewport]').content"))

    def test_a_save_made_on_a_phone_is_kept_across_a_reload_and_is_the_native_file(self):
        page = self.browser
        self.phone()
        url = self.server.url("?seed=3&clock=virtual&saves=on", copy="phone")
        page.open(url)
        titles = [("x", False)] * 4 + [("N", False)]
        menu = lambda *keys: [page.tap("#menukeys [data-keys='%d']" % ord(k)) for k in keys]  # noqa: E731
        page.tap("#touchkeys")
        self.play_on_phone(titles + [("VOIR FAUTEUIL", True), ("PRENDRE COUTEAU", True), ("{ESC}", False)])
        self.until("M|menu")
        menu("S", "1")
        self.until("M|saved 1")
        folder = page.eval("Module.page.saveFolder")
        self.assertEqual(folder, "/saves/phone")
        page.eval("new Promise((resolve) => FS.syncfs(false, resolve))")
        web_slot = bytes(page.eval("Array.from(FS.readFile(%r))" % (folder + "/slot1.sav")))
        # Reloaded, the slot is still there and loads at its prompt, and the
        # page says where the player stands; the automatic slot asks first
        # whether to go on.
        page.open(url)
        page.eval("window.borivelIdle()")
        self.assertIn("M|resume?", page.transcript())
        # A tap on the picture answers "press a key".
        self.play_on_phone([("N", False)])
        for _ in range(4):
            page.eval("window.borivelIdle()")
            page.tap("#stage")
        self.play_on_phone([("N", False), ("{ESC}", False)])
        self.until("M|menu")
        menu("C", "1")
        self.until("M|loaded 1")
        label = page.eval("document.getElementById('screen').getAttribute('aria-label')")
        self.assertIn("fauteuil", label.lower())
        heard = page.eval("[...document.getElementById('reader').childNodes].map(p => p.textContent)")
        self.assertIn(label, heard[-4:])
        self.assertEqual(heard[-1], "PARTIE DU NUMERO 1 CHARGEE...")
        page.tap("#keys [aria-label='Menu']")
        menu("A")
        self.until("M|refused")  # a load is as far back as undo goes

        # The page's slot loads in the native game, and the native game's
        # slot in the page.
        native = tempfile.mkdtemp(dir=self.work)
        web_file = os.path.join(native, "from-the-page.sav")
        with open(web_file, "wb") as f:
            f.write(web_slot)
        keys = os.path.join(native, "keys")
        with open(keys, "w") as f:
            f.write("x\\\nx\\\nx\\\nx\\\nN\\\nVOIR COUPE\n{ESC}S\\\n2\\\nQUITTER JEU\nO\\\n\n\n")
        transcript = os.path.join(native, "t.txt")
        subprocess.run([ARGS.native, "--headless", "--data", ARGS.data, "--load", web_file, "--keys", os.devnull,
                        "--transcript", transcript], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.assertIn("M|loaded", read(transcript))
        subprocess.run([ARGS.native, "--headless", "--data", ARGS.data, "--keys", keys, "--seed", "3",
                        "--saves", native], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(os.path.join(native, "slot2.sav"), "rb") as f:
            page.eval("FS.writeFile(%r, new Uint8Array(%s))" % (folder + "/slot2.sav", list(f.read())))
        page.tap("#keys [aria-label='Menu']")
        menu("C", "2")
        self.until("M|loaded 2")
        page.eval("new Promise((resolve) => FS.syncfs(false, resolve))")
        # Another copy of the game on the same site keeps its own slots.
        page.open(self.server.url("?seed=3&clock=virtual&saves=on", copy="other"))
        self.assertEqual(page.eval("FS.readdir(Module.page.saveFolder).filter(n => n.endsWith('.sav'))"), [])

    def test_a_file_goes_into_a_slot_only_when_the_game_would_load_it(self):
        page = self.browser
        page.open(self.server.url("?seed=3&clock=virtual&saves=on", copy="files"))
        for _, events in browser.key_events("x\\\nx\\\nx\\\nx\\\nN\\\nVOIR FAUTEUIL\n{ESC}S\\\n1\\\n"):
            page.type_keys(events)
        self.until("M|saved 1")
        slot = page.eval("Module.page.saveFolder") + "/slot1.sav"
        good = bytes(page.eval("Array.from(FS.readFile(%r))" % slot))
        page.eval("document.getElementById('slot').value = '1'")
        files = tempfile.mkdtemp(dir=self.work)
        status = "document.getElementById('status').textContent"
        replies = {
            "other": "CE N'EST PAS UNE SAUVEGARDE DU JEU...", "newer": "SAUVEGARDE D'UNE VERSION PLUS RECENTE...",
            "truncated": "SAUVEGARDE INCOMPLETE, DESOLE...", "corrupt": "SAUVEGARDE ABIMEE, DESOLE...",
            "range": "SAUVEGARDE INCOHERENTE, DESOLE...",
        }
        with open(os.path.join(ARGS.data, "c0100.cds"), "rb") as f:
            picture = f.read()
        # The refused files of the native game's own table, made from the
        # page's save.
        first = good.index(b"\n") + 1
        version = int(good[len(b"BORIVEL SAVE "):first - 1])
        cases = [
            ("empty", b"", "other"), ("a picture", picture, "other"), ("a state file", b'{"currentRoom": 44}', "other"),
            ("no version", b"BORIVEL SAVE x\n" + good[first:], "other"),
            ("a newer format", b"BORIVEL SAVE %d\n" % (version + 1) + good[first:], "newer"),
            ("cut in the state", good[:400], "truncated"), ("cut in the screen", good[:-100], "truncated"),
            ("only the first line", good[:first], "truncated"),
            ("one bit changed", good[:len(good) // 2] + bytes([good[len(good) // 2] ^ 0x20]) + good[len(good) // 2 + 1:],
             "corrupt"),
            ("a room without routine", with_state(good, b'"currentRoom": 44', b'"currentRoom": 39'), "range"),
            ("a room past the byte", with_state(good, b'"currentRoom": 44', b'"currentRoom": 300'), "range"),
            ("a counter out of range", with_state(good, b'"apologyStage": 0', b'"apologyStage": 7'), "range"),
            ("a riddle past the board's", with_state(good, b'"riddleAsked": 0', b'"riddleAsked": 21'), "range"),
            ("a string too long", with_state(good, b'"hintText": "', b'"hintText": "' + b"A" * 41), "range"),
            ("a number where a flag is", with_state(good, b'"hasKnife": false', b'"hasKnife": 2'), "range"),
            ("an unknown variable", with_state(good, b'"hasKnife"', b'"hasSword"'), "range"),
            ("broken JSON", with_state(good, b'"hasKnife": false', b'"hasKnife" false'), "range"),
            ("random numbers drawn for ever", with_header(good, b"random 3 0\n", b"random 3 1000000000000\n"), "range"),
            ("a screen too small", with_screen(good, good[-15 - 100:-15]), "range"),
        ]
        for n, (name, data, kind) in enumerate(cases):
            path = os.path.join(files, "%02d.sav" % n)
            with open(path, "wb") as f:
                f.write(data)
            page.eval("document.getElementById('status').textContent = ''")
            page.set_files("#savefile", [path])
            try:
                page.wait_for(status + ".includes('refusé')")
            except TimeoutError:
                raise AssertionError("%s: %s" % (name, page.eval(status)))
            self.assertIn(replies[kind], page.eval(status), name)
            self.assertEqual(bytes(page.eval("Array.from(FS.readFile(%r))" % slot)), good, name)
        # A good file over a game: asked first, kept when the player says so.
        other = os.path.join(files, "good.sav")
        with open(other, "wb") as f:
            f.write(with_header(good, good[good.index(b"saved "):good.index(b"\n", good.index(b"saved ")) + 1],
                                b"saved 1700000000\n"))
        for answer, expected in (("keep", good), ("replace", read_bytes(other))):
            page.eval("document.getElementById('status').textContent = ''")
            page.set_files("#savefile", [other])
            page.wait_for("document.getElementById('replace').open")
            page.eval("document.querySelector('#replace button[value=%s]').click()" % answer)
            page.wait_for("!document.getElementById('replace').open && %s" % status)
            self.assertEqual(bytes(page.eval("Array.from(FS.readFile(%r))" % slot)), expected, answer)
        # An empty slot takes a good file at once; the automatic slot none.
        page.eval("document.getElementById('slot').value = '5'")
        page.set_files("#savefile", [other])
        page.wait_for("FS.analyzePath(%r).exists" % slot.replace("slot1", "slot5"))
        page.eval("document.getElementById('slot').value = '0'")
        page.eval("document.getElementById('upload').click()")
        self.assertIn("1 à 9", page.eval(status))

    def test_with_the_real_clock_fifteen_keys_wait_and_the_rest_ring_the_bell(self):
        page = self.browser
        page.open(self.server.url("?seed=3&saves=off", copy="bound"))
        for ch in "xxxxN":
            page.eval("window.borivelIdle()")
            page.type_keys([browser.character(ch)])
        page.wait_for("window.borivelTranscript.includes('@ROOM 44') && window.borivelWaiting", timeout=120)
        # Forty keys and Enter in one go: the first goes to the waiting
        # editor, fifteen wait, the other twenty-five (Enter with them) ring.
        page.eval("""for (const key of [...'VOIR FAUTEUIL' + 'A'.repeat(27), 'Enter'])
            document.dispatchEvent(new KeyboardEvent('keydown', {key, cancelable: true}))""")
        bells = page.eval("window.borivelSound.filter(s => s.hz === 800).length")
        self.assertEqual(bells, 25)
        page.eval("window.borivelIdle()")
        page.type_keys([browser.named("ENTER")])
        self.until(">VOIR FAUTEUILAAA")
        self.assertIn(">VOIR FAUTEUILAAA", page.transcript())

    def test_the_page_installs_and_then_plays_with_no_network(self):
        page = self.browser
        url = self.server.url("?seed=3&clock=virtual", copy="offline")
        page.open(url)
        page.wait_for("navigator.serviceWorker.controller !== null", timeout=30)
        manifest = page.call("Page.getAppManifest")
        self.assertEqual(manifest["errors"], [])
        self.assertIn('"display": "standalone"', manifest["data"])
        # Every icon the page and its manifest name is there.
        icons = page.eval("""Promise.all([...document.querySelectorAll('link[rel~=icon]'), ...%s.map(i => ({href: i.src}))]
            .map(l => fetch(l.href).then(r => r.ok)))""" % manifest["data"].split('"icons":')[1].rsplit("}", 1)[0])
        self.assertTrue(icons and all(icons), icons)
        # One copy of this build in the cache, named after it.
        build = read(os.path.join(ARGS.page, "sw.js")).split('const Build = "')[1].split('"')[0]
        names = page.eval("caches.keys()")
        self.assertEqual([n for n in names if "/offline/" in n], [n for n in names if "/offline/" in n and n.endswith(build)])
        self.assertEqual(len([n for n in names if "/offline/" in n]), 1)
        page.call("Network.enable")
        page.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1, uploadThroughput=-1)
        try:
            page.open(url)
            for _, events in browser.key_events("x\\\nx\\\nx\\\nx\\\nN\\\n"):
                page.type_keys(events)
            self.until("@ROOM 44")
            # The folder's own address too.
            page.open(url.replace("index.html", ""))
        finally:
            page.call("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1,
                      uploadThroughput=-1)

    def test_tab_reaches_every_control(self):
        page = self.browser
        page.open(self.server.url("?seed=3&clock=virtual&saves=on", copy="tab"))
        page.eval("window.borivelIdle()")
        page.eval("document.activeElement.blur()")
        controls = page.eval("""[...document.querySelectorAll('button, select, input:not([type=file]), summary')]
            .filter(e => e.getClientRects().length && !e.closest('dialog')).map(e => e.id || e.textContent.trim())""")
        reached = []
        for _ in range(len(controls) + 2):
            page.type_keys([browser.named("TAB")])
            reached.append(page.eval("document.activeElement.id || document.activeElement.textContent.trim()"))
        self.assertEqual(sorted(set(reached) & set(controls)), sorted(controls))
        # The game heard none of it.
        self.assertEqual(page.transcript(), ["P|c0100|0,0"])
        # Every control's border stands out from the black page at 3:1 or more.
        contrasts = page.eval("""(() => {
            const light = (c) => { const [r, g, b] = c.match(/[0-9.]+/g).slice(0, 3).map(v => v / 255)
                .map(v => v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
                return 0.2126 * r + 0.7152 * g + 0.0722 * b; };
            return [...document.querySelectorAll('button, select, input[type=text]')].filter(e => e.getClientRects().length)
                .map(e => [e.id || e.textContent.trim(), (light(getComputedStyle(e).borderTopColor) + 0.05) / 0.05]); })()""")
        for name, ratio in contrasts:
            self.assertGreaterEqual(ratio, 3, name)
        # Landmarks, a heading, the field's label, the pressed state of the
        # sound, the picture's words as a button.
        landmarks = page.eval("""[document.querySelectorAll('header').length, document.querySelectorAll('main').length,
            document.querySelectorAll('aside[aria-label], section[aria-label]').length, document.querySelector('h1').textContent,
            document.getElementById('touchkeys').labels[0].textContent, document.getElementById('slot').labels[0].textContent,
            document.getElementById('mute').getAttribute('aria-pressed'), document.getElementById('mute').textContent]""")
        self.assertEqual(landmarks, [1, 1, 2, "BORIVEL", "Votre ordre", "Emplacement", "true", "Son : oui"])
        page.eval("document.getElementById('mute').click()")
        self.assertEqual(page.eval("document.getElementById('mute').getAttribute('aria-pressed')"), "false")
        page.eval("document.getElementById('mute').click()")
        page.eval("document.getElementById('words').click()")
        self.assertIn("titre", page.eval("document.getElementById('wordsbox').textContent").lower())

    def test_a_bad_address_says_which_parameter_and_what_to_do(self):
        page = self.browser
        problem = "document.getElementById('problem')"
        for query, named in (("?seed=abc", "seed=abc"), ("?seed=-5", "seed=-5"),
                             ("?seed=99999999999999999999", "seed=99999999999999999999"),
                             ("?clock=bogus", "clock=bogus"), ("?saves=maybe", "saves=maybe"),
                             ("?sead=3", "sead")):
            page.call("Page.navigate", url=self.server.url(query))
            page.wait_for("%s && !%s.hidden" % (problem, problem))
            text = page.eval(problem + ".textContent")
            self.assertIn("« " + named, text, query)
            self.assertTrue("Corrigez" in text or "retirez" in text or "ignore" in text, text)
            # A wrong value starts no game; a name the page does not know
            # is only said.
            page.eval("new Promise(r => setTimeout(r, 300))")
            self.assertEqual(page.eval("typeof Module.calledRun === 'boolean' && Module.calledRun"), named == "sead", query)
        page.call("Page.navigate", url="file://" + os.path.abspath(os.path.join(ARGS.page, "index.html")))
        page.wait_for("%s && !%s.hidden" % (problem, problem))
        self.assertIn("HTTP", page.eval(problem + ".textContent"))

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
        # Once the line has sounded and the game waits, the speaker sleeps.
        page.wait_for("Module.page.audioState() === 'suspended'", timeout=10)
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
