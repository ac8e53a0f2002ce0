// The grounds of the asylum: the park, the exit and its guard, the greenhouse
// of the madman gardener and the meadow of the cow.
#include "world/asylum/asylum.h"

namespace {

// The building is entered by naming it, since the exits of the park lead only to the greenhouse,
// the meadow and the guard. The other commands are remarks, apart from climbing the tree, which
// knocks the player out.
bool parkCommand(const Command& command) {
    static const Flavour flavours[] = {
        {"VOIR MAISON", "UNE BELLE BATISSE... POUR LES FOUS."},
        {"VOIR FENETRE", "DES BARREAUX A TOUTES LES FENETRES..."},
        {"OUVRIR PORTE", "INUTILE, ELLE N'EST JAMAIS FERMEE..."},
        {"FRAPPER PORTE", "ELLE EST OUVERTE, GROS MALIN..."},
        {"VOIR ASILE", "TOUT EST CALME... TROP CALME."},
        {"VISITER JARDIN", "VOUS AVEZ DES ALLEES AU CHOIX..."},
        {"VOIR JARDIN", "UNE SERRE A L'EST, UN PRE A L'OUEST..."},
        {"CHERCHER DIRECTEUR", "IL EST SUREMENT DANS SON BUREAU..."},
    };
    static constexpr Answer answers[] = {
        {{"ENTRER ASILE", "ENTRER MAISON"}, [] { currentRoom = AsylumHall; }},
        {{"MONTER PLANTE"}, [] { knockOut("VOUS...DANS UN ARBRE...DANS UN ASILE...", "ON SE POSE DES QUESTIONS..."); }},
        {{"SONNER *"}, [] { printLine(1, "IL N'Y A PAS DE SONNETTE..."); }},
    };
    // The rows that act are tried before the fixed remarks; false leaves the command unanswered.
    if (answer(answers, command)) return true;
    return tryFlavours(flavours);
}

// Everything turns on guardAsleep. QUITTER ASILE is refused while it is false, CHANTER BERCEUSE
// sets it, and the same QUITTER ASILE then leads out to the front of the asylum.
bool exitCommand(const Command& command) {
    static const Flavour flavours[] = {
        {"SALUER CONCIERGE", "GROUMPF ! NIET PASSAROUM, KAMARADOS !"},
        // The insomniac guard complains, in his tongue, that nobody sings
        // him to sleep.
        {"PARLER CONCIERGE", "KRAPOTCH ! NIET DODO ! NIET BERCEUSKA !"},
        {"VOIR CONCIERGE", "ZIKMOUK... DODOVITCH NIET ! BERCEUSKA ?"},
    };
    static constexpr Answer answers2[] = {
        {{"QUITTER ASILE", "OUVRIR PORTE"}, [] {
            if (guardAsleep) {
                printLine(1, "VITE CAR LA PORTE SE REFERME");
                printLine(2, "AUTOMATIQUEMENT...");
                // Keeps the warning on the screen until a key is pressed, before the change of
                // room takes effect.
                waitKey();
                currentRoom = AsylumFront;
            } else {
                printLine(1, "PAS TANT QU'IL EST LA !");
            }
        }},
        {{"CHANTER BERCEUSE"}, [] {
            // Singing again has no further effect, as nothing in this room wakes the guard.
            if (guardAsleep) {
                printLine(1, "CHHHT ! IL DORT DEJA...");
            } else {
                printLine(1, "LE GARDIEN S'ENDORT DEBOUT...");
                guardAsleep = true;
            }
        }},
        {{"FRAPPER CONCIERGE"}, [] { knockOut("QUE VOUS EST-IL ARRIVE ?", "VOUS AVEZ SANS DOUTE DU GLISSER ?"); }},
        {{"MONTER MUR"}, [] { knockOut("HELAS ICI ON NE S'EVADE PAS...", "SEULS LES \"PAFFOUS\" PEUVENT SORTIR..."); }},
    };
    if (answer(answers2, command)) return true;
    if (tryFlavours(flavours)) return true;
    // Starred rows for whatever is left, kept after the other tables. QUITTER ASILE has been
    // answered by then, so QUITTER * covers only other nouns.
    static constexpr Answer answers3[] = {
        {{"DONNER *"}, [] { printLine(1, "IL NE PREND RIEN, PAS MEME DES GANTS..."); }},
        {{"QUITTER *"}, [] { printLine(1, "DITES CA AU GARDIEN..."); }},
    };
    return answer(answers3, command);
}

// The telegram is reached in steps: take the can, fill it in the meadow if it is empty, water the
// plant, look at the telegrams, then read one with the glasses on. Each step leaves a flag that
// the next one tests.
bool greenhouseCommand(const Command& command) {
    static const Flavour flavours[] = {
        {"VOIR PLANTE", "ELLE A SOIF, CA SE VOIT..."},
        {"SALUER FOU", "IL VOUS SOURIT ENTRE DEUX FEUILLES..."},
        {"REMPLIR ARROSOIR", "IL FAIT SEC ICI..."},
        {"APPELER JARDINIER", "IL EST LA, DEVANT VOUS, IL ARROSE..."},
        {"VOIR SERRE", "CHAUDE ET MOITE, COMME UN CERVEAU FOU"},
        {"RANGER OUTIL", "PAS TOUCHE AUX OUTILS DU FOU !"},
        {"PLANTER PLANTE", "ELLE POUSSE DEJA TRES BIEN SANS VOUS"},
    };
    static constexpr Answer answers4[] = {
        {{"PRENDRE ARROSOIR"}, [] {
            if (hasWateringCan) {
                printLine(1, "VOUS EN VOULEZ UN DEUXIEME... ?");
            } else {
                // Shows the place without its can, which the overlay of the room draws only while
                // the player does not have it.
                showItem("pasarrosoir");
                take(WateringCan);
                printLine(1, "IL EST A VOUS...");
            }
        }},
        // The pot, the vase and the tree of the picture are the gardener's
        // plant as well; a word the game does not know leaves the verb alone.
        {{"ARROSER PLANTE", "ARROSER VASE", "ARROSER ARBRE", "ARROSER "}, [] {
            // Having the can is tested before its contents, so a player without one is never told
            // that it is empty.
            if (!hasWateringCan) {
                printLine(1, "VOUS VOUS PRENEZ POUR UN NUAGE... ?");
            } else if (wateringCanEmpty) {
                printLine(1, "L'ARROSOIR EST VIDE...");
            } else {
                printLine(1, "LE FOU VOUS MONTRE SON ARBRE A");
                printLine(2, "TELEGRAMMES...");
                // Watering shows the tree and uses all the water. The tree is hidden again by the
                // entered handler of the room, so a later visit needs a full can before VOIR
                // TELEGRAMME works.
                telegramTreeShown = true;
                wateringCanEmpty = true;
            }
        }},
        {{"VOIR TELEGRAMME"}, [] {
            if (telegramTreeShown) {
                printLine(1, "UN TELEGRAMME EST ADRESSEE A BORIVEL...");
                // Unlike the tree, this is not reset on entering. A telegram once picked out can
                // be read on a later visit without watering again.
                telegramSeen = true;
            } else {
                printLine(1, "VOUS N'ETES PAS A LA POSTE...");
            }
        }},
        {{"LIRE TELEGRAMME"}, [] {
            // The two refusals differ by what is missing: with the tree on show the player only
            // has to look, without it there is no telegram to speak of. Once one has been seen,
            // only the glasses matter.
            if (!telegramSeen && telegramTreeShown) {
                // The tree is full of them: one must be picked out first.
                printLine(1, "REGARDEZ D'ABORD LES TELEGRAMMES...");
            } else if (!telegramSeen) {
                printLine(1, "QUEL TELEGRAMME ?");
            } else if (hasGlasses) {
                printLine(1, "CITOYEN BORIVEL / STOP");
                printLine(2, "MATERIEL PRET A TWENGAYE / ISIDORE");
            } else {
                printLine(1, "JE VOIS TROUBLE...");
            }
        }},
    };
    if (answer(answers4, command)) return true;
    // CASSER covers the plant, the vase and anything else in here.
    if (commandText == "PRENDRE PLANTE" || verbWord == "CASSER") {
        // Tried before the remarks, and for CASSER with any noun, so no harmless reply can get in
        // ahead of the gardener.
        knockOut("LE FOU, EX-CRS, ADORE SES PLANTES...", "SON ATEMI VOUS PLONGE DANS LE COMA...");
        return true;
    }
    if (tryFlavours(flavours)) return true;
    // Only the verb is tested, so raking gets this answer whatever noun follows.
    if (verbWord == "RATISSER") {
        printLine(1, "LES ALLEES SONT DEJA IMPECCABLES...");
        return true;
    }
    return false;
}

// Supplies two things: water for the can, which the greenhouse uses up, and milk for an empty
// bottle. The rest is remarks and two ways to be knocked out.
bool meadowCommand(const Command& command) {
    static const Flavour flavours[] = {
        {"VOIR VACHE", "UNE NORMANDE, L'OEIL PLEIN DE PITIE..."},
        {"TOUCHER VACHE", "ELLE APPRECIE, MAIS RESTE DE MARBRE..."},
        {"ECARTER QUEUE", "FLAC ! EN PLEINE FIGURE..."},
        {"DONNER PLANTE", "ELLE PREFERE L'HERBE DE SON PRE..."},
        {"PRENDRE CORNE", "ELLE N'EST PAS A VENDRE..."},
        {"VOIR PRE", "DE L'HERBE, UNE VACHE, UN ABREUVOIR..."},
        {"SUIVRE SENTIER", "IL FAIT LE TOUR DU PRE ET REVIENT ICI"},
        {"VOIR ABREUVOIR", "IL EST PLEIN D'EAU..."},
        {"MONTER CLOTURE", "RESTEZ DONC DE CE COTE-CI..."},
        {"DESCENDRE CLOTURE", "RESTEZ DONC DE CE COTE-CI..."},
        {"TRAIRE ARROSOIR", "UN ARROSOIR N'A PAS DE PIS..."},
        {"APPELER VACHE", "MEUH ! (ELLE VOUS REPOND, C'EST DEJA CA)"},
        {"PARLER VACHE", "MEUH ! (ELLE VOUS REPOND, C'EST DEJA CA)"},
    };
    static constexpr Answer answers5[] = {
        {{"REMPLIR ARROSOIR"}, [] {
            // Three cases: no can, an empty one, a full one. Only the empty one changes, so asking
            // twice does no harm.
            if (!hasWateringCan) {
                printLine(1, "QUEL ARROSOIR... ?");
            } else if (wateringCanEmpty) {
                printLine(1, "LAISSEZ-EN UN PEU POUR LA VACHE !");
                // The joke sounds like a refusal: the can is full all the same.
                printLine(2, "VOTRE ARROSOIR EST PLEIN...");
                wateringCanEmpty = false;
            } else {
                printLine(1, "IL VA DEBORDER...");
            }
        }},
        {{"TRAIRE VACHE"}, [] {
            // The milk needs the funnel and an empty bottle in hand.
            if (hasBottle && bottleEmpty && hasFunnel) {
                printLine(1, "GRACE A L'ENTONNOIR ET A LA BOUTEILLE,");
                printLine(2, "VOUS RECOLTEZ UN LITRE DE BON LAIT...");
                // The two flags change together, so the bottle is not counted as empty and full of
                // milk at once. A second milking then fails the test above and the milk goes into
                // the grass, with the bottle unchanged.
                bottleHoldsMilk = true;
                bottleEmpty = false;
                // The bottle is the same object with new contents, so the object count is not
                // touched.
                showIcon(BottleOfMilk);
            } else {
                printLine(1, "CA LA SOULAGE MAIS LE LAIT");
                printLine(2, "SE REPAND DANS L'HERBE...");
            }
        }},
    };
    // Filling and milking come first because they change the game. The replies in two lines, the
    // falls and the plain remarks follow, and the first match ends the search.
    if (answer(answers5, command)) return true;
    if (tryCommand("LIBERER VACHE", "ET OU IRAIT-ELLE, LA PAUVRE BETE ?",
                   "ICI AU MOINS ON LA NOURRIT...")) return true;
    if (tryCommand("VOIR CLOTURE", "DU FIL DE FER, DES PIQUETS...",
                   "ET DERRIERE, LES MURS DE L'ASILE.")) return true;
    static constexpr Answer answers6[] = {
        {{"MONTER PLANTE"}, [] {
            knockOut("VOUS N'ETES PAS DOUE POUR LA GRIMPETTE...",
                     "VOUS COMMENCEZ A INTERESSER LE DIRECTEUR...");
        }},
        {{"MONTER VACHE"}, [] { knockOut("TOREADOR PRENDS GARDE ! BOUM !", "LA VACHE VOUS CHARGE..."); }},
    };
    if (answer(answers6, command)) return true;
    return tryFlavours(flavours);
}

}  // namespace

namespace {
// O is west, from the French ouest, as the remark on the garden confirms: greenhouse to the east,
// meadow to the west.
constexpr Exit parkExits[] = {{'E', Greenhouse}, {'O', Meadow}, {'S', AsylumExit}};
}  // namespace

const RoomDescription park{
    .place = Park,
    .background = "c1800",
    .exits = parkExits,
    .greeting1 = "VOUS ETES DANS LE PARC DE L'ASILE...",
    .hint = "VOUS ETES DANS LA GUEULE DU FOU...",
    .commands = parkCommand,
};

namespace {
// Lists only the way back to the park. The gate is left out so that the player can pass it only
// through exitCommand(), which checks the guard.
constexpr Exit asylumExitExits[] = {{'N', Park}};
}  // namespace

const RoomDescription asylumExit{
    .place = AsylumExit,
    .background = "c3100",
    .exits = asylumExitExits,
    .greeting1 = "VOUS ETES DEVANT LA SORTIE...",
    .hint = "LE GARDIEN EST INSOMNIAQUE...",
    .commands = exitCommand,
};

namespace {
constexpr Exit greenhouseExits[] = {{'O', Park}};
}  // namespace

// What is kept between visits is the can, drawn until it is taken. What is not kept is the tree of
// telegrams, hidden again on entering.
const RoomDescription greenhouse{
    .place = Greenhouse,
    .background = "c1900",
    .overlays = [] { if (!hasWateringCan) showItem("arrosoir"); },
    .exits = greenhouseExits,
    .greeting1 = "VOUS ETES DANS LA SERRE DE L'ASILE...",
    .hint = "RENDEZ-VOUS UTILE...",
    .entered = [] { telegramTreeShown = false; },
    .commands = greenhouseCommand,
};

namespace {
constexpr Exit meadowExits[] = {{'E', Park}};
}  // namespace

const RoomDescription meadow{
    .place = Meadow,
    .background = "c2000",
    .exits = meadowExits,
    .greeting1 = "UN BEAU RUMINANT VOUS REGARDE...",
    .chooseHint = [] {
        // The hint looks only at whether both objects are carried. Milking also asks that the
        // bottle be empty, so the hint alone does not promise success.
        hintText = hasBottle && hasFunnel ? "C'EST-Y L'HEURE, VINDIEU !" : "C'EST-Y POINT ENCORE L'HEURE, VINDIEU !";
    },
    .commands = meadowCommand,
};
