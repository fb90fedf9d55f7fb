// Plays one of the running buff's effects on its owner, or as a beam from the owner to another
// unit: the first entry of the list that this client may see.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"
#include "Game/World/Action/WorldActionAtomic.h"
#include "Game/World/Action/WorldActionEffectData.h"

class PlayBuffEffectAtomic : public WorldActionAtomic
{
public:
    static constexpr int32_t kMaxEffectDataCount = 2;

    // "effectDataCount" with its "effectData" entries, "spawnPoint", "hasDestinationActor" and, when
    // set, "destinationActor" and "destinationPoint".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Only a buff runs it (params without one are reported); a world without a view plays nothing.
    WorldActionResult Execute(const WorldActionParams& params) override;
    // Each entry's effect.
    void Validate(const EntityDef& def) const override;

    FixedVector<WorldActionEffectData, kMaxEffectDataCount> effectData;
    UnitMeshPointGroupId spawnPoint = UnitMeshPointGroupId::Addon0;
    bool hasDestinationActor = false;
    WorldActionActor destinationActor = WorldActionActor::Invalid;
    UnitMeshPointGroupId destinationPoint = UnitMeshPointGroupId::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
