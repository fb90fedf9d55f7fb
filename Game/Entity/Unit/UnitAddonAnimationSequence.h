// The animation an add-on of a unit plays beside it: a mesh animation and its effect key frames.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Mesh/MeshAnimationId.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Unit/UnitAnimationEffectKeyframe.h"

#include <cstdint>

class Entity;
class IUnitAnimationKeyframePlayer;

class UnitAddonAnimationSequence : public Archivable
{
public:
    // "animationId", "effectCount"/"effect".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Fires the effect key frames with from <= keyFrame < to through player; nothing when from
    // equals to.
    void PlayKeyframes(Entity& unit, int32_t from, int32_t to, IUnitAnimationKeyframePlayer& player) const;
    void RefreshResources();

    MeshAnimationId animationId;
    DynamicVector<UnitAnimationEffectKeyframe> effects;

private:
    template <typename Io>
    void Visit(Io& io);
};
