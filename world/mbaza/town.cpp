// The airfield, the town, the bush and the Twenga Ye quarter.
#include "world/mbaza/mbaza.h"

namespace {

// Rows match the whole sentence, so a synonym needs a row of its own: DOUANE and BUREAU both
// appear with CHERCHER and with ENTRER. ENTRER AVION only gives advice; the flight itself starts
// with PRENDRE AVION, among the room's commands.
const Flavour airfieldRows[] = {
    {"VOIR AVION", "UN COUCOU BIMOTEUR, RAFISTOLE AU", "FIL DE FER ET AU SPARADRAP..."},
    // The way home: the pilot sleeps, but whoever takes the plane is flown.
    {"ENTRER AVION", "LE PILOTE DORT... PRENEZ L'AVION QUAND", "VOUS VOUDREZ RENTRER, IL SE REVEILLERA."},
    {"VOIR AEROPORT", "UNE CABANE EN TOLE ET UNE MANCHE", "A AIR. C'EST TOUT MBAZA-CENTRAL."},
    {"DEMARRER AVION", "VOUS N'AVEZ PAS LE BREVET...", "ET L'AVION N'A PAS DE CLE."},
    {"CHERCHER PILOTE", "IL RONFLE A L'OMBRE DE L'AILE..."},
    {"APPELER PILOTE", "IL GROGNE ET SE RETOURNE...", "C'EST L'HEURE DE LA SIESTE."},
    {"PRENDRE VALISE", "LES BAGAGES SONT DEJA PARTIS...", "POUR UNE AUTRE DESTINATION !"},
    {"VOIR SOUTE", "ELLE EST VIDE. VOS BAGAGES VOYAGENT", "SANS VOUS, C'EST LA COUTUME ICI."},
    {"OUVRIR SOUTE", "UNE POULE S'EN ECHAPPE EN CAQUETANT..."},
    {"ALLER BUREAU", "LE BUREAU DORT, LE DOUANIER AUSSI..."},
    {"MONTRER PASSEPORT", "PERSONNE NE REGARDE. TOUT LE MONDE", "FAIT LA SIESTE."},
    {"MONTRER TICKET", "LE CONTROLEUR EST PARTI A LA PECHE..."},
    {"CHERCHER DOUANIER", "IL DORT DANS UN HAMAC, LE TAMPON", "SUR LE VENTRE..."},
    {"CHERCHER DOUANE", "C'EST LA CABANE EN TOLE..."},
    {"CHERCHER BUREAU", "C'EST LA CABANE EN TOLE..."},
    {"CHERCHER AEROPORT", "VOUS Y ETES ! ENFIN, PRESQUE..."},
    {"VOIR MANCHE", "ELLE PEND. PAS UN SOUFFLE DE VENT..."},
    {"ENTRER DOUANE", "FERME POUR CAUSE DE SIESTE..."},
    {"ENTRER BUREAU", "FERME POUR CAUSE DE SIESTE..."},
};

// The town has no commands of its own, so after the exits these rows are the last to answer before
// replyUnknown. None of them changes the game: giving money costs nothing.
const Flavour townRows[] = {
    {"DEMANDER RUE", "ICI LES RUES N'ONT PAS DE NOM...", "ET LES PASSANTS PAS DE MEMOIRE."},
    {"APPELER PERSONNE", "UN MENDIANT ACCOURT, LA MAIN TENDUE..."},
    {"PARLER PERSONNE", "LE MENDIANT NE PARLE QUE CONTRE", "UNE PIECE..."},
    {"DEMANDER RENSEIGNEMENT", "LE MENDIANT VOUS MONTRE LE NORD, LE", "SUD, L'EST ET L'OUEST. MERCI !"},
    {"APPELER VOITURE", "LE TAXI PASSE SANS S'ARRETER...", "IL EST PLEIN DE CHEVRES."},
    {"ARRETER VOITURE", "VOUS VOULEZ FINIR SOUS SES ROUES ?"},
    {"DONNER ARGENT", "LE MENDIANT REFUSE : IL EST PLUS", "RICHE QUE VOUS..."},
    {"ENTRER MAGASIN", "FERME. REOUVERTURE APRES LA SAISON", "DES PLUIES..."},
    {"ENTRER MAISON", "CE NE SONT QUE DES FACADES EN", "CARTON. ON TOURNE UN FILM ICI..."},
};

// Fighting or grabbing the animals costs the player nothing, because a flavour row can only print.
// A sentence that should hurt him has to go into the room's commands, which can change state.
const Flavour bushRows[] = {
    {"CASSER SERPENT", "IL VOUS MORD D'ABORD. PAR CHANCE,", "IL N'A PLUS DE VENIN..."},
    {"MONTER PLANTE", "LES EPINES VOUS EN DISSUADENT..."},
    {"MONTER PALMIER", "A MI-HAUTEUR, VOUS REDESCENDEZ", "PLUS VITE QUE PREVU..."},
    {"TUER SERPENT", "IL EST DEJA OCCUPE AVEC LE SCORPION..."},
    {"TUER SCORPION", "LE SERPENT S'EN CHARGE TRES BIEN..."},
    {"PARLER SCORPION", "IL NE REPOND PAS : IL EST EN PLEIN", "COMBAT..."},
    {"PARLER SERPENT", "SSSSSS... VOUS NE PARLEZ PAS SA LANGUE."},
    {"CASSER SCORPION", "IL VOUS PIQUE LE POUCE. CA FAIT MAL", "MAIS CA PASSE..."},
    {"VOIR TRACE", "DES EMPREINTES DE SINGE QUI TOURNENT", "EN ROND..."},
    {"VOIR SINGE", "IL VOUS REGARDE DU HAUT D'UN PALMIER", "ET SE MOQUE DE VOUS."},
    {"CUEILLIR PLANTE", "ELLE PIQUE. LAISSEZ-LA POUSSER..."},
    {"APPELER SINGE", "IL VOUS FAIT UNE GRIMACE..."},
    {"PRENDRE SINGE", "IL EST PLUS AGILE QUE VOUS..."},
    {"CHERCHER TRACE", "ELLES MENENT DROIT A UN PALMIER..."},
    {"PRENDRE SERPENT", "A MAINS NUES ? VOUS ETES FOU !"},
    {"PRENDRE SCORPION", "IL N'AIME PAS QU'ON LE CHATOUILLE..."},
    {"SUIVRE TRACE", "VOUS TOURNEZ EN ROND AUTOUR DU", "PALMIER. LE SINGE RIGOLE..."},
};

// These rows talk about the door but do not take the player through it. Going in is ENTRER MAISON,
// answered by the room's commands.
const Flavour quarterRows[] = {
    {"VOIR MAISON", "UNE VIEILLE MAISON COLONIALE AUX", "VOLETS CLOS..."},
    {"FRAPPER PORTE", "PERSONNE NE REPOND. ENTREZ DONC..."},
    {"VOIR FENETRE", "PAR LA FENETRE, VOUS VOYEZ UN SALON...", "UNE BOUTEILLE EST POSEE SUR UNE TABLE..."},
    {"OUVRIR PORTE", "ELLE N'EST PAS FERMEE A CLE..."},
    {"OUVRIR FENETRE", "ELLE EST COINCEE PAR LA ROUILLE..."},
    {"MONTER TOIT", "LA TOLE EST BRULANTE. VOUS DESCENDEZ", "EN VITESSE..."},
    {"VOIR JARDIN", "LES MAUVAISES HERBES ONT GAGNE..."},
    {"FAIRE TOUR", "DERRIERE LA MAISON, ENCORE DES", "MAUVAISES HERBES..."},
    {"TOURNER MAISON", "VOUS VOILA REVENU A LA PORTE..."},
    {"MONTER MUR", "POURQUOI ? LA PORTE EST LA..."},
};

// The flight home: the customs man keeps the jacket, the ticket is used.
void flyHome() {
    printLine(1, "PUISQUE VOUS AVEZ LE MAL DU PAYS");
    printLine(2, "ON VOUS RAMENE...");
    waitKey();
    // Only a player who has the jacket loses it here, and he alone gets this extra pause. The flag
    // and the panel's icon are cleared together so that the two keep telling the same story.
    if (hasJacket) {
        printLine(1, "LE DOUANIER ADORE VOTRE VESTE ET CA");
        printLine(2, "VOUS EVITERA LA FOUILLE...");
        hasJacket = false;
        eraseIcon(Jacket);
        waitKey();
    }
    // The ticket goes in either case, jacket or no jacket.
    hasTicket = false;
    eraseIcon(Ticket);
    // The pause belongs to the picture: without extraPictures there is nothing new to look at, so
    // the flight ends at once.
    if (extraPictures) {
        showPicture("c0160", PictureX, PictureY);
        waitKey();
    }
    // The move takes effect only after this handler returns, when runRoom finds that currentRoom
    // is no longer Airfield.
    currentRoom = AirportHall;
}

}  // namespace

namespace {
constexpr Exit airfieldExits[] = {{'N', MbazaTown}};
}  // namespace

const RoomDescription airfield{
    .place = Airfield,
    .background = "c3800",
    .exits = airfieldExits,
    .greeting1 = "VOUS ETES SUR LE TERRAIN DE MBAZA...",
    .hint = "L'AVENTURE COMMENCE...",
    .commands = [](const Command& command) {
        // PRENDRE AVION matches as a whole sentence, so PRENDRE VALISE still reaches airfieldRows.
        // DECOLLER * looks at the verb alone and takes any noun.
        static constexpr Answer answers[] = {
            {{"PRENDRE AVION"}, flyHome},
            {{"DECOLLER *"}, [] { printLine(1, "SANS PILOTE ?"); }},
        };
        return answer(answers, command);
    },
    .flavours = airfieldRows,
};

namespace {
// Every way out has its way back by the opposite letter: N leads to the port, whose S returns
// here, and O (west) to Twenga Ye, whose E does. Change one end and the other must follow.
constexpr Exit townExits[] = {{'N', MbazaPort}, {'S', Airfield}, {'O', TwengaYe}, {'E', Bush}};
}  // namespace

const RoomDescription mbazaTown{
    .place = MbazaTown,
    .background = "c3900",
    .exits = townExits,
    .greeting1 = "VOUS ETES A MBAZA...",
    .hint = "ICI IL FAUT SURVIVRE...",
    .flavours = townRows,
};

namespace {
constexpr Exit bushExits[] = {{'O', MbazaTown}};
}  // namespace

const RoomDescription bush{
    .place = Bush,
    .background = "c4000",
    .exits = bushExits,
    .greeting1 = "VOUS VOILA DANS LA BROUSSE...",
    .hint = "ATTENTION A VOS MAUVAISES HABITUDES...",
    .commands = [](const Command& command) {
        if (tryCommand("FOUILLER PLANTE", "UN SERPENT ET UN SCORPION S'Y BATTENT", "EN DUEL. NE VOUS EN MELEZ PAS..."))
            return true;
        // Any other verb goes back unanswered, so that runRoom can carry on with it. The noun is
        // not looked at: MANGER gets the reply about berries whatever is to be eaten.
        if (command.verb != "MANGER") return false;
        printLine(1, "ICI, ON MANGE LES BAIES CUITES A LA");
        printLine(2, "VAPEUR. CRUES, ELLES VOUS TUERAIENT...");
        return true;
    },
    .flavours = bushRows,
};

namespace {
// The compass offers only the town. The house is entered by a sentence, and leaveHouse brings the
// player back here.
constexpr Exit quarterExits[] = {{'E', MbazaTown}};
}  // namespace

const RoomDescription twengaYe{
    .place = TwengaYe,
    .background = "c4100",
    .exits = quarterExits,
    .greeting1 = "VOUS ETES DANS LE QUARTIER DE TWENGA YE...",
    .hint = "LE JARDINIER AURAIT AIME...",
    .commands = [](const Command& command) {
        static constexpr Answer answers[] = {
            {{"SONNER *"}, [] { printLine(1, "IL N'Y A PAS DE SONNETTE..."); }},
            {{"ENTRER MAISON"}, [] { currentRoom = UncleHouse; }},
        };
        return answer(answers, command);
    },
    .flavours = quarterRows,
};
