// The telephone booth: the handset, the credit of a token, the line to
// directory enquiries or to the asylum, and the coin return that gives a
// token back after a call nobody answered.
#include "world/airport/airport.h"
#include "world/room.h"

namespace {

// Numbers are kept as text because dialNumber() compares them with the typed noun, character for
// character.
struct NumberAnswer {
    const char* number;
    const char* line1;
    // May be left out of a row. It must not be null, since dialNumber() reads its first character
    // to see whether there is a second line.
    const char* line2 = "";
};

// Numbers that answer without opening a line; the credit stays.
const NumberAnswer plainAnswers[] = {
    {"22", "TUUT.... TUUT... TUUT..."},
    {"22361", "TUUT.... TUUT... TUUT..."},
    {"31314", "TUUT.... TUUT... TUUT..."},
    {"15", "ICI LES URGENCES... RAPPELEZ DEMAIN..."},
    {"17", "ICI LA POLICE... NOUS SOMMES EN GREVE !"},
    {"12", "LE 12 A DEMENAGE, SANS LAISSER D'ADRESSE"},
    {"29", "ICI LA BOULANGERIE : PLUS DE BAGUETTES !"},
    {"47", "VOUS AVEZ GAGNE UN ASPIRATEUR A PEDALES"},
    {"31", "HORLOGE PARLANTE : IL EST TROP TARD..."},
    {"38", "METEO : PLUIE ET GRELE SUR VOTRE TETE..."},
    {"23", "EN DERANGEMENT..."},
    {"25", "TIRAGE DU LOTO : 3, 12, 17, 25, 33, 41", "ET VOUS N'AVEZ RIEN, COMME D'HABITUDE..."},
    {"15727", "IL Y A DE LA FRITURE SUR LA LIGNE..."},
    {"12913", "ICI LE DOCTEUR : TIREZ LA LANGUE...", "MAIS SURTOUT, NE LECHEZ RIEN !"},
};

// First step of any call: insertToken() gives no credit and dial() refuses while the handset
// hangs. Lifting it touches neither the credit nor the line.
void liftHandset() {
    if (handsetLifted) {
        printLine(1, "VOUS AVEZ LE SEUL DE LA CABINE...");
        return;
    }
    handsetLifted = true;
    printLine(1, "NE LE LECHEZ PAS... ");
    showPicture("c3400", PictureX, PictureY);  // the hook is empty now
}

// Hanging up ends the credit but not the line.
void hangUp() {
    if (!handsetLifted) {
        printLine(1, "VOUS ETES VRAIMENT MYOPE !");
        return;
    }
    // Puts back the same picture, at the same place, as the overlay of the room.
    showPicture("p3420", 86, 38);
    printLine(1, "CLIC...");
    // The unused token waits in the return: its button gives it back.
    if (tokenRefundable) printLine(2, "UN JETON ATTEND DANS LE MONNAYEUR...");
    handsetLifted = false;
    // The credit is lost, but tokenRefundable is left alone. After an unanswered call the player
    // can therefore still get the token from the coin return.
    tokenInserted = false;
}

// The token is paid before anything else is looked at, so a badly timed one is gone. With two
// tokens and the handset lifted, inserting both brings tokenCount from 2 to 0 and still buys a
// single credit.
void insertToken() {
    if (!payToken()) return;
    if (!handsetLifted) {
        printLine(1, "LA Z.K.V. VOUS REMERCIE POUR CE");
        printLine(2, "DON DESINTERESSE...");
        // The flag is shared with the photo booth and the razor, so it can be set on arrival here.
        // With the handset down, no credit may remain.
        tokenInserted = false;
        return;
    }
    if (tokenInserted) {
        printLine(1, "LA Z.K.V. VOUS REMERCIE POUR");
        printLine(2, "LE POURBOIRE...");
    } else {
        printLine(1, "CLING CLANG...");
        printLine(2, "SOYEZ BREF...");
        tokenInserted = true;
    }
    showItem("fente_jeton");
}

// The coin return. Two tokens already fill the panel's places for tokens, so
// a third one stays in the return until the player has spent one.
void pressCoinReturn() {
    // Each refusal leaves tokenRefundable set or unset as it was, so an owed token is not lost by
    // pressing too early. With tokenCount at 2 it stays owed; once one is spent, the count is 1
    // and the button brings it back to 2 through refundToken().
    if (!tokenRefundable) {
        printLine(1, "DONNE, C'EST DONNE,");
        printLine(2, "REPRENDRE, C'EST VOLER...");
    } else if (handsetLifted) {
        printLine(1, "RACCROCHEZ D'ABORD...");
    } else if (tokenCount >= 2) {
        printLine(1, "VOS POCHES DEBORDENT DEJA DE JETONS...");
        printLine(2, "LE VOTRE RESTE DANS LE MONNAYEUR...");
    } else {
        refundToken();
        printLine(1, "CLING ! VOTRE JETON VOUS EST RENDU...");
    }
}

// Clears both line flags because dial() comes here when either is open. The credit goes too, so
// another call needs another token, but the handset stays lifted.
void lineCut() {
    printLine(1, "VOTRE COMMUNICATION EST COUPEE...");
    tokenInserted = false;
    asylumLineOpen = false;
    enquiriesLineOpen = false;
}

// The checks follow the steps of a call: handset, token, free line. A number dialled while a line
// is open is not looked up at all: dialling 27 and then 25578 without asking for anything just
// cuts the call and costs the token.
void dial() {
    if (!handsetLifted)
        printLine(1, "VOUS ETES TELEPATHE ?");
    else if (!tokenInserted)
        printLine(1, "LA Z.K.V. N'EST PAS PRETEUSE...");
    else if (enquiriesLineOpen || asylumLineOpen)
        lineCut();
    else
        dialNumber();
}

// The useful path takes two tokens. The first pays for 27 and this question, which gives 25578 and
// closes the line so that the next number can go through. The second pays for 25578 and
// askForAppointment(). Asking with a credit but without enquiries on the line wastes the token;
// asking without a credit costs nothing.
void askForAsylum() {
    if (enquiriesLineOpen && tokenInserted) {
        printLine(1, "LE NUMERO DE TELEPHONE DE L'ASILE");
        printLine(2, "EST LE 25578...CLAC !");
        tokenInserted = false;
        enquiriesLineOpen = false;
        asylumLineOpen = false;
    } else if (tokenInserted) {
        printLine(1, "ADRESSEZ-VOUS AUX RENSEIGNEMENTS");
        printLine(2, "ILS VOUS RENSEIGNERONT... CLAC !");
        tokenInserted = false;
    } else {
        printLine(1, "ADRESSEZ-VOUS AUX RENSEIGNEMENTS");
        printLine(2, "ILS VOUS RENSEIGNERONT...");
    }
}

// An open line is not enough, as hanging up takes the credit and leaves the line flag set. Both
// are therefore tested.
void askForEnquiries() {
    if (enquiriesLineOpen && tokenInserted) {
        printLine(1, "RENSEIGNEMENTS : LE 27 ! CLAC !");
        tokenInserted = false;
    } else {
        printLine(1, "JE NE VOIS PERSONNE ICI QUI");
        printLine(2, "POURRAIT VOUS RENSEIGNER...");
    }
}

// The appointment is what the asylum gate asks for when its bell is rung, and the gate clears it
// on letting the player in. The credit ends here whether or not the asylum was on the line.
void askForAppointment() {
    if (asylumLineOpen && tokenInserted) {
        printLine(1, "NOUS PREVENONS LE GARDIEN, ");
        printLine(2, "PASSEZ QUAND VOUS VOULEZ...CLAC !");
        asylumAppointment = true;
    } else {
        printLine(1, "J'HABITE CHEZ MES PARENTS...CLAC !");
    }
    tokenInserted = false;
}

// Takes whatever name the DEMANDER rows above it in callCommand() do not list. It costs the credit
// if there is one.
void askForSomebody() {
    if (tokenInserted) {
        printLine(1, "IL N'EST PAS ABONNE...CLAC !");
        tokenInserted = false;
    } else {
        printLine(1, "ADRESSEZ-VOUS AUX RENSEIGNEMENTS...");
    }
}

const Flavour phoneFlavours[] = {
    {"TOURNER CADRAN", "IL NE TOURNE QUE DANS VOTRE TETE..."},
    {"PRESSER SUPPORT", "CE N'EST PAS UN BOUTON, C'EST UN CROCHET"},
    {"PRENDRE BOTIN", "IL EST ENCHAINE, LES GENS SONT VOLEURS"},
    {"CHERCHER NUMERO", "REGARDER DANS LE BOTIN..."},
    {"COUPER FIL", "ET VOUS TELEPHONEREZ AVEC QUOI ?"},
    {"LAVER CORNET", "IL EN AURAIT BIEN BESOIN..."},
};

// The handset and the coins.
bool handsetCommand(const Command& command) {
    // These rows change the handset, the credit or the coin return, and phoneCommand() tries them
    // before the calls.
    static constexpr Answer handset[] = {
        {{"PRENDRE TELEPHONE"}, liftHandset},
        {{"METTRE TELEPHONE"}, hangUp},
        {{"METTRE JETON"}, insertToken},
        {{"PRESSER BOUTON"}, pressCoinReturn},
    };
    if (answer(handset, command)) return true;
    // DECROCHER alone would answer "NE LACHEZ PAS !", which sounds like a
    // handset already in hand.
    if (command.verb == "PRENDRE" && command.noun.empty() && !handsetLifted) {
        printLine(1, "DECROCHER QUOI ? LE TELEPHONE ?");
        return true;
    }
    return false;
}

// Dialling and talking; these answer from the line and the credit alone.
bool callCommand(const Command& command) {
    // The rows for a given noun stand ahead of the starred row for the same verb, so that FORMER
    // NUMERO explains the command instead of being dialled. Keep that order when adding a row.
    static constexpr Answer answers[] = {
        {{"FORMER NUMERO", "TELEPHONER *"}, [] {
            printLine(1, "TAPEZ LA COMMANDE \"FORMER\"");
            printLine(2, "SUIVIE DU NUMERO DE L'ABONEE...");
        }},
        {{"LECHER TELEPHONE"}, [] { dieWith("VOUS ATTRAPEZ LA TUBERCULOSE...", "ET N'ETIEZ PAS VACCINE..."); }},
        {{"FORMER *"}, [] { dial(); }},
        {{"DEMANDER ASILE"}, [] { askForAsylum(); }},
        {{"DEMANDER RENSEIGNEMENT"}, [] { askForEnquiries(); }},
        {{"PRENDRE RENDEZ-VOUS", "DEMANDER RENDEZ-VOUS"}, [] { askForAppointment(); }},
        {{"ECRIRE *"}, [] { printLine(1, "LES MURS SONT DEJA COUVERTS DE NUMEROS"); }},
        {{"DEMANDER *"}, [] { askForSomebody(); }},
    };
    return answer(answers, command);
}

bool phoneCommand(const Command& command) {
    if (commandText == "QUITTER CABINE") {
        // Leaving is refused until the handset is hung up. This is why the overlay of the room can
        // draw it on its hook without looking at handsetLifted.
        if (handsetLifted)
            printLine(1, "AU VOLEUR...");
        else
            currentRoom = AirportHall;
        return true;
    }
    // The chain stops at the first part that answers, so a command gets one reply. The fixed
    // remarks come last.
    return tryCommand("CASSER PORTE", "LA Z.K.V. VOUS ENVERRA LA FACTURE...") || handsetCommand(command) ||
           tryCommand("REPRENDRE JETON", "PAS COMME CA...") || callCommand(command) || tryFlavours(phoneFlavours);
}

}  // namespace

// dial() calls this once the handset is up, a token is in and no line is open. Numbers with a
// plain answer leave all of that unchanged, so the same token allows another try.
void dialNumber() {
    for (const NumberAnswer& number : plainAnswers) {
        // The whole word has to match: 22361 is not taken for 22.
        if (nounWord == number.number) {
            printLine(1, number.line1);
            if (*number.line2) printLine(2, number.line2);
            return;
        }
    }
    // The line opened here is what gives the DEMANDER commands their meaning: 27 serves the
    // questions for enquiries, 25578 the request for an appointment.
    if (nounWord == "27") {
        printLine(1, "TAPEZ LA COMMANDE \"DEMANDER\",");
        printLine(2, "SUIVIE DU NOM DE L'ABONNE...");
        enquiriesLineOpen = true;
        tokenInserted = true;
    } else if (nounWord == "25578") {
        printLine(1, "ALLO ! ICI LE SECRETARIAT DE L'ASILE");
        printLine(2, "A. GLAUZ...");
        asylumLineOpen = true;
        tokenInserted = true;
    } else {
        printLine(1, "ON NE REPOND PAS...");
        // Any other word ends up here, even one that is no number. The credit is kept, and
        // pressCoinReturn() may give the token back once the handset is on its hook.
        tokenRefundable = true;
    }
}

const RoomDescription telephoneBooth{
    .place = TelephoneBooth,
    .background = "c3400",
    .overlays = [] { showPicture("p3420", 86, 38); },  // the handset on its hook
    .greeting1 = "VOUS ETES DANS LA CABINE TELEPHONIQUE...",
    .hint = "NE GASPILLEZ PAS VOS JETONS...",
    // The booth answers every command itself; after each, the slot shows
    // whether a token is still in it.
    .commands = [](const Command& command) {
        // Since this handler returns true for everything, it has to give the reply for unknown
        // commands itself.
        if (!phoneCommand(command)) replyUnknown();
        // Only the empty slot is drawn here; insertToken() draws the full one.
        if (!tokenInserted) showItem("fente_vide");
        return true;
    },
};
