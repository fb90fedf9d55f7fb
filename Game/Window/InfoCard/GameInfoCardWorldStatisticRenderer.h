// The cards of the match statistics for the score panels and the statistics charts: a team's or a
// player's value of one statistic with the values of its sub-statistics, or a guide that tells
// what the statistic and its sub-statistics count. Names, descriptions and icons come from the
// world constants' statistics section. Values are rounded to whole numbers, halves upward.
// Allocates nothing once the renderer's buffers have grown.
#pragma once

#include "Game/World/Statistic/WorldStatisticType.h"

#include <cstdint>

class GameInfoCardRenderer;
class WorldStatisticData;
class WorldStatisticValues;
class WorldTeamStatisticValues;

class GameInfoCardWorldStatisticRenderer
{
public:
    // A type outside the statistics, or world constants that are not there, is reported and adds
    // nothing.
    static GameInfoCardRenderer& RenderTeamStatistic(GameInfoCardRenderer& renderer,
                                                     const WorldTeamStatisticValues& values, int32_t teamIndex,
                                                     WorldStatisticType statistic);
    static GameInfoCardRenderer& RenderPlayerStatistic(GameInfoCardRenderer& renderer,
                                                       const WorldStatisticValues& values, int32_t playerIndex,
                                                       WorldStatisticType statistic);
    // isTeamGuide: the team descriptions, else the player ones.
    static GameInfoCardRenderer& RenderStatisticGuide(GameInfoCardRenderer& renderer, WorldStatisticType statistic,
                                                      bool isTeamGuide);

    // "%.0f" of the value rounded halves upward.
    static void FormatValue(float value, char* text, int32_t capacity);

private:
    // The statistic's record; null, after the report, for a type outside the table or without
    // world constants.
    static const WorldStatisticData* Find(WorldStatisticType statistic);
    template <typename ValueOf>
    static void RenderValues(GameInfoCardRenderer& renderer, WorldStatisticType statistic, const ValueOf& valueOf);
};
