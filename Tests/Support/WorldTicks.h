// Running worlds tick by tick as the game loop does, and comparing two worlds that were fed the
// same commands.
#pragma once

#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

// The tick's simulation and physics as the world's tick runs them, then the tick is counted.
inline void RunWorldTick(World& world)
{
    world.ExecuteTick();
    world.SetTick(world.GetTick() + 1);
}

// Whether the two worlds' checksums under the given parameters agree; a failure shows both.
inline testing::AssertionResult HaveEqualChecksums(const World& a, const World& b,
                                                   const WorldChecksumParams& params = WorldChecksumParams::Whole())
{
    const WorldChecksum first = a.CalculateChecksum(params);
    const WorldChecksum second = b.CalculateChecksum(params);
    if (WorldChecksum::IsEqual(first, second))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << first.ToString().GetBuffer() << " vs " << second.ToString().GetBuffer();
}

// One tick in each world, whose checksums must then agree; a failure names the tick.
inline testing::AssertionResult RunTickInBothWorlds(World& a, World& b, int32_t tick,
                                                    const WorldChecksumParams& params = WorldChecksumParams::Whole())
{
    RunWorldTick(a);
    RunWorldTick(b);
    testing::AssertionResult equal = HaveEqualChecksums(a, b, params);
    if (!equal)
        return testing::AssertionFailure() << "tick " << tick << ": " << equal.message();
    return equal;
}

// In both worlds: the code, then ticks until done holds (asked before each tick) or limit ticks
// passed, the two worlds' whole checksums equal after every tick.
inline testing::AssertionResult RunTwinWorlds(World& first, World& second, const std::function<void(World&)>& code,
                                              const std::function<bool()>& done, int32_t limit)
{
    for (World* each : {&first, &second})
        code(*each);
    for (int32_t tick = 0; tick < limit && !done(); ++tick)
    {
        testing::AssertionResult equal = RunTickInBothWorlds(first, second, tick);
        if (!equal)
            return equal;
    }
    return testing::AssertionSuccess();
}
