// Room 38, the avenue between the home, the airport, the asylum and the
// aunt, and room 58, aunt Leopoldine's house: the tokens, the milk, and the
// pendulum clock that the small key opens.
#include "world/town/town.h"

namespace {

// flavoursFirst makes these rows answer before the avenue's own command, so a row with the text
// ENTRER MAISON would shut the player out of the house.
constexpr Flavour avenueRows[] = {
    {"VOIR VOITURE", "UNE BELLE DECAPOTABLE ROUGE..."},
    {"ALLER MUR", "VOUS VOULEZ VOUS ASSOMMER ?"},
    {"PRENDRE VOITURE", "ELLE N'EST PAS A VOUS..."},
    {"ACHETER VOITURE", "AVEC QUEL ARGENT ?"},
    {"CONDUIRE VOITURE", "SANS LES CLES ? VOUS ETES DOUE..."},
    {"VOLER VOITURE", "UN AGENT VOUS SURVEILLE..."},
    {"ALLER RUE", "VOUS Y ETES DEJA, DANS LA RUE..."},
    {"VOIR EGOUT", "CA SENT MAUVAIS LA-DEDANS..."},
    {"PISSER REVERBERE", "VOUS N'ETES PAS UN CHIEN !"},
    {"VOIR AFFICHE", "VISITEZ L'AFRIQUE ET SES FAUVES..."},
    {"MONTER REVERBERE", "VOUS AVEZ LE VERTIGE..."},
    // PASSER is one of the words of ALLER: this answers PASSER PERMIS.
    {"ALLER PERMIS", "REVENEZ QUAND VOUS AUREZ L'AGE..."},
    {"VOIR PANNEAU", "SENS INTERDIT... SAUF POUR VOUS ?"},
    {"CASSER BARBELE", "AIE ! CA PIQUE !"},
    {"SUIVRE MUR", "COMPTEZ LES BRIQUES EN PASSANT..."},
    {"MESURER BRIQUE", "VINGT CENTIMETRES, A VUE DE NEZ..."},
    {"MESURER MUR", "DE QUOI Y PASSER LA JOURNEE..."},
    {"MONTER VOITURE", "ELLE EST FERMEE A CLE..."},
    {"ENLEVER CHAUSSURE", "PAS ICI, LES PASSANTS VONT TOMBER !"},
};

// flavoursFirst stays false here, so these come after auntGifts, clockCommands and the CRIER test.
// A row whose text one of those already takes, such as VOIR BALANCIER, would never be reached.
constexpr Flavour auntRows[] = {
    {"VOIR PHOTO", "C'EST SA PHOTO DE MARIAGE..."},
    {"SALUER TANTE", "BONJOUR MON NEVEU CHERI !"},
    {"PARLER TANTE", "ELLE EST SOURDE..."},
    {"VOIR TELEPHONE", "SON CORNET ACOUSTIQUE : ELLE EST SOURDE"},
    {"PRENDRE VASE", "PAS TOUCHE, C'EST DE LA PORCELAINE !"},
    {"EMBRASSER TANTE", "ELLE PIQUE, ELLE A DE LA MOUSTACHE..."},
    {"VIOLER MAINS", "QUEL GALANT HOMME !"},
    {"VIOLER TANTE", "VOUS N'AVEZ PAS HONTE ?"},
    {"VOIR TANTE", "ELLE EST VIEILLE ET SOURDE..."},
    {"VOIR FAUTEUIL", "C'EST LE SIEN, N'Y TOUCHEZ PAS..."},
    {"VOIR TABLE", "PAS UN GRAIN DE POUSSIERE DESSUS..."},
    {"VOIR BIJOU", "DE LA VERROTERIE, MAIS ELLE Y TIENT..."},
    {"LEVER BALANCIER", "IL EST PLUS LOURD QU'IL N'EN A L'AIR..."},
    {"PEINDRE BALANCIER", "IL EST DEJA BIEN NOIR..."},
    {"PRENDRE BIJOU", "VOUS VOULEZ VOUS FAIRE DESHERITER ?"},
    {"VOLER BIJOU", "ET SI ELLE VOUS VOYAIT ?"},
    {"MONTRER CONDOLEANCES", "MERCI MON PETIT, C'ETAIT UN SAINT..."},
    {"OUVRIR TIROIR", "IL N'Y A QUE DES DENTELLES..."},
    {"FOUILLER TIROIR", "DES DENTELLES, ENCORE DES DENTELLES..."},
    {"ALLUMER LAMPE", "ELLE Y VOIT BIEN ASSEZ COMME CA..."},
    // What hangs inside the clock has a name of its own.
    {"VOIR PENDULE", "SON BALANCIER NOIR BAT LA MESURE..."},
};

// Shared by the command that opens the clock and by the room's overlays, so that both draw it at
// the same spot.
void showOpenClock() { showPicture("p1510", 153, 3); }

// Scratching the black paint off the pendulum: gold, and the game is won.
void revealGold() {
    for (const char* step : {"SOUS LA COUCHE DE COULEUR APPARAIT...", "...", "PETIT IMPATIENT..."}) {
        printLine(1, step);
        waitKey();
    }
    // 196.97 is the atomic mass of gold: the text names the metal only by that number.
    printLine(1, "UN BEAU METAL DORE DONT LA MASSE");
    printLine(2, "ATOMIQUE EST DE 196,97...");
    showPicture("i1503", 43, 53);  // the pendulum's icon turned to gold
    // From here the screen is the winning room's, not the panel of the state.
    currentRoom = PendulumGold;
    waitKey();
}

// The first matching row runs, so DONNER LAIT has to stand before DONNER *, which takes every
// other gift. False means that no row matched, and the room goes on to the clock's commands.
bool auntGifts(const Command& command) {
    static constexpr Answer answers[] = {
        {{"DEMANDER JETON"}, [] {
            // Only a full pair is refused: with tokenCount at 0 or 1 the request goes on to
            // takeBothTokens.
            if (tokenCount == 2) {
                printLine(1, "TU EN AS ASSEZ !  CAPITALISTE !");
            } else {
                takeBothTokens();
                printLine(1, "JE LE RETIENDRAI SUR TON HERITAGE...");
            }
        }},
        {{"DEMANDER ARGENT"}, [] {
            // Nothing else in the game leads from her money to the cow's milk.
            printLine(1, "RIEN POUR RIEN, MON PETIT...");
            printLine(2, "MAIS POUR DU BON LAIT FRAIS, JE PAIE !");
        }},
        {{"DONNER LAIT"}, [] {
            // The sale changes the icon and both bottle flags together, so a second DONNER LAIT
            // finds bottleHoldsMilk false, gets the joke in the other branch and brings no more
            // money.
            if (bottleHoldsMilk) {
                showIcon(EmptyBottle);
                bottleHoldsMilk = false;
                bottleEmpty = true;
                take(Money);
                printLine(1, "LEOPOLDINE VOUS LE PAYE A PRIX D'OR...");
            } else {
                printLine(1, "C'EST VOUS QUI ETES LAID...");
            }
        }},
        {{"DONNER *"}, [] { printLine(1, "LACTIS INTEGER..."); }},
    };
    return answer(answers, command);
}

// The way to the gold runs through these rows: the small key lets OUVRIR PENDULE set clockOpen,
// clockOpen lets PRENDRE BALANCIER take the pendulum, and holding it lets GRATTER BALANCIER call
// revealGold.
bool clockCommands(const Command& command) {
    // REMONTER is one of the words of MONTER: winding the clock arrives as
    // MONTER PENDULE.
    static constexpr Answer answers2[] = {
        {{"OUVRIR PENDULE", "MONTER PENDULE"}, [] {
            // The key is tested first, so without it even an open clock gets this answer.
            if (!hasSmallKey) {
                printLine(1, "VOUS N'AVEZ PAS LA CLE");
            } else if (clockOpen) {
                printLine(1, "ELLE EST DEJA OUVERTE...");
            } else {
                // The overlays belong to the room's entry, when the clock was still shut, so the
                // command has to draw the open clock itself.
                showOpenClock();
                printLine(1, "CROUIC...");
                // Kept in the state: it gates PRENDRE BALANCIER and makes the overlays show the
                // clock open on a later visit.
                clockOpen = true;
            }
        }},
        {{"PRENDRE BALANCIER"}, [] {
            if (clockOpen) {
                printLine(1, "JE VOUS L'OFFRE VOLONTIERS...");
                printLine(2, "VOUS L'AVEZ MILLE FOIS MERITE...");
                hintText = "MOI CA ME DEMANGE...";
                take(Pendulum);
                showPicture("p1520", 161, 45);
            } else {
                printLine(1, "LA PENDULE EST FERMEE...");
            }
        }},
        {{"GRATTER BALANCIER", "GRATTER COULEUR"}, [] {
            if (hasPendulum)
                revealGold();
            else
                printLine(1, "CA VOUS DEMANGE AUSSI...");
        }},
        {{"VOIR BALANCIER"}, [] {
            // The clue about the weight and the black colour goes only to a player who holds the
            // pendulum.
            if (hasPendulum) {
                printLine(1, "IL SEMBLE LOURD ...");
                printLine(2, "ET CE NOIR EST D'UN TRISTE...");
            } else {
                printLine(1, "A TRAVERS LA VITRE ?");
            }
        }},
        {{"TOURNER PHOTO"}, [] {
            // The photo gives the aunt's maiden name, TARTEMPION, which answers riddle 6 of the
            // padded room; the two texts must change together.
            printLine(1, "BORIVEL CASTAGNEROLE ET LEOPOLDINE");
            printLine(2, "TARTEMPION, 13 MARS 1932...");
        }},
    };
    return answer(answers2, command);
}

}  // namespace


constexpr Exit avenueExits[] = {{'N', AirportHall}, {'S', AuntHouse}, {'E', AsylumFront}};

const RoomDescription avenue{
    .place = Avenue,
    .background = "c1400",
    .exits = avenueExits,
    .greeting1 = "VOUS ETES AVENUE DOUDINGUE...",
    .hint = "C'EST LE PREMIER PAS QUI COUTE...",
    .commands = [](const Command& command) {
        // The house has no letter in the compass: this exact text is the avenue's way to the
        // Vestibule. False leaves any other command unanswered here.
        if (command.text != "ENTRER MAISON") return false;
        currentRoom = Vestibule;
        return true;
    },
    .flavours = avenueRows,
    .flavoursFirst = true,
};

constexpr Exit auntExits[] = {{'N', Avenue}};

const RoomDescription auntHouse{
    .place = AuntHouse,
    .background = "c1500",
    .overlays = [] { if (clockOpen) showOpenClock(); },
    .exits = auntExits,
    .greeting1 = "VOUS ETES CHEZ TANTE LEOPOLDINE...",
    .hint = "ELLE TIENT DE PERETTE ET DE GRAVELUNE...",
    .commands = [](const Command& command) {
        // The || stops at the first table that answers, so one command gets one reply.
        if (auntGifts(command) || clockCommands(command)) return true;
        // She is deaf, and shouting does not help either.
        if (verbWord != "CRIER") return false;
        printLine(1, "PLUS FORT ELLE EST BOUCHEE !");
        return true;
    },
    .flavours = auntRows,
};
