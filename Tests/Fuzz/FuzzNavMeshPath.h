// Fuzz entry of a unit's path as a world state keeps it: the first byte chooses the text (odd) or
// binary (even) archive, the second the form of the state (even: the current one, with the path's
// triangle ids; odd: the first, without them), the rest is the archived path. Whatever is read writes
// and reads back to the same text, and restored on the navigation mesh of a match on the small
// package "Fen" it is a chain of neighbouring triangles from the one under its source, or no path.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzNavMeshPath(const uint8_t* data, size_t size);
