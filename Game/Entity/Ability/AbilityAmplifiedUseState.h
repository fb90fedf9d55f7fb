// Whether one of an ability use's three amplifications was taken, and the level it overrides.
#pragma once

#include <cstdint>

struct AbilityAmplifiedUseState
{
    bool isAmplified = false;
    int32_t overrideLevel = -1;
};
