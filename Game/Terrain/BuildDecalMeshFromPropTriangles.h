// Lays a decal on the props' surfaces (a bridge deck, a rock) rather than on the terrain under them:
// the decal mesh takes the decal prop surface's triangles near the decal and clips them to its
// rectangle. Main thread.
#pragma once

class DecalMesh;
class TerrainPropSurface;
struct Matrix33;
struct UvRect;

// Fills mesh (not null) with the triangles of the surface's cells within the decal's reach, each
// once, for a decal of width by height (world units, along rotation rows 0 and 2) centred over
// (x, z) on the surface's ground, textured over uvRect. A decal without area, off the grid or
// where no triangle lies leaves the mesh empty.
void BuildDecalMeshFromPropTriangles(TerrainPropSurface& surface, DecalMesh* mesh, float width, float height, float x,
                                     float z, const Matrix33& rotation, const UvRect& uvRect);
