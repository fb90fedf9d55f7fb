// Ends the running buff with its death events.
#pragma once

#include "Game/World/Action/WorldActionAtomic.h"

class MakeBuffDeadAtomic : public WorldActionAtomic
{
public:
    // Only a buff runs it: params without a buff are reported.
    WorldActionResult Execute(const WorldActionParams& params) override;
};
