// The airport hall: the photo stand with the corpse behind its curtain, the
// occupied telephone booth and the ticket counter.
#include "world/airport/airport.h"
#include "world/room.h"

namespace {

// Looks whose answer depends on one flag.
struct FlagFlavour {
    const char* command;
    // Handed to tryCommand while the flag given to tryFlagFlavours() is true; the other text
    // serves once it is false. Both are required, so a row has an answer in either state.
    const char* whileSet;
    const char* otherwise;
};

// Taking the array by reference lets the compiler deduce N, so a table needs neither a count nor
// an end marker. One flag serves the whole table: a look that depends on another flag belongs in
// another table.
template <std::size_t N>
bool tryFlagFlavours(const FlagFlavour (&rows)[N], bool flag) {
    for (const FlagFlavour& row : rows)
        if (tryCommand(row.command, flag ? row.whileSet : row.otherwise)) return true;
    return false;
}

// Read with corpseInStand, so callPolice() switches all these answers at once by clearing that
// flag.
const FlagFlavour corpseLooks[] = {
    {"VOIR MORT", "IL A L'AIR MORT... ET MEME TRES MORT...", "LA POLICE L'A EMPORTE..."},
    {"FOUILLER MORT", "IL N'A PLUS UN SOU, NI MEME SA VIE...", "IL N'Y A PLUS RIEN A FOUILLER..."},
    {"FOUILLER VALISE", "DES ENTONNOIRS, TOUJOURS DES ENTONNOIRS", "LA POLICE L'A CONFISQUEE..."},
    {"VOIR FLECHE", "DU TRAVAIL D'ARTISTE, UN VRAI HERISSON !", "ELLES SONT PARTIES AVEC LUI..."},
    {"FOUILLER POCHE", "SES POCHES SONT AUSSI VIDES QUE LUI...", "QUELLES POCHES ? IL EST PARTI !"},
    {"FOUILLER MANTEAU", "TROUE COMME UNE PASSOIRE...", "LE MANTEAU A SUIVI SON PROPRIETAIRE..."},
    {"ENLEVER FLECHE", "NE TOUCHEZ A RIEN AVANT LA POLICE !", "IL N'Y EN A PLUS..."},
    {"ENLEVER MORT", "IL EST UN PEU LOURD POUR VOUS...", "LA POLICE S'EN EST CHARGEE..."},
};

// Read with standClosed. The row only answers: closing the curtain changes no flag.
const FlagFlavour curtainLooks[] = {
    {"FERMER RIDEAU", "IL EST DEJA FERME...", "POUR FAIRE VOS PHOTOS DANS LE NOIR ?"},
};

const Flavour hallFlavours[] = {
    {"FAIRE PHOTO", "IL Y A UN STAND A GAUCHE..."},
    {"DEMANDER TRAVAIL", "ON N'EMBAUCHE PAS LES TOURISTES ICI..."},
    {"FRAPPER STAND", "TOC TOC... UN SILENCE DE MORT..."},
    {"PRENDRE VALISE", "ELLE N'EST PAS A VOUS !"},
    {"LIRE CADRE", "HORAIRES DES VOLS : TOUS EN RETARD..."},
    {"CHERCHER ARGENT", "L'ARGENT NE TOMBE PAS DU CIEL..."},
    {"REPARER PHOTO", "ON NE REPARE PAS UN CHEF-D'OEUVRE !"},
};

// Once the corpse is found, the player may not leave before the police came.
bool fleeing() { return corpseFound && corpseInStand; }

// Every door of the hall, while the police are awaited.
bool letsThrough() {
    // Both flags count. Before the discovery corpseFound is false, and after callPolice()
    // corpseInStand is false; in either case the exits work normally.
    if (!fleeing()) return true;
    printLine(1, "PAS DE DELIT DE FUITE AVEC MOI !");
    return false;
}

// The occupant is checked first, then the awaited police, and the door opens only when neither
// stands in the way. A player therefore has to knock, open and enter, in that order.
void openBooth() {
    if (boothOccupied) {
        printLine(1, "VOUS POURRIEZ ATTENDRE QUE LA PERSONNE");
        printLine(2, "TERMINE SA COMMUNICATION...");
    } else if (fleeing()) {
        printLine(1, "BIEN ESSAYE...");
    } else {
        // Same picture and position as in the overlays of airportHall, which draw the open door
        // again from boothDoorClosed. Change both together.
        showPicture("p3410", 260, 23);
        printLine(1, "APRES VOUS... ");
        boothDoorClosed = false;
    }
}

// Needs the work of two other commands: knockOnBooth() empties the booth and openBooth() opens its
// door. Until then the room stays the same and just the reply differs.
void enterBooth() {
    if (boothOccupied)
        printLine(1, "LA CABINE EST OCCUPEE... ");
    else if (boothDoorClosed)
        printLine(1, "BANG...AIE !");
    else
        currentRoom = TelephoneBooth;
}

// Frees the booth but leaves its door shut, so OUVRIR CABINE is still needed before ENTRER CABINE.
// Knocking again changes nothing.
void knockOnBooth() {
    if (boothOccupied) {
        printLine(1, "L'OCCUPANT DE LA CABINE SORT");
        printLine(2, "ET VOUS CEDE LA PLACE...");
        boothOccupied = false;
    } else {
        printLine(1, "CA VOUS AMUSE ?");
    }
}

// standClosed alone decides whether the player gets in; corpseFound merely picks the wording of
// the refusal. callPolice() is what opens the stand.
void enterStand() {
    if (!standClosed)
        currentRoom = PhotoBooth;
    else
        printLine(1, corpseFound ? "J'AI PEUR DES MORTS..." : "IL Y A QUELQU'UN...");
}

// Finding the corpse makes fleeing() true, which shuts the exits until callPolice() has run.
// standClosed is left as it is, so the stand still cannot be entered. Repeating the command while
// the corpse is there shows the same scene again.
void openCurtain() {
    if (corpseInStand) {
        showItem("stand_cadavre");
        printLine(1, "VOUS TROUVEZ UN CADAVRE CRIBLE");
        printLine(2, "DE FLECHES...");
        corpseFound = true;
    } else {
        printLine(1, "C'EST DEJA FAIT...");
    }
}

// Answers without changing any flag: the funnels found here are not handed to the player.
void openDeadMansSuitcase() {
    if (!corpseInStand)
        printLine(1, "ELLE EST CADENASSEE...");
    else
        printLine(1, corpseFound ? "VOUS TROUVEZ DES ENTONNOIRS... !" : "VOLEUR !");
}

// Works only between the discovery and the removal of the corpse. corpseFound stays true
// afterwards, but corpseInStand is then false, so a second call gets the advice to telephone.
void callPolice() {
    if (!fleeing()) {
        printLine(1, "TELEPHONEZ AU 22 !");
        return;
    }
    printLine(1, "LA POLICE VOUS REMERCIE, VOUS TABASSE");
    printLine(2, "ET RETIRE LE MACCHABEE ET LA VALISE...");
    // Clearing this ends fleeing() and so reopens the exits; clearing standClosed as well lets
    // enterStand() through. The picture is updated here because the player is still in the hall.
    corpseInStand = false;
    standClosed = false;
    showItem("stand_ouvert");
}

// First half of the purchase: it checks for the money but does not take it. buyTicket() does that
// when the destination is typed.
void orderTicket() {
    if (!hasMoney) {
        printLine(1, "VOUS N'AVEZ PAS D'ARGENT...");
        return;
    }
    printLine(1, "ECRIVEZ LE NOM DU PAYS SUIVI DU");
    printLine(2, "NOM DE LA VILLE...");
    // Replaces the hint chosen by the room, now that the player needs a destination.
    hintText = "LA CARTE ET LE GLOBE TE GUIDERONT...";
    ticketOrdered = true;
}

// The destination typed after ACHETER TICKET buys the ticket: it takes the
// banknote's place in the panel, so the object count stays.
void buyTicket() {
    // An order is required first, and the entered handler of the room cancels it. Ordering,
    // leaving and coming back therefore means ordering again.
    if (!ticketOrdered) {
        printLine(1, "VOUS REVEZ TOUT HAUT ?");
        return;
    }
    printLine(1, "VOICI !");
    showIcon(Ticket);
    // The letters match hallExits. North belongs among them now, since ticketInHand() will accept
    // hasTicket, set just below.
    showExits("NSE");
    hasTicket = true;
    hasMoney = false;
    eraseIcon(Money);
}

// photosWaiting is set by the button in the photo booth. Looking at the spoiled photos uses them
// up, so the next look gets the other reply; a fixed flavour row could not do that.
bool tryPhotos() {
    if (commandText != "VOIR PHOTO" && commandText != "PRENDRE PHOTO") return false;
    if (photosWaiting) {
        printLine(1, "ELLES SONT RATEES...");
        photosWaiting = false;
    } else {
        printLine(1, "VOYEZ LES REVUES, ELLES EN SONT PLEINES...");
    }
    return true;
}

bool hallCommand(const Command& command) {
    static constexpr Answer answers[] = {
        {{"OUVRIR PORTE", "OUVRIR CABINE"}, [] { openBooth(); }},
        {{"ENTRER CABINE"}, [] { enterBooth(); }},
        {{"ATTENDRE *"}, [] { printLine(1, "L'AVION NE VOUS ATTENDRA PAS, LUI..."); }},
        {{"FRAPPER PORTE", "FRAPPER CABINE", "INSISTER *"}, [] { knockOnBooth(); }},
        {{"ENTRER STAND"}, [] { enterStand(); }},
        {{"OUVRIR RIDEAU", "ECARTER RIDEAU"}, [] { openCurtain(); }},
        {{"OUVRIR VALISE"}, [] { openDeadMansSuitcase(); }},
        {{"APPELER POLICE"}, [] { callPolice(); }},
        {{"DEMANDER RENSEIGNEMENT"}, [] {
            printLine(1, "ADRESSEZ-VOUS AUX RENSEIGNEMENTS,");
            printLine(2, "ILS VOUS RENSEIGNERONT...");
        }},
        {{"TELEPHONER *"}, [] {
            // The police are in the hall itself: they are called, not dialled.
            printLine(1, nounWord == "POLICE" ? "APPELEZ-LA DONC, ELLE N'EST PAS LOIN..."
                                              : "LA CABINE EST JUSTE DEVANT VOUS...");
        }},
        // ACHETER BILLET (no word of the game: the verb alone) is what the
        // counter is for.
        {{"ACHETER TICKET", "ACHETER "}, [] { orderTicket(); }},
        {{"KATUMBOLO MBAZAGUNGU"}, [] { buyTicket(); }},
        {{"ACHETER *"}, [] { printLine(1, "VOUS N'ETES PAS AU MARCHE..."); }},
        {{"VOIR CABINE"}, [] { printLine(1, boothOccupied ? "ELLE EST OCCUPEE..." : "VOUS N'EN AVEZ JAMAIS VUE ?"); }},
        {{"VOIR STAND"}, [] { printLine(1, corpseInStand ? "IL Y A QUELQU'UN..." : "IL EST LIBRE..."); }},
    };
    // Commands that act on the game are tried before those that only talk. The chain stops at the
    // first table that answers, and a false result tells the caller that nothing here knew the
    // command.
    if (answer(answers, command)) return true;
    return tryFlagFlavours(corpseLooks, corpseInStand) || tryFlagFlavours(curtainLooks, standClosed) ||
           tryFlavours(hallFlavours) || tryPhotos();
}

}  // namespace

namespace {
// A function rather than a value, so that the exit table, fixed at compile time, can still read
// the flag as it is when asked.
bool ticketInHand() { return hasTicket; }
// Only the way to customs asks for a ticket. All three exits carry letsThrough, and a new one
// needs it too if the awaited police are to hold the player back there.
constexpr Exit hallExits[] = {
    {'N', CustomsOffice, ticketInHand, letsThrough},
    {'S', Avenue, nullptr, letsThrough},
    {'E', Toilets, nullptr, letsThrough},
};
}  // namespace

const RoomDescription airportHall{
    .place = AirportHall,
    .background = "c3200",
    .overlays = [] {
        // Nothing is drawn over the background while the stand is closed.
        if (!standClosed) showItem(corpseInStand ? "stand_cadavre" : "stand_ouvert");
        if (!boothDoorClosed) showPicture("p3410", 260, 23);
    },
    .exits = hallExits,
    .greeting1 = "VOUS ETES DANS LE HALL DE L'AEROPORT...",
    .chooseHint = [] { hintText = hasMoney ? "PAYEZ-VOUS UN BEAU VOYAGE" : "VOUS SEMBLEZ AVOIR LES JETONS..."; },
    .entered = [] { ticketOrdered = false; },
    .commands = hallCommand,
};
