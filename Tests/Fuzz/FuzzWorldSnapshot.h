// Fuzz entry of the binary world state a joining client reads from its host: the input is the
// state's bytes, read into the loaded world "Fen_Open"; a state that reads is restored and run for a
// few ticks. The data root holds the player and team definitions and the small package "Fen".
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzWorldSnapshot(const uint8_t* data, size_t size);
