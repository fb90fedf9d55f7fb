// Attaches the secondary entity to the primary unit's capture as its capturer, or, without a
// secondary entity, detaches the capturer.
#pragma once

#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"

class ChangeCaptureSourceToSecondaryEntityOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    void Read(Archive&) override {}
    void Write(Archive&) override {}
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
};
