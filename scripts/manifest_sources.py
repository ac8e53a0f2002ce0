"""The header lines of the picture sources (art/<region>/<name>.pic).

Each source says, before it draws:
  shows TEXT       what the picture shows
  where TEXT       where and when the game puts it
  on NAME          the background it is drawn over, or "panel" for an icon,
                   or "screen" for a picture of its own
  also X Y NAME    another place where the game draws it (optional)
  over NAME        an overlay that the game always draws before this one
                   (optional; the review sheets draw it first)
  crop X Y W H     the screen rectangle that the file holds: its place and size

Beside them, art/<region>/descriptions.txt holds the words of each picture in
French, for whoever cannot see it: one picture a line, its name, a blank and
its words; a line that begins with a blank goes on with the one before, and #
starts a comment.
"""
import os
import re

HEADER_WORDS = ("shows", "where", "on", "also", "over", "crop")


def read_source(path):
    info = {"name": os.path.splitext(os.path.basename(path))[0].lower(),
            "source": path, "shows": "", "where": "", "on": "", "also": [], "over": [], "crop": None}
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if not words or words[0] not in HEADER_WORDS:
                continue
            rest = line.strip()[len(words[0]):].strip()
            if words[0] == "crop" and len(words) == 5:
                info["crop"] = tuple(int(w) for w in words[1:])
            elif words[0] == "also" and len(words) == 4:
                info["also"].append((int(words[1]), int(words[2]), words[3].lower()))
            elif words[0] == "over" and len(words) == 2:
                info["over"].append(words[1].lower())
            elif words[0] in ("shows", "where", "on"):
                info[words[0]] = (info[words[0]] + "; " if info[words[0]] else "") + rest
    info["on"] = info["on"].lower()
    return info


def read_words(path):
    """The words of a region's descriptions.txt, by picture name."""
    words = {}
    last = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            if line[0] in " \t":
                if last:
                    words[last] += " " + line.strip()
                continue
            name, _, text = line.partition(" ")
            last = name.lower()
            words[last] = text.strip()
    return words


def all_sources(art_dir):
    found = []
    for region in sorted(os.listdir(art_dir)):
        folder = os.path.join(art_dir, region)
        if not os.path.isdir(folder):
            continue
        described = os.path.join(folder, "descriptions.txt")
        words = read_words(described) if os.path.exists(described) else {}
        for name in sorted(os.listdir(folder)):
            if name.endswith(".pic"):
                info = read_source(os.path.join(folder, name))
                info["words"] = words.get(info["name"], "")
                found.append(info)
    return found


def default_art_dir():
    return os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art")


def kind_order(info):
    """Backgrounds and screens first, then overlays, then icons."""
    return ({"c": 0, "p": 1, "i": 2}.get(info["name"][0], 3), info["name"])


NAME_RE = re.compile(r"^[cpi][0-9]{4}$")
