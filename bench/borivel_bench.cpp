// Runs the real game and prints what it costs: the pace of a real-clock run,
// the processor used while the window waits for a key, the time from exec to
// the first title picture, peak memory, and the time of a headless replay.
// Each command prints its figures; scripts/bench runs them all.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "screen/picture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

std::string tempFolder() {
    char name[] = "/tmp/borivel_bench.XXXXXX";
    if (!mkdtemp(name)) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return name;
}

struct Child {
    pid_t pid = -1;
    Clock::time_point started;
};

// Starts the game with its output to files in folder.
Child spawn(const std::vector<std::string>& args, const std::string& folder) {
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, (folder + "/stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (folder + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Child child;
    child.started = Clock::now();
    if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

struct Ended {
    int status = -1;
    double wallMs = 0;
    long maxRssKb = 0;
};

Ended finish(const Child& child, bool block = true) {
    Ended e;
    int status = 0;
    rusage usage{};
    pid_t done = wait4(child.pid, &status, block ? 0 : WNOHANG, &usage);
    if (done != child.pid) {
        e.status = -2;  // still running
        return e;
    }
    e.wallMs = msSince(child.started);
    e.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    e.maxRssKb = usage.ru_maxrss;
    return e;
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The last line of a transcript, "END|reason|ms": the ms, or -1.
long long endMs(const std::string& transcript, std::string& reason) {
    std::string text = readText(transcript);
    auto at = text.rfind("END|");
    if (at == std::string::npos) return -1;
    std::string line = text.substr(at, text.find('\n', at) - at);
    auto bar = line.rfind('|');
    reason = line.substr(4, bar - 4);
    return std::atoll(line.c_str() + bar + 1);
}

void explain(const Ended& e, const std::string& folder) {
    std::cerr << "  the game exited with status " << e.status << "; its standard error:\n"
              << readText(folder + "/stderr.txt") << readText(folder + "/stdout.txt");
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::vector<std::string> gameArgs(char** begin, char** end) { return std::vector<std::string>(begin, end); }

// pace GAME DATA KEYS [ARGS...]: one real-clock run, wall time against the
// total of the delays the game asked for.
int pace(const std::string& game, const std::string& data, const std::string& keys, const std::vector<std::string>& extra) {
    std::string folder = tempFolder();
    std::vector<std::string> args = {game, "--data", data, "--clock", "real", "--keys", keys, "--transcript", folder + "/t.txt"};
    args.insert(args.end(), extra.begin(), extra.end());
    Ended e = finish(spawn(args, folder));
    std::string reason;
    long long ms = endMs(folder + "/t.txt", reason);
    if (ms <= 0) {
        explain(e, folder);
        return 1;
    }
    std::printf("pace: %.4f (wall %.0f ms / END %lld ms, END reason %s, status %d)\n", e.wallMs / ms, e.wallMs, ms,
                reason.c_str(), e.status);
    fs::remove_all(folder);
    return 0;
}

// replay GAME DATA KEYS [RUNS]: the key file played headless on the virtual
// clock, several times; the median and the slowest.
int replay(const std::string& game, const std::string& data, const std::string& keys, int runs) {
    std::string folder = tempFolder();
    std::vector<double> walls;
    long rss = 0;
    std::string reason;
    for (int i = 0; i < runs; ++i) {
        Ended e = finish(spawn({game, "--headless", "--data", data, "--keys", keys, "--transcript", folder + "/t.txt"}, folder));
        if (endMs(folder + "/t.txt", reason) < 0) {
            explain(e, folder);
            return 1;
        }
        walls.push_back(e.wallMs);
        rss = std::max(rss, e.maxRssKb);
    }
    std::printf("replay: median %.2f ms, slowest %.2f ms over %d runs (END reason %s)\n", median(walls),
                *std::max_element(walls.begin(), walls.end()), runs, reason.c_str());
    std::printf("memory headless: peak %ld KiB resident\n", rss);
    fs::remove_all(folder);
    return 0;
}

// start GAME DATA [ARGS...]: from exec to the first title picture. The
// transcript goes through a pipe whose "P|c0100" line is the picture put on
// the screen; with an empty key file the game then presents it, finds the
// keys run out and exits, which bounds the time to the first frame.
int start(const std::string& game, const std::string& data, const std::vector<std::string>& extra, int runs) {
    std::string folder = tempFolder();
    std::string fifo = folder + "/t.fifo", keys = folder + "/empty.keys";
    std::ofstream(keys).close();
    std::vector<double> toPicture, toExit;
    long rss = 0;
    for (int i = 0; i < runs; ++i) {
        fs::remove(fifo);
        if (mkfifo(fifo.c_str(), 0600) != 0) {
            std::perror("mkfifo");
            return 1;
        }
        int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        int holder = open(fifo.c_str(), O_WRONLY);  // the reader never sees an end of file
        std::vector<std::string> args = {game, "--data", data, "--keys", keys, "--transcript", fifo};
        args.insert(args.end(), extra.begin(), extra.end());
        Child child = spawn(args, folder);
        std::string seen;
        double picture = -1;
        Ended e;
        for (;;) {
            pollfd p{reader, POLLIN, 0};
            if (poll(&p, 1, 1) > 0) {
                char buf[4096];
                ssize_t n = read(reader, buf, sizeof buf);
                if (n > 0) seen.append(buf, static_cast<std::size_t>(n));
                if (picture < 0 && seen.find("P|c0100|") != std::string::npos) picture = msSince(child.started);
            }
            e = finish(child, false);
            if (e.status != -2) break;
        }
        close(reader);
        close(holder);
        if (picture < 0) {
            explain(e, folder);
            return 1;
        }
        toPicture.push_back(picture);
        toExit.push_back(e.wallMs);
        rss = std::max(rss, e.maxRssKb);
    }
    auto [fastest, slowest] = std::minmax_element(toPicture.begin(), toPicture.end());
    auto [fastestExit, slowestExit] = std::minmax_element(toExit.begin(), toExit.end());
    std::printf("start: exec to the first title picture drawn: median %.1f ms (fastest %.1f, slowest %.1f); "
                "to exit after presenting it: median %.1f ms (fastest %.1f, slowest %.1f); %d runs\n",
                median(toPicture), *fastest, *slowest, median(toExit), *fastestExit, *slowestExit, runs);
    std::printf("memory at start: peak %ld KiB resident\n", rss);
    fs::remove_all(folder);
    return 0;
}

// Processor time of a process's threads, in nanoseconds, by thread id.
std::map<std::string, long long> threadTimes(pid_t pid) {
    std::map<std::string, long long> times;
    std::error_code ec;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream in(task.path() / "schedstat");
        long long run = 0;
        if (in >> run) times[task.path().filename().string()] = run;
    }
    return times;
}

// The kernel's count of user and system ticks of the whole process.
long long processTicks(pid_t pid) {
    std::string stat = readText("/proc/" + std::to_string(pid) + "/stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long long ticks = 0;
    for (int i = 3; fields >> field; ++i)
        if (i == 14 || i == 15) ticks += std::atoll(field.c_str());
    return ticks;
}

// Processor time used by a process over a span, threads that come and go
// included: each thread is sampled every 20 ms.
double cpuOver(pid_t pid, int seconds, long long& ticks) {
    std::map<std::string, long long> first = threadTimes(pid), last = first;
    long long ticks0 = processTicks(pid);
    auto end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (const auto& [tid, ns] : threadTimes(pid)) {
            first.emplace(tid, 0);  // born during the span
            last[tid] = ns;
        }
    }
    ticks = processTicks(pid) - ticks0;
    long long ns = 0;
    for (const auto& [tid, value] : last) ns += value - first[tid];
    return static_cast<double>(ns) / 1e6;
}

// idle GAME DATA SECONDS [--before COMMAND] [ARGS...]: the window waiting
// for a key; processor used over the given seconds. COMMAND (a shell
// command, such as xdotool typing into the window) runs once the game is up,
// and the measure starts two seconds after it.
int idle(const std::string& game, const std::string& data, int seconds, std::vector<std::string> extra) {
    std::string before;
    if (extra.size() >= 2 && extra[0] == "--before") {
        before = extra[1];
        extra.erase(extra.begin(), extra.begin() + 2);
    }
    std::string folder = tempFolder();
    std::vector<std::string> args = {game, "--data", data};
    args.insert(args.end(), extra.begin(), extra.end());
    Child child = spawn(args, folder);
    std::this_thread::sleep_for(std::chrono::seconds(2));  // up and waiting
    if (!before.empty()) {
        if (std::system(before.c_str()) != 0) std::cerr << "  the command before the measure failed: " << before << "\n";
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    Ended early = finish(child, false);
    if (early.status != -2) {
        explain(early, folder);
        return 1;
    }
    long long ticks = 0;
    auto t0 = Clock::now();
    double ms = cpuOver(child.pid, seconds, ticks);
    double wall = msSince(t0);
    kill(child.pid, SIGTERM);  // as closing the window
    Ended e = finish(child);
    double tick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::printf("idle: %.3f %% of one core over %.1f s (run time of all threads %.1f ms; utime+stime %lld ticks = %.0f ms)\n",
                ms / wall * 100, wall / 1000, ms, ticks, static_cast<double>(ticks) * tick);
    std::printf("memory windowed: peak %ld KiB resident (exit status %d after SIGTERM)\n", e.maxRssKb, e.status);
    fs::remove_all(folder);
    return 0;
}

// standins DIR NAME...: pictures of the right kind for names that have not
// been drawn yet: full screens for c names, small overlays otherwise.
int standins(const std::string& dir, const std::vector<std::string>& names) {
    fs::create_directories(dir);
    for (const std::string& name : names) {
        bool full = name[0] == 'c' || name[0] == 'C';
        int w = full ? 320 : 24, h = full ? 200 : 24;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixels[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>((x / 40 + y / 25) & 3);
        std::vector<std::uint8_t> file = compressPicture(packBlock(w, h, pixels));
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::ofstream out(dir + "/" + lower + ".cds", std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    return 0;
}

const char* const Usage =
    "usage: borivel_bench pace GAME DATA KEYS [GAME OPTIONS...]\n"
    "       borivel_bench replay GAME DATA KEYS [RUNS]\n"
    "       borivel_bench start GAME DATA [GAME OPTIONS...]\n"
    "       borivel_bench idle GAME DATA SECONDS [--before COMMAND] [GAME OPTIONS...]\n"
    "       borivel_bench standins DIR NAME...\n";

}  // namespace

int main(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "pace" && argc >= 5) return pace(argv[2], argv[3], argv[4], gameArgs(argv + 5, argv + argc));
    if (command == "replay" && argc >= 5) return replay(argv[2], argv[3], argv[4], argc > 5 ? std::atoi(argv[5]) : 20);
    if (command == "start" && argc >= 4) return start(argv[2], argv[3], gameArgs(argv + 4, argv + argc), 20);
    if (command == "idle" && argc >= 5) return idle(argv[2], argv[3], std::atoi(argv[4]), gameArgs(argv + 5, argv + argc));
    if (command == "standins" && argc >= 3) return standins(argv[2], gameArgs(argv + 3, argv + argc));
    std::cerr << Usage;
    return 64;
}
