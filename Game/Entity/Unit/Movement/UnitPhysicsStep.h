// One update of a unit's physics: its length in seconds (0.01 for a hero's every tick, 0.05 for
// another unit's every fifth), the tick it runs in and that tick's time.
#pragma once

#include <cstdint>

struct UnitPhysicsStep
{
    float dt = 0.0f;
    int32_t tick = 0;
    // tick x 0.01.
    float time = 0.0f;
};
