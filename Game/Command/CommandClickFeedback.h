// What the sending client shows at once when its player steers the hero: the world constants'
// click effects, started as point effects on the ground or on a unit, and the hero's voice lines.
// The program's instance shows nothing and reads cinematic mode as off until the game view is in
// the program; its instance then plays them. Tests put a recording instance in its place.
#pragma once

#include "Core/Type/EnumNames.h"
#include "Game/Render/Unit/UnitDialogType.h"

struct Vector3;
class Entity;

// The click effects, each the world constants' effect of the same name with "Effect" appended
// (movedToPositionEffect and so on).
#define COMMAND_CLICK_EFFECT_VALUES(VALUE)   \
    VALUE(MovedToPosition)                   \
    VALUE(MovedToEntity)                     \
    VALUE(AttackedPosition)                  \
    VALUE(AttackedEntity)                    \
    VALUE(UsedAbilityOnFriendlyTargetEntity) \
    VALUE(UsedAbilityOnHostileTargetEntity)
DEFINE_LISTED_ENUM(CommandClickEffect, kCommandClickEffectCount, COMMAND_CLICK_EFFECT_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

class CommandClickFeedback
{
public:
    virtual ~CommandClickFeedback() = default;

    // The "Display" setting cinematicModeEnabled: while it is on, commands show nothing.
    virtual bool IsCinematicModeEnabled() const;
    virtual void PlayPointEffect(CommandClickEffect effect, const Vector3& position);
    // The effect stays on the unit.
    virtual void PlayEffectOnUnit(CommandClickEffect effect, Entity& unit);
    // target may be null.
    virtual void PlayVoiceLine(Entity& hero, UnitDialogType dialogType, Entity* target);
};

// The program's instance; null brings the neutral one back.
CommandClickFeedback& GetCommandClickFeedback();
void SetCommandClickFeedback(CommandClickFeedback* feedback);
