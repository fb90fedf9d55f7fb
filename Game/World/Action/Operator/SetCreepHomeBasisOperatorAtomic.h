// Moves the place a creep stands at and returns to, keeping its facing.
#pragma once

#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionValueEnums.h"

class SetCreepHomeBasisOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "positionValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Nothing for a primary that is no unit or a position that is not found.
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;

    WorldActionVector3ValueType positionValue = WorldActionVector3ValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
