/*
 * Draws a hero kit's attribute bars by turning points into lit pip counts and handing each count
 * to PipBar. Two kinds of kit are supported: the public overloads differ only in how they reach
 * the points, and the private templates hold the shared work. RenderKit goes through the bar types
 * in order, and LitPips finds each one's count through LitPipsOf. The bars' area, scale, brush
 * state and tint are passed on to every part drawn.
 */
#include "Game/UserInterface/HeroKitAttributeBars.h"

#include "Core/Render/Brush/BrushRenderMode.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Game/Debug/Debug.h"
#include "Game/ServiceRecords/HeroKit.h"
#include "Game/UserInterface/HeroKitAttributeBarsRenderData.h"
#include "Game/UserInterface/PipBar.h"
#include "Game/World/Const/HeroKitsConstData.h"
#include "Game/World/PlayerSlots/PlayerSlotHeroKit.h"
#include "Game/World/WorldConst.h"

HeroKitAttributeBars::HeroKitAttributeBars(const Rect& area_, const HeroKitAttributeBarsRenderData& renderData_)
    : area(area_)
    , renderData(&renderData_)
{
}

// Adds up the points of all matching attributes before converting once: attributes of one bar type
// with 3 and 4 points give GetAttributePipValue(7), not two converted values added together, which
// could differ if the conversion rounds.
template <typename Points>
int32_t HeroKitAttributeBars::LitPipsOf(const HeroKitsConstData& constData, int32_t pointCount, const Points& points,
                                        int32_t barType)
{
    int32_t total = 0;
    // Bounded by both counts, so a kit with fewer entries than there are attribute records is not
    // read past its end. Entry i of the kit belongs to attribute record i.
    for (int32_t i = 0; i < HeroKitsConstData::kAttributeCount && i < pointCount; ++i)
    {
        if (static_cast<int32_t>(constData.attribute[i].barType) == barType)
            total += points(i);
    }
    return constData.GetAttributePipValue(total);
}

int32_t HeroKitAttributeBars::LitPips(const HeroKitsConstData& constData, const Qor::HeroKit& heroKit, int32_t barType)
{
    return LitPipsOf(
        constData, heroKit.attributePoints.Count(), [&](int32_t i) { return heroKit.attributePoints[i]; }, barType);
}

int32_t HeroKitAttributeBars::LitPips(const HeroKitsConstData& constData, const PlayerSlotHeroKit& heroKit,
                                      int32_t barType)
{
    return LitPipsOf(
        constData, PlayerSlotHeroKit::kAttributePointCount, [&](int32_t i) { return heroKit._attributePoints[i]; },
        barType);
}

template <typename Kit>
void HeroKitAttributeBars::RenderKit(const HeroKitAttributeBars& bars, Painter& painter, const Kit& heroKit)
{
    // Missing render data is asserted, while missing world constants end the drawing quietly.
    if (!ASSERT_AS(bars.renderData != nullptr, "renderData != NULL") || g_worldConst == nullptr)
        return;
    const HeroKitAttributeBarsRenderData& data = *bars.renderData;
    // Painted before the pip bars so that they lie on top of it.
    painter.PaintBrush(PaintBrush(data.underlayLayout.CalculateArea(bars.area, bars.layoutScale), bars.tint,
                                  data.underlay.GetBrush(), static_cast<int32_t>(bars.brushState), bars.layoutScale,
                                  static_cast<int32_t>(BrushRenderMode::Stretched)));
    const HeroKitsConstData& constData = g_worldConst->heroKits;
    const bool lightsAll =
        g_debug != nullptr && g_debug->GetRenderDebugSettings().lightAllHeroKitAttributePips.GetValue();
    // One maximum serves every bar type. PipBar draws pips only while the lit count does not
    // exceed it; with the debug switch on, the two are equal and all pips light.
    const int32_t pipCount = constData.totalMaxAttributePipValue;
    for (int32_t type = 0; type < kHeroKitAttributeBarTypeCount; ++type)
    {
        const HeroKitAttributeBarsRenderData::PipBarData& bar = data.pipBarDatas[type];
        // The direction is left at PipBar's default, so the bars fill from left to right.
        PipBar pips(bar.layout.CalculateArea(bars.area, bars.layoutScale), bar.barRenderData);
        pips.layoutScale = bars.layoutScale;
        pips.brushState = bars.brushState;
        pips.tint = bars.tint;
        PipBar::Render(pips, painter, lightsAll ? pipCount : LitPips(constData, heroKit, type), pipCount);
    }
}

void HeroKitAttributeBars::Render(const HeroKitAttributeBars& bars, Painter& painter, const Qor::HeroKit& heroKit)
{
    RenderKit(bars, painter, heroKit);
}

void HeroKitAttributeBars::Render(const HeroKitAttributeBars& bars, Painter& painter, const PlayerSlotHeroKit& heroKit)
{
    RenderKit(bars, painter, heroKit);
}
