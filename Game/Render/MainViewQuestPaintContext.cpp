/*
 * Lets a quest draw standard unit bars without knowing the painter or the constants, by forwarding
 * its requests to the shared bar code with both filled in.
 */
#include "Game/Render/MainViewQuestPaintContext.h"

#include "Core/Math/Rect.h"
#include "Game/UserInterface/CompositeBar.h"
#include "Game/UserInterface/CompositeBarValues.h"
#include "Game/UserInterface/UnitCompositeBars.h"
#include "Game/World/Const/UserInterfaceConstData.h"

#include <algorithm>

MainViewQuestPaintContext::MainViewQuestPaintContext(Painter& painter, UserInterfaceConstData& constData)
    : painter(painter)
    , constData(constData)
{
}

void MainViewQuestPaintContext::RenderUnitCaptureOverlay(const Entity& unit, float scale)
{
    UnitCompositeBars::RenderCaptureBar(&unit, constData, painter, scale);
}

void MainViewQuestPaintContext::RenderUnitProgressBar(const Rect& area, float fraction)
{
    CompositeBarValues values;
    // Keeps the fill within the bar: 1.3 becomes 1 and -0.2 becomes 0. With a maximum of 1 the
    // fraction is the value itself.
    values.current = std::clamp(fraction, 0.0f, 1.0f);
    values.maximum = 1.0f;
    values.maximumShownInText = 1.0f;
    CompositeBar::RenderBar(CompositeBar(area, constData.mainViewNonHeroCompositeStatus.progressBarRenderData), values,
                            painter);
}
