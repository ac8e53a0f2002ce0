// Inside the asylum: the hall where the concierge guards the stairs, and the
// office of the director.
#include "world/asylum/asylum.h"

namespace {

// Handles what the player types in the hall, while the office handler further down does the same
// for the director's room. Each handler tries its table of actions first, then its table of fixed
// replies, and returns true as soon as one of them has dealt with the command. Moving between
// rooms is just an assignment to currentRoom. The hall description lists no exits, so in this code
// its ways out are the typed commands to the office, the uncle's room and the park.
bool hallCommand(const Command& command) {
    static const Flavour flavours[] = {
        {"OUVRIR PORTE", "ON FRAPPE AVANT D'ENTRER, MALOTRU !"},
        {"ENTRER BUREAU", "ON FRAPPE AVANT D'ENTRER, MALOTRU !"},
        {"APPELER CONCIERGE", "ELLE VOUS A VU. ELLE VOUS SURVEILLE."},
        {"LEVER TAPIS", "PAS DE CLE DESSOUS. PAS DE CHANCE."},
        {"PRENDRE RAMPE", "ELLE EST SCELLEE, POUR LES CASSE-COU..."},
        {"ECARTER RAMPE", "ELLE EST SCELLEE, POUR LES CASSE-COU..."},
        {"MESURER MARCHE", "UNDEUTROIQUATCINQSISETUITNEUFDIXONZDOUZ !"},
        {"MESURER BARREAU", "SI CA VOUS AMUSE"},
    };
    static constexpr Answer answers[] = {
        {{"FRAPPER PORTE"}, [] {
            printLine(1, "ENTREZ !");
            // The pause keeps the invitation on screen until a key is pressed; without it the room
            // would change straight after the line is printed.
            waitKey();
            currentRoom = DirectorsOffice;
        }},
        {{"MONTER ESCALIER"}, [] {
            // The stairs depend on feetWiped, which the wiping command below sets. Climbing before
            // that prints the grumble and leaves currentRoom alone; wiping first and then climbing
            // leads to UncleRoom.
            if (feetWiped) currentRoom = UncleRoom;
            else printLine(1, "LA CONCIERGE VA ENCORE RALER...");
        }},
        {{"ESSUYER PIEDS", "LAVER PIEDS"}, [] {
            printLine(1, "LA CONCIERGE EST RECONNAISSANTE...");
            feetWiped = true;
        }},
        {{"QUITTER ASILE", "QUITTER MAISON"}, [] { currentRoom = Park; }},
    };
    if (answer(answers, command)) return true;
    return tryFlavours(flavours);
}

bool officeCommand(const Command& command) {
    static const Flavour flavours[] = {
        {"SALUER DIRECTEUR", "IL VOUS OBSERVE PAR-DESSUS SES LUNETTES"},
        {"VOIR TETE", "UNE TETE REDUITE. UN ANCIEN PATIENT ?"},
        {"TOUCHER TETE", "ELLE A LA PEAU DOUCE... BRRR..."},
        {"VOIR ARC", "UN ARC ET DES FLECHES D'AFRIQUE..."},
        {"VOIR FLECHE", "UN ARC ET DES FLECHES D'AFRIQUE..."},
        {"DEMANDER BORIVEL", "SA CHAMBRE EST AU PREMIER..."},
        {"VOIR TACHE", "DE L'ENCRE. ON DIRAIT UN PAPILLON FOU."},
        // MAIN is a word for the hands.
        {"SERRER MAINS", "IL VOUS BROIE LES DOIGTS. CHARMANT."},
    };
    static constexpr Answer answers2[] = {
        {{"PRENDRE ARC", "PRENDRE FLECHE"}, [] {
            // Reaching for the bow or an arrow ends in a knock-out, so no item is granted here.
            knockOut("LE PRODUIT QUI REND FOU L'ENDUISAIT...", "VOUS N'AVEZ PAS DE CHANCE...");
        }},
        {{"PRENDRE TETE"}, [] { knockOut("LE DIRECTEUR Y TIENT AUTANT...", "QU'A LA SIENNE..."); }},
    };
    if (answer(answers2, command)) return true;
    return tryFlavours(flavours);
}

}  // namespace

const RoomDescription asylumHall{
    .place = AsylumHall,
    .background = "c2100",
    .greeting1 = "VOUS ETES DANS UN HALL...",
    .hint = "LA CONCIERGE EST DANS L'ESCALIER...",
    .commands = hallCommand,
};

namespace {
constexpr Exit directorExits[] = {{'E', AsylumHall}};
}  // namespace

const RoomDescription directorsOffice{
    .place = DirectorsOffice,
    .background = "c2200",
    .exits = directorExits,
    .greeting1 = "VOUS ETES CHEZ A. GLAUZ...",
    .hint = "ETES-VOUS DEJA ALLE A L'AEROPORT ?",
    .commands = officeCommand,
};
