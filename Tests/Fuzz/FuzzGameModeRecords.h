// Fuzz entry of the records a game mode's definition carries: the day-and-night cycle (with its
// warning alerts), the surrender settings and the skirmish, duel, try-hero and last-hit challenge
// modes' whole definitions. The first byte chooses the record (bit 5: the last-hit challenge
// definition, else bit 4: the try-hero definition, else bit 3: the duel definition, else bit 2: the
// skirmish definition, else bit 1: the surrender settings, else the cycle) and the text (odd) or
// binary (even) archive; the rest is the archived record. Whatever is read writes and reads back to
// the same text, and every state a cycle names is either one of its own or none.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzGameModeRecords(const uint8_t* data, size_t size);
