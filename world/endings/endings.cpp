#include "world/endings/endings.h"

#include "core/game_menu.h"
#include "platform/surface.h"
#include "world/regions.h"
#include "world/room.h"

namespace {

// Blacks out the room picture and leaves the compass with only its cross.
void darkenPictureArea() {
    fillSolid(PictureX, PictureY, 317, 150, Black);
    showExits("");
}

// The closing steps of every losing screen.
void lineThenPicture(const char* picture, int x, int y) {
    printLine(1, endLine1);
    waitKeyOrMenu();
    showPicture(picture, x, y);
    printLine(2, endLine2);
    waitKeyOrMenu();
    gameOver = true;
}

void blackScreen() {
    platform::screen().setBackground(Black);
    clearScreen();
    platform::screen().setColour(White);
}

// These screens wait for keys but have no prompt: one that is come back to
// plays again from its start.
void playFromStart() { resumingAtPrompt(); }

}  // namespace

// The death screen.
void deathScreen() {
    playFromStart();
    blackScreen();
    lineThenPicture("c0400", 1, 1);
}

// The prison screen: a cell of bars over light cyan.
void prisonScreen() {
    playFromStart();
    blackScreen();
    printLine(1, endLine1);
    waitKeyOrMenu();
    blackScreen();
    fillSolid(PictureX, PictureY, 317, 150, LightCyan);
    for (int x = 75; x < 317; x += 15) fillSolid(x, 2, x + 3, 150, Black);
    for (int y = 2; y < 150; y += 15) fillSolid(75, y, 317, y + 3, Black);
    printLine(1, endLine2);
    printLine(2, "BON SEJOUR...");
    waitKeyOrMenu();
    gameOver = true;
}

// The fall in front of the asylum.
void fallScreen() {
    playFromStart();
    darkenPictureArea();
    lineThenPicture("c0300", PictureX, PictureY);
}

// Knocked out in the asylum: the game goes on in the padded room.
void knockOutScreen() {
    playFromStart();
    darkenPictureArea();
    printLine(1, endLine1);
    waitKeyOrMenu();
    printLine(2, endLine2);
    waitKeyOrMenu();
    currentRoom = PaddedRoom;
}

namespace {
void showCredits() {
    blackScreen();
    static const struct { int y; const char* text; } credits[] = {
        {10, "NOUS SOMMES FIERS DE VOUS QUI AVEZ    "},
        {20, "DEMONTRE TOUTE L'ETENDUE DE VOS     "},
        {30, "CAPACITES ...                         "},
        {50, "NOUS ESPERONS QUE LES HEURES PASSEES  "},
        {60, "AVEC BORIVEL VOUS AURONT DIVERTI A   "},
        {70, "DEFAUT DE VOUS AVOIR DETENDU ...      "},
        {90, "VOICI LE MOMENT DE NOUS QUITTER,MAIS  "},
        {100, "CE N'EST PEUT-ETRE QU'UN AU REVOIR.."},
        {130, "                      ORMEN ET ZOL    "},
    };
    for (const auto& line : credits) drawTextNow(0, line.y, line.text);
    waitKey();
    gameOver = true;
    gameWon = true;
}
}  // namespace

// The pendulum's gold: the win, then the credits.
void pendulumGold() {
    playFromStart();
    showPicture("c1550", PictureX, PictureY);
    showExits("");
    printLine(1, "LA QUANTITE D'OR DANS LE BALANCIER");
    printLine(2, "EQUIVAUT A CE PETIT TAS DE PIECES...");
    waitKey();
    printLine(1, "TOUT EST A VOUS ... FELICITATIONS !");
    waitKey();
    showCredits();
}

std::span<const RoomEntry> endingRooms() {
    static constexpr RoomEntry rooms[] = {
        {FallScreen, fallScreen},
        {DeathScreen, deathScreen},
        {PrisonScreen, prisonScreen},
        {KnockOutScreen, knockOutScreen},
        {PendulumGold, pendulumGold},
    };
    return rooms;
}
