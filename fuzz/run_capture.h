// Runs a program's entry in this process with its standard output and error
// sent to files, and hands back its status and what it printed.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace fuzz {

struct Ran {
    int status = 0;
    std::string out, err;
    int errLines() const {
        int n = 0;
        for (char c : err) n += c == '\n';
        return n;
    }
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// entry(argc, argv) with argv[0] = name; folder holds the captured output.
inline Ran runEntry(int (*entry)(int, char**), const std::string& name, const std::vector<std::string>& args,
                    const std::string& folder) {
    std::vector<std::string> all{name};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string outPath = folder + "/captured-out", errPath = folder + "/captured-err";
    std::cout.flush();
    int savedOut = dup(1), savedErr = dup(2);
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, 1);
    dup2(err, 2);
    close(out);
    close(err);
    Ran ran;
    ran.status = entry(static_cast<int>(all.size()), argv.data());
    std::cout.flush();
    std::cerr.flush();
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    ran.out = slurp(outPath);
    ran.err = slurp(errPath);
    return ran;
}

}  // namespace fuzz
