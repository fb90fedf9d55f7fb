// A player's best last-hit challenge result with one hero and when it was reached.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Time/DateTime.h"

#include <cstdint>

class QorRestJsonObject;

class QorLastHitChallengeHeroInfo
{
public:
    // Every member is optional.
    void ReadJson(const QorRestJsonObject& json);

    DynamicString heroName;
    int32_t points = 0;
    DateTime time;
};
