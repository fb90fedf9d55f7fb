// A score row's statistic cell ("StatisticsPanel"): a bar as long as the player's value against the
// best of all players, split into segments by the sub statistics of a compound statistic, and the
// number; its card is the statistic's card for the player.
#pragma once

#include "Game/Window/Hud/ScoreWindow/ScoreWindowCell.h"
#include "Game/World/Statistic/WorldStatisticType.h"

class ScoreWindowStatPanelDef;

class ScoreWindowStatisticsPanel : public ScoreWindowCell
{
public:
    ScoreWindowStatisticsPanel();
    ~ScoreWindowStatisticsPanel() override;

    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    void SetLook(ScoreWindowStatPanelDef* look, WorldStatisticType statistic)
    {
        def = look;
        statisticType = statistic;
    }
    WorldStatisticType StatisticType() const { return statisticType; }
    // The bar's length as a part of its layout: 0 without a maximum above 0; a value past the
    // maximum is reported and drawn full, a negative one drawn empty.
    float Fraction() const;
    // The bars drawn so far with a brush of their statistic's, for the run's account of what it
    // drew.
    int32_t DrawnBarCount() const { return drawnBarCount; }

private:
    // Paints the statistic's bar brush into the rect; a brush that resolves counts as drawn.
    void PaintBar(const WindowRenderContext& context, const Rect& rect, const BrushId& brush);

    ScoreWindowStatPanelDef* def = nullptr;
    WorldStatisticType statisticType = WorldStatisticType::Invalid;
    int32_t drawnBarCount = 0;
};
