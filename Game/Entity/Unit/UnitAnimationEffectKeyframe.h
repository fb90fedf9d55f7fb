// A point effect and its sound that a unit animation starts when playback passes keyFrame, on the
// unit itself (spawnPoint Invalid) or at one of its mesh point groups.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/EffectId.h"
#include "Core/Sound/SoundId.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"

#include <cstdint>

class UnitAnimationEffectKeyframe : public Archivable
{
public:
    // "keyFrame", "effectId", "soundId", "spawnPoint".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t keyFrame = 0;
    EffectId effectId;
    SoundId soundId;
    UnitMeshPointGroupId spawnPoint = UnitMeshPointGroupId::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
