// The airport: the hall, the photo booth, the toilets, the telephone booth,
// customs, the luggage search and the flight.
#pragma once
#include "world/room.h"

extern const RoomDescription airportHall;
extern const RoomDescription photoBooth;
extern const RoomDescription toilets;
extern const RoomDescription telephoneBooth;
extern const RoomDescription customsOffice;  // in front of the customs office
void luggageSearch();
extern const RoomDescription flight;

// The token store shared by the three coin machines.
void useToken();
void refundToken();
// Pays a machine one token: false (and the refusal printed) when the player
// has none, otherwise the last token's icon goes and both counts drop.
bool payToken();

// The telephone's answer to the number dialled, the command's noun.
void dialNumber(const Command& command);
