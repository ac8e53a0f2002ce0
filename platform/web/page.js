// The page around the game: the canvas, the keyboard and the field, the keys
// for touch screens, the speaker, the reader's lines, the saves and the
// buttons. The game (borivel.js, loaded once the address is understood)
// calls Module.page.
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);
  const screenCanvas = $("screen");
  const consoleCanvas = $("console");
  const stage = $("stage");
  const reader = $("reader");
  const field = $("touchkeys");
  const statusLine = $("status");
  const muteButton = $("mute");
  const menuKeys = $("menukeys");

  // Every line of the game's transcript, as the native --transcript writes it.
  window.borivelTranscript = [];
  // Every sound handed to the speaker: {hz, start, stop} in the audio
  // clock's seconds (stop null while it plays); the tests read it.
  window.borivelSound = [];
  window.borivelTimes = {};
  // True while the game waits for a key and none is queued.
  window.borivelWaiting = false;

  function showStatus(text) { statusLine.textContent = text; }

  // --- The address ----------------------------------------------------------

  // Each parameter the page knows, with what it accepts; a wrong value stops
  // the page with a line that names it and says what to do.
  const query = new URLSearchParams(location.search);
  const parameters = {
    seed: {
      valid: (v) => /^[0-9]{1,10}$/.test(v) && Number(v) <= 4294967295,
      wants: "un nombre entier de 0 à 4294967295 (la même graine donne la même partie)",
    },
    clock: { valid: (v) => v === "real" || v === "virtual", wants: "real (l'horloge réelle) ou virtual (sans attente)" },
    saves: { valid: (v) => v === "on" || v === "off", wants: "on ou off" },
    // The language, read by language.js beside this page.
    lang: { valid: (v) => v === "fr" || v === "en", wants: "fr (le français) ou en (l'anglais)" },
  };
  // A name the page does not know is said, and the game still starts.
  const problems = [], unknown = [];
  for (const [name, value] of query) {
    const known = parameters[name];
    if (!known)
      unknown.push("Le paramètre « " + name + " » de l'adresse n'est pas connu de la page, qui l'ignore (elle connaît " +
                   Object.keys(parameters).join(", ") + ").");
    else if (!known.valid(value))
      problems.push("Le paramètre « " + name + "=" + value + " » de l'adresse ne convient pas : " + name +
                    " attend " + known.wants + ". Corrigez l'adresse ou retirez ce paramètre.");
  }
  if (location.protocol === "file:")
    problems.push("Ouverte comme un fichier (file://), la page ne peut pas charger le jeu : servez le dossier par HTTP, " +
                  "par exemple avec « scripts/web --serve » ou « python3 -m http.server », puis ouvrez l'adresse http:// qu'il donne.");
  function showProblem(text) {
    const box = $("problem");
    box.textContent = text;
    box.hidden = false;
  }
  if (problems.length || unknown.length) showProblem(problems.concat(unknown).join(" "));

  const virtualClock = query.get("clock") === "virtual";

  // --- The screen -----------------------------------------------------------

  const screenContext = screenCanvas.getContext("2d");
  const consoleContext = consoleCanvas.getContext("2d");
  let sawPicture = false;

  const screenImage = screenContext.createImageData(screenCanvas.width, screenCanvas.height);
  const consoleImage = consoleContext.createImageData(consoleCanvas.width, consoleCanvas.height);

  // Rows first to first + count of the screen or the console, in the
  // canvas's own pixel format.
  function show(rgba, width, first, count, isConsole) {
    const image = isConsole ? consoleImage : screenImage;
    image.data.set(rgba, first * width * 4);
    if (count) (isConsole ? consoleContext : screenContext).putImageData(image, 0, 0, 0, first, width, count);
    consoleCanvas.hidden = !isConsole;
    screenCanvas.hidden = isConsole;
    if (sawPicture && window.borivelTimes.firstPicture === undefined)
      window.borivelTimes.firstPicture = performance.now();
  }

  // The page is as high as the part of the window that the touch keyboard
  // leaves; the picture as large as its place allows at 4:3, black around.
  function fit() {
    const viewport = window.visualViewport;
    if (viewport && viewport.scale < 1.01) {  // (a page zoomed in by the fingers keeps its height)
      document.documentElement.style.setProperty("--page-height", Math.round(viewport.height) + "px");
      // A browser that pans the page under its keyboard instead: back to the top.
      if (window.scrollY) window.scrollTo(0, 0);
    }
    const w = stage.clientWidth, h = stage.clientHeight;
    const width = Math.max(1, Math.floor(Math.min(w, (h * 4) / 3)));
    const height = Math.max(1, Math.floor((width * 3) / 4));
    for (const c of [screenCanvas, consoleCanvas]) {
      c.style.width = width + "px";
      c.style.height = height + "px";
    }
  }
  let fitting = 0;
  function refit() {
    cancelAnimationFrame(fitting);
    fit();
    fitting = requestAnimationFrame(fit);  // once more, when the grid has settled
  }
  window.addEventListener("resize", refit);
  if (window.visualViewport) window.visualViewport.addEventListener("resize", refit);
  document.addEventListener("fullscreenchange", refit);
  new ResizeObserver(() => fit()).observe(stage);
  fit();

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen().catch(() => {});
  }
  $("fullscreen").addEventListener("click", toggleFullscreen);

  // --- The keys -------------------------------------------------------------

  const queue = [];
  let waiter = null;
  let idleWaiters = [];
  let keyWaitFrom = 0;
  window.borivelTimes.keyWaitMs = 0;
  // Resolves when the game next waits for a key with none queued; the tests
  // and the benchmark type on it.
  window.borivelIdle = () => new Promise((resolve) => {
    if (window.borivelWaiting) resolve();
    else idleWaiters.push(resolve);
  });

  // Keys typed ahead wait as in a PC's keyboard buffer, which held fifteen:
  // with the real clock a key that does not fit rings the bell and is lost,
  // so that a flood of keys is not answered for minutes. The virtual clock
  // keeps every key. A key without a character (0 and its scan code) takes
  // one place.
  const BufferKeys = 15;
  function waitingKeys() {
    let n = 0;
    for (let i = 0; i < queue.length; ++i, ++n) if (queue[i] === 0) ++i;
    return n;
  }

  function push(...bytes) {
    startSound();
    if (!virtualClock && waitingKeys() >= BufferKeys) {
      ringBell();
      return;
    }
    queue.push(...bytes);
    if (waiter && queue.length) {
      const wake = waiter;
      waiter = null;
      window.borivelWaiting = false;
      window.borivelTimes.keyWaitMs += performance.now() - keyWaitFrom;
      wake(queue.shift());
    }
    if (bytes[0] === 13) clearField();
  }

  function nextKey() {
    if (queue.length) return Promise.resolve(queue.shift());
    window.borivelWaiting = true;
    keyWaitFrom = performance.now();
    for (const resolve of idleWaiters) resolve();
    idleWaiters = [];
    // Nothing sounds while the game waits: the speaker may sleep.
    soundIdle();
    return new Promise((resolve) => { waiter = resolve; });
  }

  // A question the player has not read yet is not answered by keys typed
  // while it printed (the real clock only: the game asks for this).
  function dropKeys() {
    queue.length = 0;
  }

  // Keys without a character: one byte, or 0 and the PC's scan code.
  const namedKeys = {
    Enter: [13], Backspace: [8], Escape: [27],
    ArrowUp: [0, 72], ArrowDown: [0, 80], ArrowLeft: [0, 75], ArrowRight: [0, 77],
    Home: [0, 71], End: [0, 79], PageUp: [0, 73], PageDown: [0, 81], Insert: [0, 82], Delete: [0, 83],
  };
  for (let n = 1; n <= 10; ++n) namedKeys["F" + n] = [0, 58 + n];

  // A character as the layout gives it (AZERTY included), to its code page
  // 437 byte; one without a byte is dropped.
  function pushText(text) {
    for (const ch of text) {
      const byte = Module._borivel_cp437(ch.codePointAt(0));
      if (byte >= 0) push(byte);
    }
  }

  // The field is the typed line as the player sees it. What the game has
  // been given of it is `sent`; once a word is committed (no composition
  // under way), the difference goes to the game: Backspaces for what was
  // taken away, then the new letters. A composing keyboard's intermediate
  // states never reach the game, and its corrections arrive as erasures.
  let sent = "";
  let composing = false;
  function flushField() {
    if (composing) return;
    const value = field.value;
    let same = 0;
    while (same < sent.length && same < value.length && sent[same] === value[same]) ++same;
    for (let i = same; i < sent.length; ++i) push(8);
    sent = value;
    pushText(value.slice(same));
  }
  function clearField() {
    if (composing) return;
    field.value = "";
    sent = "";
  }
  field.addEventListener("compositionstart", () => { composing = true; });
  field.addEventListener("compositionend", () => { composing = false; flushField(); });
  field.addEventListener("input", (event) => {
    if (event.isComposing) return;
    flushField();
  });
  // A touch keyboard's Enter, when it sends no key of its own.
  $("entry").addEventListener("submit", (event) => {
    event.preventDefault();
    flushField();
    push(13);
  });

  function inField(event) { return event.target === field; }
  // The controls' own keys: Enter and the space bar press a button, the
  // arrows choose in the list, Tab goes from one to the next.
  function controlTakes(event) {
    const t = event.target;
    if (t.closest && t.closest("dialog")) return true;
    if (t.tagName === "SELECT") return event.key !== "Escape";
    if (t.tagName === "BUTTON" || t.tagName === "SUMMARY" || t.tagName === "A")
      return event.key === "Enter" || event.key === " ";
    return false;
  }

  document.addEventListener("keydown", (event) => {
    if (event.key === "F11" || (event.key === "Enter" && event.altKey)) {
      event.preventDefault();
      toggleFullscreen();
      return;
    }
    if (event.key === "Tab" || event.isComposing || event.key === "Unidentified" || event.key === "Process") return;
    if (controlTakes(event)) return;
    const altGraph = event.getModifierState && event.getModifierState("AltGraph");
    if ((event.ctrlKey || event.metaKey) && !altGraph) return;  // the browser's own shortcuts
    const single = [...event.key].length === 1 && (!event.altKey || altGraph);
    if (inField(event)) {
      // Letters go through the field's value; Backspace too, while it holds
      // something to erase.
      if (single) return;
      if (event.key === "Backspace" && field.value !== "") return;
      if (event.key === "Enter") flushField();
    }
    if (namedKeys[event.key]) {
      event.preventDefault();
      push(...namedKeys[event.key]);
    } else if (single) {
      event.preventDefault();
      pushText(event.key);
    }
  });

  // The keys under the picture: a touch keeps the focus where it was, so
  // that the touch keyboard stays up while they are used.
  for (const key of document.querySelectorAll("button.key")) {
    key.addEventListener("pointerdown", (event) => event.preventDefault());
    key.addEventListener("click", () => {
      if (key.dataset.keys === "13") flushField();
      if (key.dataset.keys === "8" && field.value !== "") {
        field.value = field.value.slice(0, -1);
        flushField();
        return;
      }
      push(...key.dataset.keys.split(" ").map(Number));
    });
  }

  // A tap on the picture answers "press a key" and questions with Enter;
  // where the game waits for a typed line it brings up the keyboard instead.
  let keyWait = "wait";
  let lastPointer = "mouse";
  document.addEventListener("pointerdown", (event) => { lastPointer = event.pointerType; }, true);
  stage.addEventListener("pointerup", (event) => {
    if (event.pointerType === "mouse") {
      field.focus({ preventScroll: true });
      return;
    }
    if (keyWait === "line" || keyWait === "console") field.focus();
    else push(13);
  });
  // A button clicked with the mouse hands the keyboard back to the field, so
  // that Enter types rather than clicks again; one reached by Tab keeps it.
  for (const button of document.querySelectorAll("#bar button"))
    button.addEventListener("click", (event) => {
      if (event.detail > 0 && lastPointer === "mouse") field.focus({ preventScroll: true });
    });

  // On a touch screen the keyboard takes half the page: while the field has
  // it, only the picture, the field and the keys stay.
  const touchScreen = () => matchMedia("(pointer: coarse)").matches;
  field.addEventListener("focus", () => { if (touchScreen()) document.body.classList.add("typing"); refit(); });
  field.addEventListener("blur", () => { document.body.classList.remove("typing"); refit(); });

  // --- The speaker ----------------------------------------------------------

  // The clicks and the bell are stamped on the game's delay schedule (steady
  // milliseconds); a run of stamps is laid on the audio clock from one
  // anchor, so each click lasts exactly what the schedule says.
  const Lookahead = 0.03;   // s: the audio thread renders ahead of us
  const RunGapMs = 100;     // a longer silence starts a new run
  const BellHz = 800, BellSeconds = 0.1;
  let audio = null;
  let muted = localStorage.getItem("borivel-muted") === "1";
  let anchor = null;        // {stamp, time}
  let lastStamp = -Infinity;
  let playing = null;       // {osc, entry}
  let quietUntil = 0;       // audio time when the last sound ends
  let sleeping = 0;

  function startSound() {
    if (virtualClock || muted) return;
    if (!audio && window.AudioContext) {
      try { audio = new AudioContext(); } catch (e) { audio = null; }
    }
    wakeSound();
  }
  function wakeSound() {
    clearTimeout(sleeping);
    if (audio && audio.state === "suspended") audio.resume().catch(() => {});
  }
  // A running audio context costs the processor even when silent: once the
  // last sound has played and the game waits for a key, it is suspended.
  function soundIdle() {
    if (!audio || playing) return;
    clearTimeout(sleeping);
    const left = Math.max(0, quietUntil - audio.currentTime);
    sleeping = setTimeout(() => {
      if (!playing && audio.state === "running") audio.suspend().catch(() => {});
    }, 1000 * left + 200);
  }

  // One square-wave voice from start to stop (seconds on ctx's clock); the
  // tests render it offline.
  function voice(ctx, hz, level, start) {
    const osc = ctx.createOscillator();
    const gain = ctx.createGain();
    osc.type = "square";
    osc.frequency.value = hz;
    gain.gain.value = level;
    osc.connect(gain).connect(ctx.destination);
    osc.start(start);
    return osc;
  }

  // A stamp on the audio clock. Only a sound's start may begin a new run
  // (after a silence, or when the page fell behind the audio thread), so a
  // sound always lasts what the schedule says.
  function audioTime(stamp, starting) {
    const late = anchor && anchor.time + (stamp - anchor.stamp) / 1000 < audio.currentTime;
    const anchored = !anchor || (starting && (stamp - lastStamp > RunGapMs || late));
    if (anchored) anchor = { stamp, time: audio.currentTime + Lookahead };
    lastStamp = stamp;
    return { at: anchor.time + (stamp - anchor.stamp) / 1000, anchored };
  }

  function sound(hz, stamp) {
    if (virtualClock || muted || !audio) return;
    if (hz !== 0) wakeSound();
    const { at, anchored } = audioTime(stamp, hz !== 0);
    if (playing) {
      playing.osc.stop(at);
      playing.entry.stop = at;
      playing = null;
      quietUntil = Math.max(quietUntil, at);
    }
    if (hz > 0) {
      const entry = { hz, start: at, stop: null, anchored };
      playing = { osc: voice(audio, hz, 0.15, at), entry };
      remember(entry);
    } else if (hz < 0) {
      bellAt(at, anchored);
    }
  }
  function bellAt(at, anchored) {
    voice(audio, BellHz, 0.1, at).stop(at + BellSeconds);
    quietUntil = Math.max(quietUntil, at + BellSeconds);
    remember({ hz: BellHz, start: at, stop: at + BellSeconds, anchored });
  }
  // The bell of a key that found the buffer full, now.
  function ringBell() {
    if (virtualClock || muted || !audio) return;
    wakeSound();
    bellAt(audio.currentTime + Lookahead, true);
    if (window.borivelWaiting) soundIdle();
  }

  function remember(entry) {
    window.borivelSound.push(entry);
    if (window.borivelSound.length > 2000) window.borivelSound.splice(0, 1000);
  }

  // Pressed means the sound is on.
  function showMute() {
    muteButton.textContent = muted ? "Son : non" : "Son : oui";
    muteButton.setAttribute("aria-pressed", String(!muted));
  }
  muteButton.addEventListener("click", () => {
    muted = !muted;
    localStorage.setItem("borivel-muted", muted ? "1" : "0");
    if (muted && playing) { playing.osc.stop(); playing = null; }
    if (muted && audio) audio.suspend().catch(() => {});
    showMute();
  });
  showMute();

  // --- What the game reports ------------------------------------------------

  const MaxReaderLines = 30;

  // New message lines for the screen reader; the typed command is not
  // repeated back.
  function say(text) {
    if (!text.trim()) return;
    const p = document.createElement("p");
    p.textContent = text;
    reader.appendChild(p);
    while (reader.childNodes.length > MaxReaderLines) reader.removeChild(reader.firstChild);
  }

  // The words of what the picture shows now, for the label, the button and
  // the reader.
  const NoWords = "L'écran du jeu";
  let pictureWords = "";
  function setPictureWords(words) {
    pictureWords = words;
    screenCanvas.setAttribute("aria-label", words || NoWords);
    if (!$("wordsbox").hidden) $("wordsbox").textContent = words || "Pas de mots pour cet écran.";
  }

  // After a load, an undo or a resume the screen comes back as pixels: the
  // game says which room they show (its own line then says what it did).
  function sayWhere() {
    const words = UTF8ToString(Module._borivel_room_words());
    setPictureWords(words);
    say(words);
  }

  // A line of the transcript, as the native --transcript writes it.
  function log(line) {
    window.borivelTranscript.push(line);
    if (line.startsWith("P|")) sawPicture = true;
  }

  // What happens in the game, as the page needs it: words to read out, the
  // kind of key awaited, the menu, a line typed, the end.
  function tell(what, text) {
    switch (what) {
    case "say": say(text); break;
    case "key": {
      const typing = (kind) => kind === "line" || kind === "console";
      // The field has given what it held to any other key than the next of
      // the same line: a new line starts empty.
      if (!(typing(keyWait) && typing(text))) clearField();
      if (typing(text)) showMenuKeys(false);
      keyWait = text;
      break;
    }
    case "back": showMenuKeys(false); break;
    case "menu":
      if (text === "menu") showMenuKeys(true);
      storeSaves();
      break;
    case "restored":
      storeSaves();
      sayWhere();
      break;
    case "typed": storeSaves(); break;
    case "end":
      window.borivelTimes.end = performance.now();
      showMenuKeys(false);
      statusEnd(text);
      break;
    }
  }
  function statusEnd(reason) {
    showStatus(reason.startsWith("error")
      ? "Le jeu s'est arrêté (" + reason + "). Rechargez la page pour rejouer."
      : "Fin de la partie. Rechargez la page pour rejouer.");
  }

  // The menu's own keys, while it is open.
  function showMenuKeys(open) {
    if (menuKeys.hidden !== open) return;
    menuKeys.hidden = !open;
    document.body.classList.toggle("menu", open);
    refit();
  }

  // The words of a picture put on the screen: read out, and the canvas's
  // label while the room's picture (or a whole screen) stands.
  const RoomPictureWidth = 150;
  function describe(words, width, height) {
    say(words);
    if (width >= RoomPictureWidth || height >= 100) setPictureWords(words);
  }

  const wordsButton = $("words");
  wordsButton.addEventListener("click", () => {
    const box = $("wordsbox");
    box.hidden = !box.hidden;
    wordsButton.setAttribute("aria-expanded", String(!box.hidden));
    if (!box.hidden) {
      box.textContent = pictureWords || "Pas de mots pour cet écran.";
      say(box.textContent);
    }
  });

  // The browser's timers wake late (about a millisecond): each wait asks for
  // less by their average lateness, so that the run of delays before a key
  // wait ends on time. lateMs (the benchmark's) is how far the wake-ups
  // missed the times asked for, in all.
  window.borivelTimes.lateMs = 0;
  let timerLateness = 0;
  function sleep(ms) {
    const from = performance.now();
    const asked = Math.max(0, ms - timerLateness);
    return new Promise((resolve) => setTimeout(() => {
      const took = performance.now() - from;
      timerLateness = Math.min(4, Math.max(0, 0.9 * timerLateness + 0.1 * (took - asked)));
      window.borivelTimes.lateMs += took - ms;
      resolve();
    }, asked));
  }

  // --- Saved games ----------------------------------------------------------

  // The slots are the native game's files, in a folder kept in the browser
  // (IndexedDB) under a name that holds the page's path: two copies of the
  // game on one site keep their own saves. With the virtual clock nothing is
  // saved unless ?saves=on.
  const savesOn = query.get("saves") === "on" || (!virtualClock && query.get("saves") !== "off");
  const pagePath = location.pathname.replace(/[^/]*$/, "").replace(/[^A-Za-z0-9._\/-]/g, "_");
  const saveFolder = "/saves" + (pagePath === "/" ? "/_" : pagePath.replace(/\/$/, ""));
  const slotList = $("slot");
  let storing = null;

  function mountSaves() {
    if (!savesOn) return;
    let path = "";
    for (const part of saveFolder.split("/").slice(1)) {
      path += "/" + part;
      try { FS.mkdir(path); } catch (e) { /* already there */ }
    }
    FS.mount(IDBFS, {}, saveFolder);
    Module.addRunDependency("saves");
    FS.syncfs(true, (error) => {
      if (error) console.warn("saves: " + error);
      Module.removeRunDependency("saves");
      showSlots();
    });
  }

  // The game writes a slot at a prompt or from the menu: the browser's copy
  // follows shortly after.
  function storeSaves() {
    if (!savesOn || storing) return;
    storing = setTimeout(() => {
      storing = null;
      FS.syncfs(false, (error) => { if (error) console.warn("saves: " + error); });
      showSlots();
    }, 300);
  }
  window.addEventListener("pagehide", () => { if (savesOn && window.FS) FS.syncfs(false, () => {}); });

  const slotFile = (slot) => saveFolder + "/slot" + slot + ".sav";
  const slotHolds = (slot) => { try { return FS.stat(slotFile(slot)).size > 0; } catch (e) { return false; } };
  // Which slots hold a game, in the list itself.
  function showSlots() {
    for (const option of slotList.options) {
      const n = option.value;
      option.textContent = (n === "0" ? "0 (automatique)" : n) + (slotHolds(n) ? " : une partie" : " : vide");
    }
  }

  slotList.addEventListener("focus", showSlots);
  slotList.addEventListener("pointerdown", showSlots);

  $("download").addEventListener("click", () => {
    const slot = slotList.value;
    let bytes;
    try { bytes = FS.readFile(slotFile(slot)); } catch (e) {
      showStatus("L'emplacement " + slot + " est vide : rien à exporter.");
      return;
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    link.download = "borivel-slot" + slot + ".sav";
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    showStatus("L'emplacement " + slot + " est exporté dans le fichier « " + link.download + " ».");
  });

  // A file goes into a slot only once the game's own reader has taken it,
  // and over a game only when the player says so.
  const saveInput = $("savefile");
  const replaceDialog = $("replace");
  $("upload").addEventListener("click", () => {
    if (slotList.value === "0") {
      showStatus("Le jeu réécrit l'emplacement automatique à chaque ordre : choisissez un emplacement de 1 à 9 pour importer.");
      return;
    }
    saveInput.click();
  });
  function askToReplace(slot) {
    return new Promise((resolve) => {
      $("replacetext").textContent = "L'emplacement " + slot + " contient déjà une partie. La remplacer par ce fichier ?";
      replaceDialog.returnValue = "";
      replaceDialog.addEventListener("close", () => resolve(replaceDialog.returnValue === "replace"), { once: true });
      replaceDialog.showModal();
    });
  }
  saveInput.addEventListener("change", async () => {
    const file = saveInput.files[0];
    saveInput.value = "";
    if (!file) return;
    const slot = slotList.value;
    const bytes = new Uint8Array(await file.arrayBuffer());
    const trial = "/tmp/borivel-import.sav";
    FS.writeFile(trial, bytes);
    // (Called straight, not through ccall, which takes any call made while
    // the game waits for a key for one that waits itself.)
    const path = allocateUTF8(trial);
    const reason = UTF8ToString(Module._borivel_check_save(path));
    Module._free(path);
    FS.unlink(trial);
    if (reason) {
      showStatus("« " + file.name + " » refusé : " + reason + " L'emplacement " + slot + " n'a pas changé.");
      return;
    }
    if (slotHolds(slot) && !(await askToReplace(slot))) {
      showStatus("L'emplacement " + slot + " garde sa partie.");
      return;
    }
    // Written whole beside the slot, then put in its place.
    FS.writeFile(slotFile(slot) + ".new", bytes);
    FS.rename(slotFile(slot) + ".new", slotFile(slot));
    storeSaves();
    showStatus("Partie mise dans l'emplacement " + slot + " : Menu (Échap), C puis " + slot + " pour la reprendre.");
  });

  // A fault of the page stops the game where it stands: say so.
  const stopped = () => { showProblem("Le jeu s'est arrêté sur une erreur de la page. Rechargez la page pour rejouer."); };

  // --- The start --------------------------------------------------------------

  const args = [];
  const seed = query.get("seed");
  if (seed !== null) args.push("--seed", seed);
  if (virtualClock) args.push("--clock", "virtual");
  // The saves folder, or none at all.
  args.push("--saves", savesOn ? saveFolder : "");
  $("saves").hidden = !savesOn;

  window.Module = {
    arguments: args,
    page: { show, nextKey, dropKeys, sleep, sound, log, tell, describe, voice, saveFolder,
            audioState: () => (audio ? audio.state : "none") },
    preRun: [mountSaves],
    onRuntimeInitialized: () => { window.borivelTimes.start = performance.now(); },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };

  // Only a page that understood its address starts the game.
  if (!problems.length) {
    window.addEventListener("error", stopped);
    window.addEventListener("unhandledrejection", stopped);
    const script = document.createElement("script");
    script.src = "borivel.js";
    document.body.appendChild(script);
    if (!touchScreen()) field.focus({ preventScroll: true });
  }

  // Installed on a phone's home screen, the page plays with no network.
  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch(() => {});
})();
