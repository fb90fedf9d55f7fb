// A group of emitters the particle renderer draws with one binding: one shader, one pair of
// textures, one mesh and one render layer.
#pragma once

#include "Core/Type/List.h"

#include <cstdint>

class Mesh;
class ParticleEmitter;
class Shader;
class Texture;

struct ParticleRenderBucket
{
    Shader* shader = nullptr;
    // The texture animation's texture when there is one, else the first texture.
    Texture* texture0 = nullptr;
    Texture* texture1 = nullptr;
    Mesh* mesh = nullptr;
    int32_t renderLayer = 0;
    // In the order they were filed.
    List<ParticleEmitter*> emitters{nullptr};
};
