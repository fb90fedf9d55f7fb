// Tells the secondary-action buff of the running ability (or, from a secondary ability, of its
// primary ability) that its trigger arrived, with the primary entity as the target.
#pragma once

#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"

class SendTriggerToSecondaryActionBuffOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    void Read(Archive&) override {}
    void Write(Archive&) override {}
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
    // Answers SecondaryActionTrigger by setting found only.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const override;
};
