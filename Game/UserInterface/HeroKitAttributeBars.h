// One drawing of a hero kit's three attribute bars: the underlay, then for each bar type the pip
// bar of the kit's attribute points of that type as pips of the world constants' maximum. The
// debug switch "lightAllHeroKitAttributePips" lights every pip.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Color.h"

namespace Qor
{
class HeroKit;
}
class HeroKitAttributeBarsRenderData;
class HeroKitsConstData;
class Painter;
class PlayerSlotHeroKit;

class HeroKitAttributeBars
{
public:
    // renderData outlives the record.
    HeroKitAttributeBars(const Rect& area, const HeroKitAttributeBarsRenderData& renderData);

    // With the world constants' hero kit section; nothing without world constants.
    static void Render(const HeroKitAttributeBars& bars, Painter& painter, const Qor::HeroKit& heroKit);
    // The same for a kit a seat brings into a match.
    static void Render(const HeroKitAttributeBars& bars, Painter& painter, const PlayerSlotHeroKit& heroKit);
    // The lit pips of the bar type for the kit: its points in the attributes of that bar type,
    // summed and turned into pips by the constants.
    static int32_t LitPips(const HeroKitsConstData& constData, const Qor::HeroKit& heroKit, int32_t barType);
    static int32_t LitPips(const HeroKitsConstData& constData, const PlayerSlotHeroKit& heroKit, int32_t barType);

    Rect area;
    float layoutScale = 1.0f;
    BrushState brushState = BrushState::Normal;
    const HeroKitAttributeBarsRenderData* renderData = nullptr;
    Color tint = Color(1.0f, 1.0f, 1.0f, 1.0f);

private:
    // The kit's points of attribute record i given by points(i), for the count the kit holds.
    template <typename Points>
    static int32_t LitPipsOf(const HeroKitsConstData& constData, int32_t pointCount, const Points& points,
                             int32_t barType);
    template <typename Kit>
    static void RenderKit(const HeroKitAttributeBars& bars, Painter& painter, const Kit& heroKit);
};
