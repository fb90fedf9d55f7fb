// Choices of a particle node definition: the axis it orbits and how it takes its parent's rotation.
// The rotation mode is archived as a number; its names serve the editors.
#pragma once

#include "Core/Type/EnumNames.h"

enum class ParticleNodeOrbitAxis : int32_t
{
    Invalid = -1,
    X = 0,
    Y,
    Z,
};
constexpr int32_t kParticleNodeOrbitAxisCount = 3;
const EnumNames& GetEnumNames(ParticleNodeOrbitAxis);
EnumReflectionEntry GetEnumReflectionEntry(ParticleNodeOrbitAxis);

enum class ParticleNodeRotationMode : int32_t
{
    Invalid = -1,
    Normal = 0,
    IgnoreParentRotation,
    IgnoreMeshPointRotation,
};
constexpr int32_t kParticleNodeRotationModeCount = 3;
const EnumNames& GetEnumNames(ParticleNodeRotationMode);
EnumReflectionEntry GetEnumReflectionEntry(ParticleNodeRotationMode);
