/*
 * Builds the cards of match statistics from the world constants' records. The team and player
 * entry points differ only in the lookup they hand to RenderValues, which asks it for the total
 * and then for the sub-statistics; the guide walks the same sub-statistic list but writes
 * descriptions instead of numbers. Find stands before both paths and turns a statistic into its
 * record or null: a null main record leaves the card untouched, while a null sub-record drops just
 * that entry.
 */
#include "Game/Window/InfoCard/GameInfoCardWorldStatisticRenderer.h"

#include "Core/Utility/Output.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"
#include "Game/World/Const/WorldStatisticData.h"
#include "Game/World/Statistic/WorldStatisticValues.h"
#include "Game/World/Statistic/WorldTeamStatisticValues.h"
#include "Game/World/WorldConst.h"

#include <cmath>
#include <cstdio>

GameInfoCardRenderer& GameInfoCardWorldStatisticRenderer::RenderTeamStatistic(GameInfoCardRenderer& renderer,
                                                                              const WorldTeamStatisticValues& values,
                                                                              int32_t teamIndex,
                                                                              WorldStatisticType statistic)
{
    // The lambda holds values by reference, which is enough because RenderValues calls it only
    // before returning.
    RenderValues(renderer, statistic,
                 [&values, teamIndex](WorldStatisticType each) { return values.GetTeamValue(teamIndex, each); });
    return renderer;
}

GameInfoCardRenderer& GameInfoCardWorldStatisticRenderer::RenderPlayerStatistic(GameInfoCardRenderer& renderer,
                                                                                const WorldStatisticValues& values,
                                                                                int32_t playerIndex,
                                                                                WorldStatisticType statistic)
{
    RenderValues(renderer, statistic,
                 [&values, playerIndex](WorldStatisticType each) { return values.GetPlayerValue(playerIndex, each); });
    return renderer;
}

// Taking the lookup as a callable keeps one layout for team and player cards; valueOf is asked
// only for statistics that Find has accepted.
template <typename ValueOf>
void GameInfoCardWorldStatisticRenderer::RenderValues(GameInfoCardRenderer& renderer, WorldStatisticType statistic,
                                                      const ValueOf& valueOf)
{
    const WorldStatisticData* data = Find(statistic);
    if (data == nullptr)
        return;
    renderer.AddTitle(GameInfoCardTitleType::Standard, data->icon.GetBrush(), data->name.GetText());
    // One buffer serves the total and then every sub-statistic, so the renderer must be done with
    // the text when AddLabelAndValue returns.
    char text[64];
    FormatValue(valueOf(statistic), text, sizeof(text));
    renderer.BeginSection();
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info,
                              renderer.GetDef().worldStatisticRendererDef.totalLabel.GetText(), text);
    renderer.AddSectionGap();
    // The sub-statistics' lines stand under the total, outside any section.
    for (WorldStatisticType sub : data->subStatistic)
    {
        const WorldStatisticData* subData = Find(sub);
        if (subData == nullptr)
            continue;
        FormatValue(valueOf(sub), text, sizeof(text));
        renderer.AddLabelAndValue(GameInfoCardTextColor::Info, subData->shortName.GetText(), text);
    }
}

GameInfoCardRenderer& GameInfoCardWorldStatisticRenderer::RenderStatisticGuide(GameInfoCardRenderer& renderer,
                                                                               WorldStatisticType statistic,
                                                                               bool isTeamGuide)
{
    const WorldStatisticData* data = Find(statistic);
    if (data == nullptr)
        return renderer;
    renderer.AddTitle(GameInfoCardTitleType::Standard, data->icon.GetBrush(), data->name.GetText());
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              (isTeamGuide ? data->teamDescription : data->playerDescription).GetText());
    renderer.AddSectionGap();
    for (WorldStatisticType sub : data->subStatistic)
    {
        const WorldStatisticData* subData = Find(sub);
        if (subData == nullptr)
            continue;
        // Unlike the value card, the guide gives each sub-statistic a section of its own, opened
        // by a divider and closed by a gap.
        renderer.BeginSection();
        renderer.AddDivider();
        renderer.BeginLine(renderer.GetFontId(GameInfoCardTextFont::SubTitle));
        renderer.RenderText(GameInfoCardTextColor::SubTitle, renderer.GetFont(GameInfoCardTextFont::SubTitle),
                            subData->shortName.GetText());
        renderer.EndLine();
        renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                                  (isTeamGuide ? subData->teamDescription : subData->playerDescription).GetText());
        renderer.AddSectionGap();
    }
    return renderer;
}

void GameInfoCardWorldStatisticRenderer::FormatValue(float value, char* text, int32_t capacity)
{
    // A negative capacity would turn into a huge size in the cast below. With no room, not even a
    // terminator is written.
    if (capacity <= 0)
        return;
    // Adding a half and flooring settles the rounding before printf sees the number: 2.5 gives 3
    // and -2.5 gives -2, whereas "%.0f" alone commonly prints 2.5 as 2. Text too long for the
    // buffer is cut and still terminated.
    std::snprintf(text, static_cast<size_t>(capacity), "%.0f", static_cast<double>(std::floor(value + 0.5f)));
}

const WorldStatisticData* GameInfoCardWorldStatisticRenderer::Find(WorldStatisticType statistic)
{
    // The signed index lets the check catch values below zero as well as those past the table's
    // end. The returned pointer leads into the world constants and must not outlive them.
    const int32_t index = static_cast<int32_t>(statistic);
    if (!ASSERT_AS(index >= 0 && index < kWorldStatisticTypeCount, "IsIndexValid(i)") ||
        !ASSERT(g_worldConst != nullptr))
        return nullptr;
    return &g_worldConst->worldStatistics.statistics[index];
}
