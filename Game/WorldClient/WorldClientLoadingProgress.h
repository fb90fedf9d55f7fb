// The loading progress a client world moves towards with each of its loading steps.
#pragma once

#include <cstdint>

class WorldClientLoadingProgress
{
public:
    // Moves the shown progress towards target percent.
    virtual void SetProgress(int32_t target) = 0;

protected:
    ~WorldClientLoadingProgress() = default;
};
