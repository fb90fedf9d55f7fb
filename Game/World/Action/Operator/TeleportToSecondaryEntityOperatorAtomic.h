// Moves the primary unit at once beside the secondary one: short of it by the arrival offset, or,
// with a negative offset, beyond it; optionally facing it.
#pragma once

#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"

class TeleportToSecondaryEntityOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "arrivalOffset", "includeCollisionRadiiInOffset", "faceArrivalTarget", "causesDisjoin".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;

    float arrivalOffset = 0.0f;
    bool includeCollisionRadiiInOffset = false;
    bool faceArrivalTarget = false;
    bool causesDisjoin = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
