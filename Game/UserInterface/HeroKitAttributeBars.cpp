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
#include "Game/World/WorldConst.h"

HeroKitAttributeBars::HeroKitAttributeBars(const Rect& area_, const HeroKitAttributeBarsRenderData& renderData_)
    : area(area_)
    , renderData(&renderData_)
{
}

int32_t HeroKitAttributeBars::LitPips(const HeroKitsConstData& constData, const Qor::HeroKit& heroKit, int32_t barType)
{
    int32_t points = 0;
    for (int32_t i = 0; i < HeroKitsConstData::kAttributeCount && i < heroKit.attributePoints.Count(); ++i)
    {
        if (static_cast<int32_t>(constData.attribute[i].barType) == barType)
            points += heroKit.attributePoints[i];
    }
    return constData.GetAttributePipValue(points);
}

void HeroKitAttributeBars::Render(const HeroKitAttributeBars& bars, Painter& painter, const Qor::HeroKit& heroKit)
{
    if (!ASSERT_AS(bars.renderData != nullptr, "renderData != NULL") || g_worldConst == nullptr)
        return;
    const HeroKitAttributeBarsRenderData& data = *bars.renderData;
    painter.PaintBrush(PaintBrush(data.underlayLayout.CalculateArea(bars.area, bars.layoutScale), bars.tint,
                                  data.underlay.GetBrush(), static_cast<int32_t>(bars.brushState), bars.layoutScale,
                                  static_cast<int32_t>(BrushRenderMode::Stretched)));
    const HeroKitsConstData& constData = g_worldConst->heroKits;
    const bool lightsAll =
        g_debug != nullptr && g_debug->GetRenderDebugSettings().lightAllHeroKitAttributePips.GetValue();
    const int32_t pipCount = constData.totalMaxAttributePipValue;
    for (int32_t type = 0; type < kHeroKitAttributeBarTypeCount; ++type)
    {
        const HeroKitAttributeBarsRenderData::PipBarData& bar = data.pipBarDatas[type];
        PipBar pips(bar.layout.CalculateArea(bars.area, bars.layoutScale), bar.barRenderData);
        pips.layoutScale = bars.layoutScale;
        pips.brushState = bars.brushState;
        pips.tint = bars.tint;
        PipBar::Render(pips, painter, lightsAll ? pipCount : LitPips(constData, heroKit, type), pipCount);
    }
}
