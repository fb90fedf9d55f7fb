// Fuzz entry of the saved-game reader on the shipped map: the input is a saved-game file, whose
// header names the game mode; the save is read into the kept world of that mode (FuzzHighmoorWorld),
// which then runs a few ticks on what was read.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzHighmoorSavedGame(const uint8_t* data, size_t size);
