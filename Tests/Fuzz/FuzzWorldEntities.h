// Fuzz entry of the world's entity state: the input, after one byte that picks the text (even)
// or binary (odd) archive, is read as the registry's part of a world state followed by a
// reference and a reference list, as a state from a file or a peer is read. Only the player
// definition exists.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzWorldEntities(const uint8_t* data, size_t size);
