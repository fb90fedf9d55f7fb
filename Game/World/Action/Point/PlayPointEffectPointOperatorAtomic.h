// Shows an effect and its sound at the point, in a world that has a view.
#pragma once

#include "Game/World/Action/Point/WorldActionPointOperatorAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionNamedEffect.h"

class PlayPointEffectPointOperatorAtomic : public WorldActionPointOperatorAtomic
{
public:
    // The effect's fields, "useTravelDelayAsLifeTime", "effectVisibility".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // A world without a view plays nothing. Delay and travel time are not used.
    WorldActionResult Apply(const WorldActionParams& params, const Vector3& point, Entity* entity, float delayTime,
                            float travelTime) const override;
    // The effect must name something to play.
    void Validate(const EntityDef& def) const override;

    WorldActionNamedEffect effect;
    bool useTravelDelayAsLifeTime = false;
    WorldActionEffectVisibility effectVisibility = WorldActionEffectVisibility::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
