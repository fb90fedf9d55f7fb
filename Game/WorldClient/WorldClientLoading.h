// The client's loading sequence, as the client's world sees it: each loading step of the world
// moves the loading progress on towards the step's target.
#pragma once

#include <cstdint>

class WorldClientLoading
{
public:
    // Moves the progress a step towards target percent, never past it.
    virtual void SetProgress(int32_t target) = 0;

protected:
    ~WorldClientLoading() = default;
};
