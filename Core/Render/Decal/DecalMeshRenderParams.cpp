/*
 * Compares two decal shader states member by member; textures compare by address, so equal images
 * in two objects differ.
 */
#include "Core/Render/Decal/DecalMeshRenderParams.h"

bool DecalMeshRenderParams::operator==(const DecalMeshRenderParams& rhs) const
{
    return rotation.IsEqual(rhs.rotation) && diffuseTexture == rhs.diffuseTexture &&
           normalTexture == rhs.normalTexture && dataTexture == rhs.dataTexture && showMipMaps == rhs.showMipMaps;
}
