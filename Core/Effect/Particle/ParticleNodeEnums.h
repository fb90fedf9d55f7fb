// Choices of a particle node definition: the axis it orbits and how it takes its parent's rotation.
// The rotation mode is archived as a number; its names serve the editors.
#pragma once

#include "Core/Type/EnumNames.h"

#define PARTICLE_NODE_ORBIT_AXIS_VALUES(VALUE) \
    VALUE(X)                                   \
    VALUE(Y)                                   \
    VALUE(Z)
DEFINE_LISTED_ENUM(ParticleNodeOrbitAxis, kParticleNodeOrbitAxisCount, PARTICLE_NODE_ORBIT_AXIS_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(ParticleNodeOrbitAxis);

#define PARTICLE_NODE_ROTATION_MODE_VALUES(VALUE) \
    VALUE(Normal)                                 \
    VALUE(IgnoreParentRotation)                   \
    VALUE(IgnoreMeshPointRotation)
DEFINE_LISTED_ENUM(ParticleNodeRotationMode, kParticleNodeRotationModeCount, PARTICLE_NODE_ROTATION_MODE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(ParticleNodeRotationMode);
