// One variant of a unit animation: the mesh animation it plays and the key frames that fire as
// playback passes them.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Mesh/MeshAnimationId.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Unit/UnitAnimationDialogKeyframe.h"
#include "Game/Entity/Unit/UnitAnimationEffectKeyframe.h"
#include "Game/Entity/Unit/UnitAnimationFootstepKeyframe.h"
#include "Game/Entity/Unit/UnitAnimationGroundEffectKeyframe.h"

#include <cstdint>

class Entity;
class IUnitAnimationKeyframePlayer;

class UnitAnimationSequence : public Archivable
{
public:
    // "animationId", then "effectCount"/"effect", "groundEffectCount"/"groundEffect",
    // "footstepCount"/"footstep", "unitDialogCount"/"unitDialog".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Fires every key frame with from <= keyFrame < to (frames of the mesh animation) through player:
    // the effects, then the ground effects, the footsteps and the voice lines, each list in its order.
    // Nothing when from equals to.
    void PlayKeyframes(Entity& unit, int32_t from, int32_t to, IUnitAnimationKeyframePlayer& player) const;
    // Has the effects and sounds of the effect key frames looked up again where their systems reloaded.
    void RefreshResources();

    MeshAnimationId animationId;
    DynamicVector<UnitAnimationEffectKeyframe> effects;
    DynamicVector<UnitAnimationGroundEffectKeyframe> groundEffects;
    DynamicVector<UnitAnimationFootstepKeyframe> footsteps;
    DynamicVector<UnitAnimationDialogKeyframe> unitDialogs;

private:
    template <typename Io>
    void Visit(Io& io);
};
