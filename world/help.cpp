/*
 * Picks the hint that fits the player's progress and turns it into text. The hints stand in one
 * ordered table, each with a test that reads the game's flags when it is called, so no progress is
 * stored here and a hint comes back when its flags do. One row is chosen from the table by the
 * player's region, its words are looked up in the language in use, and those words are cut into
 * single commands or joined into a sentence. The sheet of the whole road uses the same rows but
 * asks nothing about progress. Rows are tied to their English words by position alone.
 */
#include "world/help.h"

#include "core/language.h"
#include "core/state.h"
#include "world/regions.h"

namespace help {

namespace {

// Reads currentRoom at each call, so a row tested with it can go from done to not done and back as
// the player walks: REDESCENDRE DU TOIT counts as done in every room but Roof. A done test
// therefore means "nothing to say about this now", not "solved for good".
bool at(Place room) { return currentRoom == room; }
// Past the luggage search: in Africa, or home again with the treasure.
bool flown() { return isidorePresent || hasTreasure || !talismanCursed || regionOf(currentRoom) == "MBAZA"; }
// The treasure and the lifted curse: the road turns home.
bool homeward() { return hasTreasure && !talismanCursed; }
// Out of the asylum: the second visit to the town and the airport.
bool afterAsylum() { return guardAsleep || hasMoney || hasTicket; }

// The road, in the order the player meets it. A puzzle whose place lies
// ahead says where it is in its first nudge.
const Puzzle road[] = {
    {"MAISON", "LA VALISE", [] { return !hasSuitcase; },
     "CETTE VALISE N'EST PAS A VOUS, ET ELLE N'EST PAS AUSSI INNOCENTE QU'ELLE EN A L'AIR.",
     "AVEC ELLE, LA DOUANE NE VOUS LAISSERA JAMAIS PASSER, ET RIEN NE S'EN DEBARRASSE.",
     "", "ECHAP PUIS A, DANS LE MENU, ANNULE UNE COMMANDE : ANNULEZ JUSQU'A AVANT DE L'AVOIR PRISE.", true},
    {"MAISON", "LES LUNETTES", [] { return hasGlasses || flown(); },
     "SANS VOS LUNETTES, RIEN NE SE LIT. UN SOUVENIR DU SALON MERITE UN COUP DE PROPRE.",
     "LA COUPE DU SALON EST COUVERTE DE POUSSIERE : REGARDEZ-LA, PUIS LAVEZ-LA.",
     "VOIR COUPE / LAVER COUPE"},
    {"MAISON", "LA PORTE D'ENTREE", [] { return frontDoorOpen; },
     "LA PORTE DU VESTIBULE (A L'EST DU SALON) EST FERMEE A CLE. QUE CACHE LE RIDEAU DE LA FENETRE ?",
     "ECARTEZ LE RIDEAU : UNE CLE Y EST PENDUE. PRENEZ-LA ET OUVREZ LA PORTE.",
     "(DU SALON) E / ECARTER RIDEAU / PRENDRE CLE / OUVRIR PORTE"},
    {"MAISON", "DE QUOI FAIRE DU FEU", [] { return hasMatches || flown(); },
     "IL VOUS FAUDRA UNE FLAMME. LE MANTEAU DU VESTIBULE A DES POCHES.",
     "FOUILLEZ LE MANTEAU : IL Y A UNE POCHETTE D'ALLUMETTES.", "FOUILLER MANTEAU / PRENDRE POCHETTE"},
    {"MAISON", "LE COURRIER", [] { return hasLetter || flown(); },
     "LE FACTEUR EST PASSE CE MATIN : LA BOITE AUX LETTRES EST DANS LE VESTIBULE.",
     "OUVREZ LA BOITE, PRENEZ L'ENVELOPPE BORDEE DE NOIR ET OUVREZ-LA.",
     "OUVRIR BOITE / PRENDRE ENVELOPPE / OUVRIR ENVELOPPE"},
    {"MAISON", "LA LETTRE DE L'ONCLE", [] { return hasAnnex || flown(); },
     "LISEZ LA LETTRE JUSQU'AU BOUT : ELLE A DEUX PAGES ET UNE ANNEXE.",
     "LISEZ-LA, TOURNEZ-LA, PRENEZ L'ANNEXE, PUIS RANGEZ LA LETTRE POUR REVENIR A LA PIECE.",
     "LIRE LETTRE / TOURNER LETTRE / PRENDRE ANNEXE / RANGER LETTRE"},
    {"MAISON", "LA BOUGIE", [] { return hasCandle || flown(); },
     "LE BUREAU, AU SUD DU VESTIBULE, A DE QUOI S'ECLAIRER.", "UNE BOUGIE EST SUR LE BUREAU : PRENEZ-LA.",
     "(DU VESTIBULE) S / PRENDRE BOUGIE"},
    {"MAISON", "LE TIROIR DU BUREAU", [] { return (tokensTaken && hasPassport) || flown(); },
     "LE BUREAU A UN TIROIR. IL FAUDRA DES JETONS POUR TELEPHONER, ET DES PAPIERS POUR VOYAGER.",
     "OUVREZ LE TIROIR ET PRENEZ LES JETONS ET LE PASSEPORT, PUIS REFERMEZ-LE.",
     "OUVRIR TIROIR / PRENDRE JETON / PRENDRE PASSEPORT / FERMER TIROIR"},
    {"MAISON", "L'ANNEXE A MOITIE BLANCHE", [] { return annexTextShown || flown(); },
     "SENTEZ L'ANNEXE. QU'EST-CE QUI FAIT APPARAITRE UNE ENCRE INVISIBLE ?",
     "LE JUS DE CITRON APPARAIT A LA CHALEUR : LISEZ L'ANNEXE A LA LUEUR DE LA BOUGIE ALLUMEE, PUIS ETEIGNEZ-LA.",
     "(DU BUREAU) LIRE ANNEXE / ALLUMER BOUGIE / SENTIR ANNEXE / ETEINDRE BOUGIE / RANGER ANNEXE"},
    {"AEROPORT", "LA CABINE OCCUPEE",
     [] { return !boothOccupied || asylumAppointment || feetWiped; },
     "L'AEROPORT EST AU NORD DE L'AVENUE (QUITTER MAISON, PUIS N). QUELQU'UN OCCUPE LA CABINE DU TELEPHONE.",
     "L'IMPATIENCE, POLIMENT MONTREE, FAIT DES MIRACLES : FRAPPEZ A LA CABINE.",
     "(DU BUREAU) N / QUITTER MAISON / N / FRAPPER CABINE / OUVRIR CABINE / ENTRER CABINE"},
    // In the middle of a call: the line open and paid for waits for its question.
    {"AEROPORT", "LES RENSEIGNEMENTS EN LIGNE", [] { return !(enquiriesLineOpen && tokenInserted); },
     "VOUS ETES EN LIGNE AVEC LES RENSEIGNEMENTS : ILS DONNENT LES NUMEROS QU'ON LEUR DEMANDE.",
     "DEMANDEZ-LEUR L'ASILE, SANS RIEN FORMER D'AUTRE : UN AUTRE NUMERO COUPERAIT.", "DEMANDER ASILE"},
    {"AEROPORT", "L'ASILE EN LIGNE", [] { return !(asylumLineOpen && tokenInserted) || asylumAppointment; },
     "VOUS ETES EN LIGNE AVEC L'ASILE : IL NE RECOIT QUE SUR RENDEZ-VOUS.", "PRENEZ RENDEZ-VOUS.",
     "PRENDRE RENDEZ-VOUS"},
    {"AEROPORT", "LE NUMERO DE L'ASILE",
     [] { return (tokenCount < 2 && !enquiriesLineOpen) || asylumLineOpen || asylumAppointment || feetWiped; },
     "LA SECONDE PAGE DE LA LETTRE DIT QUI APPELER. LES RENSEIGNEMENTS DONNENT LES NUMEROS : C'EST LE 27.",
     "DECROCHEZ LE TELEPHONE (LE TELEPHONE, PAS LE COMBINE), METTEZ UN JETON, FORMEZ LE 27, DEMANDEZ L'ASILE.",
     "DECROCHER TELEPHONE / METTRE JETON / FORMER 27 / DEMANDER ASILE"},
    {"AEROPORT", "PLUS DE JETON", [] { return tokenCount > 0 || asylumAppointment || feetWiped; },
     "UN APPEL SANS REPONSE REND SON JETON, UNE FOIS RACCROCHE. SINON, TANTE LEOPOLDINE EN A TOUJOURS.",
     "RACCROCHEZ, PUIS PRESSEZ LE BOUTON DU MONNAYEUR. LA TANTE HABITE AU SUD DE L'AVENUE.",
     "RACCROCHER TELEPHONE / PRESSER BOUTON"},
    {"AEROPORT", "LE RENDEZ-VOUS", [] { return asylumAppointment || feetWiped; },
     "LES RENSEIGNEMENTS ONT DONNE LE NUMERO DE L'ASILE : LE 25578. DEMANDEZ-LUI CE QU'IL VOUS FAUT POUR ENTRER.",
     "LE TELEPHONE DECROCHE, UN JETON, LE 25578, ET PRENEZ RENDEZ-VOUS. RACCROCHEZ AVANT DE SORTIR DE LA CABINE.",
     "DECROCHER TELEPHONE / METTRE JETON / FORMER 25578 / PRENDRE RENDEZ-VOUS / RACCROCHER TELEPHONE / QUITTER CABINE"},
    {"ASILE", "LA PORTE DE L'ASILE", [] { return feetWiped || (!asylumAppointment && !at(AsylumFront)); },
     "L'ASILE EST A L'EST DE L'AVENUE. IL FAUT UN RENDEZ-VOUS ; LA SECONDE PAGE DE LA LETTRE DIT COMMENT SE "
     "PRESENTER A LA PORTE.",
     "AVEC LE RENDEZ-VOUS, SONNEZ DEUX FOIS.", "(DU HALL DE L'AEROPORT) S / E / SONNER / SONNER"},
    {"ASILE", "L'ESCALIER", [] { return feetWiped; },
     "ENTREZ DANS L'ASILE. LA CONCIERGE EST TRES A CHEVAL SUR LA PROPRETE.",
     "ESSUYEZ VOS PIEDS AVANT DE MONTER L'ESCALIER.", "ENTRER ASILE / ESSUYER PIEDS / MONTER ESCALIER"},
    {"ASILE", "LE FOU DE LA CHAMBRE", [] { return madmanGone; },
     "IL NE PARLE QU'A SES SEMBLABLES : AYEZ L'AIR D'UN FOU.",
     "UN ENTONNOIR TRAINE SUR LE LIT : C'EST UN BEAU CHAPEAU DE FOU. METTEZ-LE.", "METTRE ENTONNOIR"},
    {"ASILE", "LA VESTE DE L'ONCLE", [] { return hasPermit || flown(); },
     "L'ARMOIRE GARDE UNE VESTE DE BROUSSE. UNE VESTE NE SE PORTE PAS A LA MAIN : ELLE S'ENFILE.",
     "ENFILEZ-LA : QUELQUE CHOSE DE RAIDE EST COUSU DANS LA DOUBLURE. DECOUSEZ-LA ET LISEZ.",
     "OUVRIR ARMOIRE / METTRE VESTE / DECOUDRE DOUBLURE / LIRE PAPIER"},
    {"ASILE", "LE COFFRE", [] { return (ropeTaken && hasTalisman && hasPipe) || flown(); },
     "LE FOU ETAIT ASSIS SUR LE COFFRE. MAINTENANT QU'IL EST PARTI, LE COFFRE S'OUVRE.",
     "OUVREZ-LE ET PRENEZ CE QU'IL CONTIENT : LA CORDE, LE TALISMAN, LA PIPE ET LA BOUTEILLE.",
     "OUVRIR COFFRE / VOIR COFFRE / PRENDRE CORDE / PRENDRE TALISMAN / PRENDRE PIPE / PRENDRE BOUTEILLE"},
    {"ASILE", "LE BALCON", [] { return ropeHooked || !balconyDoorOpen || flown(); },
     "LE BALCON EST AU NORD DE LA CHAMBRE. VOUS AVEZ UNE CORDE, ET LE TOIT EST AU-DESSUS.",
     "ACCROCHEZ LA CORDE A LA RAMBARDE, PUIS MONTEZ-Y.", "(DE LA CHAMBRE) N / METTRE CORDE / MONTER CORDE"},
    {"ASILE", "LE TOIT", [] { return (hasPlan && hasMap) || !balconyDoorOpen || flown(); },
     "LA CHEMINEE DU TOIT CACHE QUELQUE CHOSE : REGARDEZ DEDANS, IL N'Y A RIEN A Y ALLUMER.",
     "FOUILLEZ LA CHEMINEE, PRENEZ LE PLAN ET LA CARTE, ET LISEZ-LES BIEN.",
     "FOUILLER CHEMINEE / PRENDRE PLAN / PRENDRE CARTE / LIRE PLAN / LIRE CARTE"},
    {"ASILE", "REDESCENDRE DU TOIT", [] { return !at(Roof); },
     "LA CORDE VOUS A MONTE, ELLE VOUS REDESCEND, ET SANS DANGER.", "DESCENDEZ PAR LA CORDE.",
     "DESCENDRE CORDE"},
    {"ASILE", "LA PORTE DU BALCON FERMEE", [] { return !at(Balcony) || balconyDoorOpen; },
     "LA PORTE S'EST FERMEE POUR DE BON. LA BOUTEILLE DU COFFRE EST PLEINE D'UN ALCOOL QUI ASSOMME.",
     "BUVEZ L'ALCOOL : CE QUI VOUS ARRIVE ENSUITE EST UN DETOUR, PAS LA FIN.", "BOIRE ALCOOL"},
    {"VILLE", "LA CHAMBRE CAPITONNEE", [] { return !at(PaddedRoom); },
     "MONTREZ DE LA PATIENCE, ET CHAQUE FOIS D'UN AUTRE MOT : ATTENDRE, PATIENTER, ESPERER, PRIER...",
     "UN PSY VIENT POSER UNE ENIGME : REPONDEZ D'UN SEUL MOT. CERTAINES N'ONT PAS DE REPONSE : UNE ERREUR NE COUTE "
     "QU'UNE DOUCHE.",
     "ATTENDRE",
     "PUIS LE MOT QUI REPOND A L'ENIGME ; SI ELLE N'EN A PAS, UN MOT AU HASARD, PUIS LE MOT DE PATIENCE SUIVANT."},
    {"ASILE", "L'ARROSOIR", [] { return hasWateringCan || guardAsleep || flown(); },
     "DANS LE HALL, VOUS ETES LIBRE. LE PARC, DEVANT L'ASILE, A UN ARROSOIR A L'EST.",
     "SORTEZ DE L'ASILE, ALLEZ A L'EST ET PRENEZ L'ARROSOIR.", "(DU HALL DE L'ASILE) QUITTER ASILE / E / PRENDRE ARROSOIR"},
    {"ASILE", "L'EAU DU PRE", [] { return !wateringCanEmpty || telegramSeen || flown(); },
     "L'ABREUVOIR EST DANS LE PRE, A L'OUEST DU PARC.", "REMPLISSEZ L'ARROSOIR A L'ABREUVOIR DU PRE.",
     "(DE LA SERRE) O / O / REMPLIR ARROSOIR"},
    {"ASILE", "LA VACHE", [] { return bottleHoldsMilk || hasMoney || flown(); },
     "ELLE SE LAISSE TRAIRE, SI VOUS AVEZ DE QUOI RECUEILLIR LE LAIT ET DE QUOI VISER.",
     "LA BOUTEILLE VIDE ET L'ENTONNOIR FONT L'AFFAIRE : TRAYEZ LA VACHE.", "TRAIRE VACHE"},
    {"ASILE", "LE JARDINIER", [] { return telegramSeen || flown(); },
     "LA SERRE EST A L'EST DU PARC. LE JARDINIER AIME SES PLANTES : ARROSEZ-LES ET VOYEZ CE QUI POUSSE.",
     "ARROSEZ LA PLANTE : DES TELEGRAMMES POUSSENT SUR L'ARBRE. REGARDEZ-LES, PUIS LISEZ-LES.",
     "(DU PRE) E / E / ARROSER PLANTE / VOIR TELEGRAMME / LIRE TELEGRAMME"},
    {"ASILE", "LE GARDIEN DE LA SORTIE", [] { return guardAsleep || flown(); },
     "LA SORTIE EST AU SUD DU PARC. LE GARDIEN NE DORT JAMAIS, A MOINS QU'ON NE LUI CHANTE QUELQUE CHOSE.",
     "CHANTEZ-LUI UNE BERCEUSE, PUIS SORTEZ.", "(DE LA SERRE) O / S / CHANTER BERCEUSE / QUITTER ASILE"},
    {"VILLE", "L'ARGENT DE LA TANTE", [] { return hasMoney || hasTicket || flown() || !guardAsleep; },
     "TANTE LEOPOLDINE, AU SUD DE L'AVENUE, EST SOURDE ET NE DONNE RIEN POUR RIEN : DEMANDEZ-LUI DE L'ARGENT, ELLE "
     "DIRA CE QU'ELLE ACHETE.",
     "ELLE PAIE LE BON LAIT FRAIS : APPORTEZ-LUI LE LAIT DE LA VACHE, DANS LA BOUTEILLE.", "(DEVANT L'ASILE) O / S / DONNER LAIT"},
    {"VILLE", "DES JETONS", [] { return tokenCount > 0 || !hasBeard || flown() || !afterAsylum(); },
     "IL FAUDRA ENCORE UN JETON A L'AEROPORT. LA TANTE EN A TOUJOURS.", "DEMANDEZ-LUI DES JETONS.",
     "DEMANDER JETON"},
    {"AEROPORT", "LA BARBE", [] { return !hasBeard || flown() || !afterAsylum(); },
     "LA PHOTO DU PASSEPORT MONTRE UN HOMME SANS BARBE. LES TOILETTES DE L'AEROPORT ONT UN APPAREIL A JETONS.",
     "AUX TOILETTES (A L'EST DU HALL), UN JETON DANS LE RASOIR, PUIS RASEZ VOTRE BARBE.",
     "(DE CHEZ LA TANTE) N / N / E / METTRE JETON / RASER BARBE"},
    {"AEROPORT", "LE TICKET D'AVION", [] { return hasTicket || flown() || !afterAsylum(); },
     "AU GUICHET DU HALL, AVEC DE L'ARGENT. L'EMPLOYE DEMANDE UN PAYS ET UNE VILLE ; LE GLOBE DU BUREAU CONNAIT LE "
     "PAYS.",
     "DEMANDEZ UN TICKET (LE BILLET, C'EST VOTRE ARGENT). ON VA A MBAZAGUNGU, AU KATUMBOLO.",
     "(DES TOILETTES) O / ACHETER TICKET / KATUMBOLO MBAZAGUNGU"},
    {"AEROPORT", "LA DOUANE", [] { return (passportAccepted && ticketAccepted) || flown() || !hasTicket; },
     "LA DOUANE EST AU NORD DU HALL : ELLE VEUT VOS PAPIERS.", "MONTREZ LE PASSEPORT ET LE TICKET.",
     "(DU HALL) N / MONTRER PASSEPORT / MONTRER TICKET"},
    {"AEROPORT", "LA FOUILLE DES BAGAGES", [] { return at(Flight) || flown() || !(passportAccepted && ticketAccepted); },
     "SEPT OBJETS SEULEMENT. LA-BAS IL FAUDRA LIRE, NAVIGUER, ET FAIRE PLAISIR A UN SORCIER QUI FUME.",
     "GARDEZ LE TALISMAN, LES LUNETTES, LE PERMIS, LA PIPE, LE PASSEPORT ET LE TICKET ; JETEZ LE RESTE.",
     "ALLER ARCHE",
     "PUIS, A CHAQUE OBJET, O POUR LE GARDER OU N POUR LE JETER, ET ENTREE APRES CHAQUE REPONSE."},
    {"AEROPORT", "LE VOL", [] { return !at(Flight); },
     "PROFITEZ DU VOYAGE. QUAND VOUS EN AUREZ ASSEZ, DITES A L'AVION CE QUE FONT LES AVIONS AU BOUT DU VOYAGE.",
     "L'AVION DOIT SE POSER : UN SEUL VERBE.", "ATTERRIR"},
    {"MBAZA", "LA MAISON DE L'ONCLE",
     [] { return (isidoreHasLetter && !at(UncleHouse) && !at(UncleLetter)) || onBoard || hasTreasure; },
     "LE QUARTIER EST NOMME DANS LE TEXTE CACHE DE L'ANNEXE. ISIDORE NE SE FIE QU'A UN SIGNE : LA TETE DE LION DU "
     "TALISMAN.",
     "A TWENGA YE (N, PUIS O), ENTREZ, APPELEZ ISIDORE, LE TALISMAN SUR VOUS, ET LISEZ SA LETTRE AVEC VOS LUNETTES.",
     "(DU TERRAIN D'AVIATION) N / O / ENTRER MAISON / APPELER ISIDORE / LIRE LETTRE / RENDRE LETTRE / QUITTER MAISON"},
    {"MBAZA", "LE BATEAU", [] { return at(MapilliRiver) || ashoreAtMakina || hasTreasure; },
     "LE PORT EST AU NORD DE LA VILLE. LE BATEAU N'EST A VOUS QU'AVEC DES PAPIERS : CEUX DE LA VESTE. AVANT DE PARTIR, A QUOI "
     "PENSE UN MARIN ?",
     "MONTEZ A BORD, FAITES LE PLEIN, DEFAITES L'AMARRE, DEMARREZ LE MOTEUR ET PARTEZ PAR LE NORD.",
     "(DE TWENGA YE) E / N / MONTER BATEAU / FAIRE PLEIN / DEFAIRE AMARRE / DEMARRER MOTEUR / N"},
    {"MBAZA", "LE FLEUVE", [] { return ashoreAtMakina || hasTreasure; },
     "UN BRAS MENE A MAKINA, L'AUTRE AUX CHUTES ; LE PLAN DU TRESOR MONTRE MAKINA A L'EST. LE PLEIN NE SE FAIT "
     "QU'UNE FOIS.",
     "ALLEZ A L'EST. A MAKINA, UN BATEAU SANS ANCRE NE VOUS ATTEND PAS : ANCREZ-LE AVANT DE DESCENDRE.",
     "(SUR LE FLEUVE) E / ANCRER BATEAU / QUITTER BATEAU"},
    {"BROUSSE", "LE VILLAGE", [] { return speaksAnimalLanguage || at(MusondaHut) || hasTreasure; },
     "LA FORET EST AU NORD DE MAKINA, LE VILLAGE A L'EST. MONTREZ DU RESPECT AU DIEU DONT LE TOTEM SE DRESSE LA.",
     "REGARDEZ LE TOTEM : C'EST TAMANGO. SALUEZ-LE.", "(DE MAKINA, A TERRE) N / E / VOIR TOTEM / SALUER TAMANGO"},
    {"BROUSSE", "LES FIOLES DE MUSONDA", [] { return (speaksAnimalLanguage && blackPhialBroken) || phialsGone || hasTreasure; },
     "RIEN NE SORT DE LA CASE : FAITES-Y TOUT. UNE FIOLE DONNE LA LANGUE DES ANIMAUX ; L'OPAQUE CACHE QUELQUE CHOSE.",
     "BUVEZ LA BLEUE. LA NOIRE, L'OPAQUE, CACHE UN TISSU : SENTEZ-LA, PUIS CASSEZ-LA. NE BUVEZ PAS LA ROUGE.",
     "BOIRE BLEU / SENTIR NOIRE / CASSER NOIRE / QUITTER CASE"},
    {"BROUSSE", "LE GORILLE ET SES AMIS", [] { return cagesOpened || hasTreasure || !speaksAnimalLanguage; },
     "LA FORET EST A L'OUEST DU VILLAGE. UN GORILLE AFFAME EST DE MAUVAISE HUMEUR ; IL PARLE LA LANGUE DES ANIMAUX.",
     "FOUILLEZ LES PLANTES : IL VIENT. PARLEZ-LUI, NOURRISSEZ-LE, PUIS OUVREZ LES CAGES DU LAC, A L'OUEST.",
     "(DU VILLAGE) O / FOUILLER PLANTE / PARLER GORILLE / DONNER NOURRITURE / O / OUVRIR PRISON"},
    {"BROUSSE", "LE ROCHER DES COLLINES", [] { return galleryOpen || hasTreasure || !cagesOpened; },
     "LES COLLINES SONT AU NORD DU VILLAGE. LE ROCHER EST TROP LOURD POUR UN SEUL ; UN AMI LIBERE PEUT AIDER.",
     "PARLEZ AU SINGE, PUIS ENLEVEZ LE ROCHER.", "(DU LAC) E / E / N / PARLER SINGE / ENLEVER ROCHER"},
    {"VOLCAN", "LA VALLEE", [] { return birdGuides || hasTreasure || !galleryOpen; },
     "LA GALERIE DES COLLINES MENE A LA VALLEE. L'OISEAU CONNAIT LE CHEMIN, SI VOUS SAVEZ LE LUI DEMANDER.",
     "SANS LA LANGUE DES ANIMAUX (UNE FIOLE DE MUSONDA), IL NE VOUS COMPREND PAS. PARLEZ-LUI, PUIS SUIVEZ-LE.", "(DES COLLINES) ENTRER GALERIE / PARLER OISEAU / SUIVRE OISEAU"},
    {"VOLCAN", "LE CRATERE", [] { return caveSpotted || hasTreasure || !birdGuides; },
     "LE TISSU DE LA FIOLE OPAQUE MONTRE OU CHERCHER DEPUIS LE BORD DU CRATERE.",
     "MONTEZ SUR LE VOLCAN ET DESCENDEZ DANS LE CRATERE.", "MONTER VOLCAN / DESCENDRE CRATERE"},
    {"VOLCAN", "LES GALERIES", [] { return at(BeforeMusonda) || !hasPipe || hasTreasure || !caveSpotted; },
     "ENTREZ DANS LA GROTTE. TOUTES LES SALLES SE RESSEMBLENT ; AIDE LES DISTINGUE.",
     "SUIVEZ LA GALERIE JUSQU'A MUSONDA.", "ENTRER GROTTE / SUIVRE GALERIE"},
    {"VOLCAN", "MUSONDA", [] { return !hasPipe || hasTreasure || !caveSpotted; }, "LE SORCIER VEUT FUMER.",
     "DONNEZ-LUI LA PIPE DE L'ONCLE.", "DONNER PIPE"},
    {"BROUSSE", "LA RIVIERE DE LAVE", [] { return besideChest || chestOpened || hasTreasure || hasPipe; },
     "DEBOUT ET SANS ELAN, ON NE SAUTE PAS LOIN.", "RECULEZ POUR PRENDRE DE L'ELAN, PUIS SAUTEZ.",
     "RECULER / SAUTER"},
    {"BROUSSE", "LE CADENAS", [] { return chestOpened || hasTreasure || hasPipe; },
     "LE CADENAS EST SOLIDE, MAIS DE CE COTE DE LA LAVE, QUELQUE CHOSE RONGE LE METAL.",
     "PRENEZ LA FIOLE, VIDEZ L'ACIDE SUR LE CADENAS, PUIS OUVREZ LE COFFRE.",
     "PRENDRE FIOLE / VIDER ACIDE / OUVRIR COFFRE"},
    {"BROUSSE", "LE TRESOR", [] { return (hasTreasure && !besideChest) || !talismanCursed || !chestOpened; },
     "PRENEZ CE QUE LE COFFRE CONTIENT, ET REPASSEZ LA LAVE COMME A L'ALLER.",
     "PRENEZ LA CASSETTE, RECULEZ ET SAUTEZ.", "PRENDRE CASSETTE / RECULER / SAUTER"},
    {"VOLCAN", "LE TALISMAN MAUDIT", [] { return !talismanCursed || !hasTreasure; },
     "MUSONDA, AU SUD DE LA SALLE DU TRESOR, S'Y CONNAIT EN TALISMANS ENSORCELES.", "DONNEZ-LUI LE TALISMAN.",
     "(DE LA SALLE DU TRESOR) S / DONNER TALISMAN"},
    {"VOLCAN", "LE CHEMIN DU RETOUR", [] { return !homeward() || regionOf(currentRoom) != "VOLCAN"; },
     "LE FLEUVE VOUS RAMENERA A MBAZA. DESCENDEZ DU VOLCAN, PUIS REPRENEZ LA GALERIE DE LA VALLEE.",
     "DESCENDEZ DU VOLCAN, ALLEZ AU SUD ET ENTREZ DANS LA GALERIE.", "DESCENDRE VOLCAN / S / ENTRER GALERIE"},
    {"BROUSSE", "LE CHEMIN DU RETOUR", [] { return !homeward() || regionOf(currentRoom) != "BROUSSE"; },
     "MAKINA ET SON BATEAU SONT AU SUD DE LA FORET.", "DES COLLINES : S, O, PUIS S.", "(DES COLLINES) S / O / S"},
    {"MBAZA", "QUITTER MAKINA", [] { return !homeward() || !at(Makina); },
     "LE FLEUVE VOUS A AMENE ; IL VOUS REMMENERA, UNE FOIS A BORD, LE MOTEUR EN MARCHE ET RIEN QUI RETIENNE LE "
     "BATEAU.",
     "MONTEZ A BORD, LEVEZ L'ANCRE ET DESCENDEZ LE FLEUVE.", "MONTER BATEAU / LEVER ANCRE / DESCENDRE FLEUVE"},
    {"MBAZA", "L'AVION DU RETOUR", [] { return !homeward() || regionOf(currentRoom) != "MBAZA"; },
     "L'AVION QUI VOUS A AMENE VOUS RAMENE, SI PROFONDEMENT QUE DORME SON PILOTE. LE TERRAIN EST AU SUD DE LA VILLE.",
     "DU FLEUVE, ALLEZ AU SUD, DESCENDEZ DU BATEAU, PUIS AU SUD DEUX FOIS, ET PRENEZ L'AVION.",
     "(SUR LE FLEUVE, A BORD) S / QUITTER BATEAU / S / S / PRENDRE AVION"},
    {"MAISON", "LA CASSETTE ET LE TALISMAN", [] { return !hasTreasure || hasSmallKey || gameWon; },
     "DE RETOUR AU SALON (S, ENTRER MAISON, O), ECOUTEZ LA CASSETTE DANS LE LECTEUR. UNE CASSETTE A DEUX FACES.",
     "METTEZ LA CASSETTE, DEMARREZ LE LECTEUR, TOURNEZ-LA ET RECOMMENCEZ. LE TALISMAN, DELIVRE, S'OUVRE.",
     "(DU HALL DE L'AEROPORT) S / ENTRER MAISON / O / METTRE CASSETTE / DEMARRER DECK / TOURNER CASSETTE / DEMARRER DECK / OUVRIR TALISMAN"},
    {"VILLE", "LA DERNIERE PORTE", [] { return !hasSmallKey || gameWon; },
     "LA CASSETTE PARLE D'UNE CLE QUI RYTHME LA VIE : QU'EST-CE QUI BAT LA MESURE DES HEURES, CHEZ LA TANTE ?",
     "LA PENDULE DE LA TANTE : OUVREZ-LA, PRENEZ LE BALANCIER ET GRATTEZ-LE ; IL VAUT PLUS QUE SA COULEUR.",
     "(DU SALON) E / QUITTER MAISON / S / OUVRIR PENDULE / PRENDRE BALANCIER / GRATTER BALANCIER"},
};

}  // namespace

// The rows in the order of the road. The table is constant and lasts as long as the program, so
// pointers and references to its rows stay good. wordsOf relies on this order to find the English
// words: a row added, removed or moved here needs the same change at the same place there.
std::span<const Puzzle> puzzles() { return road; }

// Finds the region by looking the room up in the room tables of each region in turn. The names
// returned are the ones written in the rows of road, and also the ones that flown() and the rows
// for the way home compare with. A name changed in one of these places must be changed in all, or
// the comparison quietly fails and the wrong hints are offered.
std::string regionOf(int room) {
    // Built once, at the first call. It holds the functions that give the room tables, not the
    // tables themselves, so each lookup asks for them afresh.
    static const struct {
        std::span<const RoomEntry> (*rooms)();
        const char* name;
    } regions[] = {
        {homeRooms, "MAISON"}, {townRooms, "VILLE"},       {airportRooms, "AEROPORT"}, {asylumRooms, "ASILE"},
        {mbazaRooms, "MBAZA"}, {interiorRooms, "BROUSSE"}, {volcanoRooms, "VOLCAN"},
    };
    // The first table that lists the room decides. A room listed under two regions would belong to
    // the one that comes first here, so the order of the regions matters only in that case.
    for (const auto& region : regions)
        for (const RoomEntry& entry : region.rooms())
            if (entry.place == room) return region.name;
    // A room in none of the tables has no region. No row of road has an empty region, so offered()
    // then finds nothing in its pass by region and goes on to the whole road.
    return "";
}

// The one hint to give now, found in three passes over road, each wider than the last; within a
// pass the earliest row that is not done wins. The order of the rows is thus part of the logic:
// with the booth free and a paid call open to the enquiries, LES RENSEIGNEMENTS EN LIGNE comes
// before LE NUMERO DE L'ASILE, so the player is told to ask and not to dial again. The pointer is
// to a row of road itself, as wordsOf needs.
const Puzzle* offered() {
    // Worked out once, before the passes: regionOf goes through the room tables, and the room does
    // not change while the rows are tried.
    std::string here = regionOf(currentRoom);
    // Rows marked everywhere go before the region's own, wherever the player stands. LA VALISE is
    // one: while the suitcase is held it hides the other hints, since the game cannot be carried
    // through with it.
    for (const Puzzle& p : road)
        if (p.everywhere && !p.done()) return &p;
    // Next, what can be done where the player is. Without this pass a small thing left behind at
    // home, such as the candle, would be offered at the airport in place of the airport's own
    // puzzles.
    for (const Puzzle& p : road)
        if (p.region == here && !p.done()) return &p;
    // Nothing is left in this region, so the row found here lies in another one. With the MAISON
    // rows done and the booth still occupied, a player at home gets LA CABINE OCCUPEE, whose nudge
    // says how to reach the airport.
    for (const Puzzle& p : road)
        if (!p.done()) return &p;
    // Every row is done: there is no hint, and the caller must be ready for null.
    return nullptr;
}

// The words of a row in the language in use. The row must be an element of road, passed by
// reference: its place is worked out from its address, so a copy of a row, even an exact one, will
// not do.
Words wordsOf(const Puzzle& puzzle) {
    const std::span<const Puzzle> all = puzzles();
    // The distance from the start of the table is the row's index: 0 for LA VALISE, 1 for LES
    // LUNETTES. The name at hides the at() above inside this function.
    const std::size_t at = static_cast<std::size_t>(&puzzle - all.data());
    // The size is checked so that a row past the end of a shorter English table falls through to
    // its French words and is not read beyond that table.
    if (inEnglish() && at < englishWords().size()) return englishWords()[at];
    // The order must be that of the fields of Words. The region is not among them: it stays the
    // same in both languages, so the choice of a hint does not depend on the language.
    return {puzzle.title, puzzle.nudge, puzzle.plainer, puzzle.commands, puzzle.then};
}

// The commands of a row one by one, in the order to type them, in the language in use. Only the
// commands field is cut up; what the player must work out alone stays in then. The row of the
// padded room gives the single entry ATTENDRE, and LA VALISE gives an empty list.
std::vector<std::string> commandList(const Puzzle& puzzle) {
    std::vector<std::string> list;
    std::string all = wordsOf(puzzle).commands;
    // "(DU SALON) E / ECARTER RIDEAU" becomes "E / ECARTER RIDEAU". A text that opens with a
    // bracket must close it with a bracket and a space, for that pair marks where the commands
    // begin.
    if (all.starts_with("(")) all = all.substr(all.find(") ") + 2);  // where to type them from
    // Without this return the loop below would run once on an empty text and put one empty command
    // in the list.
    if (all.empty()) return list;
    // Traced on "RECULER / SAUTER", 16 characters: the first separator is at 7, which gives
    // RECULER and moves at to 10; no other is found, so the end, 16, closes SAUTER, and at becomes
    // 19, which stops the loop.
    for (std::size_t at = 0; at <= all.size();) {
        // The spaces are part of the separator, so a slash without them would stay inside its
        // command. Commands of several words, such as KATUMBOLO MBAZAGUNGU, remain whole.
        std::size_t slash = all.find(" / ", at);
        if (slash == std::string::npos) slash = all.size();
        list.push_back(all.substr(at, slash - at));
        // Skips the three characters of the separator. After the last command this goes past the
        // end of the text, which is what ends the loop.
        at = slash + 3;
    }
    return list;
}

// The last and most exact hint, as a sentence. "(DU SALON) E / ECARTER RIDEAU" reads "TAPEZ, DU
// SALON : E / ECARTER RIDEAU", and a row without a place reads "TAPEZ : VOIR COUPE / LAVER COUPE".
// The separators are kept, unlike in commandList.
std::string commandNudge(const Puzzle& puzzle) {
    const Words words = wordsOf(puzzle);
    // With nothing to type, then is the whole answer and must read as a sentence of its own, as it
    // does for LA VALISE. Both fields are read through their pointers here and below, so an absent
    // text has to be an empty string and not null.
    if (!*words.commands) return words.then;
    const std::string type = inEnglish() ? "TYPE" : "TAPEZ";
    std::string commands = words.commands, text = type + " : ";
    // The place is written in the same form that commandList strips; a change to that form
    // concerns both. In "(DU SALON) E" the closing bracket is at 9, so the place is the 8
    // characters from 1, and the commands start at 11, after the bracket and its space.
    if (commands.starts_with("(")) {
        std::size_t close = commands.find(") ");
        text = type + ", " + commands.substr(1, close - 1) + " : ";
        commands = commands.substr(close + 2);
    }
    text += commands;
    // Here then carries on the sentence after a comma, which is why the rows that have commands
    // too begin it with PUIS. The std::string is needed because two plain C strings cannot be
    // added.
    if (*words.then) text += std::string(", ") + words.then;
    return text;
}

// The whole road as Markdown, with three steps for each puzzle, from the vaguest to the exact
// commands. It never calls done(), so solved puzzles and those still far ahead are all there, and
// the text gives away the whole game.
std::string hintSheet() {
    std::string sheet;
    std::string region;
    for (const Puzzle& p : road) {
        // A heading is written when the region differs from that of the row before, not once for
        // each region: the road comes back to places, so ASILE is headed again after the padded
        // room, which is under VILLE. As region starts empty and no row has an empty one, the
        // first row gets its heading too.
        if (p.region != region) {
            region = p.region;
            // The newline in front leaves a blank line after the previous list; it also makes the
            // sheet itself begin with an empty line.
            sheet += "\n#### " + region + "\n\n";
        }
        sheet += std::string("- **") + p.title + "**\n";
        // The two spaces at the start put the numbered steps under the bullet of their puzzle, so
        // the numbers begin again at 1 for each.
        sheet += std::string("  1. ") + p.nudge + "\n";
        sheet += std::string("  2. ") + p.plainer + "\n";
        // Taken through commandNudge and not straight from the commands field, so that a row with
        // nothing to type still has a third step.
        sheet += "  3. " + commandNudge(p) + "\n";
    }
    return sheet;
}

}  // namespace help
