// Moves the unit at once to the point, optionally only as far as it could walk, and optionally
// facing the way it went.
#pragma once

#include "Game/World/Action/Point/WorldActionPointOperatorAtomic.h"

class TeleportEntityPointOperatorAtomic : public WorldActionPointOperatorAtomic
{
public:
    // "faceTravelDirection", "constrainAlongTravelDirection", "causesDisjoin".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // With causesDisjoin the event physics this unit started stop first. The destination is the
    // safe navigation-mesh point toward the point, or the ground under it.
    WorldActionResult Apply(const WorldActionParams& params, const Vector3& point, Entity* entity, float delayTime,
                            float travelTime) const override;

    bool faceTravelDirection = false;
    bool constrainAlongTravelDirection = false;
    bool causesDisjoin = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
