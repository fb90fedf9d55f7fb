// Fuzz entry of the saved-game reader: the input is a saved-game file, whose header is read on
// its own and which is then loaded into an unloaded world, as the game's load menu does. The data
// root holds the player definition and the small package "Fen" with the game mode "Fen_Open".
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzSavedGame(const uint8_t* data, size_t size);
