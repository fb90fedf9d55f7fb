// Kinds of particle modifiers and the choices of their definitions: when they act and relative to
// which time, and the options of the colour and push modifiers.
#pragma once

#include "Core/Type/EnumNames.h"

// Each name here has a record in ParticleModifierDef and a case in its GetImpl. A name added only
// here would give a null kind there, and such a modifier changes nothing.
#define PARTICLE_MODIFIER_TYPE_VALUES(VALUE) \
    VALUE(Alpha)                             \
    VALUE(Color)                             \
    VALUE(Drag)                              \
    VALUE(Push)                              \
    VALUE(Size)                              \
    VALUE(Rotate)                            \
    VALUE(Oscillate)
// Besides the listed names the enum has Invalid, with which a new ParticleModifierDef starts and
// for which GetImpl gives null. There is no reflection entry for this enum.
DEFINE_LISTED_ENUM(ParticleModifierType, kParticleModifierTypeCount, PARTICLE_MODIFIER_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsNull)

#define PARTICLE_MODIFIER_ACTIVE_MODIFY_TIME_VALUES(VALUE) \
    VALUE(Always)                                          \
    VALUE(PreCleanUp)                                      \
    VALUE(PostCleanUp)
DEFINE_LISTED_ENUM(ParticleModifierActiveModifyTime, kParticleModifierActiveModifyTimeCount,
                   PARTICLE_MODIFIER_ACTIVE_MODIFY_TIME_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(ParticleModifierActiveModifyTime);

// ParticleModifier::IsInWindow gives these their meaning. Before and After compare the age with
// the one drawn time, Inside and Outside with both ends of the range, and the two Repeat values
// use the drawn time and the drawn delay. Always looks at no time at all.
#define PARTICLE_MODIFIER_TIME_CONTEXT_VALUES(VALUE) \
    VALUE(Always)                                    \
    VALUE(Before)                                    \
    VALUE(After)                                     \
    VALUE(Inside)                                    \
    VALUE(Outside)                                   \
    VALUE(Repeat)                                    \
    VALUE(RepeatWithInitialDelay)
// A value added to the list needs its own case in IsInWindow; without one it falls to the default
// there, which asserts and returns false.
DEFINE_LISTED_ENUM(ParticleModifierTimeContext, kParticleModifierTimeContextCount,
                   PARTICLE_MODIFIER_TIME_CONTEXT_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(ParticleModifierTimeContext);

// Begin uses a time as it stands, End subtracts it from the particle's duration. The anchor has no
// effect with Always or the two Repeat contexts, whose code does not call GetAnchoredTime.
#define PARTICLE_MODIFIER_TIME_ANCHOR_VALUES(VALUE) \
    VALUE(Begin)                                    \
    VALUE(End)
DEFINE_LISTED_ENUM(ParticleModifierTimeAnchor, kParticleModifierTimeAnchorCount, PARTICLE_MODIFIER_TIME_ANCHOR_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(ParticleModifierTimeAnchor);

// Belongs to the color kind alone and is reflected in the group "ColorModifier", apart from the
// timing choices above, which apply to modifiers of each kind.
#define COLOR_MODIFIER_DURATION_REFERENCE_VALUES(VALUE) \
    VALUE(EffectLifeTime)                               \
    VALUE(ParticleLifeTime)
DEFINE_LISTED_ENUM(ColorModifierDurationReference, kColorModifierDurationReferenceCount,
                   COLOR_MODIFIER_DURATION_REFERENCE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(ColorModifierDurationReference);

// The three Fixed values differ in the space they name. For particles attached to the emitter,
// Apply receives the identity as emitBasis, which matters when telling emitter space from world
// space.
#define PUSH_MODIFIER_FORCE_DIRECTION_VALUES(VALUE) \
    VALUE(RandomStart)                              \
    VALUE(RandomJitter)                             \
    VALUE(RandomJitterOnPlane)                      \
    VALUE(RandomJitterInDirection)                  \
    VALUE(FixedInParticleSpace)                     \
    VALUE(FixedInEmitterSpace)                      \
    VALUE(FixedInWorldSpace)                        \
    VALUE(ToPoint)
// Reflected as "Direction" in the group "PushModifier", so it stands with the push kind's fields
// and not with the shared ones.
DEFINE_LISTED_ENUM(PushModifierForceDirection, kPushModifierForceDirectionCount, PUSH_MODIFIER_FORCE_DIRECTION_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(PushModifierForceDirection);
