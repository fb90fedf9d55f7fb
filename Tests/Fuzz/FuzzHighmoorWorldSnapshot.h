// Fuzz entry of a joining client's state on the shipped map: the input is a binary world state, read
// into the kept world of the match's game mode with the match's seats (FuzzHighmoorWorld), which then
// runs a few ticks on it.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzHighmoorWorldSnapshot(const uint8_t* data, size_t size);
