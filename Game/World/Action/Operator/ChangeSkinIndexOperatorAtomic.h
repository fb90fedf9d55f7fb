// Dresses the unit in another skin of its current skin group.
#pragma once

#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"

#include <cstdint>

class ChangeSkinIndexOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "newSkinIndex".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // A skin outside the unit's group is reported and changes nothing.
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;

    int32_t newSkinIndex = -1;

private:
    template <typename Io>
    void Visit(Io& io);
};
