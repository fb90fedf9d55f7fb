// Tells the buff that waits for the source ability's secondary action that it has come.
#pragma once

#include "Game/World/Action/WorldActionAtomic.h"

class SendTriggerToSecondaryActionBuffAtomic : public WorldActionAtomic
{
public:
    // Without a source ability nothing happens.
    WorldActionResult Execute(const WorldActionParams& params) override;
    // SecondaryActionTrigger: found.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void*) const override;
};
