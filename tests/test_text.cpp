// The clean-up of typed lines and the accent folding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/cleanup.h"
#include "platform/keyfile.h"
#include "platform/text_console.h"

// A run of blanks inside the line becomes one blank, and those at either end go. Commas are
// ordinary characters: "A  ,  B" keeps a blank on both sides of its comma.
TEST(CleanUp, CollapsesAndTrimsOnlyBlanks) {
    struct Case { const char* in; const char* out; } cases[] = {
        {"   ", ""},
        {"", ""},
        {"  PRENDRE    LA   CLE ", "PRENDRE LA CLE"},
        {"A, B", "A, B"},
        {"A  ,  B", "A , B"},
        {" X", "X"},
        {"X  ", "X"},
    };
    for (const Case& c : cases) EXPECT_EQ(cleanLine(c.in), c.out) << "'" << c.in << "'";
}

// trimLeft leaves the last character alone even when it is a blank, so three blanks become one,
// while an empty string stays empty.
TEST(CleanUp, TrimLeftKeepsOneBlankOfABlankLine) {
    EXPECT_EQ(trimLeft("   "), " ");
    EXPECT_EQ(trimLeft("  AB"), "AB");
    EXPECT_EQ(trimLeft(""), "");
    EXPECT_EQ(trimRight("AB  "), "AB");
}

TEST(CleanUp, FoldAccentsMapsTheAccentTableOnly) {
    // élève à l'été in code page 437
    EXPECT_EQ(foldAccents("\x82l\x8Ave \x85 l'\x82t\x82"), "ELEVE A L'ETE");
    // The literal is split because a hex escape takes in every hex digit that follows; unsplit,
    // the 09 would become part of the code.
    EXPECT_EQ(foldAccents("\x90" "09"), "\x90" "09");  // capital É and digits unchanged
    EXPECT_EQ(foldAccents(" zephuki"), " ZEPHUKI");     // nothing trimmed
    EXPECT_EQ(foldAccents("\x81\x83\x84\x87\x88\x89\x8B\x8C\x93\x94\x96\x97"), "UAACEEIIOOUU");
    EXPECT_EQ(foldAccents("\x86\x91\x80"), "\x86\x91\x80");  // å, æ and Ç have no entry
}

TEST(TextConsole, BackspaceErasesAcrossAWrappedLine) {
    platform::TextConsole console;
    console.clear();
    // The 81st X wraps to the start of the second row. The first backspace erases it there, and
    // the second has to step back to column 79 of the row above.
    console.write(std::string(81, 'X'));
    console.backspace();
    console.backspace();
    EXPECT_EQ(console.cell(0, 1).code, ' ');
    EXPECT_EQ(console.cell(79, 0).code, ' ');
    EXPECT_EQ(console.cell(78, 0).code, 'X');
    EXPECT_EQ(console.cursorColumn(), 79);
    EXPECT_EQ(console.cursorRow(), 0);
}

namespace {
// The key bytes of a key file; a screenshot shows as -1.
std::vector<int> keysOf(const std::string& text) {
    std::string error;
    auto events = platform::parseKeyFile(text, error);
    EXPECT_TRUE(events.has_value()) << error;
    std::vector<int> keys;
    // A refused file has already failed the expectation above and gives an empty list.
    if (events)
        for (const auto& e : *events) keys.push_back(e.shotPath.empty() ? e.key : -1);
    return keys;
}
}  // namespace

TEST(KeyFile, Syntax) {
    struct Case { const char* what; std::string text; std::vector<int> keys; } cases[] = {
        {"every line ends with Enter, the last too", "A\nB", {'A', 13, 'B', 13}},
        {"a final line end adds no empty line", "A\n", {'A', 13}},
        {"byte-order mark and carriage returns dropped", "\xEF\xBB\xBF" "A\r\nB\r\n", {'A', 13, 'B', 13}},
        {"a backslash at the end holds the Enter", "A\\\nB\n", {'A', 'B', 13}},
        {"comments type nothing", "# note\nA\n", {'A', 13}},
        {"escaped braces, backslash and hash", "{#}{{{\\}\n", {'#', '{', '\\', 13}},
        {"a key without a character code", "{LEFT}{F10}{ENTER}\\\n", {0, 75, 0, 68, 13}},
        {"control keys", "{BS}{ESC}{TAB}\\\n", {8, 27, 9}},
        {"a screenshot types nothing", "{SHOT a b.png}\n", {-1, 13}},
        {"code page 437, or skipped", "é€\n", {130, 13}},
    };
    // A key without a character code gives two bytes, 0 and then its own number: {LEFT} is 0, 75.
    // In the last case é becomes 130, and the euro sign, which code page 437 lacks, gives nothing.
    for (const Case& c : cases) EXPECT_EQ(keysOf(c.text), c.keys) << c.what;
    std::string error;
    // One unknown name refuses the whole file, good lines included, and the error counts lines
    // from 1.
    EXPECT_FALSE(platform::parseKeyFile("A\n{NOPE}\n", error).has_value());
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}
