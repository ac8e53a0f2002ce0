// Room 55, the punishment room: every insult brings the player here, and
// each of the five forgivenesses asks for another gesture of apology. The
// sixth insult ends in prison.
#include "world/town/town.h"

namespace {

// The gestures, in the order in which they are recognised. Synonyms count
// through their canonical words: REGRET is EXCUSES, PROSTERNER is
// AGENOUILLER, and IMPLORER is SUPPLIER, so it begs (and forgives) alike.
enum Gesture { Forgiveness, Apology, Kneeling, Kiss, Begging, NoGesture };

Gesture gestureOf(const Command& command) {
    if (command.noun == "PARDON" || command.verb == "PARDONNER") return Forgiveness;
    if (command.noun == "EXCUSES" || command.verb == "EXCUSER" || command.verb == "REGRETTER") return Apology;
    if (command.text == "METTRE GENOU" || command.verb == "AGENOUILLER") return Kneeling;
    if (command.verb == "EMBRASSER") return Kiss;
    if (command.verb == "SUPPLIER") return Begging;
    return NoGesture;
}

struct Answer {
    const char* line1;
    const char* line2 = "";
};

// By stage and gesture. The gesture whose number is the stage forgives.
constexpr Answer answers[5][5] = {
    {{"C'EST BON POUR UNE FOIS..."}, {"ETES-VOUS SINCERE ?"}, {"C'EST UN BON DEBUT..."}, {"BEURK..."},
     {"N'EN FAITES PAS TROP..."}},
    {{"CE SERAIT TROP FACILE..."}, {"A L'AVENIR SOYEZ PLUS POLI..."}, {"COMME VOUS DEVEZ NOUS AIMER..."},
     {"VOUS ALLEZ MOUILLER L'ECRAN..."}, {"COMEDIEN !"}},
    {{"TROP TARD..."}, {"BIEN ESSAYE..."}, {"NOUS SERONS BONS ENCORE CETTE FOIS..."},
     {"ON A LES LEVRES GERCEES..."}, {"LA PROCHAINE FOIS PEUT-ETRE..."}},
    {{"CA NE SUFFIT PLUS..."}, {"VOUS AVEZ DEJA UTILISE UNE FOIS CET", "ARGUMENT..."}, {"CA NOUS LAISSE FROID..."},
     {"NOUS SOMMES TROP BONS..."}, {"PAS ENCORE..."}},
    {{"VOUS AVEZ DEPASSE LES LIMITES..."}, {"ON NE VOUS CROIT PLUS..."}, {"RIEN A FAIRE..."},
     {"VOUS Y AVEZ PRIS GOUT ?"}, {"C'EST VOTRE DERNIERE CHANCE..."}},
};

void forgive(const char* text) {
    currentRoom = previousRoom;
    printLine(1, text);
    interjectionReply = "";
    ++apologyStage;
    waitKey();
}

// The stay's loop: only the right gesture sends the player back.
void keepApologising() {
    // Quitting does not work here, so only the room number ends the stay.
    while (currentRoom == PunishmentRoom) {
        const Command command = readCommand();
        if (command.text.empty()) continue;
        Gesture gesture = gestureOf(command);
        if (gesture == NoGesture) {
            replyUnknown(command);
            continue;
        }
        const Answer& answer = answers[apologyStage][gesture];
        if (gesture == apologyStage) {
            forgive(answer.line1);
        } else {
            printLine(1, answer.line1);
            if (*answer.line2) printLine(2, answer.line2);
        }
    }
}

}  // namespace

void punishmentRoom() {
    if (resumingAtPrompt()) {
        keepApologising();
        return;
    }
    showExits("");
    showPicture("c0200", PictureX, PictureY);
    if (apologyStage >= 5) {
        printLine(1, "VOUS ETIEZ PREVENU...NOUS DEVONS SEVIR...");
        waitKey();
        printLine(2, "ET NOUS VENONS VOUS DIRE AU REVOIR...");
        waitKey();
        jailWith("QUE PENSEZ-VOUS D'UN SEJOUR A L'OMBRE", "MEDITEZ SUR VOTRE COMPORTEMENT...");
        return;
    }
    printLine(1, "QUEL LANGAGE !");
    printLine(2, "NOUS SOMMES PROFONDEMENT VEXES...");
    hintText = "ET VOUS VOUDRIEZ DE L'AIDE EN PLUS...";
    keepApologising();
}
