// The render resources of one emitter definition, made when its effect definition is set up and
// given back when it is released; all empty before, and in a process that does not draw.
#pragma once

#include "Core/Render/Billboard/BillboardAnchorExtents.h"
#include "Core/Render/BillboardEnums.h"

class Mesh;
class Shader;
class Texture;
class TextureAnimation;

struct ParticleRenderInfo
{
    // Not owned: the shader system's.
    Shader* shader = nullptr;
    // One reference each while set.
    Texture* nonAnimationTexture0 = nullptr;
    Texture* nonAnimationTexture1 = nullptr;
    TextureAnimation* textureAnimation = nullptr;
    // The quad layout of Billboard, Beam and Trail particles.
    bool hasBillboard = false;
    BillboardAxisConstraints billboardAxisConstraints = BillboardAxisConstraints::Invalid;
    BillboardAnchorExtents billboardAnchorExtents;
    // Owned: the instance Mesh particles are drawn with, made by the mesh system.
    Mesh* mesh = nullptr;
};
