// Fuzz entry of the recorded-match reader: the input is a recording file, which the client's world
// plays back, as the game's replay screen does, for a few steps at the fastest speed. The data root
// holds the player and team definitions and the small package "Fen" with the game mode "Fen_Open"; the
// playback's snapshots go to a user folder of the input's own.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzWorldRecord(const uint8_t* data, size_t size);
