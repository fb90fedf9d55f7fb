// Kills a unit on behalf of the action's first spawner, through its cannot-die protection when
// the operator says so.
#pragma once

#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"

class MakeDeadOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "overridesCannotDie".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;

    bool overridesCannotDie = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
