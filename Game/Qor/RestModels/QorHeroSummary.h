// A player's totals with one hero, as the online service's summaries give them.
#pragma once

#include "Core/String/DynamicString.h"

#include <cstdint>

class QorRestJsonObject;

class QorHeroSummary
{
public:
    // Every member is optional: a missing one keeps its empty value.
    void ReadJson(const QorRestJsonObject& json);

    DynamicString heroName;
    int32_t gamesPlayed = 0;
    int32_t gamesWon = 0;
    int32_t heroKills = 0;
    int32_t heroKillAssists = 0;
    int32_t heroDeaths = 0;
};
