// Fuzz entry of the seats of a match as saved games, recordings and lobby
// packets carry them: the first byte chooses the text (odd) or binary (even)
// archive, the rest is the archived seat set. Whatever is read must be a set of
// at most 16 seats with statuses and levels of their enumerations, which writes
// and reads back to the same text.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzPlayerSlots(const uint8_t* data, size_t size);
