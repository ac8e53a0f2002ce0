// Files: pictures found by name without regard to letter case, inputs read
// within a limit, outputs that are never left cut.
#pragma once
#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <string>
#include <vector>

namespace platform {

struct FileRead {
    int status = 0;  // 0, or the error number: 2 not found, 3 path not found, 5 access denied, 100 read failure
    std::vector<std::uint8_t> bytes;
    std::string path;  // the path tried
    std::string reason;  // why it could not be read, when the status alone does not say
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

// What an input may be. A picture, a save and a slot are regular files; a
// key file or a start state may also come from a pipe the player gave.
enum class Kind { Any, RegularOnly };

// Opens path for reading without waiting (a pipe that has no writer yet
// opens at once); RegularOnly refuses anything but a regular file before
// opening it. The descriptor, or -1 with the reason set.
int openForReading(const std::string& path, Kind kind, std::string& reason);

// Reads the whole of path ('-' = standard input) into bytes, refusing a file
// of more than limit bytes without reading much past it, so that a device
// that never ends (/dev/zero) is refused at once. A pipe is waited for, and
// a stop asked for by a signal ends the wait within a second. Returns "" or
// the reason; a reason that starts "more than " is the limit's.
std::string readBounded(const std::string& path, std::size_t limit, std::string& bytes, Kind kind = Kind::Any);
bool overLimit(const std::string& reason);

// Outputs. A regular file, or one that does not exist yet, is written beside
// itself and renamed into place, so that a failure leaves the previous file
// or nothing, never a cut one; a device, a pipe or a terminal (/dev/full,
// /dev/stdout) is written in place. A file written beside is flushed to the
// disk before it takes the old one's place, and the folder after, so that a
// machine that stops keeps one or the other. A new file gets newFileMode
// (-1: what a plain creation would give); a replaced one keeps its own.
// Each returns "" or the reason.
std::string writeReplacing(const std::string& path, const std::string& bytes, int newFileMode = -1);
// Opens path for writing where it is (flags such as O_CREAT | O_TRUNC added);
// a pipe that has no reader yet is waited for, and a stop asked for by a
// signal ends the wait (-1, errno EINTR). -1 with errno set on a failure.
int openInPlace(const std::string& path, int flags);
// Whether writeReplacing can work on path: checked before a long run, so
// that the run does not end in a file that cannot be written.
std::string checkReplaceable(const std::string& path);

// What makes two paths the same file, whatever names lead to it (links,
// /proc/self/cwd/..., /dev/fd/N): a regular file's device and inode, or, for
// one that does not exist yet, its absolute path with every link resolved;
// empty for a device, a pipe or a terminal, which two outputs may share.
std::string fileIdentity(const std::string& path);

}  // namespace platform

namespace platform {

// An output the game talks to has gone (standard output on a full disk,
// closed, or a pipe whose reader left): the game ends with status 64 and this
// line, and the exit files are written wherever they still can be.
struct OutputLost {
    std::string message;
};

// A descriptor (standard input) as a stream whose reads wait where a signal
// can end them: a stop asked for ends the input within a second, as the end
// of the input does.
class DescriptorInput : public std::streambuf {
public:
    explicit DescriptorInput(int fd) : fd_(fd) {}

protected:
    int_type underflow() override;

private:
    int fd_;
    char buffer_[4096];
};

// Standard input, output and error that were closed when the game started
// are held by /dev/null opened the wrong way round, so that no file the game
// opens takes their numbers and every write there fails as it should.
void holdClosedStandardStreams();

}  // namespace platform
