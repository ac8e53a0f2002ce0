// Room 23, the padded room where the player wakes up after a knock-out. The
// right sign of patience brings a psychiatrist and his riddle; the right
// answer sets the player free in the asylum hall. Nine riddles a game, and
// then the asylum keeps him.
#include "world/town/town.h"

namespace {

// Each line fits the board: 29 letters from x = 82 end before x = 314.
constexpr Riddle riddles[20] = {
    {{"LE BEBE AIGLE, MASCOTTE DU", "DIRECTEUR, S'APPELLE ?"},
     "AIGLON"},
    {{"LE FILS DES GRANDS-PARENTS", "DE MON ONCLE A UNE PETITE-", "NIECE QUI N'EST PAS MA SOEUR.", "QUI EST-ELLE POUR MOI ?"},
     "COUSINE"},
    {{"LE DIRECTEUR ET SON ADJOINT", "ONT 100 ANS A EUX DEUX, EN", "CARRES PARFAITS. SOMME DE", "LEURS RACINES CARREES ?"},
     "14"},
    {{"ECHOUE SUR LE MONT ARARAT,", "LE CAPITAINE PLANTA LA VIGNE", "QUELLE FUT SA PASSION ?"},
     "ALCOOL"},
    {{"RIEN NE SERT DE COURIR...", "QUI VA LENTEMENT VA SUREMENT", "DANS LA COURSE DU LIEVRE ET", "DE L'AUTRE, QUI GAGNE ?"},
     "TORTUE"},
    {{"NOM DE JEUNE FILLE DE LA", "FEMME DE L'ONCLE BORIVEL ?"},
     "TARTEMPION"},
    {{"UN CAMION DE TROUS EN PERD", "UN SUR LA ROUTE. QU'EN FAIRE", "AVANT QU'ON Y TOMBE ?"},
     "BOUCHER"},
    {{"L'ANIMAL A LA QUEUE LA PLUS", "LONGUE POUR SA TAILLE ? IL", "N'EST PRESQUE QUE QUEUE..."},
     "SERPENT"},
    {{"DIFFERENCE ENTRE UN BIFTECK", "ET UN BOUT DE BIFTECK ?", "EN UN MOT, S'IL VOUS PLAIT."},
     "vide"},
    {{"UNE PETITE DOUCHE AVANT DE", "REPONDRE, PEUT-ETRE ?"},
     "vide"},
    {{"A L'ASILE, LES MOUCHES ONT", "CHANGE D'ANE. POUR QUI ?"},
     "VACHE"},
    {{"JE PENSE DONC J'ESSUIE, DIT", "LE PHILOSOPHE APRES DINER.", "MAIS QU'ESSUIE-T-IL ?"},
     "VAISSELLE"},
    {{"GUILLAUME TELL DE ROSSINI ET", "NEWTON: LEUR POINT COMMUN ?"},
     "POMME"},
    {{"MON PREMIER SE TRAIT, MON", "SECOND SE DIT D'UN TUEUR:", "IL T.E. MON TOUT VERDIT AU", "POTAGER: L.IT.E. QUI EST-CE ?"},
     "LAITUE"},
    {{"IL VA PLEUVOIR. MAIS QUI EST", "CE IL, GRIS, QUI COURT DANS", "LE CIEL AU-DESSUS DE VOUS ?"},
     "NUAGE"},
    {{"UN FOU VOUS DIT: JE MENS", "TOUJOURS. S'IL DISAIT VRAI,", "IL MENTIRAIT. MENT-IL DONC", "TOUJOURS ? (OUI OU NON)"},
     "NON"},
    {{"LA FEMME EST L'AVENIR DE", "L'HOMME. MAIS QUEL FUT SON", "PASSE, LE JOUR OU IL NAQUIT ?"},
     "MERE"},
    {{"QUI VEUT NOYER SON ...", "L'ACCUSE DE LA RAGE."},
     "CHIEN"},
    {{"EN CHINE, COMMENT APPELLE-", "T-ON L'ASCENSEUR ?"},
     "BOUTON"},
    {{"EN QUEL MOIS FINIREZ-VOUS", "CE JEU ? SOYEZ FRANC: LA", "SEMAINE DES QUATRE JEUDIS ?"},
     "JAMAIS"},
};

// The patience the psychiatrist waits for before each riddle, by stage.
constexpr const char* patienceVerbs[9] = {"ATTENDRE", "PATIENTER", "PATIENTER", "ESPERER", "ESPERER",
                                          "PRIER",    "PRIER",     "SUPPLIER",  "SUPPLIER"};

// The riddle in progress (0: none) and the wrong answers of this stay live
// in the game state, so that undo and a loaded game bring them back.
const char* expectedAnswer() { return riddleAsked ? riddle(riddleAsked).answer : "vide"; }

void askRiddle() {
    riddleAsked = static_cast<Byte>(randomBetween(1, 20));
    quizActive = true;
    const Riddle& asked = riddle(riddleAsked);
    // The riddle is shown at once on a black board, not letter by letter.
    fillSolid(80, 107, 314, 149, Black);
    for (int i = 0; i < 4; ++i)
        if (asked.lines[i] && *asked.lines[i]) drawTextNow(82, 109 + 10 * i, asked.lines[i]);
}

// Electric shocks and the shower take turns; the shower offer of riddle 10
// always ends under the shower.
void punishWrongAnswer() {
    quizActive = false;
    ++riddleWrongAnswers;
    if (riddleAsked == 10 && riddleWrongAnswers % 2 == 1) ++riddleWrongAnswers;
    if (riddleWrongAnswers % 2 == 1) {
        showPicture("c3000", PictureX, PictureY);
        printLine(1, "PAS CONVAINCANT !");
        printLine(2, "QUELQUES ELECTRO-CHOCS S'IMPOSENT !");
    } else {
        showPicture("c2900", PictureX, PictureY);
        printLine(1, "LA DOUCHE VA VOUS REMETTRE !");
        printLine(2, "PROFITEZ-EN POUR VOUS LAVER !");
    }
    waitKey();
    showPicture("c2800", PictureX, PictureY);
    fillSolid(0, 164, 319, 199, Black);
}

// A word of patience that an earlier stay already used.
bool usedPatienceBefore() {
    for (int stage = 0; stage < padStage && stage < 9; ++stage)
        if (verbWord == patienceVerbs[stage]) return true;
    return false;
}

void keepForObservation() {
    printLine(1, "ENCORE VOUS !");
    waitKey();
    printLine(2, "ON VA VOUS GARDER EN OBSERVATION...");
    waitKey();
    jailWith("QUELQUES SEMAINES DE REPOS AU CALME...", "QUE VOULEZ-VOUS DE PLUS...");
}

}  // namespace

const Riddle& riddle(int number) { return riddles[number - 1]; }

// After the right answer the player leaves with the quiz still marked: only
// here does it hold the prompt.
bool riddleWaiting() { return quizActive && currentRoom == PaddedRoom; }

void paddedRoom() {
    if (!resumingAtPrompt()) {
        showPicture("c2800", PictureX, PictureY);
        showExits("");
        printLine(1, "VOUS ETES DANS UNE PIECE AUX MURS");
        printLine(2, "MATELASSES...");
        quizActive = false;
        riddleAsked = 0;
        riddleWrongAnswers = 0;
        commandText = "";
        hintText = "L'ESPOIR FAIT VIVRE...";
    }

    while (currentRoom == PaddedRoom && !gameOver) {
        readCommand();
        if (commandText.empty() || gameOver) {
            // The parser has answered already; the room adds its own word.
            if (quizActive)
                punishWrongAnswer();
            else
                replyUnknown();
        } else if (quizActive) {
            if (nounWord == expectedAnswer() || verbWord == expectedAnswer()) {
                printLine(1, "BIEN, VOUS ETES LIBRE...");
                waitKey();
                currentRoom = AsylumHall;
            } else {
                punishWrongAnswer();
            }
        } else if (padStage >= 9) {
            keepForObservation();
        } else if (verbWord == patienceVerbs[padStage]) {
            showPicture("p2810", 139, 33);
            printLine(1, "UN PSY VIENT TESTER VOS FACULTES...");
            // The next line typed is the answer: a player must know it.
            printLine(2, "REPONDEZ-LUI D'UN SEUL MOT...");
            ++padStage;
            askRiddle();
        } else if (usedPatienceBefore()) {
            // The word that worked last time: the psychiatrist wants another.
            printLine(1, "VOUS L'AVEZ DEJA FAIT... LE PSY AIME");
            printLine(2, "QU'ON LUI MONTRE SA PATIENCE AUTREMENT.");
        } else {
            replyUnknown();
        }
    }
}
