// The asylum played through: the gate, the cellar, the grounds, the hall and
// the office, the uncle's room, the balcony and the roof.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "harness.h"
#include "platform/png_io.h"

namespace {


// The state file of a finished run, as the start of another in another room.
std::string stateIn(const PlayResult& r, int room) {
    // Works on a copy, so the finished run can still be checked afterwards. Everything but the
    // room is carried over, such as the objects held and what the bottle contains.
    std::string state = r.state;
    // The space after the colon is part of the key and must match the way the state file is
    // written. The state has to contain this field, because the position is used without a test.
    std::string key = "\"currentRoom\": ";
    auto at = state.find(key) + key.size();
    // The old number ends at the comma or the line break, whichever comes first, so the field may
    // also stand last. With room 45, "currentRoom": 48, becomes "currentRoom": 45, and the rest is
    // untouched.
    return state.replace(at, state.find_first_of(",\n", at) - at, std::to_string(room));
}

// A text of the state file, with its escaped quotes.
std::string stateText(const PlayResult& r, const std::string& name) {
    // The opening quote of the value belongs to the key, so the reading starts at the first letter
    // of the text.
    std::string key = "\"" + name + "\": \"";
    std::string value;
    // A quote ends the text unless a backslash stands before it. The backslash is dropped and the
    // character after it taken as it is, so \"PAFFOUS\" comes back as "PAFFOUS" and does not cut
    // the line short.
    for (auto at = r.state.find(key) + key.size(); at < r.state.size() && r.state[at] != '"'; ++at)
        value += r.state[at] == '\\' ? r.state[++at] : r.state[at];
    return value;
}

// The last room a run entered.
std::string lastRoom(const PlayResult& r) {
    // Searching from the end makes the first match the latest room. The whole log line is
    // returned, as in "@ROOM 48", and the tests compare it in that form.
    for (auto it = r.lines.rbegin(); it != r.lines.rend(); ++it)
        if (it->rfind("@ROOM ", 0) == 0) return *it;
    // A run that entered no room gives an empty string, which matches none of the expected rooms.
    return {};
}

}  // namespace

// The first ring only sounds; the answer comes from the second on, and PRESSER BOUTON counts as a
// ring. The grating cannot be unscrewed since no knife is carried, which leaves the wall, and
// climbing it ends the game in room 4. The two blank lines at the end get past the closing screen.
TEST(AsylumGate, WithoutAnAppointmentTheGateStaysShutAndTheWallBreaksBones) {
    PlayResult r = playFrom(R"({"currentRoom": 31})",
                            typedLines({"SONNER", "SONNER", "PRESSER BOUTON", "RAMPER", "DEVISSER SOUPIRAIL", "VOIR SOUPIRAIL",
                             "AIDE", "ALLER NORD", "ENLEVER CHARNIERE", "ESCALADER MUR", "", ""}));
    EXPECT_EQ(r.status, 0) << r.dump();
    EXPECT_TRUE(r.inOrder({"@ROOM 31", "P|c1600|75,2", "1|VOUS ETES DEVANT L'ASILE...", "1|DRING...",
                           "1|VOUS N'AVEZ PAS RENDEZ-VOUS !", "1|VOUS N'AVEZ PAS RENDEZ-VOUS !",
                           "1|QUEL DROLE DE COMPORTEMENT !", "1|AVEC VOS DENTS PEUT-ETRE... ?",
                           "1|IL EST VISSE AU MUR...", "1|L'OEUF ACTEUR, L'OEUF ET DEUX FOIES... ",
                           "1|PAS COMME CA...", "1|VOUS COMPTEZ DEMENAGER L'ASILE ?", "@ROOM 4"}))
        << r.dump();
    // Room 61 is the grounds behind the gate: no ring, blow or climb may lead there without the
    // appointment.
    EXPECT_FALSE(r.saw("@ROOM 61"));
    EXPECT_EQ(r.text("endLine1"), "AIE ! TRIPLE FRACTURE OUVERTE !");
    EXPECT_EQ(r.text("endLine2"), "SIX MOIS DE PLATRE ! REVENEZ PLUS TARD..");
}

// The blank lines after the second SONNER and after OUVRIR PORTE are the keys the game waits for
// before it changes room. Every attempt to leave fails until the lullaby has put the guard to
// sleep.
TEST(AsylumGate, TheSecondRingLetsInAndTheSleepingGuardLetsOut) {
    PlayResult r = playFrom(R"({"currentRoom": 31, "asylumAppointment": true})",
                            typedLines({"SONNER", "SONNER", "", "SONNER", "S", "QUITTER ASILE", "SORTIR", "VOIR GARDIEN", "CHANTER BERCEUSE",
                             "CHANTER COMPTINE", "OUVRIR PORTE", "", "SONNER", "SONNER"}));
    EXPECT_EQ(r.status, KeysRanOut) << r.dump();
    EXPECT_TRUE(r.inOrder({"@ROOM 31", "1|DRING...", "1|LE GARDIEN VOUS OUVRE LA PORTE...", "@ROOM 61",
                           "P|c1800|75,2", "1|VOUS ETES DANS LE PARC DE L'ASILE...", "1|IL N'Y A PAS DE SONNETTE...",
                           "@ROOM 22", "P|c3100|75,2", "1|VOUS ETES DEVANT LA SORTIE...",
                           "1|PAS TANT QU'IL EST LA !", "1|DITES CA AU GARDIEN...",
                           // the insomniac guard asks, in his tongue, for a lullaby
                           "1|ZIKMOUK... DODOVITCH NIET ! BERCEUSKA ?", "1|LE GARDIEN S'ENDORT DEBOUT...",
                           "1|CHHHT ! IL DORT DEJA...", "1|VITE CAR LA PORTE SE REFERME", "2|AUTOMATIQUEMENT...",
                           "@ROOM 31", "1|DRING...", "1|VOUS N'AVEZ PAS RENDEZ-VOUS !"}))
        << r.dump();
    // The appointment serves for one visit. Outside again, the ringing starts over with a plain
    // DRING, and the second ring is refused as it is for a visitor who never had one.
    EXPECT_FALSE(r.flag("asylumAppointment"));
    EXPECT_TRUE(r.flag("guardAsleep"));
    EXPECT_EQ(r.number("currentRoom"), 31);
}

// The cellar is two rooms: 53 in the dark and 47 by candlelight. Lighting and blowing out the
// candle is what moves the player between them. Both ways through the window need the candle out,
// since RAMPER in front of the asylum and RECULER in room 47 are refused while it burns.
TEST(AsylumCellar, TheCandleLightsTheAbyssAndBlowingItOutLeadsBack) {
    PlayResult r = playFrom(R"({"currentRoom": 31, "hasKnife": true, "hasCandle": true, "hasMatches": true})",
                            typedLines({"RAMPER", "DEVISSER SOUPIRAIL", "VOIR SOUPIRAIL", "ALLUMER BOUGIE", "RAMPER",
                             "ETEINDRE BOUGIE", "COUCHER", "AIDE", "APPELER", "ECARTER MANETTE", "ALLUMER BOUGIE",
                             "RECULER", "CREUSER", "AIDE", "ETEINDRE BOUGIE", "ETEINDRE BOUGIE", "RECULER"}),
                            true);
    EXPECT_EQ(r.status, KeysRanOut) << r.dump();
    EXPECT_TRUE(r.inOrder({"@ROOM 31", "1|QUEL DROLE DE COMPORTEMENT !", "1|LE GRILLAGE EST ENLEVE...",
                           "1|IL EST RETIRE...", "1|FIAT LUX...", "1|NON, PAS TOUT DE SUITE...", "1|PFFFF...",
                           "@ROOM 53", "1|MON DIEU QU'IL FAIT NOIR...", "1|ON Y VOIT GOUTTE...",
                           "1|SEUL L'ECHO VOUS REPOND...", "1|JE N'EN VOIS PAS...", "@ROOM 47", "P|c1700|75,2",
                           "1|ABYSSUS ABYSSUM INVOCAT...", "1|NON, PAS TOUT DE SUITE...",
                           "1|LA TERRE EST DURE COMME DU GRANIT...", "1|ON Y VOIT PLUS CLAIR...", "1|PFFFF...",
                           "@ROOM 53", "1|ELLE N'EST PAS ALLUMEE...", "@ROOM 31", "P|c1600|75,2"}))
        << r.dump();
    // Putting out a candle that is out is answered once, not overwritten.
    EXPECT_FALSE(r.saw("1|PRECISEZ !")) << r.dump();
    // The grating stays off for the rest of the game, so the cellar can be entered again without
    // unscrewing it.
    EXPECT_TRUE(r.flag("gratingRemoved"));
    EXPECT_FALSE(r.flag("candleLit"));
    // Back in front, the cellar window is drawn open at once.
    platform::IndexedImage image;
    // ASSERT and not EXPECT: the loop below indexes the pixels, so there is no point in going on
    // with a picture that was not read.
    ASSERT_EQ(platform::readPng(r.screenshotPath, image), "");
    // Nine points spread over the opening must have colour 0. Pixels are stored row by row, so the
    // point (291, 135) is at 135 * width + 291.
    for (int x : {291, 304, 317})
        for (int y : {135, 138, 142}) EXPECT_EQ(image.pixels[y * image.width + x], 0) << x << "," << y;
}

// Going forward is a plunge in both rooms, lit or not. The lever brings the landslide and is tried
// only by candlelight, because in the dark the game answers that it sees none.
TEST(AsylumCellar, EveryWayOnEndsTheGame) {
    const char* dark = R"({"currentRoom": 53, "hasCandle": true})";
    const char* lit = R"({"currentRoom": 47, "hasCandle": true, "hasMatches": true, "candleLit": true})";
    const char* plunge1 = "VOUS PLONGEZ SUR 10 METRES...";
    const char* plunge2 = "ET NE RESISTEZ PAS A LA CHUTE...";
    const char* slide1 = "VOUS DECLENCHEZ UN EBOULEMENT...";
    const char* slide2 = "ET PERISSEZ ETOUFFE ET BROYE...";
    struct Case { const char* state; const char* command; const char* line1; const char* line2; } cases[] = {
        {dark, "RAMPER", plunge1, plunge2},       {dark, "AVANCER", plunge1, plunge2},
        {lit, "PASSER", plunge1, plunge2},        {lit, "RAMPER", plunge1, plunge2},
        {lit, "ECARTER MANETTE", slide1, slide2}, {lit, "TIRER LEVIER", slide1, slide2},
    };
    for (const Case& c : cases) {
        PlayResult r = playFrom(c.state, typedLines({c.command, "", ""}));
        EXPECT_EQ(r.status, 0) << c.command << "\n" << r.dump();
        // The two blank lines take the run past the closing screen, hence the status 0. The last
        // room must be 10, the one that also ends the game after licking the telephone.
        EXPECT_EQ(lastRoom(r), "@ROOM 10") << c.command;
        EXPECT_EQ(r.text("endLine1"), c.line1) << c.command;
        EXPECT_EQ(r.text("endLine2"), c.line2) << c.command;
    }
}

// Holding the candle is not enough: lighting it also needs the matches. The player stays in room
// 53, where feeling about and digging are still answered.
TEST(AsylumCellar, WithoutTheMatchesTheDarkStays) {
    PlayResult r = playFrom(R"({"currentRoom": 53, "hasCandle": true})", typedLines({"ALLUMER BOUGIE", "TOUCHER", "CREUSER"}));
    EXPECT_EQ(r.status, KeysRanOut) << r.dump();
    EXPECT_TRUE(r.inOrder({"1|IMPOSSIBLE...", "1|C'EST FROID, HUMIDE ET CA BOUGE...",
                           "1|LA TERRE EST DURE COMME DU GRANIT..."}))
        << r.dump();
    EXPECT_FALSE(r.saw("@ROOM 47"));
    EXPECT_EQ(r.number("currentRoom"), 53);
}

// The can is found empty and cannot be filled in the greenhouse, so the water has to come from
// room 45, two moves west through room 61. One filling waters the plant once: the second ARROSER
// PLANTE finds the can empty.
TEST(AsylumGrounds, TheWateredPlantShowsTheTelegramTree) {
    PlayResult r = playFrom(R"({"currentRoom": 61, "hasGlasses": true})",
                            typedLines({"E", "ARROSER PLANTE", "VOIR TELEGRAMME", "LIRE TELEGRAMME", "PRENDRE ARROSOIR",
                             "PRENDRE ARROSOIR", "ARROSER PLANTE", "REMPLIR ARROSOIR", "O", "O", "REMPLIR ARROSOIR",
                             "REMPLIR ARROSOIR", "E", "E", "ARROSER PLANTE", "ARROSER PLANTE", "VOIR TELEGRAMME",
                             "LIRE TELEGRAMME", "O", "E", "VOIR TELEGRAMME", "LIRE TELEGRAMME"}));
    EXPECT_EQ(r.status, KeysRanOut) << r.dump();
    // The tree is there to be looked at until the player leaves. Back in room 50, VOIR TELEGRAMME
    // gets the same answer as at the start, while LIRE TELEGRAMME still gives the text because the
    // telegram has been seen.
    EXPECT_TRUE(r.inOrder({"@ROOM 50", "P|c1900|75,2", "P|p1910|170,83", "1|VOUS ETES DANS LA SERRE DE L'ASILE...",
                           "1|VOUS VOUS PRENEZ POUR UN NUAGE... ?", "1|VOUS N'ETES PAS A LA POSTE...",
                           "1|QUEL TELEGRAMME ?", "P|P1920|171,83", "P|i1901|23,95", "1|IL EST A VOUS...",
                           "1|VOUS EN VOULEZ UN DEUXIEME... ?", "1|L'ARROSOIR EST VIDE...", "1|IL FAIT SEC ICI...",
                           "@ROOM 61", "@ROOM 45", "1|LAISSEZ-EN UN PEU POUR LA VACHE !", "1|IL VA DEBORDER...",
                           "@ROOM 61", "@ROOM 50", "1|LE FOU VOUS MONTRE SON ARBRE A", "2|TELEGRAMMES...",
                           "1|L'ARROSOIR EST VIDE...", "1|UN TELEGRAMME EST ADRESSEE A BORIVEL...",
                           "1|CITOYEN BORIVEL / STOP", "2|MATERIEL PRET A TWENGAYE / ISIDORE", "@ROOM 61", "@ROOM 50",
                           "1|VOUS N'ETES PAS A LA POSTE...", "1|CITOYEN BORIVEL / STOP"}))
        << r.dump();
    // The can stands in the greenhouse only until it is taken.
    EXPECT_EQ(r.count("P|p1910|170,83"), 1) << r.dump();
    EXPECT_TRUE(r.flag("hasWateringCan"));
    EXPECT_TRUE(r.flag("wateringCanEmpty"));
    EXPECT_TRUE(r.flag("telegramSeen"));
    // The can counts once: the second PRENDRE ARROSOIR is refused, and filling or emptying it
    // changes nothing in the count.
    EXPECT_EQ(r.number("objectCount"), 1);
}

// Having seen the telegram is not enough to read it: the glasses are needed too.
TEST(AsylumGrounds, WithoutGlassesTheTelegramIsABlur) {
    PlayResult r = playFrom(R"({"currentRoom": 50, "telegramSeen": true, "hasWateringCan": true})",
                            typedLines({"LIRE TELEGRAMME", "AIDE"}));
    EXPECT_TRUE(r.inOrder({"@ROOM 50", "1|JE VOIS TROUBLE...", "1|RENDEZ-VOUS UTILE..."})) << r.dump();
    // The can is already carried in the start state, so the room must be drawn without it from the
    // first entry.
    EXPECT_FALSE(r.saw("P|p1910|170,83"));
}

// Milking succeeds when the funnel is held and the bottle is both in hand and empty. Drinking the
// alcohol is therefore part of the solution: it costs a stay in room 48 but leaves the bottle
// empty, and the second run goes on from that state beside the cow.
TEST(AsylumGrounds, TheCowGivesMilkOnlyToAnEmptyBottleAndTheFunnel) {
    // The bottle from the chest holds alcohol: the milk is lost, and drinking
    // the alcohol knocks the player out.
    PlayResult drunk = playFrom(R"({"currentRoom": 30, "madmanGone": true, "hasFunnel": true, "chestOpen": true,
                                    "objectCount": 1})",
                                typedLines({"PRENDRE BOUTEILLE", "S", "QUITTER ASILE", "O", "AIDE", "TRAIRE VACHE",
                                 "BOIRE ALCOOL"}));
    EXPECT_EQ(drunk.status, KeysRanOut) << drunk.dump();
    EXPECT_TRUE(drunk.inOrder({"@ROOM 30", "P|i2306|3,72", "1|JEF, UN PETIT VERRE...", "@ROOM 43", "@ROOM 61",
                               "@ROOM 45", "P|c2000|75,2", "1|UN BEAU RUMINANT VOUS REGARDE...",
                               "1|C'EST-Y L'HEURE, VINDIEU !", "1|CA LA SOULAGE MAIS LE LAIT",
                               "2|SE REPAND DANS L'HERBE...", "@ROOM 48"}))
        << drunk.dump();
    EXPECT_TRUE(drunk.flag("bottleEmpty"));
    EXPECT_FALSE(drunk.flag("bottleHoldsMilk"));

    // Freed from the padded room with the empty bottle, the player milks.
    PlayResult milked = play(typedLines({"TRAIRE VACHE", "VOIR BOUTEILLE", "TRAIRE VACHE"}), {.startState = stateIn(drunk, 45)});
    // The milk icon is drawn at (3, 72), the same place as the bottle taken from the chest, so it
    // replaces the old one. Milking again with the bottle full wastes the milk as before.
    EXPECT_TRUE(milked.inOrder({"@ROOM 45", "1|GRACE A L'ENTONNOIR ET A LA BOUTEILLE,",
                                "2|VOUS RECOLTEZ UN LITRE DE BON LAIT...", "P|i2002|3,72", "1|LE LAIT, C'EST PAS LAID !",
                                "1|CA LA SOULAGE MAIS LE LAIT"}))
        << milked.dump();
    EXPECT_TRUE(milked.flag("bottleHoldsMilk"));
    EXPECT_FALSE(milked.flag("bottleEmpty"));
    // The funnel was the first object and the bottle the second; filling the bottle adds none.
    EXPECT_EQ(milked.number("objectCount"), 2);
}

// Each case lacks at least one condition: neither object, the funnel without the bottle, the
// bottle without the funnel. The hint changes with them, saying that it is not yet time, where the
// player with funnel and bottle is told that it is.
TEST(AsylumGrounds, NoMilkWithoutTheBottleInHand) {
    // An empty bottle thrown away is no bottle: nothing to milk into.
    struct Case { const char* state; const char* hint; } cases[] = {
        {R"({"currentRoom": 45})", "1|C'EST-Y POINT ENCORE L'HEURE, VINDIEU !"},
        {R"({"currentRoom": 45, "hasFunnel": true, "bottleEmpty": true})", "1|C'EST-Y POINT ENCORE L'HEURE, VINDIEU !"},
        {R"({"currentRoom": 45, "hasBottle": true, "bottleEmpty": true})", "1|C'EST-Y POINT ENCORE L'HEURE, VINDIEU !"},
    };
    for (const Case& c : cases) {
        PlayResult r = playFrom(c.state, typedLines({"AIDE", "TRAIRE VACHE", "REMPLIR ARROSOIR"}));
        EXPECT_TRUE(r.inOrder({c.hint, "1|CA LA SOULAGE MAIS LE LAIT", "1|QUEL ARROSOIR... ?"})) << c.state << r.dump();
        EXPECT_FALSE(r.flag("bottleHoldsMilk")) << c.state;
    }
}

// The order of the obstacles matters: wiping the feet opens the stairs, wearing the funnel sends
// the madman away, and only then can the chest be opened. The funnel and the jacket are both taken
// by putting them on; PRENDRE MANTEAU at the open wardrobe brings no more than a warning.
TEST(AsylumInside, StairsMadmanWardrobeAndChest) {
    PlayResult r = playFrom(
        R"({"currentRoom": 61})",
        typedLines({"ENTRER ASILE", "FRAPPER PORTE", "", "DEMANDER BORIVEL", "SERRER LA MAIN", "AIDE", "E", "MONTER ESCALIER", "ESSUYER PIEDS",
         "MONTER ESCALIER",
         // the madman sits on the chest
         "OUVRIR COFFRE", "PRENDRE TALISMAN", "PRENDRE CORDE", "VOIR COFFRE", "VOIR FOU", "SALUER FOU",
         "METTRE ENTONNOIR", "AIDE", "METTRE ENTONNOIR", "PRENDRE CLE", "TOUCHER FOU",
         // the wardrobe and the jacket
         "PRENDRE MANTEAU", "METTRE MANTEAU", "OUVRIR ARMOIRE", "OUVRIR ARMOIRE", "PRENDRE MANTEAU", "FOUILLER POCHE",
         "METTRE VESTE", "METTRE MANTEAU", "FOUILLER POCHE",
         // the chest emptied one object at a time
         "OUVRIR COFFRE", "VOIR COFFRE", "PRENDRE CORDE", "PRENDRE CORDE", "PRENDRE TALISMAN", "VOIR COFFRE",
         "PRENDRE BOUTEILLE", "VOIR COFFRE", "PRENDRE PIPE", "PRENDRE PIPE", "VOIR COFFRE",
         // out and back in
         "S", "MONTER ESCALIER"}));
    EXPECT_EQ(r.status, KeysRanOut) << r.dump();
    // The log is checked in three stretches. Each later one begins with the last line of the
    // stretch before, which ties them into one sequence and shows by its failure which part went
    // wrong.
    EXPECT_TRUE(r.inOrder({"@ROOM 43", "P|c2100|75,2", "1|VOUS ETES DANS UN HALL...", "1|ENTREZ !", "@ROOM 1",
                           "P|c2200|75,2", "1|VOUS ETES CHEZ A. GLAUZ...", "1|SA CHAMBRE EST AU PREMIER...",
                           "1|IL VOUS BROIE LES DOIGTS. CHARMANT.",
                           "1|ETES-VOUS DEJA ALLE A L'AEROPORT ?", "@ROOM 43", "1|LA CONCIERGE VA ENCORE RALER...",
                           "1|LA CONCIERGE EST RECONNAISSANTE...", "@ROOM 30", "P|c2300|75,2", "P|p2310|200,113",
                           "1|VOUS ETES DANS LA CHAMBRE D'BORIVEL...", "1|LE ROI EST ASSIS DESSUS...",
                           "1|IL Y EN A PEUT-ETRE UN DANS LE COFFRE...", "1|ELLE EST PEUT-ETRE DANS LE COFFRE...",
                           "1|IL EST EN BOIS AFRICAIN...", "1|IL A UNE CLE AUTOUR DU COU...",
                           "1|SALUT ! T'ES UN NOUVEAU ?", "P|p2320|200,113", "P|i2301|32,78", "P|p2330|94,6",
                           "1|RECONNAISSANT UN COLLEGUE, LE FOU VOUS", "2|SALUE ET S'EN VA...",
                           "1|JE N'AIDE PAS LES FOUS...", "1|VOUS VOULEZ RESTER DANS L'ASILE ?",
                           "1|DE QUELLE CLE PARLEZ-VOS ?", "1|VOUS ETES LE SEUL FOU QUE JE VOIS !"}))
        << r.dump();
    EXPECT_TRUE(r.inOrder({"1|VOUS ETES LE SEUL FOU QUE JE VOIS !", "1|JE NE VOIS PAS DE VESTE ICI...",
                           "1|REGARDEZ DANS L'ARMOIRE...", "P|p2350|225,7", "1|VOUS VOYEZ UNE VESTE DE BROUSSE...",
                           "1|PRESBYTE, MYOPE OU ASTIGMATE ?", "1|ELLE VA VOUS ENCOMBRER ET POURTANT",
                           "2|ELLE POURRAIT VOUS SERVIR...", "1|QUELLES POCHES ? LES VOTRES ?", "P|p2360|225,7",
                           "P|i2302|3,40", "1|LA DOUBLURE EST INCONFORTABLE...", "1|VOUS L'AVEZ DEJA...",
                           "1|RIEN DANS LES POCHES. ET LA DOUBLURE ?"}))
        << r.dump();
    // The list in the chest shrinks with each object taken. With two objects left everything fits
    // on the first line and the second is logged as a bare "2|".
    EXPECT_TRUE(r.inOrder({"1|RIEN DANS LES POCHES. ET LA DOUBLURE ?", "P|p2340|76,37", "1|CROUIICC...",
                           "1|IL CONTIENT UNE CORDE, UN TALISMAN,", "2| UNE PIPE, UNE BOUTEILLE.", "P|I2303|55,105",
                           "1|ELLE SOUTIENDRA BIEN VOTRE POIDS...", "1|VOUS L'AVEZ DEJA PRISE...", "P|i2304|52,75",
                           "1|SORNETTES QUE TOUT CA !", "1|IL CONTIENT UNE PIPE, UNE BOUTEILLE.", "2|",
                           "P|i2306|3,72", "1|JEF, UN PETIT VERRE...", "1|IL CONTIENT UNE PIPE.", "P|i2305|20,85",
                           "1|NE CASSEZ PAS LA VOTRE...", "1|VOUS L'AVEZ DEJA PRISE...",
                           "1|IL EST COMME VOTRE TETE, VIDE...", "@ROOM 43", "@ROOM 30", "P|c2300|75,2",
                           "P|p2330|94,6", "1|VOUS ETES DANS LA CHAMBRE D'BORIVEL..."}))
        << r.dump();
    // Opened pictures are drawn when opened (the chest again each time an
    // object comes out of it, with what is left), not on coming back.
    EXPECT_EQ(r.count("P|p2340|76,37"), 5) << r.dump();
    // The chest comes first and its contents are drawn over it, p2341 to p2344. Once the rope is
    // out, the chest is expected with the last three, so p2341 is the rope's picture.
    EXPECT_TRUE(r.inOrder({"P|p2340|76,37", "P|p2341|103,72", "P|p2342|122,90", "P|p2343|133,80",
                           "P|p2344|148,70", "1|CROUIICC...", "P|I2303|55,105", "P|p2340|76,37",
                           "P|p2342|122,90", "P|p2343|133,80", "P|p2344|148,70",
                           "1|ELLE SOUTIENDRA BIEN VOTRE POIDS..."}))
        << r.dump();
    // Coming back, the funnel no longer lies on the floor.
    EXPECT_EQ(r.count("P|p2310|200,113"), 1) << r.dump();
    // Funnel, jacket, rope, talisman, bottle and pipe make six. The refused second attempts do not
    // count.
    EXPECT_EQ(r.number("objectCount"), 6);
    for (const char* flag : {"hasFunnel", "madmanGone", "feetWiped", "wardrobeOpen", "hasJacket", "chestOpen",
                             "ropeTaken", "hasRope", "hasTalisman", "hasPipe", "hasBottle", "bottleHoldsAlcohol"})
        EXPECT_TRUE(r.flag(flag)) << flag;
}

TEST(AsylumInside, TheChestListsWhatThePlayerDoesNotCarry) {
    struct Case { const char* carried; const char* line1; const char* line2; } cases[] = {
        {"", "1|IL CONTIENT UNE CORDE, UN TALISMAN,", "2| UNE PIPE, UNE BOUTEILLE."},
        {R"("ropeTaken": true, "hasTalisman": true)", "1|IL CONTIENT UNE PIPE, UNE BOUTEILLE.", "2|"},
        {R"("hasPipe": true)", "1|IL CONTIENT UNE CORDE, UN TALISMAN,", "2| UNE BOUTEILLE."},
        // the pipe alone on line 2 keeps its comma
        {R"("hasBottle": true)", "1|IL CONTIENT UNE CORDE, UN TALISMAN,", "2| UNE PIPE,"},
        {R"("ropeTaken": true)", "1|IL CONTIENT UN TALISMAN, UNE PIPE,", "2| UNE BOUTEILLE."},
        {R"("hasTalisman": true)", "1|IL CONTIENT UNE CORDE, UNE PIPE,", "2| UNE BOUTEILLE."},
        {R"("hasTalisman": true, "hasPipe": true)", "1|IL CONTIENT UNE CORDE, UNE BOUTEILLE.", "2|"},
        {R"("ropeTaken": true, "hasBottle": true)", "1|IL CONTIENT UN TALISMAN, UNE PIPE.", "2|"},
        {R"("hasTalisman": true, "hasPipe": true, "hasBottle": true)", "1|IL CONTIENT UNE CORDE.", "2|"},
        {R"("ropeTaken": true, "hasPipe": true, "hasBottle": true)", "1|IL CONTIENT UN TALISMAN.", "2|"},
        {R"("ropeTaken": true, "hasTalisman": true, "hasPipe": true)", "1|IL CONTIENT UNE BOUTEILLE.", "2|"},
    };
    for (const Case& c : cases) {
        // The comma is added only when the case carries something, so that the first case still
        // gives valid JSON.
        std::string state = std::string(R"({"currentRoom": 30, "madmanGone": true, "chestOpen": true)") +
                            (*c.carried ? ", " : "") + c.carried + "}";
        PlayResult r = playFrom(state, typedLines({"VOIR COFFRE"}));
        EXPECT_TRUE(r.inOrder({">VOIR COFFRE", c.line1, c.line2})) << c.carried << "\n" << r.dump();
    }
    PlayResult empty = playFrom(R"({"currentRoom": 30, "madmanGone": true, "chestOpen": true, "ropeTaken": true,
                                    "hasTalisman": true, "hasPipe": true, "hasBottle": true})",
                                typedLines({"VOIR COFFRE"}));
    EXPECT_TRUE(empty.inOrder({">VOIR COFFRE", "1|IL EST COMME VOTRE TETE, VIDE..."})) << empty.dump();
    // An empty chest has a single line of answer, without the bare "2|" that follows a short list.
    EXPECT_EQ(empty.count("2|"), 0) << empty.dump();
}

// The start states give the bottle another content but do not put it in the player's hands. Taking
// it from the chest must reset all three content flags together, since milk or emptiness left set
// beside the alcohol would contradict it.
TEST(AsylumInside, TheBottleComesBackFromTheChestWithAlcoholOnly) {
    for (const char* content : {"bottleEmpty", "bottleHoldsMilk"}) {
        PlayResult r = playFrom(std::string(R"({"currentRoom": 30, "madmanGone": true, "chestOpen": true, ")") +
                                    content + R"(": true})",
                                typedLines({"PRENDRE BOUTEILLE", "VOIR BOUTEILLE"}));
        EXPECT_TRUE(r.inOrder({"1|JEF, UN PETIT VERRE...", "1|ELLE CONTIENT UN ALCOOL TROUBLE..."}))
            << content << r.dump();
        EXPECT_TRUE(r.flag("bottleHoldsAlcohol")) << content;
        EXPECT_FALSE(r.flag("bottleEmpty")) << content;
        EXPECT_FALSE(r.flag("bottleHoldsMilk")) << content;
    }
}

// The door between room 56 and room 30 is open until the player climbs: S and N pass through it
// before that. After the descent it is shut from the inside, and with no other way off the balcony
// but a jump, the run ends in room 48.
TEST(AsylumRoof, TheRopeLeadsUpAndTheDoorShutsForGood) {
    PlayResult r = playFrom(R"({"currentRoom": 56, "hasRope": true, "ropeTaken": true, "objectCount": 3})",
                            typedLines({"MONTER CORDE", "METTRE CORDE", "METTRE CORDE", "OUVRIR PORTE", "S", "N", "MONTER CORDE",
                             "PRENDRE PLAN", "PRENDRE CARTE", "VOIR CHEMINEE", "PRENDRE PLAN", "PRENDRE PLAN",
                             "FOUILLER CHEMINEE", "PRENDRE CARTE", "VOIR CHEMINEE", "AIDE", "DESCENDRE", "S",
                             "OUVRIR PORTE", "SAUTER"}));
    EXPECT_EQ(r.status, KeysRanOut) << r.dump();
    // Plan and map cannot be taken until the chimney has been looked into, and each look names
    // what is left. On the way down the balcony is drawn with the closed door, p2420, and then the
    // rope, which stays where it was hooked.
    EXPECT_TRUE(r.inOrder({"@ROOM 56", "P|c2400|75,2", "1|VOUS PRENEZ LE FRAIS SUR LE BALCON...",
                           "1|JE NE VOIS PAS DE CORDE...", "P|p2410|107,3", "1|LA CORDE SEMBLE BIEN ACCROCHEE...",
                           "1|JE N'AI PAS DE CORDE...", "1|ELLE EST OUVERTE...", "@ROOM 30", "@ROOM 56",
                           "P|c2400|75,2", "P|p2410|107,3", "@ROOM 15", "P|c2500|75,2",
                           "1|VOUS ETES SUR LE TOIT DE L'ASILE...", "1|TIREZ VOTRE PLAN...",
                           "1|VOUS CHERCHEZ VOTRE CHEMIN ?", "1|VOUS VOYEZ UN PLAN ET UNE CARTE...",
                           "1|LE TRESOR EST SOUS LA CROIX...", "P|i2502|3,28", "1|LE TRESOR EST SOUS LA CROIX...",
                           "1|VOUS VOYEZ UNE CARTE...", "1|LE PAYS DE L'AEROPORT EST SUR LA BOULE...",
                           "P|i2501|46,37", "1|VOUS NE VOYEZ PLUS QUE DE LA SUIE...",
                           "1|ENFIN LA CHEMINEE DU SANCTUAIRE...", "@ROOM 56", "P|c2400|75,2", "P|p2420|141,10",
                           "P|p2410|107,3", "1|LA PORTE EST FERMEE...", "1|ELLE EST FERMEE DE L'INTERIEUR...",
                           "@ROOM 48"}))
        << r.dump();
    // The rope is given up once; plan and map count once each.
    EXPECT_EQ(r.number("objectCount"), 4);
    // Room 30 is entered once, before the climb; the S after the descent must not lead there.
    EXPECT_EQ(r.count("@ROOM 30"), 1);
    EXPECT_TRUE(r.flag("ropeHooked"));
    EXPECT_FALSE(r.flag("hasRope"));
    EXPECT_FALSE(r.flag("balconyDoorOpen"));
    EXPECT_TRUE(r.flag("hasPlan"));
    EXPECT_TRUE(r.flag("hasMap"));
}

// A knock-out is not the end of the game. The player wakes in room 48 and the game waits for the
// next command, so the status is KeysRanOut after a single command, where the deaths in rooms 4
// and 10 give 0.
TEST(AsylumKnockOuts, EachBlunderHasItsTwoLines) {
    // Each case starts in the room where the blunder is possible. In room 30 the madman is still
    // there, as madmanGone is not set. Several commands share one pair of lines, such as touching
    // the plant or the vase in room 50.
    struct Case { const char* state; const char* command; const char* line1; const char* line2; } cases[] = {
        {R"({"currentRoom": 61})", "MONTER PLANTE", "VOUS...DANS UN ARBRE...DANS UN ASILE...",
         "ON SE POSE DES QUESTIONS..."},
        {R"({"currentRoom": 22})", "FRAPPER CONCIERGE", "QUE VOUS EST-IL ARRIVE ?",
         "VOUS AVEZ SANS DOUTE DU GLISSER ?"},
        {R"({"currentRoom": 22, "guardAsleep": true})", "MONTER MUR", "HELAS ICI ON NE S'EVADE PAS...",
         "SEULS LES \"PAFFOUS\" PEUVENT SORTIR..."},
        {R"({"currentRoom": 50})", "PRENDRE PLANTE", "LE FOU, EX-CRS, ADORE SES PLANTES...",
         "SON ATEMI VOUS PLONGE DANS LE COMA..."},
        {R"({"currentRoom": 50})", "CASSER VASE", "LE FOU, EX-CRS, ADORE SES PLANTES...",
         "SON ATEMI VOUS PLONGE DANS LE COMA..."},
        {R"({"currentRoom": 45})", "MONTER PLANTE", "VOUS N'ETES PAS DOUE POUR LA GRIMPETTE..",
         "VOUS COMMENCEZ A INTERESSER LE DIRECTEUR"},
        {R"({"currentRoom": 45})", "MONTER VACHE", "TOREADOR PRENDS GARDE ! BOUM !", "LA VACHE VOUS CHARGE..."},
        {R"({"currentRoom": 1})", "PRENDRE ARC", "LE PRODUIT QUI REND FOU L'ENDUISAIT...",
         "VOUS N'AVEZ PAS DE CHANCE..."},
        {R"({"currentRoom": 1})", "PRENDRE FLECHE", "LE PRODUIT QUI REND FOU L'ENDUISAIT...",
         "VOUS N'AVEZ PAS DE CHANCE..."},
        {R"({"currentRoom": 1})", "PRENDRE TETE", "LE DIRECTEUR Y TIENT AUTANT...", "QU'A LA SIENNE..."},
        {R"({"currentRoom": 30})", "PRENDRE CLE", "C'EST UN ANCIEN CATCHEUR !", "IL PARTAGE TOUT, MEME LES COUPS..."},
        {R"({"currentRoom": 30})", "FRAPPER FOU", "C'EST UN ANCIEN CATCHEUR !", "IL PARTAGE TOUT, MEME LES COUPS..."},
        {R"({"currentRoom": 56})", "DESCENDRE", "BOUUUMMMM.... SERIEZ-VOUS MORT ?",
         "NON ! MAIS QUEL COMPORTEMENT BIZARRE..."},
        {R"({"currentRoom": 56})", "MONTER CORNICHE", "BOUUUMMMM.... A VOTRE AVIS QUE S'EST-IL", "PASSE ?"},
        {R"({"currentRoom": 56})", "PRESSER RAMBARDE", "BOUUUMMMM.... A VOTRE AVIS...", "QUE S'EST-IL PASSE ?"},
    };
    for (const Case& c : cases) {
        PlayResult r = playFrom(c.state, typedLines({c.command}));
        EXPECT_EQ(r.status, KeysRanOut) << c.command << "\n" << r.dump();
        EXPECT_EQ(lastRoom(r), "@ROOM 48") << c.command << "\n" << r.dump();
        // The two lines are read from the state with stateText because one of them contains
        // quotes, which the state file stores with backslashes.
        EXPECT_EQ(stateText(r, "endLine1"), c.line1) << c.command;
        EXPECT_EQ(stateText(r, "endLine2"), c.line2) << c.command;
    }
}
