/*
 * Draws one statistic of a score row as a bar with a number, and fills the statistic's info card.
 * SetLook and the row set the inputs; value and maximum are then read from the client world on
 * each call. Fraction turns them into a length, OnRender shortens the bar's area to it and paints
 * the underlay, then the bar or its segments, then the number over them. PaintBar is the one place
 * that counts drawn bars.
 */
#include "Game/Window/Hud/ScoreWindow/ScoreWindowStatisticsPanel.h"

#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowStatPanelDef.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowTeamMemberPanel.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardWorldStatisticRenderer.h"
#include "Game/World/Const/WorldStatisticData.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"

#include <algorithm>
#include <cstdio>

ScoreWindowStatisticsPanel::ScoreWindowStatisticsPanel()
    : ScoreWindowCell("StatisticsPanel")
{
}

ScoreWindowStatisticsPanel::~ScoreWindowStatisticsPanel() = default;

float ScoreWindowStatisticsPanel::Fraction() const
{
    WorldClient* client = owner != nullptr ? owner->Client() : nullptr;
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    if (world == nullptr || statisticType == WorldStatisticType::Invalid)
        return 0.0f;
    const float maximum = world->Statistics().GetMaximum(statisticType);
    // Negated so that a NaN maximum also ends here, together with zero and negative ones, before
    // the division.
    if (!(maximum > 0.0f))
        return 0.0f;
    // A value of 3 against a maximum of 12 gives 0.25; a value of -3 is raised to 0.
    const float fraction = std::max(owner->StatisticValue(statisticType) / maximum, 0.0f);
    // Held to the bar, so that no bar passes its layout.
    if (!ASSERT_AS(fraction <= 1.0f, "percentage <= 1.f"))
        return 1.0f;
    return fraction;
}

void ScoreWindowStatisticsPanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    if (owner == nullptr || def == nullptr)
        return;
    const float value = owner->StatisticValue(statisticType);
    Rect bar = AreaOf(def->barLayout);
    // Only the right edge moves: a bar from 100 to 300 at a fraction of 0.5 ends at 200 * 0.5 +
    // 100 = 200.
    bar.right =
        static_cast<int32_t>(static_cast<float>(bar.right - bar.left) * Fraction() + static_cast<float>(bar.left));
    // The underlay is laid out inside the shortened bar, so it shrinks with the value too.
    PaintBrushIn(context, def->barUnderlayLayout.CalculateArea(bar, LayoutScale()), def->barUnderlay);
    const WorldStatisticData* data =
        g_worldConst != nullptr ? g_worldConst->worldStatistics.Find(statisticType) : nullptr;
    // The test for a value above 0 also guards the division by value in the loop.
    if (data != nullptr && data->subStatistic.Count() > 0 && value > 0.0f)
    {
        const float width = static_cast<float>(bar.right - bar.left);
        int32_t offset = 0;
        for (int32_t i = 0; i < data->subStatistic.Count(); ++i)
        {
            const WorldStatisticType sub = data->subStatistic[i];
            const int32_t left = bar.left + offset;
            // Each segment takes its share of the whole value, shifted by the segments before it.
            // With a bar from 100 to 200, a value of 8 and parts of 6 and 2, the first runs from
            // 100 to 175 and leaves offset at 75; the second has end 125 and runs from 175 to 200.
            const int32_t end =
                static_cast<int32_t>(owner->StatisticValue(sub) / value * width + static_cast<float>(bar.left));
            // Parts that add up to more than the value are cut at the bar's end, and a negative
            // part becomes an empty segment instead of running backwards.
            const int32_t right = std::max(std::min(bar.right, offset + end), left);
            const WorldStatisticData* subData = g_worldConst->worldStatistics.Find(sub);
            if (subData != nullptr)
                PaintBar(context, Rect(left, bar.top, right, bar.bottom), subData->barBrush);
            offset += right - left;
        }
    }
    else if (data != nullptr)
    {
        // Also reached by a compound statistic whose value is not above 0; its bar is then empty.
        PaintBar(context, bar, data->barBrush);
    }
    Font* font = def->textFont.fontId.GetFont();
    if (font == nullptr)
        return;
    char number[32];
    // Precision 0 rounds to a whole number rather than cutting: 2.7 prints as 3.
    std::snprintf(number, sizeof(number), "%.*f", 0, static_cast<double>(value));
    context.painter->PaintText(font, number, TextScale(), FontRect(AreaOf(def->textLayout)),
                               def->textFont.fontStyle.Faded(Alpha()));
}

void ScoreWindowStatisticsPanel::PaintBar(const WindowRenderContext& context, const Rect& rect, const BrushId& brush)
{
    PaintBrushIn(context, rect, brush);
    // The rect plays no part in the count, so an empty bar with a resolving brush is counted as
    // well.
    if (brush.GetBrush() != nullptr)
        ++drawnBarCount;
}

void ScoreWindowStatisticsPanel::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    WorldClient* client = owner != nullptr ? owner->Client() : nullptr;
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    const Entity* player = owner != nullptr ? owner->Player() : nullptr;
    if (world == nullptr || player == nullptr || statisticType == WorldStatisticType::Invalid)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::TopLeft, Area());
    GameInfoCardWorldStatisticRenderer::RenderPlayerStatistic(renderer, world->Statistics().PlayerValues(),
                                                              player->IPlayer()->playerIndex, statisticType);
}
