/*
 * Builds the base of a decal mesh, keeping the context pointer itself, not its text.
 */
#include "Core/Render/Decal/DecalMesh.h"

DecalMesh::DecalMesh(const char* context_)
    : context(context_)
{
}
