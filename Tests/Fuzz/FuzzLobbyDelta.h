// Fuzz entry of a client's lobby and the deltas its host sends, as they come through the packet
// archive: two bytes give the length of the lobby's bytes, which follow; the rest is the delta.
// Whatever is read, applying the delta keeps the lobby one of at most 16 free slots and seats
// that writes and reads back to the same text, and a refused delta changes nothing.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzLobbyDelta(const uint8_t* data, size_t size);
