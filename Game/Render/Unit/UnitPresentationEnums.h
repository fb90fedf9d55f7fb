// Unit presentation: animation kinds, defence sounds, feet and the constraints of voice lines.
#pragma once

#include "Core/Type/EnumNames.h"

// Each list in this header is one logical line joined by backslashes. A // comment inside it would
// swallow the entries that follow, so notes belong above the #define. The last entry has no
// backslash; when another is appended, the former last line needs one. VALUE is a parameter, so
// the list itself does not fix what an entry turns into.
#define UNIT_ANIMATION_TYPE_VALUES(VALUE) \
    VALUE(Idle)                           \
    VALUE(AlternateIdle)                  \
    VALUE(Fidget)                         \
    VALUE(Stumble)                        \
    VALUE(Stun)                           \
    VALUE(Flinch)                         \
    VALUE(Flail)                          \
    VALUE(FreeFall)                       \
    VALUE(FallDown)                       \
    VALUE(GetUp)                          \
    VALUE(Spawn)                          \
    VALUE(Levitate)                       \
    VALUE(Pull)                           \
    VALUE(GateOpen)                       \
    VALUE(GateClose)                      \
    VALUE(Death)                          \
    VALUE(JumpLeap)                       \
    VALUE(JumpFly)                        \
    VALUE(JumpLand)                       \
    VALUE(CustomEventPhysics0)            \
    VALUE(Look)                           \
    VALUE(BlinkPreTravel)                 \
    VALUE(BlinkPostTravel)                \
    VALUE(CapturePreCapture)              \
    VALUE(CaptureDuringCapture)           \
    VALUE(CustomBuff)
// The macro gets the list by name, together with the name of the count that the .cpp file checks.
// That check names CustomBuff, the last of 26 entries here, so a value appended after it has to be
// named there instead, and its text added at the end of the name list. A value put in the middle
// shifts the later ones: something inserted before Look, entry 20 counting from 0, makes Look
// entry 21, and its text must go to the same place. The three enums below follow the same pattern.
DEFINE_LISTED_ENUM(UnitAnimationType, kUnitAnimationTypeCount, UNIT_ANIMATION_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define DEFENSE_RESPONDER_TYPE_VALUES(VALUE) \
    VALUE(Flesh)                             \
    VALUE(Platemail)                         \
    VALUE(Stone)                             \
    VALUE(Wood)                              \
    VALUE(Carapace)                          \
    VALUE(Ice)                               \
    VALUE(Jello)                             \
    VALUE(SiegeEngine)                       \
    VALUE(WoodStructure)                     \
    VALUE(StoneStructure)
DEFINE_LISTED_ENUM(DefenseResponderType, kDefenseResponderTypeCount, DEFENSE_RESPONDER_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define UNIT_FOOT_TYPE_VALUES(VALUE) \
    VALUE(Left)                      \
    VALUE(Left1)                     \
    VALUE(Left2)                     \
    VALUE(Left3)                     \
    VALUE(Right)                     \
    VALUE(Right1)                    \
    VALUE(Right2)                    \
    VALUE(Right3)                    \
    VALUE(Special)                   \
    VALUE(Special1)                  \
    VALUE(Special2)                  \
    VALUE(Special3)
DEFINE_LISTED_ENUM(UnitFootType, kUnitFootTypeCount, UNIT_FOOT_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define UNIT_DIALOG_CONSTRAINT_TYPE_VALUES(VALUE) \
    VALUE(None)                                   \
    VALUE(HasUnitTrait)                           \
    VALUE(HeroHasSearchTrait)                     \
    VALUE(IsSpecificUnit)                         \
    VALUE(BelongsToFaction)                       \
    VALUE(Not)                                    \
    VALUE(And)                                    \
    VALUE(Or)
DEFINE_LISTED_ENUM(UnitDialogConstraintType, kUnitDialogConstraintTypeCount, UNIT_DIALOG_CONSTRAINT_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
