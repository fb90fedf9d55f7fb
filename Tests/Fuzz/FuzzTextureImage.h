// Fuzz entry of the texture image reader: the input is a DDS or TGA file. An image that reads
// lies wholly in its own bytes, reads the same again, and keeps a level whatever is dropped.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzTextureImage(const uint8_t* data, size_t size);
