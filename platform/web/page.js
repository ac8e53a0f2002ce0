// The page around the game: the canvas, the keyboard, the speaker, the
// reader's lines and the buttons. The game (borivel.js) calls Module.page.
"use strict";

(function () {
  const query = new URLSearchParams(location.search);
  const virtualClock = query.get("clock") === "virtual";
  const screenCanvas = document.getElementById("screen");
  const consoleCanvas = document.getElementById("console");
  const stage = document.getElementById("stage");
  const reader = document.getElementById("reader");
  const touchKeys = document.getElementById("touchkeys");
  const statusLine = document.getElementById("status");
  const muteButton = document.getElementById("mute");

  // Every line of the game's transcript, as the native --transcript writes it.
  window.borivelTranscript = [];
  // Every sound handed to the speaker: {hz, start, stop} in the audio
  // clock's seconds (stop null while it plays); the tests read it.
  window.borivelSound = [];
  window.borivelTimes = {};
  // True while the game waits for a key and none is queued.
  window.borivelWaiting = false;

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

  // As large as the window allows at 4:3, black around.
  function fit() {
    const w = stage.clientWidth, h = stage.clientHeight;
    const width = Math.max(1, Math.floor(Math.min(w, (h * 4) / 3)));
    const height = Math.max(1, Math.floor((width * 3) / 4));
    for (const c of [screenCanvas, consoleCanvas]) {
      c.style.width = width + "px";
      c.style.height = height + "px";
    }
  }
  window.addEventListener("resize", fit);
  document.addEventListener("fullscreenchange", fit);
  fit();

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen().catch(() => {});
  }
  document.getElementById("fullscreen").addEventListener("click", toggleFullscreen);

  // --- The keyboard ---------------------------------------------------------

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

  function push(...bytes) {
    startSound();
    queue.push(...bytes);
    if (waiter && queue.length) {
      const wake = waiter;
      waiter = null;
      window.borivelWaiting = false;
      window.borivelTimes.keyWaitMs += performance.now() - keyWaitFrom;
      wake(queue.shift());
    }
  }

  function nextKey() {
    if (queue.length) return Promise.resolve(queue.shift());
    window.borivelWaiting = true;
    keyWaitFrom = performance.now();
    for (const resolve of idleWaiters) resolve();
    idleWaiters = [];
    return new Promise((resolve) => { waiter = resolve; });
  }

  // A question the player has not read yet is not answered by keys typed
  // while it printed (the real clock only: the game asks for this).
  function dropKeys() {
    queue.length = 0;
  }

  // Keys without a character: one byte, or 0 and the PC's scan code.
  const namedKeys = {
    Enter: [13], Backspace: [8], Escape: [27], Tab: [9],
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

  function onKey(event) {
    if (event.key === "F11" || (event.key === "Enter" && event.altKey)) {
      event.preventDefault();
      toggleFullscreen();
      return;
    }
    const altGraph = event.getModifierState && event.getModifierState("AltGraph");
    if ((event.ctrlKey || event.metaKey) && !altGraph) return;  // the browser's own shortcuts
    if (namedKeys[event.key]) {
      event.preventDefault();
      push(...namedKeys[event.key]);
    } else if ([...event.key].length === 1 && (!event.altKey || altGraph)) {
      event.preventDefault();
      pushText(event.key);
    }
  }
  document.addEventListener("keydown", (event) => {
    if (event.target === touchKeys && ([...event.key].length === 1 || event.key === "Unidentified")) return;
    onKey(event);
  });

  // A touch keyboard types into the field; what it types goes to the game
  // and the field gets its one blank back, so that Backspace always has
  // something to erase (touch keyboards send no key for it otherwise).
  const Sentinel = " ";
  function resetField() {
    touchKeys.value = Sentinel;
    touchKeys.setSelectionRange(Sentinel.length, Sentinel.length);
  }
  touchKeys.addEventListener("input", (event) => {
    if (event.inputType === "deleteContentBackward") push(8);
    else if (event.inputType === "insertLineBreak") push(13);
    else if (event.data) pushText(event.data);
    else if (touchKeys.value.length > Sentinel.length) pushText(touchKeys.value.slice(Sentinel.length));
    resetField();
  });
  touchKeys.addEventListener("focus", resetField);
  document.getElementById("keyboard").addEventListener("click", () => touchKeys.focus());
  // A tap on the picture answers "press a key" and questions with Enter;
  // where the game waits for a typed line it brings up the keyboard instead.
  let keyWait = "wait";
  stage.addEventListener("pointerup", (event) => {
    if (event.pointerType === "mouse") return;
    if (keyWait === "line" || keyWait === "console") touchKeys.focus();
    else push(13);
  });
  // A button keeps no focus: Enter and the space bar belong to the game.
  for (const button of document.querySelectorAll("#bar button"))
    button.addEventListener("click", () => button.blur());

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

  function startSound() {
    if (!audio && window.AudioContext) {
      try { audio = new AudioContext(); } catch (e) { audio = null; }
    }
    if (audio && audio.state === "suspended") audio.resume().catch(() => {});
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
    const { at, anchored } = audioTime(stamp, hz !== 0);
    if (playing) {
      playing.osc.stop(at);
      playing.entry.stop = at;
      playing = null;
    }
    if (hz > 0) {
      const entry = { hz, start: at, stop: null, anchored };
      playing = { osc: voice(audio, hz, 0.15, at), entry };
      remember(entry);
    } else if (hz < 0) {
      voice(audio, BellHz, 0.1, at).stop(at + BellSeconds);
      remember({ hz: BellHz, start: at, stop: at + BellSeconds, anchored });
    }
  }

  function remember(entry) {
    window.borivelSound.push(entry);
    if (window.borivelSound.length > 2000) window.borivelSound.splice(0, 1000);
  }

  function showMute() {
    muteButton.textContent = muted ? "Son : non" : "Son : oui";
    muteButton.setAttribute("aria-pressed", String(muted));
  }
  muteButton.addEventListener("click", () => {
    muted = !muted;
    localStorage.setItem("borivel-muted", muted ? "1" : "0");
    if (muted && playing) { playing.osc.stop(); playing = null; }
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

  // A line of the transcript, or a note that the transcript does not keep
  // (the kind of key awaited, the menu's text...).
  function event(line, note) {
    const text = (prefix) => line.slice(prefix.length);
    if (note) {
      if (line.startsWith("K|")) keyWait = text("K|");
      else if (line.startsWith("T|")) say(line.slice(line.indexOf("|", 2) + 1));
      return;
    }
    window.borivelTranscript.push(line);
    if (line.startsWith("P|")) sawPicture = true;
    if (line.startsWith(">") || line.startsWith("M|")) storeSaves();
    if (/^[12]\|/.test(line) || line.startsWith("C|")) say(line.slice(2));
    else if (line.startsWith("T|")) say(line.slice(line.indexOf("|", 2) + 1));
    else if (line.startsWith("END|")) {
      window.borivelTimes.end = performance.now();
      statusLine.textContent = line.startsWith("END|error")
        ? "Le jeu s'est arrêté (" + line.split("|")[1] + ")."
        : "Fin de la partie. Rechargez la page pour rejouer.";
    }
  }

  // The words of a picture put on the screen: read out, and the canvas's
  // label while the room's picture (or a whole screen) stands.
  const RoomPictureWidth = 150;
  function describe(words, width, height) {
    say(words);
    if (width >= RoomPictureWidth || height >= 100) screenCanvas.setAttribute("aria-label", words);
  }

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
  const savesOn = !virtualClock || query.get("saves") === "on";
  const pagePath = location.pathname.replace(/[^/]*$/, "").replace(/[^A-Za-z0-9._\/-]/g, "_");
  const saveFolder = "/saves" + (pagePath === "/" ? "/_" : pagePath.replace(/\/$/, ""));
  const savesPanel = document.getElementById("saves");
  let storing = null;

  function mountSaves() {
    if (!savesOn || typeof IDBFS === "undefined") return;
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
    });
  }

  // The game writes a slot at a prompt or from the menu: the browser's copy
  // follows shortly after.
  function storeSaves() {
    if (!savesOn || typeof IDBFS === "undefined" || storing) return;
    storing = setTimeout(() => {
      storing = null;
      FS.syncfs(false, (error) => { if (error) console.warn("saves: " + error); });
    }, 300);
  }
  window.addEventListener("pagehide", () => { if (savesOn && typeof IDBFS !== "undefined") FS.syncfs(false, () => {}); });

  function slotFile() {
    return saveFolder + "/slot" + document.getElementById("slot").value + ".sav";
  }

  document.getElementById("download").addEventListener("click", () => {
    let bytes;
    try { bytes = FS.readFile(slotFile()); } catch (e) {
      statusLine.textContent = "Cet emplacement est vide.";
      return;
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    link.download = "borivel-" + slotFile().split("/").pop();
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  });
  const saveInput = document.getElementById("savefile");
  document.getElementById("upload").addEventListener("click", () => saveInput.click());
  saveInput.addEventListener("change", async () => {
    const file = saveInput.files[0];
    if (!file) return;
    FS.writeFile(slotFile(), new Uint8Array(await file.arrayBuffer()));
    storeSaves();
    const slot = document.getElementById("slot").value;
    statusLine.textContent = slot === "0"
      ? "Partie mise dans l'emplacement automatique : rechargez la page pour la reprendre."
      : "Partie mise dans l'emplacement " + slot + " : Échap, C puis " + slot + " pour la reprendre.";
    saveInput.value = "";
  });

  // A fault of the page stops the game where it stands: say so.
  const stopped = () => { statusLine.textContent = "Le jeu s'est arrêté sur une erreur de la page."; };
  window.addEventListener("error", stopped);
  window.addEventListener("unhandledrejection", stopped);

  const args = [];
  const seed = query.get("seed");
  if (seed !== null) args.push("--seed", seed);
  if (virtualClock) args.push("--clock", "virtual");

  // The saves folder, or none at all.
  args.push("--saves", savesOn ? saveFolder : "");
  savesPanel.hidden = !savesOn;

  window.Module = {
    arguments: args,
    page: { show, nextKey, dropKeys, sleep, sound, event, describe, voice, saveFolder },
    preRun: [mountSaves],
    onRuntimeInitialized: () => { window.borivelTimes.start = performance.now(); },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };
})();
