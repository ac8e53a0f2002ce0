// The volcano with its galleries and Musonda, the valley and the lake.
#pragma once

void room28();
void room46();
void room37();
void room52();
void room60();
void room51();
void room16();
void room21();
