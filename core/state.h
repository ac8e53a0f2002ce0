// Everything the game remembers about the world: plain variables, one per
// fact, written and read directly by every room. The list below is the one
// place that names them, so the reset, the state file and the testing aid
// that loads a state all follow it.
#pragma once
#include <cstdint>
#include <string>

#include "core/short_string.h"

using Bool = bool;
using Byte = std::uint8_t;
using Int16 = std::int16_t;
using Str40 = ShortString<40>;

// The places of the game, by the numbers that the state file and the
// transcript keep (there is no place 39).
enum Place : Byte {
    // Both currentRoom and previousRoom start at 0, which is this number, so a program that has
    // set neither stands here. They are declared as Byte and not as Place: the compiler lets any
    // value from 0 to 255 into them, 39 included, and code that takes a number from outside has to
    // check it first.
    AirportHall = 0,
    DirectorsOffice = 1,
    Makina = 2,
    Drawer = 3,
    FallScreen = 4,
    Airfield = 5,
    Flight = 6,
    CustomsOffice = 7,
    TelephoneBooth = 8,
    Toilets = 9,
    DeathScreen = 10,
    MbazaTown = 11,
    Bush = 12,
    MapilliRiver = 13,
    PhotoBooth = 14,
    Roof = 15,
    LakeFront = 16,
    ElephantsCemetery = 17,
    Office = 18,
    Plain = 19,
    PrisonScreen = 20,
    BehindLake = 21,
    AsylumExit = 22,
    PaddedRoom = 23,
    LuggageSearch = 24,
    BankOfImpatience = 25,
    Forest = 26,
    TreasureHall = 27,
    VolcanoFoot = 28,
    LetterFirstPage = 29,
    UncleRoom = 30,
    AsylumFront = 31,
    BankOfGreed = 32,
    TwengaYe = 33,
    MbazaPort = 34,
    LetterSecondPage = 35,
    Falls = 36,
    Galleries = 37,
    Avenue = 38,
    // The number is written out to step over the gap: left to count on from Avenue = 38, this
    // place would become 39, and a state file that holds 40 would no longer mean it.
    UncleLetter = 40,
    Annex = 41,
    Hills = 42,
    AsylumHall = 43,
    LivingRoom = 44,
    Meadow = 45,
    CaveEntrance = 46,
    LitCellar = 47,
    KnockOutScreen = 48,
    MusondaHut = 49,
    Greenhouse = 50,
    Valley = 51,
    BeforeMusonda = 52,
    DarkCellar = 53,
    Vestibule = 54,
    PunishmentRoom = 55,
    Balcony = 56,
    Village = 57,
    AuntHouse = 58,
    UncleHouse = 59,
    CraterRim = 60,
    Park = 61,
    // The highest number, 62, is also the count of the places, because 0 is used and 39 is not. A
    // table indexed by place number therefore needs 63 slots, with one of them idle. A new place
    // takes a fresh number, since renumbering an old one would change what existing state files
    // say.
    PendulumGold = 62,
};

// X(kind, name, resetValue, resetTouchesIt)
#define GAME_STATE_VARIABLES(X) \
  X(BYTE, currentRoom, 0, false) \
  X(BYTE, previousRoom, 0, false) \
  X(BOOL, gameOver, false, true) \
  X(BOOL, gameWon, false, true) \
  X(BOOL, extraPictures, false, true) \
  X(CHAR, soundChoice, '\0', false) \
  X(STR40, endLine1, "", false) \
  X(STR40, endLine2, "", false) \
  X(INT16, objectCount, 0, true) \
  X(BYTE, tokenCount, 0, true) \
  X(BOOL, hasGlasses, false, true) \
  X(BOOL, hasKnife, false, true) \
  X(BOOL, hasCandle, false, true) \
  X(BOOL, hasMatches, false, true) \
  X(BOOL, hasLetter, false, true) \
  X(BOOL, hasAnnex, false, true) \
  X(BOOL, hasSuitcase, false, true) \
  X(BOOL, hasPassport, false, true) \
  X(BOOL, hasDoorKey, false, true) \
  X(BOOL, hasMoney, false, true) \
  X(BOOL, hasPendulum, false, true) \
  X(BOOL, hasSmallKey, false, true) \
  X(BOOL, hasTicket, false, true) \
  X(BOOL, hasTalisman, false, true) \
  X(BOOL, talismanCursed, true, true) \
  X(BOOL, hasJacket, false, true) \
  X(BOOL, hasPermit, false, true) \
  X(BOOL, hasPipe, false, true) \
  X(BOOL, hasBottle, false, true) \
  X(BOOL, bottleHoldsAlcohol, false, true) \
  X(BOOL, bottleHoldsMilk, false, true) \
  X(BOOL, bottleEmpty, false, true) \
  X(BOOL, hasFunnel, false, true) \
  X(BOOL, hasRope, false, true) \
  X(BOOL, hasWateringCan, false, true) \
  X(BOOL, wateringCanEmpty, true, true) \
  X(BOOL, hasPlan, false, true) \
  X(BOOL, hasMap, false, true) \
  X(BOOL, hasAcidPhial, false, true) \
  X(BOOL, acidInPhial, true, true) \
  X(BOOL, hasTreasure, false, true) \
  X(BOOL, candleLit, false, true) \
  X(BOOL, deckOn, false, true) \
  X(BOOL, tvOn, false, true) \
  X(BOOL, globeLit, false, true) \
  X(BOOL, knifeSeen, false, true) \
  X(BOOL, cassetteInDeck, false, true) \
  X(BOOL, cassetteFirstSide, false, true) \
  X(BOOL, tokensTaken, false, true) \
  X(BOOL, letterboxOpen, false, true) \
  X(BOOL, letterOnSecondPage, false, true) \
  X(BOOL, envelopeOpened, false, true) \
  X(BOOL, annexTextShown, false, true) \
  X(BOOL, doorKeySeen, false, true) \
  X(BOOL, frontDoorOpen, false, true) \
  X(BYTE, bookAttempts, 1, true) \
  X(BYTE, pocketSearched, 0, true) \
  X(BOOL, clockOpen, false, true) \
  X(BYTE, apologyStage, 0, true) \
  X(BYTE, padStage, 0, true) \
  X(BOOL, quizActive, false, true) \
  X(BYTE, riddleAsked, 0, true) \
  X(BYTE, riddleWrongAnswers, 0, true) \
  X(BOOL, corpseInStand, true, true) \
  X(BOOL, corpseFound, false, true) \
  X(BOOL, standClosed, true, true) \
  X(BOOL, ticketOrdered, false, true) \
  X(BOOL, hasBeard, true, true) \
  X(BOOL, passportAccepted, false, true) \
  X(BOOL, ticketAccepted, false, true) \
  X(BOOL, boothDoorClosed, true, true) \
  X(BOOL, boothOccupied, true, true) \
  X(BOOL, asylumAppointment, false, true) \
  X(BOOL, bellRung, false, true) \
  X(BOOL, asylumLineOpen, false, true) \
  X(BOOL, enquiriesLineOpen, false, true) \
  X(BOOL, tokenInserted, false, true) \
  X(BOOL, handsetLifted, false, true) \
  X(BOOL, tokenRefundable, false, true) \
  X(BOOL, photosWaiting, false, true) \
  X(CHAR, sortKey, 'a', true) \
  X(BOOL, gratingRemoved, false, true) \
  X(BOOL, guardAsleep, false, true) \
  X(BOOL, telegramTreeShown, false, true) \
  X(BOOL, telegramSeen, false, true) \
  X(BOOL, wardrobeOpen, false, true) \
  X(BOOL, madmanGone, false, true) \
  X(BOOL, feetWiped, false, true) \
  X(BOOL, chestOpen, false, true) \
  X(BOOL, ropeTaken, false, true) \
  X(BOOL, ropeHooked, false, true) \
  X(BOOL, balconyDoorOpen, true, true) \
  X(BOOL, chimneySearched, false, true) \
  X(BOOL, isidorePresent, false, true) \
  X(BOOL, isidoreHasLetter, false, true) \
  X(BOOL, boatAtPort, true, true) \
  X(BOOL, onBoard, false, true) \
  X(BOOL, boatUntied, false, true) \
  X(BOOL, boatFuelled, false, true) \
  X(BOOL, engineRunning, false, true) \
  X(BOOL, fuelOnOffer, true, true) \
  X(BOOL, fuelBarrelUsed, false, true) \
  X(BOOL, ashoreAtMakina, false, true) \
  X(BOOL, boatAtMakina, true, true) \
  X(BOOL, anchoredAtMakina, false, true) \
  X(BOOL, gorillaPresent, false, true) \
  X(BOOL, phialsGone, false, true) \
  X(BOOL, bluePhialHandled, false, true) \
  X(BOOL, redPhialHandled, false, true) \
  X(BOOL, greenPhialHandled, false, true) \
  X(BOOL, blackPhialHandled, false, true) \
  X(BOOL, bluePhialTaken, false, true) \
  X(BOOL, redPhialTaken, false, true) \
  X(BOOL, greenPhialTaken, false, true) \
  X(BOOL, blackPhialTaken, false, true) \
  X(BOOL, bluePhialBroken, false, true) \
  X(BOOL, redPhialBroken, false, true) \
  X(BOOL, greenPhialBroken, false, true) \
  X(BOOL, blackPhialBroken, false, true) \
  X(BOOL, greenPhialTasted, false, true) \
  X(BOOL, blackPhialTasted, false, true) \
  X(BOOL, speaksAnimalLanguage, false, true) \
  X(BOOL, galleryOpen, false, true) \
  X(BOOL, runUpTaken, false, true) \
  X(BOOL, besideChest, false, true) \
  X(BOOL, padlockClosed, true, true) \
  X(BOOL, chestOpened, false, true) \
  X(BOOL, chestEmptied, false, true) \
  X(BOOL, cagesOpened, false, true) \
  X(BOOL, pirogueBehindLake, true, true) \
  X(BOOL, pirogueRepaired, false, true) \
  X(BOOL, birdInValley, false, true) \
  X(BOOL, monkeyOnRock, false, true) \
  X(BOOL, birdGuides, false, true) \
  X(BOOL, caveSpotted, false, true) \
  X(BYTE, mazePosition, 0, false)

// The first column of the list is pasted on to BORIVEL_KIND_ to find the C++ type, so BOOL gives
// Bool. A new kind needs its own line here, or the declarations below do not compile.
#define BORIVEL_KIND_BOOL Bool
// Unsigned and eight bits wide: a variable of this kind runs from 0 to 255, and taking 1 from 0
// gives 255. Code that counts tokenCount down must test for 0 first.
#define BORIVEL_KIND_BYTE Byte
// Used by objectCount alone. It is signed, so unlike the BYTE counters it can go below zero
// instead of wrapping round to a large number.
#define BORIVEL_KIND_INT16 Int16
// One character, not text. Note that soundChoice starts as the zero character '\0', which differs
// from the digit '0', while sortKey starts as the letter 'a'.
#define BORIVEL_KIND_CHAR char
#define BORIVEL_KIND_STR40 Str40
// Turns one entry into one definition: X(BYTE, bookAttempts, 1, true) becomes "inline Byte
// bookAttempts = 1;". The inline matters, because this header is included in many source files and
// they must all share a single variable. The resets column is not used here, so even an entry
// marked false gets its start value from the list.
#define BORIVEL_DECLARE_STATE(kind, name, value, resets) inline BORIVEL_KIND_##kind name = value;
// Defines the variables in list order. Only the declaring macro is dropped afterwards; the list
// and the kind names stay defined, so that other code can expand the list again with an X of its
// own and cannot miss a variable.
GAME_STATE_VARIABLES(BORIVEL_DECLARE_STATE)
#undef BORIVEL_DECLARE_STATE

// The parser's shared slots and the compass letters: machinery, not reset.
inline ShortString<40> typedLine;
// These slots stand outside the list, so the state file does not carry them. The fake DOS prompt
// has to leave this one empty when it returns: the console_line fuzz target puts "Q " here before
// the call and checks for that afterwards.
inline ShortString<31> commandText;
inline ShortString<15> verbWord;
inline ShortString<15> nounWord;
inline int verbEntry = 0;
inline int nounEntry = 0;
inline ShortString<40> verbReply;
inline ShortString<40> interjectionReply;
inline ShortString<40> hintText;
inline ShortString<4> exitLetters;

// Start-up settings kept for the whole run: the width of a typed letter,
// and the word that the fake DOS prompt asks for.
inline Byte charWidth = 8;
// The console_line fuzz target types this word in small letters and expects the prompt to end, so
// the match must not depend on the case typed. That target spells the word out itself: a new
// default here needs the same change there, or its keys run out before the prompt ends.
inline std::string dosPassphrase = "ZEPHUKI";

// Follows the last column of the list: entries marked false (currentRoom, previousRoom,
// soundChoice, endLine1, endLine2 and mazePosition) are left alone, which sets this apart from
// resetToStart() in core/save_file.h. The value put back is the one in the third column, not
// simply zero or false: bookAttempts goes to 1 and talismanCursed to true.
void resetGameState();

// The state file: one JSON object, every variable above under its name.
std::string gameStateJson();
// Loads a state file (any subset of the names). Returns an empty string on
// success, otherwise a message naming the first problem.
std::string loadGameStateJson(const std::string& json);
