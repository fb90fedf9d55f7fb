// Fuzz entry of a map's custom blocked grid ("navMeshCustomBlockedGrid.navMeshCustomBlockedGrid"):
// the first byte chooses the text (odd) or binary (even) archive, the rest is the archived grid.
// Whatever is read is a grid of at most kMaxGridReadSide tiles a side, of exactly two triangle
// states a tile, that writes and reads back to the same text.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzNavMeshCustomBlockedGrid(const uint8_t* data, size_t size);
