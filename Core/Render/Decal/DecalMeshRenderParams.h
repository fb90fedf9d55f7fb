// The shader state of one run of decal draws: the rotation and the three textures, and whether
// the mip levels are shown. Equal states draw in one run.
#pragma once

#include "Core/Math/Matrix33.h"

class Texture;

struct DecalMeshRenderParams
{
    // The matrices equal, the same texture objects and the same flag.
    bool operator==(const DecalMeshRenderParams& rhs) const;
    bool operator!=(const DecalMeshRenderParams& rhs) const { return !(*this == rhs); }

    Matrix33 rotation;
    Texture* diffuseTexture = nullptr;
    Texture* normalTexture = nullptr;
    Texture* dataTexture = nullptr;
    bool showMipMaps = false;
};
