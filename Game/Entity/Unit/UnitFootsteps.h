// The unit component that sounds the unit's steps ("footsteps"): the feet of the current skin give,
// for a foot and a kind of step, where the step sounds and which sound fits the ground the unit
// stands on. Presentation only: nothing archived, nothing summed.
#pragma once

#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"
#include "Game/Render/Unit/UnitPresentationEnums.h"

class IUnit;
class SoundId;
class UnitAnimationFootstepKeyframe;
class UnitFootDef;

class UnitFootsteps
{
public:
    explicit UnitFootsteps(IUnit& unit);

    // The current skin's attach point of the foot for the step kind; Invalid without a skin, such a
    // foot, or for a step kind outside Walk to Scuff.
    UnitMeshPointGroupId GetFootAttachPoint(UnitFootType footType, UnitFootStepType stepType) const;
    // The sound of the ground under the unit (stone for a front-end proxy, which stands on none), else
    // the step's default sound; null when the ground has no material or nothing fits.
    SoundId* GetFootstepSound(UnitFootType footType, UnitFootStepType stepType) const;
    // A footstep key frame: its sound plays once at the foot, through the world's effects, when the
    // world has a view.
    void PlayFootstep(const UnitAnimationFootstepKeyframe& keyframe);
    // Looks up the sounds of every foot of the current skin group's skins, or of every group's.
    void PreloadResources(bool currentSkinGroupOnly);

private:
    // The first foot of the kind on the current skin; null without either.
    UnitFootDef* CurrentFootDef(UnitFootType footType) const;

    IUnit& unit;
};
