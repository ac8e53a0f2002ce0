"""Figures of the web page (not tests: nothing fails on a slow machine).

    /usr/bin/python3 bench/web.py [build-web]     (scripts/web builds the page)

  bytes   every file of the page, raw and compressed with gzip -9 (aim: under 500 KB)
  start   navigation to the first title picture on the canvas, 127.0.0.1 (aim: under 500 ms)
  idle    processor used by Chromium while the game waits for a key, 10 s (aim: under 1 %)
  pace    the opening played with the real clock: wall time, less the time spent
          waiting for the keys, over the transcript's END ms (aim: within 2 %); the
          work at each prompt (the automatic slot written, the undo snapshot) counts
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


def idle(chromium):
    """The share of a core that Chromium uses over 10 s: all its processes,
    and its page's renderer alone."""
    time.sleep(1)
    pid = chromium.process.pid
    before, renderer, at = tree_cpu_seconds(pid), tree_cpu_seconds(pid, "--type=renderer"), time.time()
    time.sleep(10)
    took = time.time() - at
    return (tree_cpu_seconds(pid) - before) / took, (tree_cpu_seconds(pid, "--type=renderer") - renderer) / took


def main():
    page = sys.argv[1] if len(sys.argv) > 1 else os.path.join(SOURCE, "build-web")
    raw = packed = 0
    for name in sorted(os.listdir(page)):
        with open(os.path.join(page, name), "rb") as f:
            data = f.read()
        raw += len(data)
        packed += len(gzip.compress(data, 9))
        print("  %-14s %8d bytes, %7d compressed" % (name, len(data), len(gzip.compress(data, 9))))
    print("bytes: %d raw, %d compressed (%.0f KB; aim: under 500 KB)" % (raw, packed, packed / 1024))

    server = browser.Server(page)
    chromium = browser.Browser()
    try:
        starts = []
        for _ in range(5):
            chromium.call("Page.navigate", url=server.url("?seed=1"))
            chromium.wait_for("window.borivelTimes && window.borivelTimes.firstPicture !== undefined")
            starts.append(chromium.eval("window.borivelTimes.firstPicture"))
        print("start: %.0f ms median to the first title picture (runs: %s; aim: under 500 ms)" %
              (statistics.median(starts), ", ".join("%.0f" % s for s in starts)))

        chromium.eval("window.borivelIdle()")
        used = idle(chromium)
        chromium.call("Page.navigate", url="about:blank")
        blank = idle(chromium)
        print("idle: %.2f %% of a core over 10 s waiting for a key (the renderer: %.2f %%), every Chromium "
              "process; on an empty page %.2f %% (%.2f %%) (aim: under 1 %%)" %
              (100 * used[0], 100 * used[1], 100 * blank[0], 100 * blank[1]))

        chromium.call("Page.navigate", url=server.url("?seed=1"))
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
        print("pace: %.4f (%.0f ms of wall time out of key waits over %s; aim: 0.98 to 1.02)" %
              (wall / delays, wall, end))
    finally:
        chromium.close()
        server.close()


if __name__ == "__main__":
    main()
