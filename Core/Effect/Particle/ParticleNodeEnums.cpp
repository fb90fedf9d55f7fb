/*
 * Supplies both node enums' reflection entries, each with label and group.
 */
#include "Core/Effect/Particle/ParticleNodeEnums.h"

DEFINE_ENUM_REFLECTION_ENTRY(ParticleNodeOrbitAxis, "Axis", "Orbit")

DEFINE_ENUM_REFLECTION_ENTRY(ParticleNodeRotationMode, "Rotation", "ParticleNode")
