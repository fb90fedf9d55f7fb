// Tells the buff waiting for the source ability's secondary action that the point was reached.
#pragma once

#include "Game/World/Action/Point/WorldActionPointOperatorAtomic.h"

class SendTriggerToSecondaryActionBuffPointOperatorAtomic : public WorldActionPointOperatorAtomic
{
public:
    // A secondary ability's trigger goes to its primary's buff.
    WorldActionResult Apply(const WorldActionParams& params, const Vector3& point, Entity* entity, float delayTime,
                            float travelTime) const override;
    // SecondaryActionTrigger: found.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const override;
};
