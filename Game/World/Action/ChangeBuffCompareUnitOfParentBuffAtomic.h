// The compare-unit change made on the running buff's active parent.
#pragma once

#include "Game/World/Action/ChangeBuffCompareUnitAtomic.h"

class ChangeBuffCompareUnitOfParentBuffAtomic : public ChangeBuffCompareUnitAtomic
{
public:
    WorldActionResult Execute(const WorldActionParams& params) override;
};
