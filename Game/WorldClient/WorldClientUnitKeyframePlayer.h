// Realises for a client world the unit animation key frames its units' components present: a
// footstep sounds at the foot and a voice line is spoken. Point effects and ground sounds are the
// unit effects', and play nothing here.
#pragma once

#include "Game/Entity/Unit/IUnitAnimationKeyframePlayer.h"

class WorldClientUnitKeyframePlayer : public IUnitAnimationKeyframePlayer
{
public:
    void PlayEffect(Entity&, const UnitAnimationEffectKeyframe&) override {}
    void PlayGroundEffect(Entity&, const UnitAnimationGroundEffectKeyframe&) override {}
    void PlayFootstep(Entity& unit, const UnitAnimationFootstepKeyframe& keyframe) override;
    void PlayDialog(Entity& unit, const UnitAnimationDialogKeyframe& keyframe) override;
};
