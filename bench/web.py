"""Figures of the web page (not tests: nothing fails on a slow machine).

    /usr/bin/python3 bench/web.py [build-web]     (scripts/web builds the page)
    /usr/bin/python3 bench/web.py --shots DIR [build-web]
                                 the page's screenshots, for a person to look at:
                                 1280x800, a phone upright with the field focused
                                 and with the game's menu, a phone on its side

  bytes   every file of the page compressed with gzip -9, and the bytes that
          scripts/web --serve sent for a first visit, the offline copy included
          (requirement: under 500 KB; goal: under 450 KB)
  start   navigation to the first title picture on the canvas, 127.0.0.1: cold (a
          browser that never saw the page) and warm (the next visits, from the
          offline copy) (goal: under 300 ms cold)
  idle    processor used by Chromium while the game waits for a key, 10 s, before
          the first key and after a command (goal: under 1 % of a core, all of
          Chromium's processes)
  pace    the opening played with the real clock: wall time, less the time spent
          waiting for the keys, over the transcript's END ms, with saves on (the
          automatic slot written and the undo point taken at each prompt) and off
          (goal: within 2 %)
"""
import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "web"))
import browser  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def tree_cpu_seconds(root, only=None):
    """User and system time of a process and all its descendants (those
    whose command line holds `only`, when given)."""
    ticks = os.sysconf("SC_CLK_TCK")
    children, stats = {}, {}
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(pid))
        stats[int(pid)] = (int(fields[11]) + int(fields[12])) / ticks
    total, todo = 0.0, [root]
    while todo:
        pid = todo.pop()
        if only is None or only in command_line(pid):
            total += stats.get(pid, 0.0)
        todo += children.get(pid, [])
    return total


def command_line(pid):
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as f:
            return f.read().decode(errors="replace")
    except OSError:
        return ""


def idle(chromium, settle=1):
    """The share of a core that Chromium uses over 10 s, after settle
    seconds: all its processes, and its page's renderer alone."""
    time.sleep(settle)
    pid = chromium.process.pid
    before, renderer, at = tree_cpu_seconds(pid), tree_cpu_seconds(pid, "--type=renderer"), time.time()
    time.sleep(10)
    took = time.time() - at
    return (tree_cpu_seconds(pid) - before) / took, (tree_cpu_seconds(pid, "--type=renderer") - renderer) / took


def first_picture(chromium, url):
    chromium.call("Page.navigate", url=url)
    chromium.wait_for("window.borivelTimes && window.borivelTimes.firstPicture !== undefined")
    return chromium.eval("window.borivelTimes.firstPicture")


def pace(chromium, url):
    chromium.call("Page.navigate", url=url)
    chromium.wait_for("window.borivelTimes && window.borivelTimes.start !== undefined")
    with open(os.path.join(SOURCE, "bench", "opening.keys"), encoding="utf-8") as f:
        lines = browser.key_events(f.read())
    for _, events in lines:
        for event in events:
            chromium.eval("window.borivelIdle()")
            chromium.type_keys([event])
    chromium.wait_for("window.borivelTimes.end !== undefined", timeout=600)
    times = chromium.eval("window.borivelTimes")
    end = chromium.transcript()[-1]
    delays = int(end.split("|")[2])
    wall = times["end"] - times["start"] - times["keyWaitMs"]
    return wall / delays, wall, end


def shots(folder, page):
    """Screenshots of the page in the living room after a command."""
    os.makedirs(folder, exist_ok=True)
    server = browser.Server(page)
    chromium = browser.Browser()

    def living_room(copy, touch):
        chromium.open(server.url("?seed=3&clock=virtual&saves=on", copy=copy))
        for key in "xxxxN":
            chromium.eval("window.borivelIdle()")
            if touch:
                chromium.tap("#keys [data-keys='%d']" % (78 if key == "N" else 13))
            else:
                chromium.type_keys([browser.character(key)])
        chromium.wait_for("window.borivelTranscript.includes('@ROOM 44') && window.borivelWaiting")

    try:
        chromium.emulate(1280, 800, False)
        living_room("desktop", False)
        for _, events in browser.key_events("VOIR COUPE\n"):
            chromium.type_keys(events)
        chromium.wait_for("window.borivelTranscript.includes('>VOIR COUPE') && window.borivelWaiting")
        chromium.screenshot(os.path.join(folder, "desktop-1280x800.png"))
        chromium.emulate(390, 844, True)
        living_room("phone", True)
        chromium.tap("#touchkeys")
        chromium.call("Input.insertText", text="VOIR COUP")
        chromium.screenshot(os.path.join(folder, "phone-390x844-typing.png"))
        chromium.eval("document.activeElement.blur()")
        chromium.tap("#keys [aria-label='Menu']")
        chromium.wait_for("window.borivelTranscript.includes('M|menu') && window.borivelWaiting")
        chromium.screenshot(os.path.join(folder, "phone-390x844-menu.png"))
        chromium.emulate(844, 390, True)
        living_room("landscape", True)
        chromium.screenshot(os.path.join(folder, "phone-844x390.png"))
    finally:
        chromium.close()
        server.close()
    print("screenshots in " + folder)


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--shots":
        shots(sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else os.path.join(SOURCE, "build-web"))
        return
    page = sys.argv[1] if len(sys.argv) > 1 else os.path.join(SOURCE, "build-web")
    raw = packed = 0
    for name in sorted(os.listdir(page)):
        with open(os.path.join(page, name), "rb") as f:
            data = f.read()
        raw += len(data)
        packed += len(gzip.compress(data, 9))
        print("  %-22s %8d bytes, %7d compressed" % (name, len(data), len(gzip.compress(data, 9))))
    print("files: %d raw, %d compressed with gzip -9" % (raw, packed))

    server = browser.Server(page)
    try:
        colds, sent = [], []
        for run in range(3):
            chromium = browser.Browser()
            try:
                before = server.bytes_sent
                # A first visit as a player makes it, at the page's plain address.
                colds.append(first_picture(chromium, server.url("", copy="cold%d" % run)))
                # The offline copy is made once the page has started.
                chromium.wait_for("navigator.serviceWorker.controller !== null", timeout=30)
                sent.append(server.bytes_sent - before)
            finally:
                chromium.close()
        print("bytes: %d sent by scripts/web --serve for a first visit, offline copy included (%.0f KB, %.0f KiB; "
              "requirement: under 500 KB, goal: under 450 KB)" % (max(sent), max(sent) / 1000, max(sent) / 1024))

        chromium = browser.Browser()
        try:
            first_picture(chromium, server.url("?seed=1&saves=off"))
            chromium.wait_for("navigator.serviceWorker.controller !== null", timeout=30)
            warms = [first_picture(chromium, server.url("?seed=1&saves=off")) for _ in range(5)]
            print("start: %.0f ms median to the first title picture cold (runs: %s), %.0f ms warm (runs: %s); "
                  "goal: under 300 ms cold" % (statistics.median(colds), ", ".join("%.0f" % s for s in colds),
                                               statistics.median(warms), ", ".join("%.0f" % s for s in warms)))

            chromium.eval("window.borivelIdle()")
            before_key = idle(chromium)
            # A command typed and answered, its clicks and all: then the wait.
            for ch in "xxxxO":
                chromium.eval("window.borivelIdle()")
                chromium.type_keys([browser.character(ch)])
            chromium.wait_for("window.borivelTranscript.includes('@ROOM 44') && window.borivelWaiting", timeout=120)
            for _, events in browser.key_events("VOIR COUPE\n"):
                chromium.type_keys(events)
            chromium.wait_for("window.borivelTranscript.includes('>VOIR COUPE') && window.borivelWaiting", timeout=60)
            after_command = idle(chromium)
            # Chromium keeps its audio output open some seconds after the
            # last sound, suspended context or not: the next ten seconds.
            later = idle(chromium, settle=0)
            chromium.call("Page.navigate", url="about:blank")
            blank = idle(chromium)
            for name, used in (("before the first key", before_key), ("from 1 s after a command", after_command),
                               ("from 11 s after it", later), ("on an empty page", blank)):
                print("idle: %.2f %% of a core over 10 s %s, every Chromium process (the renderer: %.2f %%)" %
                      (100 * used[0], name, 100 * used[1]))
            print("idle: goal under 1 % of a core")

            for saves in ("on", "off"):
                ratio, wall, end = pace(chromium, server.url("?seed=1&saves=" + saves, copy="pace-" + saves))
                print("pace: %.4f with saves %s (%.0f ms of wall time out of key waits over %s; goal: 0.98 to 1.02)" %
                      (ratio, saves, wall, end))
        finally:
            chromium.close()
    finally:
        server.close()


if __name__ == "__main__":
    main()
