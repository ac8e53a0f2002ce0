// The player's home: the living room, the vestibule, the office with its
// desk drawer, and the two pages of the letter with its annex.
#pragma once
#include <span>

#include "world/room.h"

void room44();  // living room, where the game starts
void room54();  // vestibule
void room18();  // office
void room3();   // the office desk drawer
void room29();  // the letter, first page
void room35();  // the letter, second page
void room41();  // the annex

// The envelope, the letter and the annex answer alike in the living room,
// the vestibule and the office; true when the command was one of them.
bool letterCommands();
// The annex comes out of the opened envelope (the icon, the reply, the flag).
void takeAnnex();

// The flavour rows of a home room (empty when it has none), so that the
// checks can play every one of them.
std::span<const Flavour> homeFlavours(int room);
std::span<const Flavour> livingRoomFlavours();
std::span<const Flavour> vestibuleFlavours();
std::span<const Flavour> officeFlavours();
std::span<const Flavour> drawerFlavours();
std::span<const Flavour> firstPageFlavours();
std::span<const Flavour> annexFlavours();
