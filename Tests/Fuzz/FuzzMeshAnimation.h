// Fuzz entry of the mesh animation reader: the input is a ".meshAnimation" file. An animation that
// loads has key frames, a frame step above 0 and a matrix and a rotation for each bone name in
// every key frame; one that does not load is empty.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzMeshAnimation(const uint8_t* data, size_t size);
