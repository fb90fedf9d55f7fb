// Makes a creep camp spawner create its camp now, the baited camp of a value's index.
#pragma once

#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

class ForceRespawnCreepCampSpawnerOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "baitIndexValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Nothing for a primary that is no spawner; the value is truncated to the bait index.
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;

    WorldActionValueType baitIndexValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
