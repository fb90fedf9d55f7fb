// What the content store says of the online service: whether it takes log-ins, the messages to
// show, the game version it expects and the holiday bonus window.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Time/DateTime.h"

#include <cstdint>

class QorRestJsonObject;

class QorServerStatus
{
public:
    static constexpr const char* kIntegerGameVersion = "0.0.0.0";

    // A game version given as an integer (the old format) reads as kIntegerGameVersion, with a
    // warning.
    void ReadJson(const QorRestJsonObject& json);

    bool isOnline = false;
    DynamicString whenOnline;
    DynamicString homeMessage;
    DynamicString warning;
    DynamicString gameVersion;
    int64_t minGameIdOfGameVersion = 0;
    DateTime holidayBeginTime;
    DateTime holidayEndTime;
    float holidayGameExperienceMultiplier = 1.0f;
    float holidayCraftingExperienceMultiplier = 1.0f;
    float holidayBountiesExperienceMultiplier = 1.0f;
    int32_t matchMakingBreakUpPartyThreshold = 0;
};
