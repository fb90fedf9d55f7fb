// Fuzz entry of the sound definitions: the input's bytes become the sound
// manifest ("_SoundManifest.soundManifest") and three ".sound" files of a data
// root's "Sound" folder, and the sound system loads them as its set-up does.
// The input's first byte holds options (bit 0: reload the first set), then
// come the manifest and the files "Interface", "World" and "Music", each after
// its length in two bytes (little-endian); the last takes what is left.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzSoundDefinitions(const uint8_t* data, size_t size);
