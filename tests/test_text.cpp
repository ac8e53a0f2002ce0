// The clean-up of typed lines and the accent folding.
#include <gtest/gtest.h>

#include <string>

#include "parser/cleanup.h"
#include "platform/text_console.h"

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

TEST(CleanUp, TrimLeftKeepsOneBlankOfABlankLine) {
    EXPECT_EQ(trimLeft("   "), " ");
    EXPECT_EQ(trimLeft("  AB"), "AB");
    EXPECT_EQ(trimLeft(""), "");
    EXPECT_EQ(trimRight("AB  "), "AB");
}

TEST(CleanUp, FoldAccentsMapsTheAccentTableOnly) {
    // élève à l'été in code page 437
    EXPECT_EQ(foldAccents("\x82l\x8Ave \x85 l'\x82t\x82"), "ELEVE A L'ETE");
    EXPECT_EQ(foldAccents("\x90" "09"), "\x90" "09");  // capital É and digits unchanged
    EXPECT_EQ(foldAccents(" zephuki"), " ZEPHUKI");     // nothing trimmed
    EXPECT_EQ(foldAccents("\x81\x83\x84\x87\x88\x89\x8B\x8C\x93\x94\x96\x97"), "UAACEEIIOOUU");
    EXPECT_EQ(foldAccents("\x86\x91\x80"), "\x86\x91\x80");  // å, æ and Ç have no entry
}

TEST(TextConsole, BackspaceErasesAcrossAWrappedLine) {
    platform::TextConsole console;
    console.clear();
    console.write(std::string(81, 'X'));
    console.backspace();
    console.backspace();
    EXPECT_EQ(console.cell(0, 1).code, ' ');
    EXPECT_EQ(console.cell(79, 0).code, ' ');
    EXPECT_EQ(console.cell(78, 0).code, 'X');
    EXPECT_EQ(console.cursorColumn(), 79);
    EXPECT_EQ(console.cursorRow(), 0);
}
