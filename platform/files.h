// Picture files: found by name without regard to letter case, read whole.
#pragma once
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
