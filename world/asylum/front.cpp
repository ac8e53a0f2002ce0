// In front of the asylum and the cellar under it: the gate that opens only to
// a visitor with an appointment, the cellar window and the abyss behind it.
#include "world/asylum/asylum.h"

namespace {

// The open cellar window: a black hole where the grating was.
void drawOpenWindow() { fillSolid(291, 135, 317, 142, Black); }

bool frontCommand(const Command& command) {
    static const Flavour flavours[] = {
        {"VOIR BOULE", "UNE BOULE DE CUIVRE, BIEN ASTIQUEE..."},
        {"ENTRER SOUPIRAIL", "PAR LA TETE OU PAR LES PIEDS ?"},
        {"OUVRIR SOUPIRAIL", "SOYEZ PLUS PRECIS..."},
        {"ECARTER SOUPIRAIL", "SOYEZ PLUS PRECIS..."},
        {"VOIR JUDAS", "UN OEIL VOUS OBSERVE DE L'AUTRE COTE..."},
        // CHARNIERE is a word for the door: this is how the hinges come up.
        {"ENLEVER PORTE", "VOUS COMPTEZ DEMENAGER L'ASILE ?"},
    };
    static constexpr Answer answers[] = {
        {{"SONNER *", "PRESSER BOUTON"}, [] {
            // The first ring since the player came to the gate only rings.
            if (!bellRung) {
                printLine(1, "DRING...");
                bellRung = true;
            } else if (asylumAppointment) {
                printLine(1, "LE GARDIEN VOUS OUVRE LA PORTE...");
                waitKey();
                asylumAppointment = false;
                currentRoom = Park;
            } else {
                printLine(1, "VOUS N'AVEZ PAS RENDEZ-VOUS !");
            }
        }},
        {{"MONTER MUR", "MONTER PORTE"}, [] {
            fallWith("AIE ! TRIPLE FRACTURE OUVERTE !", "SIX MOIS DE PLATRE ! REVENEZ PLUS TARD...");
        }},
        {{"DEVISSER SOUPIRAIL"}, [] {
            if (hasKnife) {
                drawOpenWindow();
                printLine(1, "LE GRILLAGE EST ENLEVE...");
                gratingRemoved = true;
            } else {
                printLine(1, "AVEC VOS DENTS PEUT-ETRE... ?");
            }
        }},
        {{"RAMPER *"}, [] {
            if (!gratingRemoved) printLine(1, "QUEL DROLE DE COMPORTEMENT !");
            else if (candleLit) printLine(1, "NON, PAS TOUT DE SUITE...");
            else currentRoom = DarkCellar;
        }},
        {{"ALLER *"}, [] { printLine(1, "PAS COMME CA..."); }},
    };
    if (answer(answers, command)) return true;
    if (tryCommand("CASSER PORTE", "ELLE EST BLINDEE. VOTRE EPAULE AUSSI ?")) return true;
    static constexpr Answer answers2[] = {
        {{"VOIR SOUPIRAIL"}, [] { printLine(1, gratingRemoved ? "IL EST RETIRE..." : "IL EST VISSE AU MUR..."); }},
        {{"METTRE SOUPIRAIL"}, [] {
            printLine(1, gratingRemoved ? "VOUS N'ALLEZ PAS LE REVISSER, SI ?"
                                        : "IL Y EST DEJA, ET BIEN VISSE...");
        }},
        {{"CREUSER *"}, [] { printLine(1, "SOUS LES YEUX DU GARDIEN ? BRAVO..."); }},
    };
    if (answer(answers2, command)) return true;
    return tryFlavours(flavours);
}

// Walking on in the cellar, dark or lit, ends at the bottom of the abyss.
bool tryPlunge() {
    if (verbWord != "RAMPER" && verbWord != "ALLER") return false;
    dieWith("VOUS PLONGEZ SUR 10 METRES...", "ET NE RESISTEZ PAS A LA CHUTE...");
    return true;
}

// Digging and calling get the same answers in both cellars.
bool tryCellarVerbs() {
    if (verbWord == "CREUSER") printLine(1, "LA TERRE EST DURE COMME DU GRANIT...");
    else if (verbWord == "APPELER") printLine(1, "SEUL L'ECHO VOUS REPOND...");
    else return false;
    return true;
}

bool darkCellarCommand(const Command& command) {
    // The candle commands come here after the global command has answered
    // them: lighting the candle shows where the player stands.
    if (commandText == "ALLUMER BOUGIE") {
        if (candleLit) currentRoom = LitCellar;
        return true;
    }
    if (commandText == "ETEINDRE BOUGIE") return true;
    if (tryPlunge()) return true;
    static constexpr Answer answers3[] = {
        {{"RECULER *"}, [] { currentRoom = AsylumFront; }},
        {{"TOUCHER *"}, [] { printLine(1, "C'EST FROID, HUMIDE ET CA BOUGE..."); }},
    };
    if (answer(answers3, command)) return true;
    if (tryCellarVerbs()) return true;
    return tryCommand("ECARTER MANETTE", "JE N'EN VOIS PAS...");
}

bool litCellarCommand(const Command& command) {
    static const Flavour flavours[] = {
        {"VOIR MUR", "DES PIERRES QUI SUINTENT LA PEUR..."},
        {"VOIR MANETTE", "UNE MANETTE ROUILLEE. TENTANT, NON ?"},
    };
    if (tryPlunge()) return true;
    static constexpr Answer answers4[] = {
        {{"ECARTER MANETTE"}, [] { dieWith("VOUS DECLENCHEZ UN EBOULEMENT...", "ET PERISSEZ ETOUFFE ET BROYE..."); }},
        {{"RECULER *"}, [] {
            if (candleLit) printLine(1, "NON, PAS TOUT DE SUITE...");
            else currentRoom = AsylumFront;
        }},
    };
    if (answer(answers4, command)) return true;
    if (tryCellarVerbs()) return true;
    return tryFlavours(flavours);
}

}  // namespace

namespace {
constexpr Exit frontExits[] = {{'O', Avenue}};
}  // namespace

const RoomDescription asylumFront{
    .place = AsylumFront,
    .background = "c1600",
    .overlays = [] { if (gratingRemoved) drawOpenWindow(); },
    .exits = frontExits,
    .greeting1 = "VOUS ETES DEVANT L'ASILE...",
    .hint = "L'OEUF ACTEUR, L'OEUF ET DEUX FOIES... ",
    .entered = [] { bellRung = false; },
    .commands = frontCommand,
};

const RoomDescription darkCellar{
    .place = DarkCellar,
    .overlays = [] { fillSolid(PictureX, PictureY, 317, 150, Black); },
    .greeting1 = "MON DIEU QU'IL FAIT NOIR...",
    .hint = "ON Y VOIT GOUTTE...",
    .commands = darkCellarCommand,
};

// Its own loop: the flame is looked at after every line, answered or not.
void litCellar() {
    if (!resumingAtPrompt()) {
        showPicture("c1700", PictureX, PictureY);
        showExits("");
        printLine(1, "ABYSSUS ABYSSUM INVOCAT...");
        commandText = "";
        hintText = "ON Y VOIT PLUS CLAIR...";
    }
    while (currentRoom == LitCellar && !gameOver) {
        const Command command = readCommand();
        // Without its flame the cellar is dark again.
        if (!candleLit) currentRoom = DarkCellar;
        if (commandText.empty() || gameOver) continue;
        if (!litCellarCommand(command)) replyUnknown();
    }
}
