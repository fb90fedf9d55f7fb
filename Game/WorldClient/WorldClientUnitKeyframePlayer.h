// Realises for a client world the unit animation key frames its units' components present: a
// point effect or a ground sound through the unit's effects, a footstep at the foot and a voice
// line spoken.
#pragma once

#include "Game/Entity/Unit/IUnitAnimationKeyframePlayer.h"

class WorldClientUnitKeyframePlayer : public IUnitAnimationKeyframePlayer
{
public:
    void PlayEffect(Entity& unit, const UnitAnimationEffectKeyframe& keyframe) override;
    void PlayGroundEffect(Entity& unit, const UnitAnimationGroundEffectKeyframe& keyframe) override;
    void PlayFootstep(Entity& unit, const UnitAnimationFootstepKeyframe& keyframe) override;
    void PlayDialog(Entity& unit, const UnitAnimationDialogKeyframe& keyframe) override;
};
