// Fuzz entry of the hero-preference file read back from the user's cloud: the input's bytes are
// the text of "hero_preferences.json". Whatever the bytes, no assertion fails, every name fits its
// field, and the list saved again reads back to the same entries and the same text.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzHeroPreferences(const uint8_t* data, size_t size);
