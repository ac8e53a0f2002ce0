// The page's language: ?lang=en or ?lang=fr, else the one this browser kept
// from an earlier visit; the game hears it as --lang. A choice beside the
// buttons reloads the page in the other language and keeps it.
(() => {
  const key = "borivel-lang";
  const query = new URLSearchParams(location.search);
  let lang = query.get("lang");
  if (lang !== "fr" && lang !== "en") {
    try { lang = localStorage.getItem(key); } catch (e) { lang = null; }
  }
  if (lang !== "fr" && lang !== "en") lang = null;
  if (lang) {
    try { localStorage.setItem(key, lang); } catch (e) { /* kept for this visit only */ }
    if (window.Module && Array.isArray(window.Module.arguments)) window.Module.arguments.push("--lang", lang);
    document.documentElement.lang = lang;
  }

  const bar = document.getElementById("bar");
  if (!bar) return;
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
    if ((lang || "fr") === code) link.setAttribute("aria-current", "true");
    choice.appendChild(link);
    if (code === "fr") choice.appendChild(document.createTextNode(" | "));
  }
  bar.appendChild(choice);
})();
