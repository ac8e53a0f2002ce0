// Customs, the luggage search that lets a traveller keep seven objects, and
// the flight to MBAZA.
#include <cstdio>
#include <string>

#include "world/airport/airport.h"
#include "world/room.h"

namespace {

// Replies that are text alone; counterCommand tries them only once its own answers have turned the
// command down.
const Flavour counterFlavours[] = {
    {"SAUTER COMPTOIR", "LE DOUANIER A UN REVOLVER, VOUS SAVEZ..."},
    {"SALUER DOUANIER", "IL VOUS TOISE COMME UN SUSPECT..."},
    {"DONNER ARGENT", "TENTATIVE DE CORRUPTION ? C'EST NOTE !"},
    {"PRENDRE CHAPEAU", "ON NE TOUCHE PAS AU KEPI DU DOUANIER !"},
    {"PRENDRE AVION", "FRANCHISSEZ LE PORTIQUE..."},
};

// Without the suitcase this is only a refusal. With it, the two lines are each held for a key
// before jailWith takes over, so the player can read why the game turns against them.
void showSuitcase() {
    if (!hasSuitcase) {
        printLine(1, "VOUS N'EN AVEZ PAS...");
        return;
    }
    showPicture("p3610", 137, 72);
    printLine(1, "LA VALISE EST PLEINE DE HASCHICH !");
    waitKey();
    printLine(2, "ET MOI QUI VOUS FAISAIT CONFIANCE !");
    waitKey();
    jailWith("LE DOUANIER VOUS MATRAQUE... BIEN FAIT !...", "VOUS EN PRENEZ POUR 6 MOIS !");
}

// Sets passportAccepted, which the arch tests; holding the passport is not enough there. Both
// refusals leave the flag as it was, and the beard is looked at only when the passport is held.
void showPassport() {
    if (!hasPassport) {
        printLine(1, "VOUS N'EN AVEZ PAS...");
    } else if (hasBeard) {
        printLine(1, "LA PHOTO N'EST PAS VALABLE...");
        printLine(2, "METTEZ-VOUS EN REGLE...");
    } else {
        printLine(1, "VOTRE PASSEPORT EST EN REGLE...");
        passportAccepted = true;
    }
}

// Independent of showPassport: the two papers can be shown in either order, since each sets its
// own flag.
void showTicket() {
    if (hasTicket) {
        printLine(1, "C'EST EN ORDRE...");
        ticketAccepted = true;
    } else {
        printLine(1, "RESQUILLEUR !");
    }
}

// The tests run in order: suitcase, passport, ticket. With both papers accepted but the suitcase
// still in hand, the player gets only the suitcase message. The way through is the middle branch;
// the last one is reached when the ticket alone is wanting.
void walkThroughArch() {
    if (hasSuitcase) {
        printLine(1, "DEPOSEZ D'ABORD VOTRE VALISE SUR LE");
        printLine(2, "SUR LE DETECTEUR...");
    } else if (!passportAccepted) {
        printLine(1, "VOTRE PASSEPORT S.V.P....");
    } else if (ticketAccepted) {
        printLine(1, "VOTRE MINE SAUVAGE INSPIRE PEU CONFIANCE");
        printLine(2, "A CE CHARMANT GARCON A KEPI...");
        waitKey();
        printLine(1, "IL VOUS DEMANDE DE PASSER DANS LA SALLE");
        printLine(2, "DE FOUILLE...");
        waitKey();
        currentRoom = LuggageSearch;
    } else {
        printLine(1, "VOTRE TICKET S.V.P....");
    }
}

// Each row ties one or more phrasings to the function that carries them out.
bool counterCommand(const Command& command) {
    static constexpr Answer counter[] = {
        {{"METTRE VALISE", "MONTRER VALISE"}, showSuitcase},
        {{"MONTRER PASSEPORT"}, showPassport},
        {{"MONTRER TICKET"}, showTicket},
        {{"ALLER ARCHE"}, walkThroughArch},
    };
    // The || keeps the flavours as a fallback: they are not tried when a row of the table has
    // answered.
    return answer(counter, command) || tryFlavours(counterFlavours);
}

// One object of the search. The tokens have no flag of their own: they are
// held while tokenCount is above 0 and go together.
struct Luggage {
    const char* question;
    // Points at the game's own flag, so clearing it through the row takes the object from the
    // player. Null marks the tokens and must be tested before the pointer is followed.
    Bool* held;
    Item icon;
    const char* throw1;
    // An empty string, not null, means there is no second line: the first character is read
    // without a null test. The same goes for keep2.
    const char* throw2;
    const char* keep1;
    const char* keep2;
};

// The order of the rows is the order of the questions, and a pass stops as soon as 7 objects are
// left. With 8 objects, giving up the talisman ends the search before the rope is mentioned; the
// passport and the ticket come last.
const Luggage searchList[] = {
    {"TALISMAN  (O/N)", &hasTalisman, Talisman, "C'EST PEUT-ETRE UNE ERREUR...", "",
     "IL VOUS PORTERA BONHEUR... PEUT-ETRE...", ""},
    {"CORDE  (O/N)", &hasRope, Rope, "ELLE VOUS AURAIT ENCOMBRE...", "",
     "POUR VOUS PENDRE SI CA TOURNE MAL...", ""},
    {"BOUTEILLE  (O/N)", &hasBottle, EmptyBottle, "ON EN TROUVE AUSSI LA-BAS...", "",
     "UNE BOUTEILLE, CA SERT TOUJOURS...", ""},
    {"LETTRE  (O/N)", &hasLetter, Letter, "VOUS LA CONNAISSEZ PAR COEUR...", "",
     "POUR LA RELIRE LES SOIRS DE CAFARD...", ""},
    {"BOUGIE  (O/N)", &hasCandle, Candle, "QUE DIEU VOUS ECLAIRE...", "",
     "UNE BOUGIE EN AFRIQUE ? IL Y A LE", "SOLEIL, VOUS SAVEZ..."},
    {"ALLUMETTES  (O/N)", &hasMatches, Matches, "VOUS POURREZ FAIRE DU FEU EN FROTTANT", "DEUX BOIS...",
     "GARDEZ-LES AU SEC...", "ET NE JOUEZ PAS AVEC LE FEU !"},
    {"LUNETTES  (O/N)", &hasGlasses, Glasses, "AVEC VOS YEUX, C'EST PEUT-ETRE UN TORT...", "",
     "SAGE PRECAUTION POUR UNE TAUPE...", ""},
    {"PLAN DU TRESOR (O/N)", &hasPlan, Plan, "VOTRE SENS DE L'ORIENTATION EST", "LEGENDAIRE...",
     "BONNE IDEE, LE TRESOR NE VA PAS", "SE TROUVER TOUT SEUL..."},
    {"CARTE D'AFRIQUE  (O/N)", &hasMap, Map, "TOUS LES CHEMINS MENENT A L'HOMME...", "",
     "AU MOINS VOUS NE VOUS PERDREZ PAS...", ""},
    {"JETONS  (O/N)", nullptr, FirstToken, "LES TAM-TAM SONT GRATUITS...", "",
     "IL Y A DES CABINES EN BROUSSE ?", ""},
    {"COUTEAU  (O/N)", &hasKnife, Knife, "TELLEMENT SUR DE VOUS !", "",
     "LE DOUANIER N'A RIEN VU, QUELLE CHANCE !", ""},
    {"ARROSOIR  (O/N)", &hasWateringCan, WateringCan, "LES SALADES D'ISIDORE PLEURENT DE RAGE...", "",
     "POUR ARROSER LE DESERT ?", ""},
    {"ENTONNOIR  (O/N)", &hasFunnel, Funnel, "ON NE VA PLUS VOUS RECONNAITRE...", "",
     "IL VOUS VA SI BIEN AU TEINT...", ""},
    {"VESTE  (O/N)", &hasJacket, Jacket, "ATTENTION, LES NUITS SONT FRAICHES...", "",
     "ELLE VOUS VA A RAVIR...", ""},
    {"PERMIS DE NAVIGATION  (O/N)", &hasPermit, Permit, "SANS PERMIS...RIEN N'EST PERMIS...", "",
     "SANS PERMIS...RIEN N'EST PERMIS...", ""},
    {"PIPE  (O/N)", &hasPipe, Pipe, "MUSONDA AIME TELLEMENT LE TABAC",
     "C'EST DOMMAGE POUR LUI ET POUR VOUS...", "TANT PIS POUR VOS POUMONS...", ""},
    {"PASSEPORT  (O/N)", &hasPassport, Passport, "VOUS ALLEZ ETRE SURPRIS...", "", "NATURELLEMENT...", ""},
    {"TICKET D'AVION  (O/N)", &hasTicket, Ticket, "VOUS ALLEZ ETRE SURPRIS...", "",
     "SERIEZ-VOUS INTELLIGENT ?", ""},
};

// The null test comes first because the tokens' row has no flag to follow.
bool holds(const Luggage& item) { return item.held ? *item.held : tokenCount > 0; }

// Pads to two columns: 3 gives " 3" and 12 gives "12".
std::string countIn2(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%2d", n);
    return text;
}

// Only prints: the object stays held and counted, so a further pass asks about it again.
void keep(const Luggage& item) {
    printLine(1, item.keep1);
    if (!*item.keep2) return;
    if (item.held == &hasMatches) waitKey();  // the matches take their time
    printLine(2, item.keep2);
}

// Papers thrown away must be shown again at the counter.
void throwAway(const Luggage& item) {
    printLine(1, item.throw1);
    if (*item.throw2) printLine(2, item.throw2);
    // This branch must return before the code below, which writes through held. Both token icons
    // are erased whatever the count.
    if (!item.held) {
        eraseIcon(FirstToken);
        eraseIcon(SecondToken);
        // The subtraction must come before tokenCount is cleared. With 9 objects, 2 of them
        // tokens, the count falls to 7; cleared first, it would stay at 9.
        objectCount = objectCount - tokenCount;
        tokenCount = 0;
        return;
    }
    eraseIcon(item.icon);
    *item.held = false;
    objectCount = objectCount - 1;
    if (item.held == &hasPassport) passportAccepted = false;
    if (item.held == &hasTicket) ticketAccepted = false;
    // A candle thrown away burning goes out: its flame, drawn above the
    // icon's bar, goes with it, and no fire keeps the traveller standing.
    if (item.held == &hasCandle && candleLit) {
        drawCandleFlame(LightMagenta);
        candleLit = false;
    }
}

// One pass down the list while too much is carried; false when it found
// nothing to ask about.
bool sortPass() {
    bool asked = false;
    for (const Luggage& item : searchList) {
        // Tested before every question, so nobody is asked to give up more once the limit is met.
        if (objectCount <= 7) break;
        if (!holds(item)) continue;
        // Set by the question, not by the answer: a pass in which everything is kept still returns
        // true, and sortLuggage goes round again.
        asked = true;
        printLine(1, item.question);
        // Any key other than 'O' that comes back counts as throwing the object away.
        sortKey = static_cast<char>(readAnswerKey());
        if (sortKey == 'O')
            keep(item);
        else
            throwAway(item);
        waitKey();
    }
    return asked;
}

// Called only with more than 7 objects, so the number to throw away is at least 1; with 10 objects
// it is 3.
void sortLuggage() {
    printLine(1, "VOUS ETES TROP CHARGE...");
    printLine(2, "ON VOUS AUTORISE SEULEMENT 7 OBJETS...");
    waitKey();
    printLine(1, filledIn("VOUS DEVEZ EN JETER # POUR PASSER...", countIn2(objectCount - 7)));
    waitKey();
    printLine(1, "DANS LA LISTE SUIVANTE, CHOISISSEZ CEUX");
    printLine(2, "QUE VOUS DESIREZ GARDEZ...");
    waitKey();
    printLine(1, "O = VOUS CONSERVEZ ");
    printLine(2, "N = VOUS JETEZ");
    waitKey();

    // Passes repeat until the count is down to 7 or a pass finds nothing to ask. Without that
    // second way out, a count made up of objects outside the list would loop forever.
    for (;;) {
        if (objectCount <= 7) {
            printLine(1, "VOUS N'AVEZ PLUS TROP DE BAGAGES");
            printLine(2, "BON VOYAGE...");
            waitKey();
            break;
        }
        // The count holds more than the list: the rest is not searched.
        if (!sortPass()) {
            printLine(1, "LE DOUANIER SE LASSE DE VOTRE BAZAR...");
            printLine(2, "BON VOYAGE QUAND MEME...");
            waitKey();
            break;
        }
    }
    // The sort may have taken a paper, so the flags of possession are tested here, not the
    // accepted ones. Missing either one sends the player back to the hall.
    if (hasPassport && hasTicket) {
        currentRoom = Flight;
        return;
    }
    printLine(1, "SANS PASSEPORT OU TICKET, VOUS VOYAGEREZ");
    printLine(2, "ENCORE UN PEU EN EUROPE...");
    waitKey();
    currentRoom = AirportHall;
}

// Handed to the room through its flavours field, whereas the counter's table is tried by
// counterCommand itself.
const Flavour flightFlavours[] = {
    {"APPELER HOTESSE", "L'HOTESSE VOUS APPORTE UN PLATEAU", "DE CACAHUETES PERIMEES..."},
    {"APPELER PILOTE", "LE PILOTE DORT, LE COPILOTE AUSSI...", "MAIS L'AVION CONNAIT LE CHEMIN..."},
    {"TOURNER AVION", "VOUS N'ETES PAS AUX COMMANDES !"},
    {"SAUTER PARACHUTE", "SANS PARACHUTE ? QUEL COURAGE..."},
};

}  // namespace

namespace {
// The only exit leads back; the way forward is the arch command.
constexpr Exit customsExits[] = {{'S', AirportHall}};
}  // namespace

const RoomDescription customsOffice{
    .place = CustomsOffice,
    .background = "c3600",
    .exits = customsExits,
    .greeting1 = "VOUS ETES DEVANT LE BUREAU DE DOUANE...",
    .chooseHint = [] {
        // One accepted paper is not enough: with the passport passed and the ticket not yet shown,
        // the hint is still the second one.
        hintText = passportAccepted && ticketAccepted ? "L'AVION DE AIR TAM-TAM VOUS ATTEND..." : "METTEZ VOUS EN REGLE...";
    },
    .commands = counterCommand,
};

// A function rather than a RoomDescription: it runs from start to end on key presses and leaves by
// setting currentRoom. Exactly 7 objects pass straight to the flight; 8 lead to sortLuggage, which
// then picks the next room itself.
void luggageSearch() {
    // The search has no prompt: one that is come back to starts again.
    resumingAtPrompt();
    showPicture("c3650", PictureX, PictureY);
    showExits("");
    printLine(1, "VOUS ETES DANS LA SALLE DE FOUILLE...");
    commandText = "";
    hintText = "SOYEZ SELECTIF...";
    waitKey();
    printLine(1, filledIn("VOUS AVEZ # OBJETS", countIn2(objectCount)));
    waitKey();
    if (objectCount > 7) {
        sortLuggage();
        return;
    }
    printLine(1, "VOUS N'AVEZ PAS TROP DE BAGAGES");
    printLine(2, "BON VOYAGE...");
    waitKey();
    currentRoom = Flight;
}

const RoomDescription flight{
    .place = Flight,
    .background = "c3700",
    .greeting1 = "PROFITEZ DE CE BEAU VOYAGE BIEN MERITE...",
    .greeting2 = "AVANT LA SUITE...",
    .hint = "VOUS ETES TROP HAUT POUR NOUS...",
    .commands = [](const Command& command) {
        // Only the verb is compared, so any noun after it is accepted.
        if (command.verb != "ATTERRIR") return false;
        // The extra picture is an interlude: the landing is the same with or without it.
        if (extraPictures) {
            showPicture("c0170", PictureX, PictureY);
            waitKey();
        }
        currentRoom = Airfield;
        return true;
    },
    .flavours = flightFlavours,
};
