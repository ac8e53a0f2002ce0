// The port of Mbaza: a motor boat at the quay and one barrel of fuel.
#include "world/mbaza/mbaza.h"

namespace {

void showBoatGone() {
    showPicture("p4320", 103, 59);
    showPicture("p4340", 131, 3);
}

// The compass on board: N only once the boat is free and under way.

const BoatCommand portBoat[] = {
    {{"MONTER BATEAU"},
     {{[] { return !boatAtPort; }, "UN PORT SANS BATEAU C'EST TRISTE..."},
      {[] { return !hasPermit; }, "IL N'EST PAS A VOUS..."},
      {[] { return bool(onBoard); }, "VOUS ETES DEJA A BORD ! ARRETEZ L'ALCOOL..."},
      {nullptr, "IL EST A VOUS...", "", [] { onBoard = true; showExits(""); }}}},
    {{"QUITTER BATEAU"},
     {{[] { return !onBoard; }, "VOUS N'ETES PAS A BORD..."},
      {[] { return bool(boatUntied); }, "VOUS VOILA SUR TERRE...", "MAIS LE BATEAU N'EST PAS AMARRE...",
       [] {
           showBoatGone();
           boatAtPort = false;
           onBoard = false;
           showExits("S");
       }},
      {nullptr, "VOUS VOILA A TERRE...", "", [] { showExits("S"); onBoard = false; }}}},
    {{"DEFAIRE AMARRE"},
     {{[] { return !boatAtPort; }, "UN PORT SANS BATEAU C'EST TRISTE..."},
      {[] { return bool(boatUntied); }, "C'EST DEJA FAIT..."},
      {[] { return bool(onBoard); }, "C'EST UNE SAGE PRECAUTION...", "",
       [] { boatUntied = true; if (engineRunning) showExits("N"); }},
      {nullptr, "SI CA VOUS AMUSE...", "MAIS LE BATEAU S'EN VA...",
       [] {
           showBoatGone();
           boatAtPort = false;
           boatUntied = true;
       }}}},
    // Tying it up again leaves the compass as it was.
    {{"REPARER BATEAU"},
     {{[] { return !onBoard; }, "VOUS N'ETES PAS A BORD ! "},
      {[] { return bool(boatUntied); }, "C'EST UNE SAGE PRECAUTION...", "", [] { boatUntied = false; }},
      {nullptr, "IL EST AMARRE..."}}},
    // The engine starts with an empty tank too.
    {{"DEMARRER BATEAU", "DEMARRER MOTEUR"},
     {{[] { return !boatAtPort; }, "JE NE VOIS PAS DE BATEAU..."},
      {[] { return !onBoard; }, "IL N'EST PAS TELECOMMANDE..."},
      {nullptr, "TEUF...TEUF...TEUF...", "",
       [] {
           showPicture("p4330", 131, 3);
           engineRunning = true;
           if (boatUntied) showExits("N");
       }}}},
    // The barrel fills the tank once, from the quay as well as on board.
    {{"FAIRE PLEIN", "REMPLIR RESERVOIR", "PRENDRE ESSENCE"},
     {{[] { return !boatAtPort; }, "POLLUEUR..."},
      {[] { return bool(boatFuelled); }, "LE RESERVOIR VA DEBORDER..."},
      // The joke reads as a reproach: line 2 says the tank is full.
      {[] { return bool(fuelOnOffer); }, "IL FALLAIT Y PENSER...", "LE RESERVOIR EST PLEIN.",
       [] {
           boatFuelled = true;
           showPicture("p4360", 284, 123);
           fuelBarrelUsed = true;
       }},
      {nullptr, "LE CARBURANT EST RATIONNE...", "REVENEZ DANS UN MOIS...OU DEUX..."}}},
    // Stopping a boat that nothing holds hands it to the current.
    {{"CASSER MOTEUR", "ETEINDRE MOTEUR", "ARRETER MOTEUR"},
     {{[] { return !engineRunning; }, "JE NE VOIS PAS DE FUMEE..."},
      {[] { return !onBoard; }, "VOUS N'ETES PAS A BORD..."},
      {[] { return bool(boatUntied); }, "", "", [] { engineRunning = false; currentRoom = Falls; }},
      {nullptr, "HEUREUSEMENT QU'IL EST AMARRE...", "",
       [] {
           engineRunning = false;
           showPicture("p4340", 131, 3);
       }}}},
};

const Flavour quayRows[] = {
    {"MONTER PLANTE", "LES PALMIERS DU PORT SONT PLEINS", "DE MOUETTES MAL ELEVEES..."},
    {"METTRE ANCRE", "AU PORT ON AMARRE, ON NE JETTE PAS", "L'ANCRE SUR LES PIEDS DES DOCKERS..."},
    {"MONTER ANCRE", "ELLE N'EST PAS JETEE..."},
    {"COULER BATEAU", "IL EST DEJA ASSEZ ROUILLE COMME CA..."},
};

const Flavour barrelRows[] = {
    {"VOIR BARIL", "UN BARIL DE CARBURANT, LE DERNIER", "DE MBAZA..."},
    {"CREUSER BARIL", "POUR FAIRE UNE FUITE ? QUELLE IDEE !"},
    {"VIDER BARIL", "FAITES PLUTOT LE PLEIN DU RESERVOIR..."},
    {"APPELER PILOTE", "LE CAPITAINE, C'EST VOUS..."},
    {"VOIR RESERVOIR", "IL SENT L'ESSENCE... OU LE VIDE."},
    {"VOIR MOTEUR", "UN HORS-BORD DE L'EPOQUE COLONIALE.", "IL A L'AIR DE TENIR LE COUP..."},
};

void drawPort() {
    if (boatAtPort) showPicture("p4310", 103, 67);
    // Coming in under power uses up the tank. The smoke is shown only over
    // a boat that is still there.
    if (engineRunning) {
        if (boatAtPort) showPicture("p4330", 131, 3);
        boatFuelled = false;
    }
    if (!boatFuelled) {
        if (fuelBarrelUsed) {
            showPicture("p4360", 284, 123);
            fuelOnOffer = false;
        } else {
            showPicture("p4350", 284, 123);
            fuelOnOffer = true;
        }
    }
}

// On board, N leaves with a free, running boat; ashore, S goes to town.
bool ashore() { return !onBoard; }
bool readyToSail() { return onBoard && engineRunning && boatUntied; }
bool sails() {
    if (readyToSail()) return true;
    printLine(1, "N'AVEZ-VOUS RIEN OUBLIE ?");
    return false;
}

// A sentence that points north (ALLER N) sails like N itself.
void sailNorth() {
    if (sails()) currentRoom = MapilliRiver;
}

constexpr Exit portExits[] = {{'S', MbazaTown, ashore}, {'N', MapilliRiver, readyToSail, sails}};

}  // namespace

const RoomDescription mbazaPort{
    .place = MbazaPort,
    .background = "c4300",
    .overlays = drawPort,
    .exits = portExits,
    .greeting1 = "VOUS ETES AU PORT DE MBAZA...",
    .hint = "AVEZ-VOUS UN BATEAU EN ETAT DE MARCHE ?",
    .commands = [](const Command& command) {
        if (tryFlavours(quayRows)) return true;
        if (command.text == "VOIR BATEAU") {
            printLine(1, boatAtPort ? "TARTEMPION II..." : "PAS DE BATEAU...");
            return true;
        }
        if (tryFlavours(barrelRows) || tryBoatCommands(portBoat)) return true;
        if (command.noun != "N") return false;
        sailNorth();
        return true;
    },
};
