// Heals a living unit by a value times the scale, from the action's first spawner; a heal of
// nothing is not queued.
#pragma once

#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

class RestoreHitPointsOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "restoreValue", "isModifiedByHealingGiven", "isModifiedByHealingReceived".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
    // HitPointsRestored: restoreValue.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const override;

    WorldActionValueType restoreValue = WorldActionValueType::Invalid;
    bool isModifiedByHealingGiven = false;
    bool isModifiedByHealingReceived = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
