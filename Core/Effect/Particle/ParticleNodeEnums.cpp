#include "Core/Effect/Particle/ParticleNodeEnums.h"

static_assert(static_cast<int32_t>(ParticleNodeOrbitAxis::Z) + 1 == kParticleNodeOrbitAxisCount);
DEFINE_ENUM_NAMES(ParticleNodeOrbitAxis, kParticleNodeOrbitAxisCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "X", "Y",
                  "Z")

static_assert(static_cast<int32_t>(ParticleNodeRotationMode::IgnoreMeshPointRotation) + 1 ==
              kParticleNodeRotationModeCount);
DEFINE_ENUM_NAMES(ParticleNodeRotationMode, kParticleNodeRotationModeCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull,
                  "Normal", "IgnoreParentRotation", "IgnoreMeshPointRotation")
