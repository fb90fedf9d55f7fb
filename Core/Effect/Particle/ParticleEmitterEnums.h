// Choices of a particle emitter definition: its shape, the least detail level that shows it, how its
// particles are rotated, emitted and textured.
#pragma once

#include "Core/Type/EnumNames.h"

// The list applies whatever macro is passed as VALUE to each name in turn. A new name needs its
// own VALUE line, and each line but the last must end in a backslash, or the list is cut short
// there.
#define PARTICLE_EMITTER_TYPE_VALUES(VALUE) \
    VALUE(Point)                            \
    VALUE(Ring)                             \
    VALUE(Plane)                            \
    VALUE(Sphere)
// Handing the whole list to the macro keeps the names spelled in one place. This is the one enum
// of this header without a GetEnumReflectionEntry overload, so it has no label or group entry as
// the others do.
DEFINE_LISTED_ENUM(ParticleEmitterType, kParticleEmitterTypeCount, PARTICLE_EMITTER_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsNull)

#define PARTICLE_EMITTER_DETAIL_VALUES(VALUE) \
    VALUE(Low)                                \
    VALUE(Medium)                             \
    VALUE(High)                               \
    VALUE(Ultra)
DEFINE_LISTED_ENUM(ParticleEmitterDetail, kParticleEmitterDetailCount, PARTICLE_EMITTER_DETAIL_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(ParticleEmitterDetail);

// Shares the group "Rotation" with ParticleEmitterRotationBehavior; if the group text changes for
// one of them in the .cpp, it must change for both to keep them together.
#define PARTICLE_EMITTER_ROTATION_SOURCE_VALUES(VALUE) \
    VALUE(Emitter)                                     \
    VALUE(Particle)
DEFINE_LISTED_ENUM(ParticleEmitterRotationSource, kParticleEmitterRotationSourceCount,
                   PARTICLE_EMITTER_ROTATION_SOURCE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(ParticleEmitterRotationSource);

// Separate from the source choice above: both are reflected on their own, so a definition can hold
// either behavior with either source.
#define PARTICLE_EMITTER_ROTATION_BEHAVIOR_VALUES(VALUE) \
    VALUE(Fixed)                                         \
    VALUE(RotateToParticleDirection)
DEFINE_LISTED_ENUM(ParticleEmitterRotationBehavior, kParticleEmitterRotationBehaviorCount,
                   PARTICLE_EMITTER_ROTATION_BEHAVIOR_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(ParticleEmitterRotationBehavior);

// Unlike ParticleModifierActiveModifyTime this list has no Always, so PreCleanUp stands first here
// but second there. Compare or convert the two by name, not by number.
#define PARTICLE_EMITTER_ACTIVE_EMIT_TIME_VALUES(VALUE) \
    VALUE(PreCleanUp)                                   \
    VALUE(PostCleanUp)
DEFINE_LISTED_ENUM(ParticleEmitterActiveEmitTime, kParticleEmitterActiveEmitTimeCount,
                   PARTICLE_EMITTER_ACTIVE_EMIT_TIME_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(ParticleEmitterActiveEmitTime);

// Random also stands in the two texture animation lists and in the angle range list. The names
// don't clash because values are written with their enum's name in front.
#define PARTICLE_EMITTER_RATE_BEHAVIOR_VALUES(VALUE) \
    VALUE(Random)                                    \
    VALUE(Increase)                                  \
    VALUE(Decrease)                                  \
    VALUE(SquareWave)                                \
    VALUE(DistanceNotTime)
// Reflected in the group "Emit", as ParticleEmitterActiveEmitTime is.
DEFINE_LISTED_ENUM(ParticleEmitterRateBehavior, kParticleEmitterRateBehaviorCount,
                   PARTICLE_EMITTER_RATE_BEHAVIOR_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(ParticleEmitterRateBehavior);

#define PARTICLE_EMITTER_PARTICLE_TYPE_VALUES(VALUE) \
    VALUE(Billboard)                                 \
    VALUE(Mesh)                                      \
    VALUE(Decal)                                     \
    VALUE(Beam)                                      \
    VALUE(Trail)
DEFINE_LISTED_ENUM(ParticleEmitterParticleType, kParticleEmitterParticleTypeCount,
                   PARTICLE_EMITTER_PARTICLE_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(ParticleEmitterParticleType);

// A list of its own rather than one shared with the next-frame choice: only Random is common to
// both, and the two settings are reflected apart as "First Frame" and "Next Frame".
#define PARTICLE_EMITTER_TEXTURE_ANIMATION_FIRST_FRAME_VALUES(VALUE) \
    VALUE(First)                                                     \
    VALUE(Sequential)                                                \
    VALUE(Random)
// Its reflection entry names kEnumGroupOfCaller instead of a fixed group, so the group has to come
// from the place where the value is listed.
DEFINE_LISTED_ENUM(ParticleEmitterTextureAnimationFirstFrame, kParticleEmitterTextureAnimationFirstFrameCount,
                   PARTICLE_EMITTER_TEXTURE_ANIMATION_FIRST_FRAME_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(ParticleEmitterTextureAnimationFirstFrame);

#define PARTICLE_EMITTER_TEXTURE_ANIMATION_NEXT_FRAME_VALUES(VALUE) \
    VALUE(SequentialLoop)                                           \
    VALUE(SequentialNoLoop)                                         \
    VALUE(Random)                                                   \
    VALUE(PingPongLoop)
// Takes its group from the caller too, so it can be listed beside the first-frame choice without
// repeating a group text here.
DEFINE_LISTED_ENUM(ParticleEmitterTextureAnimationNextFrame, kParticleEmitterTextureAnimationNextFrameCount,
                   PARTICLE_EMITTER_TEXTURE_ANIMATION_NEXT_FRAME_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(ParticleEmitterTextureAnimationNextFrame);

// Belongs to the ring shape: its reflection group is "Ring Emitter", while the other fixed groups
// in this header concern emitters of whatever shape.
#define ANGLE_RANGE_BEHAVIOR_VALUES(VALUE) \
    VALUE(Random)                          \
    VALUE(SequenceLoop)
DEFINE_LISTED_ENUM(AngleRangeBehavior, kAngleRangeBehaviorCount, ANGLE_RANGE_BEHAVIOR_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(AngleRangeBehavior);
