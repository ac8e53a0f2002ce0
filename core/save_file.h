// A saved game: everything the player saw and the game knew at a command
// prompt, and the file that holds it. Encoding and decoding work on plain
// byte strings and never touch the disk, so that any store (a folder, the
// browser's storage) keeps the same bytes; docs/save-format.md describes
// them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"

constexpr int SaveFormatVersion = 2;
// No save is larger: the largest state a save may hold, the screen and the
// header lines (a save is some nineteen kilobytes). A file read as a save is
// refused past it.
constexpr std::size_t MaxSaveFileSize = 128u << 10;

struct Snapshot {
    std::string state;                // the state file's JSON, every variable
    std::vector<std::uint8_t> screen; // the whole screen as one image block
    platform::RandomState random;
    std::int64_t savedAt = 0;         // seconds since 1970 (UTC)
    int room = 0;                     // where the player stands, for the slot list
};

// Why a save was not taken: the line for the player and the detail for
// standard error.
struct SaveRefusal {
    enum Kind { Missing, Unreadable, OtherFormat, Newer, Truncated, Corrupt, OutOfRange, NoFolder, WriteFailed };
    Kind kind;
    std::string reply;   // French, fits a message line
    std::string detail;  // English
};
SaveRefusal refusal(SaveRefusal::Kind kind, std::string detail = {});

// Every variable of the game state back to its value at program start.
void resetToStart();

// The prompt as it is now: the game state, the screen, the random numbers.
Snapshot takeSnapshot();
// Puts a snapshot back: state, screen and random numbers, as they were.
void applySnapshot(const Snapshot& snapshot);

std::string encodeSave(const Snapshot& snapshot);
// Reads a save file's bytes. placeExists tells whether a room number has a
// routine. A refused file leaves the game exactly as it was.
std::optional<SaveRefusal> decodeSave(std::string_view bytes, Snapshot& out, bool (*placeExists)(int));

// CRC-32 (the polynomial of zip and PNG).
std::uint32_t crc32(std::string_view bytes);
