// The opening played from the first title screen: the fake DOS prompt and
// its return, the editor's keys, and the ways to quit.
#include <gtest/gtest.h>

#include <cstdlib>

#include "harness.h"
#include "platform/png_io.h"

namespace {

platform::IndexedImage readShot(const std::string& path) {
    platform::IndexedImage image;
    EXPECT_EQ(platform::readPng(path, image), "") << path;
    return image;
}

bool bottomAreaEmpty(const platform::IndexedImage& image) {
    for (int y = 154; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            if (image.pixels[y * 320 + x] != 0) return false;
    return true;
}

}  // namespace

TEST(Opening, FakeDosPromptHidesAndRestoresTheGame) {
    std::string dir = freshFolder("dos");
    PlayResult r = play(titleKeys() + "VOIR PLAFOND\n{SHOT " + dir + "/before.png}\\\nQ\n{SHOT " + dir +
                        "/dos.png}dir\nZephuki \nzéphuki\n{SHOT " + dir + "/after.png}\\\nQUITTER JEU\n\n");
    EXPECT_EQ(r.status, 0) << r.dump();
    EXPECT_TRUE(r.inOrder({">Q", "C|A:\\> ", "C>dir", "C|Internal Error at 16ED:467E", "C| ", "C|A:\\> ",
                           "C>Zephuki ", "C|Internal Error at 16ED:467E", "C| ", "C|A:\\> ",
                           "C>zéphuki", "C|Internal Error at 16ED:467E", "C| ", "C|A:\\> ", ">QUITTER JEU"}))
        << r.dump();
    platform::IndexedImage before = readShot(dir + "/before.png"), dos = readShot(dir + "/dos.png"),
                           after = readShot(dir + "/after.png");
    // While the prompt is up the screenshot is the game screen behind it.
    for (int y = 0; y < 154; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_EQ(dos.pixels[y * 320 + x], before.pixels[y * 320 + x]) << x << "," << y;
    // Back in the game: the picture, panel and compass as they were, the
    // bottom text area empty.
    for (int y = 0; y < 154; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(after.pixels[y * 320 + x], before.pixels[y * 320 + x]) << x << "," << y;
    EXPECT_TRUE(bottomAreaEmpty(after));
}

TEST(Opening, PassphraseSettingIsTypedAsTheLineIs) {
    // A word set in lower case or with accents is still typed in any case.
    setenv("BORIVEL_PASSPHRASE", "sésame", 1);
    PlayResult r = play(titleKeys() + "Q\nzephuki\nSESAME\nQUITTER JEU\n\n");
    unsetenv("BORIVEL_PASSPHRASE");
    EXPECT_EQ(r.status, 0) << r.dump();
    EXPECT_TRUE(r.inOrder({"C>zephuki", "C>SESAME", "C|A:\\> ", ">QUITTER JEU"})) << r.dump();
}

TEST(Opening, QNotAloneIsNotThePrompt) {
    PlayResult r = play(titleKeys() + "Q PORTE\n");
    EXPECT_TRUE(r.inOrder({">Q PORTE", "1|"})) << r.dump();
    EXPECT_FALSE(r.saw("C|A:\\> "));
}

TEST(Opening, QuittingShowsTheExtraPictureOnlyWhenAsked) {
    PlayResult plain = play(titleKeys() + "QUITTER JEU\n\n");
    EXPECT_EQ(plain.status, 0) << plain.dump();
    EXPECT_FALSE(plain.saw("P|C0150|75,2"));
    EXPECT_TRUE(plain.inOrder({">QUITTER JEU", "P|c0600|0,0"}));
    EXPECT_EQ(plain.end().rfind("END|over|", 0), 0u);

    PlayResult extra = play(titleKeys(true) + "x\\\nARRETER LE JEU\nx\\\nx\\\n");
    EXPECT_EQ(extra.status, 0) << extra.dump();
    EXPECT_TRUE(extra.inOrder({"P|c0160|75,2", "@ROOM 44", ">ARRETER LE JEU", "P|C0150|75,2", "P|c0600|0,0"}))
        << extra.dump();
}

TEST(Opening, EditorKeys) {
    // Lower case is folded, refused keys change nothing, Backspace erases, an
    // arrow's scan code types a letter, the 41st character is refused.
    PlayResult r = play(titleKeys() + "voiré plafond\n"
                        "AB{BS}{BS}{BS}VOIR TAPIS\n"
                        "{LEFT}{UP}\n" +
                        std::string(45, 'A') + "\n");
    EXPECT_TRUE(r.inOrder({">VOIR PLAFOND", ">VOIR TAPIS", ">KH", ">" + std::string(40, 'A')})) << r.dump();
}

TEST(Opening, EmptyAndUnknownLinesGetStockAnswers) {
    PlayResult r = play(titleKeys() + "\n   \n?\nXYZZY\nCLE\n");
    int stock = 0;
    for (const char* t : {"1|PARLEZ PLUS FORT, JE N'ENTENDS RIEN !", "1|ARTICULEZ BON SANG !", "1|VOUS ETES APHONE ?",
                          "1|VOUS AVEZ PERDU VOTRE LANGUE ?", "1|RETIREZ VOS DOIGTS DE VOTRE NEZ !", "1|ALLO ! ALLO !",
                          "1|JE NE VOUS COMPRENDS PAS !", "1|NO COPRENDO SENOR !", "1|EN VOILA UN CHARABIA !",
                          "1|HEIN ?", "1|PARDON ?", "1|PLAIT-IL ?"})
        stock += r.count(t);
    EXPECT_EQ(stock, 4) << r.dump();
    EXPECT_TRUE(r.inOrder({">CLE", "1|JE NE CONNAIS PAS LE VERBE..."})) << r.dump();
}

TEST(Opening, SameSeedSameGame) {
    std::string keys = titleKeys() + "\n\n\nXYZ\nXYZ\n";
    PlayResult a = play(keys, {.seed = 7}), b = play(keys, {.seed = 7});
    EXPECT_EQ(a.lines, b.lines);
}
