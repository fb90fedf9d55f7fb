// Fuzz entry of the mesh file reader: the input is a ".mesh" file. A mesh that loads names only
// the vertices, materials and bones it holds, and its thin and header reads agree with it; one
// that does not load is empty; streaming its vertices hands on exactly its vertex count.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzMeshDef(const uint8_t* data, size_t size);
