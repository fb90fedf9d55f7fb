// Fuzz entry of the texture registry reader: the input is the registry file. Loading it twice
// gives the same entries, and every colour map's entry brings its data and normal maps.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzTextureRegistry(const uint8_t* data, size_t size);
