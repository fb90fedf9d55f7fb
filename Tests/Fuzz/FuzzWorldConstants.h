// Fuzz entry of the world constants: the input's bytes become the file of one section in a
// data root's "WorldConst" folder, and the world constants load it as their set-up does. The
// input's first byte picks the section by its place in the table (modulo the table's size), so an
// input keeps its section as sections are added; a place whose record the program does not hold
// yet loads nothing. The rest is the file.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzWorldConstants(const uint8_t* data, size_t size);
