#include "Game/WorldClient/WorldClientUnitKeyframePlayer.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAnimationDialogKeyframe.h"

void WorldClientUnitKeyframePlayer::PlayFootstep(Entity& unit, const UnitAnimationFootstepKeyframe& keyframe)
{
    if (unit.IUnit() != nullptr)
        unit.IUnit()->footsteps.PlayFootstep(keyframe);
}

void WorldClientUnitKeyframePlayer::PlayDialog(Entity& unit, const UnitAnimationDialogKeyframe& keyframe)
{
    if (unit.IUnit() == nullptr)
        return;
    PlayUnitDialogParams params;
    params.dialogType = keyframe.dialogType;
    unit.IUnit()->dialog.PlayDialog(params);
}
