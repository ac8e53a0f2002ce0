// The African interior: forest, river banks, plain, village, Musonda's hut,
// hills, elephants' cemetery and the treasure hall.
#pragma once
#include <string_view>

void room26();
void room25();
void room32();
void room19();
void room57();
void room49();
void room42();
void room17();
void room27();
