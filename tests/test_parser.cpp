// The typed line to the command the rooms see: words, vocabulary, movement
// check and the commands that work everywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "parser/vocabulary.h"
#include "harness.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "parser/words.h"
#include "core/state.h"
#include "world/room.h"

namespace {

// Copies what one parsed line left in the parser's globals, so a test can still check an earlier
// result after it has parsed another line.
struct Parsed {
    std::string command, verb, noun, reply, interjection;
    // The room after parsing, which differs from the one before when the parser itself moves the
    // player, as an insult does.
    int room;
};

// Runs one line through the real parser. Nothing is reset between calls: flags, hintText and
// currentRoom carry over from one call to the next within a test. The default exits leave all four
// directions open.
Parsed parse(const std::string& line, const char* exits = "NSEO") {
    exitLetters = exits;
    typedLine = line;
    understandTypedLine();
    return {commandText.str(), verbWord.str(), nounWord.str(), verbReply.str(), interjectionReply.str(), currentRoom};
}

class Parser : public ::testing::Test {
protected:
    // Runs before each test, so flags set by one test do not reach the next.
    void SetUp() override {
        resetGameState();
        // Some commands draw as they answer: emptying the milk bottle puts an icon on the panel,
        // so the parser tests need the pictures too.
        platform::setDataFolder(pictureFolder());
        currentRoom = 44;
        previousRoom = 44;
        // A marker text: AIDE must return it, and a test can tell from it whether a command has
        // replaced the hint.
        hintText = "THE HINT";
    }
};

}  // namespace

TEST_F(Parser, BuildsCanonicalCommands) {
    // The command is verb, space, noun, whatever the order typed. The space stays when one of them
    // is missing, hence "PRENDRE " and " PORTE". PORTE wins over CLE whether it comes first or
    // last, so typing order does not choose between two nouns. A word can fill both places (AIDE
    // AIDE), and a number that is not in the vocabulary is dropped: 22361 stays, 2000 goes.
    struct Case { const char* line; const char* command; } cases[] = {
        {"PRENDRE LA CLE", "PRENDRE CLE"},
        {"CLE PRENDRE", "PRENDRE CLE"},
        {"OUVRIR PORTE CLE", "OUVRIR PORTE"},
        {"CLE PORTE", " PORTE"},
        {"PRENDRE", "PRENDRE "},
        {"AIDE ?", "AIDE AIDE"},
        {"AIDE?", "AIDE AIDE"},
        {"BONJOUR", "SALUER BONJOUR"},
        {"PITIE", "PITIE PITIE"},
        {"MANGER", "MANGER NOURRITURE"},
        {"BAISER MAINS", "VIOLER BAISER"},
        {"VOIR CHAISE", "VOIR FAUTEUIL"},
        {"VOIR COULOIR", "VOIR GALERIE"},
        {"LIRE INDICATION", "LIRE RENSEIGNEMENT"},
        {"VOIR BUISSON", "VOIR ARBRE"},
        {"VOIR PAROI", "VOIR MONTAGNE"},
        {"REMPLIR BASSIN", "REMPLIR VERRE"},
        {"ECRASER FIL", "CASSER FIL"},
        {"PRESENTER PASSEPORT", "DONNER PASSEPORT"},
        {"PLANQUER CLE", "CACHER CLE"},
        {"FENDRE RIDEAU", "ECARTER RIDEAU"},
        {"L'ARBRE VOIR", "VOIR ARBRE"},
        {"TAPER 22361", "FRAPPER 22361"},
        {"TAPER 2000", "FRAPPER "},
        {"QUITTER LE JEU", "QUITTER JEU"},
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.line).command, c.command) << c.line;
}

TEST_F(Parser, LastEntryGivesTheReply) {
    EXPECT_EQ(parse("PRENDRE").reply, "NE LACHEZ PAS !");
    EXPECT_EQ(parse("SAISIR").reply, "PRENEZ PLUTOT VOTRE TEMPS...");
    EXPECT_EQ(parse("ALLER").reply, "UTILISEZ LES POINTS CARDINAUX...");
    EXPECT_EQ(parse("GRATTER").verb, "GRATTER");
    // The reply to AIDE is the current hintText, here the marker from SetUp, and not a fixed text.
    EXPECT_EQ(parse("AIDE").reply, "THE HINT");
    EXPECT_EQ(parse("VOIR MUR").reply, "RIEN DE SPECIAL A SIGNALER...");
}

TEST_F(Parser, MovementCheck) {
    // A direction that is not among the exit letters leaves an empty command; an open one is cut
    // to its single letter, so NORD with "NS" gives N.
    EXPECT_EQ(parse("NORD", "SO").command, "");
    EXPECT_EQ(parse("NORD", "NS").command, "N");
    EXPECT_EQ(parse("OUEST", "O").command, "O");
    EXPECT_EQ(parse("N", "").command, "");
    // With a verb in front, the direction stays a noun and the command is not cut to the letter.
    EXPECT_EQ(parse("ALLER N", "N").command, "ALLER N");
    // The lit candle now refuses an exit that was open three lines earlier, and the refusal also
    // replaces the hint.
    candleLit = true;
    EXPECT_EQ(parse("OUEST", "O").command, "");
    EXPECT_EQ(hintText, "VOUS RISQUEZ UN INCENDIE...");
    // The marker is put back so that the last check can show that a closed exit leaves the hint
    // alone, even with the candle still lit.
    hintText = "THE HINT";
    EXPECT_EQ(parse("NORD", "O").command, "");
    EXPECT_EQ(hintText, "THE HINT");  // the exit test comes first
}

TEST_F(Parser, InsultsSendThePlayerToThePunishmentRoom) {
    currentRoom = 18;
    Parsed p = parse("ESPECE DE CONNARD");
    // The move happens during parsing: room 18 is kept in previousRoom and the command is emptied.
    EXPECT_EQ(p.room, 55);
    EXPECT_EQ(previousRoom, 18);
    EXPECT_EQ(p.command, "");
    // The offensive synonyms of nouns and of a verb win over the noun or verb.
    for (const char* word : {"CUL", "GUEULE", "NIQUER", "BRANLEUR"}) {
        // Needed on every pass, because the word before has left the player in room 55.
        currentRoom = 18;
        EXPECT_EQ(parse(std::string("VOIR ") + word).room, 55) << word;
    }
    // In the punishment room it only makes things worse.
    currentRoom = 55;
    previousRoom = 18;
    EXPECT_EQ(parse("CONNARD").room, 55);
    // A second insult must not store 55 as the previous room, or the room the player came from
    // would be lost.
    EXPECT_EQ(previousRoom, 18);
    currentRoom = 44;
    // A milder interjection sets only its reply and leaves the player where they are.
    Parsed scolded = parse("MERDE ALORS");
    EXPECT_EQ(scolded.room, 44);
    EXPECT_EQ(scolded.interjection, "CA VOUS GOUTE ?");
}

TEST_F(Parser, WordsPastTheTableAreDropped) {
    // 40 separators give 41 words: only 27 are kept, and nothing spills.
    EXPECT_EQ(parse(std::string(39, ',') + "N").command, "");
    // Empty pieces count as words: 39 commas give 39 empty ones plus N, which makes 40. The count
    // can therefore be larger than the number of words kept.
    EXPECT_EQ(splitIntoWords(std::string(39, ',') + "N").count, 40);
    // The boundary: after 26 commas VOIR is word 27, the last one kept; after 27 commas it is word
    // 28 and is lost.
    EXPECT_EQ(parse(std::string(26, ',') + "VOIR").command, "VOIR ");
    EXPECT_EQ(parse(std::string(27, ',') + "VOIR").command, "");
}

TEST_F(Parser, QuizSilencesUnknownLines) {
    quizActive = true;
    // During the quiz an unknown line gives the bare separator, with no verb and no noun; outside
    // it the command is empty.
    EXPECT_EQ(parse("BLABLA").command, " ");
    quizActive = false;
    EXPECT_EQ(parse("BLABLA").command, "");
}

TEST_F(Parser, GlobalCommands) {
    // An empty command means that the parser has answered by itself and the room has nothing left
    // to handle.
    EXPECT_EQ(parse("LIRE LETTRE").command, "");  // no glasses
    hasGlasses = true;
    EXPECT_EQ(parse("LIRE LETTRE").command, "LIRE LETTRE");  // the room shows it
    envelopeOpened = true;
    currentRoom = 38;
    EXPECT_EQ(parse("LIRE LETTRE").command, "");  // away from home

    // The permit is taken from the lining once and counted once.
    hasJacket = true;
    // Starts from an arbitrary 5; unpicking the lining twice must give 6 and not 7.
    objectCount = 5;
    parse("DECOUDRE DOUBLURE");
    parse("DECOUDRE DOUBLURE");
    EXPECT_TRUE(hasPermit);
    EXPECT_EQ(objectCount, 6);

    hasBottle = bottleHoldsMilk = true;
    parse("VIDER BOUTEILLE");
    EXPECT_TRUE(bottleEmpty);
    EXPECT_FALSE(bottleHoldsMilk);

    // The bottle's contents are separate flags, so the test has to clear one and set the other by
    // hand to refill it.
    bottleEmpty = false;
    bottleHoldsAlcohol = true;
    currentRoom = 50;
    parse("BOIRE ALCOOL");
    // Drinking the alcohol moves the player from room 50 to 48 and sets the closing text, all
    // within the parser.
    EXPECT_EQ(currentRoom, 48);
    EXPECT_EQ(endLine1, "VOUS AVEZ BU CETTE BOUTEILLE ?");
    EXPECT_TRUE(bottleEmpty);

    // Opening the talisman waits for a key between its two lines.
    auto keys = std::make_unique<platform::KeyFileSource>();
    // Key 13 is Enter, the one key that the pause needs. It is queued before the source is moved
    // into the machine.
    keys->events.push_back({13, {}});
    platform::Machine withKeys(std::move(keys), false);
    platform::setMachine(&withKeys);
    hasTalisman = true;
    // While the curse holds, the same command only answers that the talisman is still bewitched,
    // and no key is gained.
    talismanCursed = false;
    parse("OUVRIR TALISMAN");
    EXPECT_TRUE(hasSmallKey);
    EXPECT_FALSE(hasTalisman);
    // The machine is a local of this test, so the global pointer must be cleared before it goes
    // out of scope.
    platform::setMachine(nullptr);

    // In the punishment room the request to quit is refused; the same words in room 44 end the
    // game.
    currentRoom = 55;
    parse("QUITTER JEU");
    EXPECT_FALSE(gameOver);
    currentRoom = 44;
    parse("QUITTER JEU");
    EXPECT_TRUE(gameOver);
}

TEST_F(Parser, CandleInTheRoomsThatUseItsLight) {
    hasCandle = hasMatches = true;
    currentRoom = 41;
    // In room 41 the parser lights the candle and still passes the command on to the room; in room
    // 44 it puts the candle out and keeps the command to itself.
    EXPECT_EQ(parse("ALLUMER BOUGIE").command, "ALLUMER BOUGIE");
    EXPECT_TRUE(candleLit);
    currentRoom = 44;
    EXPECT_EQ(parse("ETEINDRE BOUGIE").command, "");
    EXPECT_FALSE(candleLit);
    EXPECT_EQ(hintText, "CETTE FOIS-CI, DEBROUILLE-TOI...");
}

// Checks the limits of the word tables. Entries are numbered from 1, and the number just past the
// last gives a null pointer.
TEST(Vocabulary, TablesKeepTheirShape) {
    struct { WordKind type; int size; } tables[] = {{WordKind::Noun, NounEntries}, {WordKind::Verb, VerbEntries}, {WordKind::Interjection, InterjectionEntries}};
    for (auto t : tables) {
        EXPECT_EQ(vocabularyEntry(t.type, t.size + 1, nullptr), nullptr);
        for (int i = 1; i <= t.size; ++i) {
            const char* reply = nullptr;
            const char* const* synonyms = vocabularyEntry(t.type, i, &reply);
            ASSERT_NE(synonyms, nullptr);
            EXPECT_LE(std::string(reply).size(), 40u) << char(t.type) << i;
            int words = 0;
            // An entry has five synonym slots. Unused ones hold empty strings, never null, since
            // each slot is turned into a std::string here.
            for (int s = 0; s < 5; ++s) {
                std::string w = synonyms[s];
                words += !w.empty();
                EXPECT_LE(w.size(), 15u) << w;
                // The cast keeps bytes above 127 from reaching the check as negative values.
                for (char c : w) EXPECT_TRUE(isWordCharacter(static_cast<unsigned char>(c))) << w;
            }
            EXPECT_FALSE(std::string(synonyms[0]).empty()) << char(t.type) << i;
            if (t.type == WordKind::Interjection) {
                EXPECT_EQ(words, i == 1 ? 2 : 5) << i;
            }
        }
    }
}

TEST(RoomTable, EveryPlaceHasOneRoutineAndEveryExitLeadsToOne) {
    std::set<int> places;
    for (const RoomEntry& row : roomTable()) {
        EXPECT_TRUE(row.routine) << int(row.place);
        // insert reports false for a number already in the set, which is how a place listed twice
        // is found.
        EXPECT_TRUE(places.insert(row.place).second) << "twice: " << int(row.place);
        // Rows without a description are checked only for having a routine; the exits of the
        // others must each lead to a place that has one.
        if (const RoomDescription* room = row.routine.description()) {
            EXPECT_EQ(room->place, row.place);
            for (const Exit& exit : room->exits) EXPECT_TRUE(roomRoutine(exit.to)) << int(row.place) << exit.letter;
        }
    }
    // Every number from the first place to the winning room but 39.
    EXPECT_EQ(places.size(), 62u);
    // The set is sorted, so its first and last elements are the lowest and highest places.
    EXPECT_EQ(*places.begin(), AirportHall);
    EXPECT_EQ(*places.rbegin(), PendulumGold);
    EXPECT_FALSE(places.count(39));
    EXPECT_FALSE(roomRoutine(PendulumGold + 1));
}

TEST(GlobalCommands, EveryBranchAnswersWithItsText) {
    // Each case gives the saved state as JSON members without braces, the command, and the
    // transcript lines expected straight after its echo.
    struct Case { const char* state; const char* command; std::vector<std::string> answer; } cases[] = {
        {"", "OUVRIR TALISMAN", {"1|QUEL TALISMAN ?"}},
        {R"("hasTalisman": true)", "OUVRIR TALISMAN",
         {"1|CE TALISMAN EST ENCORE ENVOUTE ET SEUL...", "2|MUSONDA PEUT DETRUIRE CE MALEFICE..."}},
        {"", "ALLER ASPIRATEUR", {"1|IL EST EN PANNE"}},
        {"", "DEMANDER JETON", {"1|ALLEZ LA TAPER..."}},
        {R"("hasLetter": true, "previousRoom": 0)", "LIRE ADRESSE", {"1|JE LIRAI A MON AISE A LA MAISON..."}},
        {R"("hasLetter": true, "previousRoom": 54)", "LIRE ADRESSE", {"1|VOUS N'AVEZ PAS VOS LUNETTES..."}},
        {R"("hasLetter": true, "previousRoom": 18, "hasGlasses": true)", "LIRE ADRESSE", {"1|C'EST LA VOTRE..."}},
        {R"("envelopeOpened": true, "hasGlasses": true)", "LIRE LETTRE", {"1|JE LIRAI A MON AISE A LA MAISON..."}},
        {"", "LIRE LETTRE", {"1|VOUS N'AVEZ PAS VOS LUNETTES..."}},
        {R"("hasAnnex": true, "hasGlasses": true)", "LIRE ANNEXE", {"1|JE LIRAI A MON AISE A LA MAISON..."}},
        {R"("hasMap": true)", "VOIR CARTE", {"1|VOUS N'AVEZ PAS VOS LUNETTES..."}},
        {R"("hasPlan": true)", "LIRE PLAN", {"1|VOUS N'AVEZ PAS VOS LUNETTES..."}},
        {R"("hasJacket": true)", "VOIR DOUBLURE", {"1|UN PAPIER EST COUSU DANS LA DOUBLURE..."}},
        {"", "VOIR DOUBLURE", {"1|JE N'AI PAS DE DOUBLURE...", "2|JE FAIS MES CASCADES MOI-MEME !"}},
        {"", "DECOUDRE DOUBLURE", {"1|JE N'AI PAS DE DOUBLURE..."}},
        {R"("hasPermit": true, "hasGlasses": true)", "LIRE PAPIER",
         {"1|C'EST UN PERMIS DE NAVIGATION ENTRE", "2|MBAZA ET MAKINA..."}},
        {R"("hasPermit": true)", "VOIR PAPIER", {"1|JE VOIS TROUBLE SANS LUNETTES..."}},
        {R"("hasJacket": true)", "LIRE PAPIER", {"1|LUNETTES OU PAS, A TRAVERS LE TISSU,", "2|CELA VA ETRE DIFFICILE..."}},
        {"", "LIRE PAPIER", {"1|QUEL PAPIER ?"}},
        {R"("hasBottle": true, "bottleEmpty": true)", "VIDER BOUTEILLE", {"1|ELLE EST VIDE !"}},
        {R"("hasBottle": true, "bottleHoldsAlcohol": true)", "VIDER BOUTEILLE", {"1|ON NE GASPILLE PAS L'ALCOOL, NON MAIS !"}},
        {R"("hasBottle": true, "bottleHoldsMilk": true)", "VIDER BOUTEILLE", {"P|i2001|3,72", "1|TOUT CE TRAVAIL POUR RIEN..."}},
        {"", "BOIRE ALCOOL", {"1|VOUS NE TENEZ PAS LA BOISSON..."}},
        {R"("bottleHoldsAlcohol": true)", "VOIR BOUTEILLE", {"1|ELLE CONTIENT UN ALCOOL TROUBLE..."}},
        {R"("bottleEmpty": true)", "VOIR BOUTEILLE", {"1|ELLE EST VIDE..."}},
        {R"("bottleHoldsMilk": true)", "VOIR BOUTEILLE", {"1|LE LAIT, C'EST PAS LAID !"}},
        {"", "VOIR BOUTEILLE", {"1|BOUTEILLE OU FIOLE ?"}},
        {R"("hasSuitcase": true)", "VOIR VALISE", {"1|ELLE EST CADENASSEE..."}},
        {R"("currentRoom": 54)", "VOIR VALISE", {"1|ELLE APPARTIENT A UN DE VOS AMIS..."}},
        {R"("currentRoom": 0)", "VOIR VALISE", {"1|ELLE N'EST PAS A VOUS..."}},
        {R"("currentRoom": 0, "corpseInStand": false)", "VOIR VALISE", {"1|OU CA ?"}},
        {R"("hasTalisman": true)", "VOIR TALISMAN", {"1|UNE TETE DE LION..."}},
        {"", "VOIR TALISMAN", {"1|QUEL TALISMAN ?"}},
        {R"("hasCandle": true)", "ALLUMER BOUGIE", {"1|IMPOSSIBLE..."}},
        {"", "ETEINDRE BOUGIE", {"1|ELLE N'EST PAS ALLUMEE..."}},
    };
    // Builds the state: "hasMap": true becomes {"currentRoom": 38, "hasMap": true}, and an empty
    // state becomes {"currentRoom": 38} without the comma. Each case starts its own game, so
    // nothing carries over between them.
    for (const Case& c : cases) {
        // Away from home unless the case names a room: the avenue sets no previous room.
        std::string state = std::string("{") + (std::string(c.state).find("currentRoom") == std::string::npos
                                                    ? R"("currentRoom": 38)" + std::string(*c.state ? ", " : "")
                                                    : "") +
                            c.state + "}";
        PlayResult r = playFrom(state, std::string(c.command) + "\nx\\\n");
        auto at = std::find(r.lines.begin(), r.lines.end(), std::string(">") + c.command);
        // Must stop the test here, since the next line steps past the echo that was found.
        ASSERT_NE(at, r.lines.end()) << state << "\n" << r.dump();
        // Takes only as many lines as the case expects; whatever the game prints after them is not
        // compared.
        std::vector<std::string> answer(at + 1, std::min(r.lines.end(), at + 1 + static_cast<long>(c.answer.size())));
        EXPECT_EQ(answer, c.answer) << c.command << " " << state;
    }
}
