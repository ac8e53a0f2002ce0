// The maze of galleries inside the volcano, its entrance, and the sorcerer
// Musonda who guards the way to the treasure hall.
#include "world/room.h"
#include "world/volcano/volcano.h"

namespace {

// The first three values index the ways out of a position, so their order must match way,
// fromEntrance and fromMusonda. NoStep is 3, one past the end of those arrays, and has to be
// sorted out before any lookup.
enum Step { Up, Down, Along, NoStep };

// Every position looks the same; only its hint tells it apart. A way leads to
// a position (2 to 9) or, from 10 on, out to that room.
struct Position {
    const char* hint;
    // Only position 5 has one, and of the positions only 4 has stairs down to it.
    const char* hintComingDown;  // when the stairs down lead here, if it differs
    int way[3];                  // up, down, along
};

constexpr int FirstPosition = 2;
// Row i is position i + 2. From the entrance, DESCENDRE ESCALIER leads to position 4, ALLER
// GALERIE from there to 9, and ALLER GALERIE again gives 60, which is a room, so the player is
// out.
const Position maze[] = {
    {"VOUS GASPILLEZ VOTRE JEUNESSE ICI...", nullptr, {7, 3, 46}},
    {"VOUS ETES SUR LE BON CHEMIN...", nullptr, {2, 46, 4}},
    {"CE VOLCAN EST UN VRAI GRUYERE...", nullptr, {46, 5, 9}},
    {"5 Km A PIEDS...CA USE...CA USE...", "5 Km A PIED...CA USE...CA USE...", {4, 6, 7}},
    {"L'ESPOIR FAIT VIVRE...", nullptr, {8, 7, 5}},
    {"MOI JE SAIS OU JE SUIS...", nullptr, {5, 2, 6}},
    {"MOI AUSSI JE SUIS PERDU...", nullptr, {5, 60, 52}},
    {"UN CHAT Y PERDRAIT SES PETITS...", nullptr, {6, 52, 60}},
};
// Eight rows make this 9. It grows with the table and is also the border between positions and
// room numbers, so it must stay below 46, the lowest room that a way names.
constexpr int LastPosition = FirstPosition + int(sizeof maze / sizeof maze[0]) - 1;

// Where the three commands lead from the rooms that open on the galleries.
const int fromEntrance[3] = {3, 4, 2};
const int fromMusonda[3] = {9, 8, 3};

// Compares the whole of the shared commandText, so a right verb with another noun is no step.
Step galleryStep() {
    if (commandText == "MONTER ESCALIER") return Up;
    if (commandText == "DESCENDRE ESCALIER") return Down;
    if (commandText == "ALLER GALERIE" || commandText == "ALLER MILIEU" ||
        commandText == "SUIVRE GALERIE" || commandText == "SUIVRE MILIEU")
        return Along;
    return NoStep;
}

// The position must lie between 2 and 9, as it indexes maze unchecked. currentRoom is left alone,
// so a caller coming from outside has to set it.
void arriveAt(int position, Step how) {
    const Position& p = maze[position - FirstPosition];
    mazePosition = Byte(position);
    hintText = (how == Down && p.hintComingDown) ? p.hintComingDown : p.hint;
}

// From a room outside into the galleries; false when the command is no step.
bool enterGalleries(const int (&ways)[3]) {
    const Step s = galleryStep();
    if (s == NoStep) return false;
    arriveAt(ways[s], s);
    currentRoom = Galleries;
    return true;
}

// Between two positions currentRoom stays Galleries and the room is not entered anew, so the
// picture and the message are redrawn by hand here.
void stepInGalleries(Step s) {
    // A mazePosition outside 2 to 9 has no row to look up, so the step then only redraws.
    if (mazePosition >= FirstPosition && mazePosition <= LastPosition) {
        const int to = maze[mazePosition - FirstPosition].way[s];
        if (to > LastPosition) currentRoom = Byte(to);
        else arriveAt(to, s);
    }
    if (currentRoom != Galleries) return;
    fillSolid(PictureX, PictureY, 317, 150, Black);
    showPicture("c6000", PictureX, PictureY);
    printLine(1, "VOUS ETES DANS UNE SALLE...");
}

// What the walls of every gallery answer.
const Flavour galleryRows[] = {
    {"VOIR MUR", "DE LA ROCHE NOIRE, TOUJOURS LA MEME..."},
    {"VOIR ESCALIER", "DES MARCHES TAILLEES DANS LA LAVE..."},
    {"VOIR GALERIE", "ELLES SE RESSEMBLENT TOUTES...", "C'EST BIEN LA LE PROBLEME"},
    {"ENTRER GALERIE", "SUIVEZ-EN UNE, POUR VOIR..."},
    {"DESSINER MARQUE", "LA ROCHE EST TROP DURE POUR VOS ONGLES"},
    {"FAIRE FLECHE", "AVEC QUOI ? IL FAUT UN OUTIL..."},
    {"DESSINER FLECHE", "LA ROCHE EST TROP DURE POUR VOS ONGLES"},
    {"VOIR FLECHE", "QUELLE FLECHE ? VOUS REVEZ..."},
    {"SEMER ROCHER", "LE PETIT POUCET SEMAIT DU PAIN...", "ET CA N'A PAS MARCHE NON PLUS"},
};

}  // namespace

namespace {
constexpr Exit caveExits[] = {{'E', VolcanoFoot}};
constexpr Flavour caveRows[] = {
    {"PRENDRE BATON", "IL EST COINCE DANS LA ROCHE..."},
    {"VOIR BATON", "UN VIEUX BATON... D'EXPLORATEUR ?"},
    {"VOIR OS", "CEUX D'UN VISITEUR QUI S'EST PERDU ?"},
    {"VOIR TETE", "ELLE VOUS SOURIT DE TOUTES SES DENTS..."},
    {"PRENDRE TETE", "LAISSEZ-LA DORMIR EN PAIX..."},
};
}  // namespace

const RoomDescription caveEntrance{
    .place = CaveEntrance,
    .background = "c5900",
    .exits = caveExits,
    .greeting1 = "VOUS ETES A L'ENTREE DE LA GROTTE...",
    .hint = "N'AYEZ PAS PEUR...",
    .commands = [](const Command& command) {
        if (command.verb == "APPELER") {
            printLine(1, "MEME PAS D'ECHO... LA ROCHE EST MOLLE ?");
            return true;
        }
        // No gallery row has the text of a step, so trying the rows first blocks no way in; ENTRER
        // GALERIE gets only a reply. A step from here goes up to 3, down to 4 or along to 2.
        return tryFlavours(galleryRows) || enterGalleries(fromEntrance);
    },
    .flavours = caveRows,
    .flavoursFirst = true,
};

// The hint stays the one that the way in gave.
const RoomDescription galleries{
    .place = Galleries,
    .background = "c6000",
    .greeting1 = "VOUS ETES DANS UNE NOUVELLE SALLE...",
    .commands = [](const Command&) {
        const Step s = galleryStep();
        if (s == NoStep) return false;
        stepInGalleries(s);
        return true;
    },
    .flavours = galleryRows,
};

namespace {

void givePipe() {
    if (!hasPipe) {
        printLine(1, "VOUS N'AVEZ PAS LA PIPE D'BORIVEL...");
        return;
    }
    printLine(1, "LA PIPE D'BORIVEL VOUS DONNE LE DROIT");
    printLine(2, "D'ACCEDER AU TRESOR...");
    // Flag and icon go together, so that the panel agrees with what the player holds. The key
    // press then leaves time to read both lines before the room changes.
    hasPipe = false;
    eraseIcon(Pipe);
    waitKey();
    currentRoom = TreasureHall;
}

// He lifts the talisman's curse once; after that he has had enough of it.
void giveTalisman() {
    // The talisman is not taken away: the first gift clears talismanCursed and leads to CraterRim,
    // so a second one reaches the last branch and leads to Forest.
    if (!hasTalisman) {
        printLine(1, "DE QUEL TALISMAN PARLEZ-VOUS ?");
    } else if (talismanCursed) {
        printLine(1, "IL A LE MEME...MAIS IL LUI ENLEVE");
        printLine(2, "SON MALEFICE...");
        waitKey();
        printLine(1, "ET IL VOUS INDIQUE UNE SORTIE PLUS");
        printLine(2, "RAPIDE...BON RETOUR...");
        talismanCursed = false;
        waitKey();
        currentRoom = CraterRim;
    } else {
        printLine(1, "VOUS L'EMBETEZ ET IL VOUS ENVOIE");
        printLine(2, "AU DIABLE...");
        waitKey();
        currentRoom = Forest;
    }
}

const Flavour musondaRows[] = {
    {"VOIR MUR", "LE TRESOR EST DERRIERE UNE DES PAROIS..."},
    {"VOIR BATON", "SON BATON DE SORCIER: NE LE FACHEZ PAS"},
    {"TOUCHER BATON", "IL VOUS TAPE SUR LES DOIGTS AVEC..."},
    {"TOUCHER MUSONDA", "ON NE TOUCHE PAS UN SORCIER, MALHEUREUX"},
    {"PARLER MUSONDA", "IL GROMMELLE QUELQUE CHOSE SUR SA PIPE"},
    {"DEMANDER TRESOR", "RIEN N'EST GRATUIT, MEME ICI..."},
    {"CHERCHER TRESOR", "IL EST DERRIERE LUI. ET LUI, IL BOUDE"},
    {"PRENDRE BATON", "IL Y TIENT PLUS QU'A SA BARBE..."},
    {"DONNER CASSETTE", "IL N'A PAS DE MAGNETOPHONE..."},
    {"VOIR MUSONDA", "UN VIEUX SORCIER QUI MACHONNE SA", "LEVRE: IL LUI MANQUE QUELQUE CHOSE"},
};

}  // namespace

const RoomDescription beforeMusonda{
    .place = BeforeMusonda,
    .background = "c6000",
    .overlays = [] { showPicture("p6110", 129, 31); },
    .greeting1 = "VOUS ETES DEVANT MUSONDA...",
    .hint = "IL FULMINE DE PAS FUMER...",
    .commands = [](const Command& command) {
        static constexpr Answer gifts[] = {
            {{"DONNER PIPE"}, givePipe},
            {{"DONNER TALISMAN"}, giveTalisman},
        };
        // The order decides between tables: VOIR MUR stands in both musondaRows and galleryRows,
        // and the sorcerer's row wins because this runs before the room's flavours. A step needs
        // no gift: it goes up to 9, down to 8 or along to 3.
        return answer(gifts, command) || enterGalleries(fromMusonda) || tryFlavours(musondaRows);
    },
    .flavours = galleryRows,
};
