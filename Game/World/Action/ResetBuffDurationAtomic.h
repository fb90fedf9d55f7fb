// Restarts the running buff's time: its duration and timed actions count from now.
#pragma once

#include "Game/World/Action/WorldActionAtomic.h"

class ResetBuffDurationAtomic : public WorldActionAtomic
{
public:
    WorldActionResult Execute(const WorldActionParams& params) override;
};
