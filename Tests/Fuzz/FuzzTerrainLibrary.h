// Fuzz entry of the terrain libraries: the input's bytes become the file of each of the six
// libraries in turn, and a library of that type sets itself up from it as the program does.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzTerrainLibrary(const uint8_t* data, size_t size);
