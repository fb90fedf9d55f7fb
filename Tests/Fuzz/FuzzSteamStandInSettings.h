// Fuzz entry of the texts the local Steam stand-in reads from the user's settings: the input's
// bytes, split at the first two line feeds, are the "LocalSteam" user id, the "Steam" user id
// override and the "LocalSteam" ticket. An id is taken exactly when it is decimal digits within 64
// bits, and then reads back as the same number; a ticket is taken exactly when it is pairs of
// hexadecimal digits within the setting's length, and the stand-in then hands back those bytes.
// Whatever the bytes, no assertion fails.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzSteamStandInSettings(const uint8_t* data, size_t size);
