// Fuzz entry of the world packages: the input's bytes become the world
// manifest ("_WorldManifest.worldManifest") and the meta data items of the
// packages "Alpha" and "Beta" in a data root's "World" folder, and the world
// package system loads them as its set-up does. The input holds the manifest
// and the meta data of "Alpha", each after its length in two bytes
// (little-endian), then the meta data of "Beta", which takes what is left.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzWorldPackages(const uint8_t* data, size_t size);
