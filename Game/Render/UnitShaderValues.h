// The per-unit look a mesh shader draws a unit with: how far it has dissolved on death, the most
// opaque it may be, and the material override values of the buff whose shader replaces its own.
#pragma once

#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"

#include <cstdint>

class Entity;
class Shader;
class RenderConstData;

struct UnitShaderValues
{
    // The render group in which units fade to the render section's "grassHeroMaxAlpha".
    static constexpr int32_t kGrassHeroRenderGroup = 2;

    // The values of a unit: its death's dissolve fraction, the maximum alpha of its render group
    // (renderGroup as the unit's render state gives it; 1 outside group 2) and, when it has a buff
    // overriding its shader, the first such buff's MatCap, RimLight and SurfaceBlend settings
    // (0 otherwise). A non-unit gives the defaults.
    static UnitShaderValues FromUnit(const Entity& unit, int32_t renderGroup, const RenderConstData& render);

    // DissolvePercentage, MaxAlpha, MatCapDirection, MatCapSpeed, RimLightLowerBound,
    // RimLightUpperBound, RimLightDirection, RimLightSpeed, SurfaceBlendDirection, SurfaceBlendSpeed,
    // in that order.
    void Apply(Shader& shader) const;

    float dissolvePercentage = 0.0f;
    float maxAlpha = 1.0f;
    Vector2 matCapDirection;
    float matCapSpeed = 0.0f;
    float rimLightLowerBound = 0.0f;
    float rimLightUpperBound = 0.0f;
    Vector2 rimLightDirection;
    float rimLightSpeed = 0.0f;
    Vector3 surfaceBlendDirection;
    float surfaceBlendSpeed = 0.0f;
};
