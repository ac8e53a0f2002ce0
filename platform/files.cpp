#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

namespace platform {

namespace {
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
    std::string actual = findNoCase(prefix + dirPart, filePart);
    result.path = prefix + dirPart + (actual.empty() ? filePart : actual);
    if (actual.empty()) {
        result.status = 2;
        return result;
    }
    if (stat(result.path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        result.status = 5;
        return result;
    }
    std::FILE* f = std::fopen(result.path.c_str(), "rb");
    if (!f) {
        result.status = errno == EACCES ? 5 : (errno == ENOENT ? 2 : 5);
        return result;
    }
    unsigned char chunk[4096];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        result.bytes.insert(result.bytes.end(), chunk, chunk + n);
        // Far more than any picture may hold: stop reading, the caller refuses it.
        if (result.bytes.size() > (1u << 20)) break;
    }
    if (std::ferror(f)) result.status = 100;
    std::fclose(f);
    return result;
}

}  // namespace platform
