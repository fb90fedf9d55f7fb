// One damage response of the "damage" section: the effect and sound a hit of a damage
// responder shows, with the hit-point, damage and critical conditions under which it plays.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/EffectId.h"
#include "Core/Sound/SoundId.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"

class DamageResponse : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EffectId effectId;
    SoundId soundId;
    UnitMeshPointGroupId spawnPoint = UnitMeshPointGroupId::Invalid;
    float chanceToCreateEffect = 0.0f;
    float minHitPointsPercentage = 0.0f;
    float maxHitPointsPercentage = 0.0f;
    float minDamageAmount = 0.0f;
    float maxDamageAmount = 0.0f;
    bool mustBeCriticalDamage = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
