// Files: pictures found by name without regard to letter case, inputs read
// within a limit, outputs that are never left cut.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct FileRead {
    int status = 0;  // 0, or the error number: 2 not found, 3 path not found, 5 access denied, 100 read failure
    std::vector<std::uint8_t> bytes;
    std::string path;  // the path tried
};

// The folder that pictures are read from; empty means the current directory.
void setDataFolder(const std::string& folder);
const std::string& dataFolder();

// Reads folder/name, matching name without regard to letter case.
FileRead readFileNoCase(const std::string& name);
// The entry of folder whose name equals name in any case, or empty.
std::string findNoCase(const std::string& folder, const std::string& name);

}  // namespace platform

namespace platform {

// Reads the whole of path ('-' = standard input) into bytes, refusing a file
// of more than limit bytes without reading much past it, so that a device
// that never ends (/dev/zero) is refused at once. Returns "" or the reason.
std::string readBounded(const std::string& path, std::size_t limit, std::string& bytes);

// Outputs. A regular file, or one that does not exist yet, is written beside
// itself and renamed into place, so that a failure leaves the previous file
// or nothing, never a cut one; a device, a pipe or a terminal (/dev/full,
// /dev/stdout) is written in place. A file written beside is flushed to the
// disk before it takes the old one's place, and the folder after, so that a
// machine that stops keeps one or the other. A new file gets newFileMode
// (-1: what a plain creation would give); a replaced one keeps its own.
// Each returns "" or the reason.
std::string writeReplacing(const std::string& path, const std::string& bytes, int newFileMode = -1);
// Whether writeReplacing can work on path: checked before a long run, so
// that the run does not end in a file that cannot be written.
std::string checkReplaceable(const std::string& path);

// What makes two paths the same file: a regular file's device and inode, or,
// for one that does not exist yet, its absolute path; empty for a device, a
// pipe or a terminal, which two outputs may share.
std::string fileIdentity(const std::string& path);

}  // namespace platform
