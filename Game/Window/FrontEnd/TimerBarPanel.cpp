/*
 * Draws the panel, then over it a bar filled to the fraction its owner reports at that moment. The
 * panel keeps no clock of its own, so the time shown is the owner's alone.
 */
#include "Game/Window/FrontEnd/TimerBarPanel.h"

#include "Core/Render/Color.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/UserInterface/CompositeBar.h"
#include "Game/UserInterface/CompositeBarValues.h"
#include "Game/Window/FrontEnd/TimerBarFraction.h"

TimerBarPanel::TimerBarPanel(const TimerBarFraction& owner_)
    : ScreenPanel(kWindowName, def)
    , owner(owner_)
{
}

TimerBarPanel::~TimerBarPanel() = default;

void TimerBarPanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    if (context.painter == nullptr)
        return;
    CompositeBar bar(Area(), def.barRenderData);
    bar.layoutScale = LayoutScale();
    // Nothing about a timer is ever unavailable: its brushes draw as they are.
    bar.brushState = BrushState::Normal;
    CompositeBarValues values;
    values.current = owner.RemainingFraction();
    // The owner's value is already a share, so with a maximum of 1 a fraction of 0.25 fills a
    // quarter of the bar.
    values.maximum = 1.0f;
    values.maximumShownInText = 1.0f;
    CompositeBar::RenderBar(bar, values, *context.painter);
    if (def.barRenderData.underlay.GetBrush() != nullptr)
        drawnFraction = values.current;
    RenderDebugOutline(context, Area(), Color::FromColorId(ColorId::Pink));
}
