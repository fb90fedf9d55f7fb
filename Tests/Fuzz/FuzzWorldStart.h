// Fuzz entry of a new game started from setup that came from outside, as a host starts one from its
// lobby or a client from a recording's header: the input gives the random seed, the seats and the
// debug switches (each record in the text or the binary form) and a count of ticks to run. The
// data root holds the player and team definitions and the small package "Fen" with its game mode
// "Fen_Open".
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzWorldStart(const uint8_t* data, size_t size);
