// Gives a unit a lifetime of a value in seconds from now.
#pragma once

#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

class SetLifetimeOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "lifetimeValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;

    WorldActionValueType lifetimeValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
