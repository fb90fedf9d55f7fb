#include "Core/Effect/Particle/ParticleNodeEnums.h"

static_assert(static_cast<int32_t>(ParticleNodeOrbitAxis::Z) + 1 == kParticleNodeOrbitAxisCount);
DEFINE_ENUM_NAMES(ParticleNodeOrbitAxis, kParticleNodeOrbitAxisCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "X", "Y",
                  "Z")
DEFINE_ENUM_REFLECTION_ENTRY(ParticleNodeOrbitAxis, "Axis", "Orbit")

static_assert(static_cast<int32_t>(ParticleNodeRotationMode::IgnoreMeshPointRotation) + 1 ==
              kParticleNodeRotationModeCount);
DEFINE_ENUM_NAMES(ParticleNodeRotationMode, kParticleNodeRotationModeCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull,
                  "Normal", "IgnoreParentRotation", "IgnoreMeshPointRotation")
DEFINE_ENUM_REFLECTION_ENTRY(ParticleNodeRotationMode, "Rotation", "ParticleNode")
