// Fuzz entry of the recording reader on the shipped map: the input is a recording, whose header
// names the game mode; it is played in the kept world of that mode by its client
// (FuzzHighmoorWorld) at the fastest speed for a few hundred ticks.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzHighmoorWorldRecord(const uint8_t* data, size_t size);
