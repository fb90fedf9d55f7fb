// One entry of a map's props: a prop definition that placements use, bound to its library item, and
// the mesh made from the item's render mesh for every placement of it to be drawn with.
#pragma once

#include <cstdint>

class Mesh;
class TerrainPropDef;

struct TerrainProp
{
    // How many of the map's placements use it, counted while reading.
    int32_t count = 0;
    int32_t propDefUid = -1;
    // The library's item of the uid; null while unbound or when the library lacks it.
    const TerrainPropDef* def = nullptr;
    // Owned; made by the mesh system from the item's render mesh, null without one.
    Mesh* renderMesh = nullptr;
};
