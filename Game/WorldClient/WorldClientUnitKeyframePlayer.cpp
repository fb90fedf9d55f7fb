/*
 * Passes animation key frames on to the unit's own effects, footsteps and dialog parts, and drops
 * them silently when the entity has no unit part.
 */
#include "Game/WorldClient/WorldClientUnitKeyframePlayer.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAnimationDialogKeyframe.h"

void WorldClientUnitKeyframePlayer::PlayEffect(Entity& unit, const UnitAnimationEffectKeyframe& keyframe)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->effects.PlayKeyframeEffect(keyframe);
}

void WorldClientUnitKeyframePlayer::PlayGroundEffect(Entity& unit, const UnitAnimationGroundEffectKeyframe& keyframe)
{
    // Ground effects go through the same effects part as point effects, by a separate call.
    if (unit.IUnit() != nullptr)
        unit.IUnit()->effects.PlayKeyframeGroundEffect(keyframe);
}

void WorldClientUnitKeyframePlayer::PlayFootstep(Entity& unit, const UnitAnimationFootstepKeyframe& keyframe)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->footsteps.PlayFootstep(keyframe);
}

void WorldClientUnitKeyframePlayer::PlayDialog(Entity& unit, const UnitAnimationDialogKeyframe& keyframe)
{
    if (unit.IUnit() == nullptr)
        return;
    // Only the line's type comes from the key frame; whatever else the params hold keeps its
    // default.
    PlayUnitDialogParams params;
    params.dialogType = keyframe.dialogType;
    unit.IUnit()->dialog.PlayDialog(params);
}
