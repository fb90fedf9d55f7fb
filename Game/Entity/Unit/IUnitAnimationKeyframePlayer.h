// What a unit animation's key frames set off: point effects, ground sounds, footsteps and voice lines.
// The sequences decide which key frames playback has passed; the view that shows the unit realises
// each one (its effects, its sound system, its voice lines), so the records stay free of the view.
#pragma once

class Entity;
class UnitAnimationDialogKeyframe;
class UnitAnimationEffectKeyframe;
class UnitAnimationFootstepKeyframe;
class UnitAnimationGroundEffectKeyframe;

class IUnitAnimationKeyframePlayer
{
public:
    virtual ~IUnitAnimationKeyframePlayer() = default;

    // unit: the unit whose animation passed the key frame; not owned.
    virtual void PlayEffect(Entity& unit, const UnitAnimationEffectKeyframe& keyframe) = 0;
    virtual void PlayGroundEffect(Entity& unit, const UnitAnimationGroundEffectKeyframe& keyframe) = 0;
    virtual void PlayFootstep(Entity& unit, const UnitAnimationFootstepKeyframe& keyframe) = 0;
    virtual void PlayDialog(Entity& unit, const UnitAnimationDialogKeyframe& keyframe) = 0;
};
