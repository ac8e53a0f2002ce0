// The Mapilli river, the falls where nearly everything drowns the player, and
// MAKINA, where the boat must be anchored before anyone steps off.
#include "world/mbaza/mbaza.h"

namespace {

void drown() { dieWith("GLOU...GLOU...", "GLOU...GLOU...GLOU..."); }

// A last word or two, each read by the player, then the water closes in.
void drownAfter(const char* line1, const char* line2) {
    printLine(1, line1);
    waitKey();
    // Pass an empty string when there is no second line; line2 is dereferenced here, so it must
    // not be null.
    if (*line2 != '\0') {
        printLine(2, line2);
        waitKey();
    }
    drown();
}

// Without fuel the engine coughs, dies, and the current does the rest.
void runDry() {
    // Each step waits for a key, so the pictures and lines keep pace with the player's reading.
    // The move to the falls comes last and takes effect when control is back in runRoom.
    printLine(1, "LE MOTEUR CAFOUILLE...");
    showPicture("p4410", 123, 3);
    waitKey();
    printLine(1, "IL S'ARRETE ! EST-CE LA PANNE SECHE ?");
    showPicture("p4420", 123, 3);
    waitKey();
    printLine(2, "LE COURANT VOUS ENTRAINE...");
    waitKey();
    currentRoom = Falls;
}

// The reply to DEMARRER MOTEUR can be a fixed one because the port, MAKINA and the falls each let
// the boat onto the river only with its engine running, and none of these rows stops it.
const Flavour riverRows[] = {
    {"DEMARRER MOTEUR", "IL TOURNE, ECOUTEZ-LE DONC...", "TEUF...TEUF..."},
    {"VOIR RIVE", "DES CROCODILES VOUS Y ATTENDENT EN", "SE LECHANT LES BABINES..."},
    {"QUITTER BATEAU", "LES CROCODILES N'ATTENDENT QUE CA..."},
    {"CHASSER POISSON", "SANS CANNE NI FILET ? BONNE CHANCE..."},
};

const Flavour fallsRows[] = {
    {"REPARER BATEAU", "A QUOI ? A UN ROCHER QUI PASSE ?"},
    {"METTRE CORDE", "LA CORDE NE TROUVE RIEN A QUOI SE", "RACCROCHER. VOUS NON PLUS..."},
    {"SAUTER RIVE", "ELLE EST BIEN TROP LOIN..."},
    {"PRENDRE LIANE", "ELLES PENDENT HORS DE PORTEE..."},
    {"MONTER TOIT", "LE BATEAU N'A PAS DE TOIT..."},
    {"MONTER CHEMINEE", "ET POURQUOI PAS SUR LE MAT ?", "IL N'Y EN A PAS NON PLUS..."},
};

const Flavour makinaRows[] = {
    {"CHERCHER BATEAU", "IL N'Y A QUE LE VOTRE A MAKINA..."},
    {"ACHETER BATEAU", "PERSONNE NE VEND RIEN ICI..."},
    {"CONSTRUIRE BATEAU", "AVEC QUOI ? VOS DIX DOIGTS ?"},
    {"ENTRER MAISON", "IL N'Y A QUE DES CASES A MAKINA..."},
    {"ENTRER CASE", "LES CASES SONT VIDES : LE VILLAGE EST", "AUX CHAMPS..."},
    {"VOIR CASE", "DES CASES DE TERRE AU TOIT DE PAILLE..."},
    {"SAUTER EAU", "ELLE EST PLEINE DE CROCODILES..."},
    {"DESCENDRE RIVIERE", "C'EST LE FLEUVE QU'IL FAUT DESCENDRE..."},
    {"DESCENDRE COURANT", "C'EST LE FLEUVE QU'IL FAUT DESCENDRE..."},
};

const Flavour shoreRows[] = {
    {"REPARER BATEAU", "A QUOI ? IL N'Y A PAS DE PONTON...", "L'ANCRE SUFFIRA."},
    {"DEFAIRE AMARRE", "IL N'Y A RIEN D'AMARRE ICI..."},
};

void showEngineStopped() { showPicture("p4660", 76, 47); }
void showNoBoat() { showPicture("p4620", 87, 80); }

// Rows go from what is missing to what is possible, so a later row may rely on the earlier ones
// having failed. For ANCRER BATEAU the last row is reached only with the boat here, not yet
// anchored, and the player on board. Effects change the flags and also draw the matching picture
// at once, because the overlays run only when the room is entered or retold.
const BoatCommand makinaBoat[] = {
    {{"ANCRER BATEAU", "METTRE ANCRE"},
     {{[] { return !boatAtMakina; }, "UN PORT SANS BATEAU C'EST TRISTE..."},
      {[] { return bool(anchoredAtMakina); }, "C'EST DEJA FAIT..."},
      {[] { return !onBoard; }, "COMMENT FAITES-VOUS CA SANS ETRE", "SUR LE BATEAU..."},
      {nullptr, "C'EST UNE SAGE PRECAUTION...", "",
       [] {
           anchoredAtMakina = true;
           showPicture("p4630", 138, 106);
       }}}},
    {{"MONTER ANCRE", "ENLEVER ANCRE", "LEVER ANCRE"},
     {{[] { return !boatAtMakina; }, "UN PORT SANS BATEAU C'EST TRISTE..."},
      {[] { return !anchoredAtMakina; }, "C'EST DEJA FAIT..."},
      {[] { return bool(onBoard); }, "C'EST UNE SAGE PRECAUTION...", "",
       [] {
           anchoredAtMakina = false;
           showPicture("p4640", 138, 106);
       }},
      {nullptr, "SI CA VOUS AMUSE...", "MAIS LE BATEAU S'EN VA...",
       [] {
           // Raised from the shore, the anchor frees a boat with nobody on board. The boat is then
           // lost to MAKINA: boatAtMakina goes false, and the rows that need it refuse from then
           // on.
           showPicture("p4640", 138, 106);
           showEngineStopped();
           showNoBoat();
           boatAtMakina = false;
           anchoredAtMakina = false;
           engineRunning = false;
       }}}},
    {{"CASSER MOTEUR", "ETEINDRE MOTEUR", "ARRETER MOTEUR"},
     {{[] { return !boatAtMakina; }, "LE BATEAU N'EST PAS ICI..."},
      {[] { return !onBoard; }, "COMMENT FAITES-VOUS CA SANS ETRE", "SUR LE BATEAU..."},
      {[] { return bool(anchoredAtMakina); }, "HEUREUSEMENT QU'IL EST A L'ANCRE...", "",
       [] {
           showEngineStopped();
           engineRunning = false;
       }},
      // Adrift with a dead engine, the player on board, to the falls.
      {nullptr, "VOUS AURIEZ PU L'AMARRER...", "CAR LE COURANT L'ENTRAINE...",
       [] {
           waitKey();
           showEngineStopped();
           showNoBoat();
           boatAtMakina = false;
           engineRunning = false;
           // Emptying the tank seals the player's fate. At the falls, ACCELERER finds boatFuelled
           // false and drowns him, and DEMARRER MOTEUR, with the engine stopped and the tank
           // empty, does the same.
           boatFuelled = false;
           currentRoom = Falls;
       }}}},
    // Stepping off a boat that is not anchored lets it go, engine and all.
    {{"QUITTER BATEAU", "DESCENDRE TERRE", "DESCENDRE BATEAU"},
     {{[] { return !(boatAtMakina && onBoard); }, "VOUS N'ETES PAS A BORD..."},
      {[] { return bool(anchoredAtMakina); }, "HEUREUSEMENT QU'IL EST ANCRE...", "",
       [] {
           // enterRoom draws the compass once, so a change between boat and shore inside the room
           // must redraw it by hand. N goes with ashoreAtMakina being true, as in onShore, and
           // MONTER BATEAU blanks it again.
           showExits("N");
           onBoard = false;
           ashoreAtMakina = true;
       }},
      {nullptr, "VOUS AURIEZ PU L'AMARRER...", "",
       [] {
           showExits("N");
           onBoard = false;
           ashoreAtMakina = true;
           boatAtMakina = false;
           showEngineStopped();
           showNoBoat();
       }}}},
    {{"DEMARRER BATEAU", "DEMARRER MOTEUR"},
     {{[] { return !boatAtMakina; }, "JE NE VOIS PAS DE BATEAU..."},
      {[] { return !onBoard; }, "LE BATEAU N'EST PAS TELECOMMANDE..."},
      {[] { return bool(engineRunning); }, "LE MOTEUR TOURNE DEJA..."},
      {nullptr, "TEUF...TEUF...TEUF...", "",
       [] {
           showPicture("p4650", 76, 47);
           engineRunning = true;
       }}}},
    {{"MONTER BATEAU"},
     {{[] { return boatAtMakina && ashoreAtMakina; }, "BIENVENUE A BORD...", "",
       [] {
           // This row needs the player ashore. Someone already on board, like someone whose boat
           // has gone, falls through to COMMENT FAIRE.
           showExits("");
           ashoreAtMakina = false;
           onBoard = true;
           // With the treasure, the way home: the river runs down to MBAZA.
           if (hasTreasure) printLine(2, "LE FLEUVE DESCEND VERS MBAZA...");
       }},
      {nullptr, "COMMENT FAIRE ?"}}},
    {{"DESCENDRE FLEUVE"},
     {{[] { return !boatAtMakina; }, "JE NE VOIS PAS DE BATEAU..."},
      {[] { return !onBoard; }, "VOUS N'ETES PAS A BORD DU BATEAU..."},
      {[] { return !engineRunning; }, "AVEC LES RAMES  ?"},
      {[] { return bool(anchoredAtMakina); }, "N'AVEZ-VOUS RIEN OUBLIE ?"},
      {nullptr, "", "", [] { currentRoom = MapilliRiver; }}}},
};

}  // namespace

namespace {
// Asking has a price: on an empty tank this plays the breakdown and sends the player to the falls,
// so call it only when he really heads east. It uses up no fuel. One tank filled at the port
// serves for the way to MAKINA and back, and is emptied when the boat comes into port with its
// engine running.
bool fuelled() {
    if (boatFuelled) return true;
    runDry();
    return false;
}
// E carries no condition for being shown, so the compass offers it with an empty tank too. fuelled
// then returns false after setting currentRoom to Falls, and tryExits leaves that move alone.
constexpr Exit riverExits[] = {{'O', Falls}, {'E', Makina, nullptr, fuelled}, {'S', MbazaPort}};
}  // namespace

const RoomDescription mapilliRiver{
    .place = MapilliRiver,
    .background = "c4400",
    .exits = riverExits,
    .greeting1 = "VOUS ETES SUR LE FLEUVE MAPILLI...",
    .hint = "N'ECOUTEZ PAS TOURNESOL...",
    // Any sentence that points east goes there as E does.
    .commands = [](const Command& command) {
        // A bare E has already been taken by tryExits; this catches sentences such as ALLER E.
        if (command.noun != "E") return false;
        if (fuelled()) currentRoom = Makina;
        return true;
    },
    .flavours = riverRows,
};

// There are no exits here: the way out is ACCELERER or MONTER COURANT. The tank is tested before
// the engine, so an empty one is fatal even with the engine running, while a stopped engine with
// fuel in the tank draws only a remark.
const RoomDescription falls{
    .place = Falls,
    .background = "c4500",
    .greeting1 = "LE GRONDEMENT DES CHUTES COUVRE LE",
    .greeting2 = "MURMURE DE VOS DERNIERES PRIERES...",
    .hint = "SAINT-BOLIDAN PRIEZ POUR NOUS...",
    .commands = [](const Command& command) {
        static constexpr Answer answers[] = {
            {{"ACCELERER *", "MONTER COURANT"}, [] {
                // Only a fuelled, running engine climbs back upstream.
                if (!boatFuelled) drownAfter("HELAS VOS EFFORTS SONT VAINS...", "...PRIEZ...");
                else if (engineRunning) currentRoom = MapilliRiver;
                else printLine(1, "EN RAMANT PEUT-ETRE ?");
            }},
            {{"DEMARRER MOTEUR"}, [] {
                if (engineRunning) printLine(1, "LE MOTEUR FONCTIONNE PARFAITEMENT...");
                else if (boatFuelled) printLine(1, "C'EST LE MOMENT DE FONCER...");
                else drownAfter("HELAS LES RESERVOIRS SONT VIDES...", "TRISTE MAIS VRAI...A PLUS TARD...");
            }},
            {{"ANCRER BATEAU", "METTRE ANCRE"}, [] { drownAfter("HELAS ! LE COURANT EST TROP FORT...", ""); }},
            {{"NAGER *", "SAUTER EAU", "QUITTER BATEAU"}, [] {
                drownAfter("MEME AVEC VOTRE BOUEE...", "                        ...PRIEZ...");
            }},
        };
        return answer(answers, command);
    },
    .flavours = fallsRows,
};

namespace {
bool onShore() { return ashoreAtMakina; }
constexpr Exit makinaExits[] = {{'N', Forest, onShore}};
}  // namespace

const RoomDescription makina{
    .place = Makina,
    .background = "c4600",
    .overlays = [] {
        if (boatAtMakina) showPicture("P4610", 87, 80);
        // The engine's smoke shows only over a boat that is still there.
        if (boatAtMakina && engineRunning) showPicture("p4650", 76, 47);
        // No test for the boat is needed: the anchor goes down only with the boat here, and each
        // effect that sends the boat off leaves anchoredAtMakina false.
        if (anchoredAtMakina) showPicture("p4630", 138, 106);
    },
    .exits = makinaExits,
    .greeting1 = "VOUS ETES A MAKINA...",
    .hint = "AVEZ-VOUS PENSE AU RETOUR ?",
    .commands = [](const Command& command) {
        if (command.verb == "PARLER") {
            printLine(1, "ON VOUS REPOND PAR UN SOURIRE EDENTE...");
            return true;
        }
        return tryBoatCommands(makinaBoat) || tryFlavours(makinaRows);
    },
    .flavours = shoreRows,
};
