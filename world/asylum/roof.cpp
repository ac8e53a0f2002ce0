// The balcony of the uncle's room and the roof above it, whose chimney hides
// the treasure plan and the map. The first climb to the roof shuts the
// balcony door for good: from then on the balcony only offers falls.
#include "world/asylum/asylum.h"

namespace {

// Runs the balcony and the roof as a pair joined by the rope. Hooking the rope sets ropeHooked,
// which lets the player climb and makes the balcony overlay draw the rope on later visits.
// Arriving on the roof clears balconyDoorOpen, and the balcony's south exit then refuses passage.
// On the roof, searching the chimney must come before taking the plan or the map.
bool balconyCommand(const Command& command) {
    static const Flavour flavours[] = {
        {"VOIR CORNICHE", "ELLE EST ETROITE ET GLISSANTE..."},
        {"VOIR RAMBARDE", "ON POURRAIT Y ACCROCHER UNE CORDE..."},
        {"REPARER CORDE", "ACCROCHEZ-LA PLUTOT A LA RAMBARDE..."},
        {"PRENDRE BRANCHE", "ELLE EST TROP LOIN, ET VOUS TROP COURT"},
        {"VOIR HAUT", "IL Y A UN TOIT...ETONNANT N'EST-CE PAS ?"},
        {"VOIR BAS", "C'EST HAUT... VU D'EN HAUT..."},
        {"PRENDRE CORDE", "IMPOSSIBLE..."},
    };
    static constexpr Answer answers[] = {
        {{"METTRE CORDE"}, [] {
            if (hasRope) {
                showPicture("p2410", 107, 3);
                printLine(1, "LA CORDE SEMBLE BIEN ACCROCHEE...");
                // ropeHooked records the rope on the railing separately from hasRope, which stands
                // for carrying it. Climbing tests only ropeHooked, so it still works once the rope
                // has left the player's hands.
                ropeHooked = true;
                drop(Rope);
            } else {
                printLine(1, "JE N'AI PAS DE CORDE...");
            }
        }},
        {{"MONTER CORDE"}, [] {
            if (ropeHooked) currentRoom = Roof;
            else printLine(1, "JE NE VOIS PAS DE CORDE...");
        }},
        {{"OUVRIR PORTE"}, [] {
            // Reports the door's state and changes nothing: typing this command cannot reopen a
            // door that the roof has shut.
            printLine(1, balconyDoorOpen ? "ELLE EST OUVERTE..." : "ELLE EST FERMEE DE L'INTERIEUR...");
        }},
        {{"DESCENDRE *", "SAUTER *"}, [] {
            // ropeHooked is not consulted here, so a rope on the railing does not soften the fall.
            knockOut("BOUUUMMMM.... SERIEZ-VOUS MORT ?", "NON ! MAIS QUEL COMPORTEMENT BIZARRE...");
        }},
        {{"MONTER CORNICHE"}, [] { knockOut("BOUUUMMMM.... A VOTRE AVIS QUE S'EST-IL", "PASSE ?"); }},
        {{"PRESSER RAMBARDE"}, [] { knockOut("BOUUUMMMM.... A VOTRE AVIS...", "QUE S'EST-IL PASSE ?"); }},
    };
    if (answer(answers, command)) return true;
    return tryFlavours(flavours);
}

// Plan or map from the chimney, once the player has looked into it; a second
// take repeats the answer without counting the object again.
void takeFromChimney(Item item, const char* reply, const char* notSeenReply) {
    // Until the chimney has been searched, the refusal comes back and the inventory stays
    // untouched, even if the player already knows what is hidden there.
    if (!chimneySearched) {
        printLine(1, notSeenReply);
        return;
    }
    printLine(1, reply);
    take(item);
}

bool roofCommand(const Command& command) {
    static const Flavour flavours[] = {
        {"LEVER TUILE", "LE TRESOR N'EST PAS SOUS LES TUILES..."},
        {"VOIR CORNICHE", "PLEINE DE FEUILLES ET DE PIGEONS..."},
        {"LAVER CORNICHE", "LE DIRECTEUR NE VOUS PAIERA PAS POUR CA"},
        {"VOIR BAS", "LE PARC, LA SERRE, LA VACHE ET LE VIDE"},
    };
    static constexpr Answer answers2[] = {
        {{"DESCENDRE CORDE", "DESCENDRE *"}, [] { currentRoom = Balcony; }},
        {{"FOUILLER CHEMINEE", "VOIR CHEMINEE"}, [] {
            // The case of both objects taken has to be tested first, or the hasPlan branch would
            // catch it. With the plan taken and the map not, the second branch runs and names only
            // the map.
            if (hasPlan && hasMap) printLine(1, "VOUS NE VOYEZ PLUS QUE DE LA SUIE...");
            else if (hasPlan) printLine(1, "VOUS VOYEZ UNE CARTE...");
            else if (hasMap) printLine(1, "VOUS VOYEZ UN PLAN...");
            else printLine(1, "VOUS VOYEZ UN PLAN ET UNE CARTE...");
            // Set whichever line was printed, so one look unlocks both objects and later looks
            // change only the wording.
            chimneySearched = true;
        }},
        {{"PRENDRE PLAN"}, [] { takeFromChimney(Plan, "LE TRESOR EST SOUS LA CROIX...", "TIREZ VOTRE PLAN..."); }},
        {{"PRENDRE CARTE"}, [] {
            takeFromChimney(Map, "LE PAYS DE L'AEROPORT EST SUR LA BOULE...",
                            "VOUS CHERCHEZ VOTRE CHEMIN ?");
        }},
    };
    if (answer(answers2, command)) return true;
    return tryFlavours(flavours);
}

}  // namespace

namespace {
bool doorOpen() {
    if (balconyDoorOpen) return true;
    printLine(1, "LA PORTE EST FERMEE...");
    return false;
}
constexpr Exit balconyExits[] = {{'S', UncleRoom, nullptr, doorOpen}};
}  // namespace

const RoomDescription balcony{
    .place = Balcony,
    .background = "c2400",
    .overlays = [] {
        if (!balconyDoorOpen) showPicture("p2420", 141, 10);
        if (ropeHooked) showPicture("p2410", 107, 3);
    },
    .exits = balconyExits,
    .greeting1 = "VOUS PRENEZ LE FRAIS SUR LE BALCON...",
    .hint = "MONTREZ VOTRE ADRESSE...",
    .commands = balconyCommand,
};

const RoomDescription roof{
    .place = Roof,
    .background = "c2500",
    .greeting1 = "VOUS ETES SUR LE TOIT DE L'ASILE...",
    .hint = "ENFIN LA CHEMINEE DU SANCTUAIRE...",
    .entered = [] { balconyDoorOpen = false; },
    .commands = roofCommand,
};
