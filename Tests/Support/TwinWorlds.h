// Two worlds fed the same code and ticked together, which must stay equal tick by tick.
#pragma once

#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

// In both worlds: the code, then ticks until done holds (asked before each tick) or limit ticks
// passed, the two worlds' whole checksums equal after every tick.
inline testing::AssertionResult RunTwinWorlds(World& first, World& second, const std::function<void(World&)>& code,
                                              const std::function<bool()>& done, int32_t limit)
{
    const WorldChecksumParams whole = WorldChecksumParams::Whole();
    for (World* each : {&first, &second})
        code(*each);
    for (int32_t tick = 0; tick < limit && !done(); ++tick)
    {
        for (World* each : {&first, &second})
        {
            each->ExecuteTick();
            each->SetTick(each->GetTick() + 1);
        }
        const WorldChecksum a = first.CalculateChecksum(whole);
        const WorldChecksum b = second.CalculateChecksum(whole);
        if (!WorldChecksum::IsEqual(a, b))
            return testing::AssertionFailure()
                   << "tick " << tick << ": " << a.ToString().GetBuffer() << " vs " << b.ToString().GetBuffer();
    }
    return testing::AssertionSuccess();
}
