#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/stop.h"

namespace platform {

namespace {
std::string reasonOf(int error) { return std::strerror(error); }

std::string& folderSetting() {
    static std::string folder;
    return folder;
}
}  // namespace

void setDataFolder(const std::string& folder) { folderSetting() = folder; }
const std::string& dataFolder() { return folderSetting(); }

std::string findNoCase(const std::string& folder, const std::string& name) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    std::string found;
    while (dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            if (found == name) break;  // an exact match wins over other cases
        }
    }
    closedir(dir);
    return found;
}

FileRead readFileNoCase(const std::string& name) {
    FileRead result;
    const std::string& folder = dataFolder();
    std::string prefix = folder.empty() ? "" : folder + "/";
    struct stat info {};
    if (!folder.empty() && (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))) {
        result.status = 3;
        result.path = prefix + name;
        return result;
    }
    // A name with a folder part is looked up in that folder.
    std::string dirPart, filePart = name;
    if (auto slash = name.rfind('/'); slash != std::string::npos) {
        dirPart = name.substr(0, slash + 1);
        filePart = name.substr(slash + 1);
    }
    // A folder that may not be read hides its files: access denied, not
    // a file not found.
    std::string lookIn = prefix + dirPart;
    if (DIR* dir = opendir(lookIn.empty() ? "." : lookIn.c_str())) {
        closedir(dir);
    } else if (errno == EACCES) {
        result.status = 5;
        result.path = lookIn + filePart;
        return result;
    }
    std::string actual = findNoCase(lookIn, filePart);
    result.path = prefix + dirPart + (actual.empty() ? filePart : actual);
    if (actual.empty()) {
        result.status = 2;
        return result;
    }
    // Far more than any picture may hold: stop reading, the caller refuses it.
    std::string bytes;
    std::string error = readBounded(result.path, 1u << 20, bytes, Kind::RegularOnly);
    if (!error.empty()) {
        result.status = overLimit(error) ? 100 : error == reasonOf(ENOENT) ? 2 : 5;
        // The error numbers' own words say it for a file not found or denied.
        if (error != reasonOf(ENOENT) && error != reasonOf(EACCES)) result.reason = error;
        return result;
    }
    result.bytes.assign(bytes.begin(), bytes.end());
    return result;
}

namespace {

// Writes all of bytes to fd; false with errno set on a failure.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A device, a pipe or a terminal, whatever name it goes by; a file that
// does not exist yet is made, under /dev/shm as anywhere.
bool writtenInPlace(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file that replacing path replaces: a link's target (one that does not
// exist yet included), not the link.
std::string replacedFile(const std::string& path) {
    std::string target = path;
    struct stat info {};
    for (int hops = 0; hops < 16 && lstat(target.c_str(), &info) == 0 && S_ISLNK(info.st_mode); ++hops) {
        std::error_code ec;
        std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) break;
        target = next.is_absolute() ? next.string() : folderOf(target) + "/" + next.string();
    }
    return target;
}

// A new file beside path, open for writing; -1 with errno set on a failure.
int createBeside(const std::string& path, std::string& tempPath, int newFileMode = -1) {
    std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    tempPath = folderOf(path) + "/." + name + ".XXXXXX";
    int fd = mkstemp(tempPath.data());
    if (fd < 0) return -1;
    // The mode a plain creation would give, or the replaced file's own.
    mode_t mask = umask(0);
    umask(mask);
    struct stat info {};
    mode_t created = newFileMode >= 0 ? static_cast<mode_t>(newFileMode) : (0666 & ~mask);
    mode_t mode = stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : created;
    fchmod(fd, mode);
    return fd;
}

}  // namespace

int openForReading(const std::string& path, Kind kind, std::string& reason) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        reason = reasonOf(errno);
        return -1;
    }
    auto refuse = [&](const char* why, int error) {
        reason = why;
        errno = error;
        return -1;
    };
    if (S_ISDIR(info.st_mode)) return refuse("it is a folder", EISDIR);
    // A pipe, a device or a socket is not even opened where only a file will do.
    if (kind == Kind::RegularOnly && !S_ISREG(info.st_mode)) return refuse("it is not a regular file", EINVAL);
    // Without waiting: a pipe that nobody writes to yet opens at once, and
    // the reads below wait for it where a signal can end the wait.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = reasonOf(errno);
        return -1;
    }
    // The file may have been swapped between the look and the open.
    if (kind == Kind::RegularOnly && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        return refuse("it is not a regular file", EINVAL);
    }
    return fd;
}

bool overLimit(const std::string& reason) { return reason.rfind("more than ", 0) == 0; }

std::string readBounded(const std::string& path, std::size_t limit, std::string& bytes, Kind kind) {
    bytes.clear();
    int fd = 0;
    std::string reason;
    if (path != "-" && (fd = openForReading(path, kind, reason)) < 0) return reason;
    // A pipe or a terminal may keep the read waiting: a stop asked for by a
    // signal that comes just before the read is seen within half a second.
    // A file never waits, and is read whole whatever comes.
    struct stat info {};
    const bool mayWait = fstat(fd, &info) != 0 || !S_ISREG(info.st_mode);
    char chunk[65536];
    for (;;) {
        if (mayWait && stopRequested()) {
            reason = "stopped by a signal";
            break;
        }
        pollfd ready{fd, POLLIN, 0};
        int polled = mayWait ? ::poll(&ready, 1, 500) : 1;
        if (polled == 0 || (polled < 0 && errno == EINTR)) continue;
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (n < 0 && errno == EINTR && (!mayWait || !stopRequested())) continue;
        if (n < 0) {
            reason = errno == EINTR ? "stopped by a signal" : reasonOf(errno);
            break;
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > limit) {
            reason = "more than " + std::to_string(limit) + " bytes";
            bytes.clear();
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    if (fd != 0) ::close(fd);
    return reason;
}

namespace {
// Writes the bytes and closes the file; the error number of the first
// failure, or 0.
int writeAndClose(int fd, const std::string& bytes, bool toDisk = false) {
    bool ok = writeAll(fd, bytes);
    int error = ok ? 0 : (errno != 0 ? errno : EIO);
    if (ok && toDisk && fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && ok) error = errno;
    return error;
}
}  // namespace

int openInPlace(const std::string& path, int flags) {
    for (;;) {
        // Without waiting, so that a pipe's reader is waited for here.
        int fd = ::open(path.c_str(), flags | O_WRONLY | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            return fd;
        }
        if (errno != ENXIO) return -1;
        if (stopRequested()) {
            errno = EINTR;
            return -1;
        }
        ::poll(nullptr, 0, 100);
    }
}

std::string writeReplacing(const std::string& path, const std::string& bytes, int newFileMode) {
    if (writtenInPlace(path)) {
        int fd = openInPlace(path, O_TRUNC);
        if (fd < 0) return reasonOf(errno);
        int error = writeAndClose(fd, bytes);
        return error == 0 ? "" : reasonOf(error);
    }
    std::string target = replacedFile(path), temp;
    int fd = createBeside(target, temp, newFileMode);
    if (fd < 0) return reasonOf(errno);
    int error = writeAndClose(fd, bytes, true);
    bool ok = error == 0;
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return reasonOf(error);
    }
    int folder = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        ::close(folder);
    }
    return "";
}

std::string checkReplaceable(const std::string& path) {
    if (writtenInPlace(path)) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0 && errno == ENXIO) return "";  // a pipe whose reader comes later
        if (fd < 0) return reasonOf(errno);
        ::close(fd);
        return "";
    }
    std::string target = replacedFile(path);
    struct stat info {};
    if (stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return "it is a folder";
        // A file that may not be written (or only appended to) is not
        // replaced behind its owner's back.
        int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return reasonOf(errno);
        ::close(fd);
    }
    std::string temp;
    int fd = createBeside(target, temp);
    if (fd < 0) return reasonOf(errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return "";
}

std::string fileIdentity(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) return "";
        return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
    }
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    return ec ? path : absolute.lexically_normal().string();
}

DescriptorInput::int_type DescriptorInput::underflow() {
    while (!stopRequested()) {
        pollfd ready{fd_, POLLIN, 0};
        int polled = ::poll(&ready, 1, 500);
        if (polled == 0 || (polled < 0 && errno == EINTR)) continue;
        ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (n <= 0) return traits_type::eof();
        setg(buffer_, buffer_, buffer_ + n);
        return traits_type::to_int_type(buffer_[0]);
    }
    return traits_type::eof();
}

void holdClosedStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is this one: the ones below are open.
        int held = ::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) ::close(held);
    }
}

}  // namespace platform
