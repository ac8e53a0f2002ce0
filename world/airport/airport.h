// The airport: the hall, the photo booth, the toilets, the telephone booth,
// customs, the luggage search and the flight.
#pragma once

void room0();   // airport hall
void room14();  // photo booth
void room9();   // toilets
void room8();   // telephone booth
void room7();   // in front of the customs office
void room24();  // luggage search
void room6();   // the flight

// The token store shared by the three coin machines.
void useToken();
void refundToken();
// Pays a machine one token: false (and the refusal printed) when the player
// has none, otherwise the last token's icon goes and both counts drop.
bool payToken();

// The telephone's answer to the number in nounWord.
void dialNumber();
