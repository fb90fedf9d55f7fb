// AccessX controls kept in memory: the enabled bits live in a state the test keeps,
// so it can watch them after the controls have been handed over; a read or a change
// can be made to fail.
#pragma once

#include "CorePlatform/X11/AccessXControls.h"

#include <cstdint>
#include <memory>

struct FakeAccessXState
{
    uint32_t enabled = 0;
    bool failsToRead = false;
    bool failsToSet = false;
    int32_t readCount = 0;
    int32_t setCount = 0;
};

class FakeAccessXControls final : public AccessXControls
{
public:
    explicit FakeAccessXControls(FakeAccessXState& state)
        : state(state)
    {
    }
    static std::unique_ptr<AccessXControls> Over(FakeAccessXState& state)
    {
        return std::make_unique<FakeAccessXControls>(state);
    }

    bool GetEnabledControls(uint32_t& enabled) override
    {
        ++state.readCount;
        if (state.failsToRead)
            return false;
        enabled = state.enabled;
        return true;
    }
    bool SetEnabledControls(uint32_t mask, uint32_t values) override
    {
        ++state.setCount;
        if (state.failsToSet)
            return false;
        state.enabled = (state.enabled & ~mask) | (values & mask);
        return true;
    }

private:
    FakeAccessXState& state;
};
