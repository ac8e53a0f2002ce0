// The page's language and every text of the page, French and English side by
// side. The language is ?lang=en or ?lang=fr, else the one this browser kept
// from an earlier visit; on a first visit the page asks (page.js waits for
// the answer before it starts the game, which hears it as --lang). Elements
// name their texts: data-text (the content), data-html (content with
// markup), data-label (aria-label), data-title (title), data-key (a key of
// the game: its letter and its code follow the language).
"use strict";

// name: [French, English]; a function takes the details of the moment.
const PageTexts = {
  title: ["BORIVEL : jeu d'aventure en français", "BORIVEL: an adventure game"],
  description: ["BORIVEL, un jeu d'aventure en français : des images, et des ordres tapés au clavier.",
                "BORIVEL, an adventure game: pictures, and commands typed on the keyboard."],
  about: ["Un jeu d'aventure en français : regardez l'image, tapez un ordre de deux mots " +
          "(<kbd>PRENDRE COUTEAU</kbd>, <kbd>N</kbd> pour aller au nord) puis <kbd>Entrée</kbd>.",
          "An adventure game: look at the picture, type a command of two words " +
          "(<kbd>TAKE KNIFE</kbd>, <kbd>N</kbd> to go north) then <kbd>Enter</kbd>."],
  howto: ["Comment jouer", "How to play"],
  howtoTyping: ["Tapez vos ordres dans le champ « Votre ordre », ou directement au clavier ; le jeu les écrit en " +
                "bas de l'image et vous répond sur ses deux lignes de messages.",
                "Type your commands in the “Your command” field, or straight on the keyboard; the game writes them " +
                "under the picture and answers on its two message lines."],
  howtoKeys: ["Une touche du jeu tient lieu de « appuyez sur une touche » : <kbd>Entrée</kbd>, une lettre, ou " +
              "un toucher sur l'image. Aux questions, <kbd>O</kbd> répond oui et <kbd>N</kbd> non.",
              "Any key answers “press a key”: <kbd>Enter</kbd>, a letter, or a touch on the picture. " +
              "To a question, <kbd>Y</kbd> answers yes and <kbd>N</kbd> no."],
  howtoMenu: ["Le menu du jeu (<kbd>Échap</kbd>, ou la touche <b>Menu</b> sous l'image) sauve et charge les " +
              "parties, annule la dernière commande, donne des indices et recommence.",
              "The game's menu (<kbd>Esc</kbd>, or the <b>Menu</b> key under the picture) saves and loads " +
              "games, undoes the last command, gives hints and starts again."],
  howtoHelp: ["L'ordre <kbd>AIDE</kbd> donne un indice pour l'endroit où vous êtes ; l'écran « COMMENT JOUER », " +
              "après les titres, dit le reste.",
              "The command <kbd>HELP</kbd> gives a hint for the place where you are; the instructions screen, " +
              "after the titles, tells the rest."],
  howtoSaves: ["Les parties sont gardées dans ce navigateur ; <b>Exporter</b> en fait un fichier, <b>Importer</b> " +
               "en remet un dans un emplacement.",
               "Games are kept in this browser; <b>Export</b> makes a file of one, <b>Import</b> puts one back " +
               "into a slot."],
  screen: ["L'écran du jeu", "The game's screen"],
  console: ["L'invite de commandes", "The command prompt"],
  controls: ["Commandes", "Controls"],
  field: ["Votre ordre", "Your command"],
  gameKeys: ["Touches du jeu", "Game keys"],
  menuTitle: ["Le menu du jeu (Échap)", "The game's menu (Esc)"],
  enter: ["Entrée", "Enter"],
  enterTitle: ["Entrée : valider, ou « appuyez sur une touche »", "Enter: send the command, or “press a key”"],
  yesLabel: ["O (oui)", "Y (yes)"],
  noLabel: ["N (non)", "N (no)"],
  erase: ["Effacer", "Delete"],
  eraseTitle: ["Effacer la dernière lettre", "Erase the last letter"],
  menuKeys: ["Touches du menu", "Menu keys"],
  saveLabel: ["S : sauver la partie", "S: save the game"],
  loadLabel: ["C : charger une partie", "L: load a game"],
  undoLabel: ["A : annuler la commande", "U: undo the last command"],
  hintLabel: ["I : un indice", "I: a hint"],
  quitLabel: ["Q : quitter le jeu", "Q: quit the game"],
  bar: ["Réglages et sauvegardes", "Settings and saves"],
  words: ["L'image en mots", "The picture in words"],
  wordsTitle: ["Dire en mots ce que montre l'image (Tab dans la fenêtre du jeu)",
               "Say in words what the picture shows (Tab in the game's window)"],
  noWords: ["Pas de mots pour cet écran.", "No words for this screen."],
  muteTitle: ["Couper ou rendre le son", "Turn the sound off or on"],
  soundOn: ["Son : oui", "Sound: on"],
  soundOff: ["Son : non", "Sound: off"],
  fullscreen: ["Plein écran", "Full screen"],
  fullscreenTitle: ["Plein écran (F11)", "Full screen (F11)"],
  saves: ["Parties gardées dans ce navigateur", "Games kept in this browser"],
  slot: ["Emplacement", "Slot"],
  slotAuto: ["0 (automatique)", "0 (automatic)"],
  slotFull: [" : une partie", ": a game"],
  slotEmpty: [" : vide", ": empty"],
  download: ["Exporter", "Export"],
  downloadTitle: ["Enregistrer cet emplacement dans un fichier", "Save this slot to a file"],
  upload: ["Importer…", "Import…"],
  uploadTitle: ["Mettre un fichier de sauvegarde dans cet emplacement", "Put a saved-game file into this slot"],
  replace: ["Remplacer", "Replace"],
  keep: ["Garder l'ancienne", "Keep the old one"],

  // What each parameter of the address accepts.
  wantsSeed: ["un nombre entier de 0 à 4294967295 (la même graine donne la même partie)",
              "a whole number from 0 to 4294967295 (the same seed gives the same game)"],
  wantsClock: ["real (l'horloge réelle) ou virtual (sans attente)", "real (the real clock) or virtual (no waiting)"],
  wantsSaves: ["on ou off", "on or off"],
  wantsLang: ["fr (le français) ou en (l'anglais)", "fr (French) or en (English)"],
  unknownParameter: [
    (name, known) => "Le paramètre « " + name + " » de l'adresse n'est pas connu de la page, qui l'ignore (elle connaît " + known + ").",
    (name, known) => "The page does not know the address's parameter “" + name + "” and ignores it (it knows " + known + ")."],
  badParameter: [
    (name, value, wants) => "Le paramètre « " + name + "=" + value + " » de l'adresse ne convient pas : " + name +
      " attend " + wants + ". Corrigez l'adresse ou retirez ce paramètre.",
    (name, value, wants) => "The address's parameter “" + name + "=" + value + "” does not fit: " + name +
      " wants " + wants + ". Correct the address or remove this parameter."],
  fileAddress: [
    "Ouverte comme un fichier (file://), la page ne peut pas charger le jeu : servez le dossier par HTTP, " +
    "par exemple avec « scripts/web --serve » ou « python3 -m http.server », puis ouvrez l'adresse http:// qu'il donne.",
    "Opened as a file (file://), the page cannot load the game: serve the folder over HTTP, " +
    "for instance with “scripts/web --serve” or “python3 -m http.server”, then open the http:// address it gives."],
  stoppedOn: [(reason) => "Le jeu s'est arrêté (" + reason + "). Rechargez la page pour rejouer.",
              (reason) => "The game stopped (" + reason + "). Reload the page to play again."],
  ended: ["Fin de la partie. Rechargez la page pour rejouer.", "The game is over. Reload the page to play again."],
  pageFault: ["Le jeu s'est arrêté sur une erreur de la page. Rechargez la page pour rejouer.",
              "The game stopped on a fault of the page. Reload the page to play again."],
  nothingToExport: [(slot) => "L'emplacement " + slot + " est vide : rien à exporter.",
                    (slot) => "Slot " + slot + " is empty: nothing to export."],
  exported: [(slot, file) => "L'emplacement " + slot + " est exporté dans le fichier « " + file + " ».",
             (slot, file) => "Slot " + slot + " is exported to the file “" + file + "”."],
  importIntoAuto: ["Le jeu réécrit l'emplacement automatique à chaque ordre : choisissez un emplacement de 1 à 9 pour importer.",
                   "The game writes the automatic slot anew at every command: choose a slot from 1 to 9 to import."],
  askReplace: [(slot) => "L'emplacement " + slot + " contient déjà une partie. La remplacer par ce fichier ?",
               (slot) => "Slot " + slot + " already holds a game. Replace it with this file?"],
  refusedFile: [(file, reason, slot) => "« " + file + " » refusé : " + reason + " L'emplacement " + slot + " n'a pas changé.",
                (file, reason, slot) => "“" + file + "” refused: " + reason + " Slot " + slot + " has not changed."],
  keptSlot: [(slot) => "L'emplacement " + slot + " garde sa partie.", (slot) => "Slot " + slot + " keeps its game."],
  imported: [(slot) => "Partie mise dans l'emplacement " + slot + " : Menu (Échap), C puis " + slot + " pour la reprendre.",
             (slot) => "Game put into slot " + slot + ": Menu (Esc), L then " + slot + " to play it."],
};

// The game's keys that differ between the languages: yes, and the menu's
// load and undo.
const PageKeys = { yes: ["O", "Y"], no: ["N", "N"], save: ["S", "S"], load: ["C", "L"], undo: ["A", "U"],
                   hint: ["I", "I"], quit: ["Q", "Q"] };

if (typeof document === "undefined") {
  module.exports = { PageTexts, PageKeys };  // for the build, which writes the manifests
} else (() => {
  const key = "borivel-lang";
  const query = new URLSearchParams(location.search);
  let lang = query.get("lang");
  if (lang !== "fr" && lang !== "en") {
    try { lang = localStorage.getItem(key); } catch (e) { lang = null; }
  }
  if (lang !== "fr" && lang !== "en") lang = null;

  const column = () => (lang === "en" ? 1 : 0);
  function text(name, ...details) {
    const t = PageTexts[name][column()];
    return typeof t === "function" ? t(...details) : t;
  }

  // Every named text of the page, in the language now chosen.
  function apply() {
    const root = document.documentElement;
    root.lang = lang || "fr";
    document.title = text("title");
    document.querySelector("meta[name=description]").content = text("description");
    document.querySelector("link[rel=manifest]").href = lang === "en" ? "manifest-en.webmanifest" : "manifest.webmanifest";
    for (const e of document.querySelectorAll("[data-text]")) e.textContent = text(e.dataset.text);
    for (const e of document.querySelectorAll("[data-html]")) e.innerHTML = text(e.dataset.html);
    for (const e of document.querySelectorAll("[data-label]")) e.setAttribute("aria-label", text(e.dataset.label));
    for (const e of document.querySelectorAll("[data-title]")) e.title = text(e.dataset.title);
    for (const e of document.querySelectorAll("[data-key]")) {
      const letter = PageKeys[e.dataset.key][column()];
      e.textContent = letter;
      e.dataset.keys = String(letter.charCodeAt(0));
    }
    for (const a of document.querySelectorAll("#language a")) {
      if ((lang || "fr") === a.lang) a.setAttribute("aria-current", "true");
      else a.removeAttribute("aria-current");
    }
  }
  function keep() {
    try { localStorage.setItem(key, lang); } catch (e) { /* kept for this visit only */ }
  }
  if (lang) keep();

  // Français | English beside the buttons: the page again, in the other language.
  const bar = document.getElementById("bar");
  const choice = document.createElement("span");
  choice.id = "language";
  choice.setAttribute("role", "group");
  choice.setAttribute("aria-label", "Langue / Language");
  for (const [code, label] of [["fr", "Français"], ["en", "English"]]) {
    const link = document.createElement("a");
    const there = new URLSearchParams(location.search);
    there.set("lang", code);
    link.href = "?" + there.toString();
    link.textContent = label;
    link.lang = code;
    choice.appendChild(link);
    if (code === "fr") choice.appendChild(document.createTextNode(" | "));
  }
  bar.appendChild(choice);
  apply();

  // On a first visit, the panel in both languages; the answer is kept.
  function ask() {
    if (lang) return Promise.resolve(lang);
    const panel = document.getElementById("firstlanguage");
    // The page behind waits too: no Tab nor reader reaches it.
    const behind = document.querySelectorAll("#top, #stage, #controls, #bar");
    for (const e of behind) e.inert = true;
    panel.hidden = false;
    return new Promise((resolve) => {
      for (const button of panel.querySelectorAll("button"))
        button.addEventListener("click", () => {
          lang = button.lang;
          keep();
          panel.hidden = true;
          for (const e of behind) e.inert = false;
          apply();
          resolve(lang);
        }, { once: true });
      panel.querySelector("button").focus();
    });
  }

  window.borivelLanguage = { get lang() { return lang; }, text, ask, texts: PageTexts };
})();
