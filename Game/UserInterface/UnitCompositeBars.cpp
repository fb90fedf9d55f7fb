/*
 * Draws unit bars by asking UnitUserInterface for values and passing them to
 * CompositeBar::RenderBar. The health and resource bars use the caller's bar record, while the
 * capture and full bars build a temporary one from an area and a look. Resource and capture values
 * can be refused, and then nothing is drawn.
 */
#include "Game/UserInterface/UnitCompositeBars.h"

#include "Core/Debug/ProfilerScope.h"
#include "Game/Entity/Unit/UnitUserInterface.h"
#include "Game/UserInterface/CompositeBar.h"
#include "Game/UserInterface/CompositeBarValues.h"
#include "Game/World/Const/UserInterfaceConstData.h"

void UnitCompositeBars::RenderCompositeUnitHealthBar(Painter& painter, const CompositeBar& bar, const Entity* unit)
{
    ProfilerScope scope("RenderCompositeUnitHealthBar");
    CompositeBar::RenderBar(bar, UnitUserInterface::GetCompositeHealthBarValues(unit), painter);
}

bool UnitCompositeBars::RenderCompositeUnitResourceBar(Painter& painter, const CompositeBar& bar, const Entity* unit)
{
    ProfilerScope scope("RenderCompositeUnitResourceBar");
    CompositeBarValues values;
    if (!UnitUserInterface::GetCompositeResourceBarValues(unit, bar.resourceIndex, values))
        return false;
    CompositeBar::RenderBar(bar, values, painter);
    return true;
}

void UnitCompositeBars::RenderCaptureBar(const Entity* unit, UserInterfaceConstData& constData, Painter& painter,
                                         float scale)
{
    // GetCaptureBar fills both of these, and they are used only once it has returned true.
    Rect area;
    CompositeBarValues values;
    if (!UnitUserInterface::GetCaptureBar(unit, constData, scale, area, values))
        return;
    CompositeBar bar(area, constData.mainViewNonHeroCompositeStatus.captureBarRenderData);
    // The constructor takes no scale, so it is set before drawing; it is the same scale the area
    // was requested with.
    bar.layoutScale = scale;
    CompositeBar::RenderBar(bar, values, painter);
}

void UnitCompositeBars::RenderFullBar(CompositeBarRenderData& renderData, const Rect& area, Painter& painter)
{
    CompositeBar::RenderBar(CompositeBar(area, renderData), UnitUserInterface::GetFullBarValues(), painter);
}
