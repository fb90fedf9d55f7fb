/*
 * Turns presses and releases into clicks with one flag per mouse button. A press inside sets the
 * flag, a release inside takes it and calls OnMouseClicked, and a release anywhere clears it. This
 * needs the release inside to be delivered before the release anywhere, or the flag would be gone
 * before the click. Painting asks the virtual UnderlayBrush and UnderlayState, so derived panels
 * can replace either.
 */
#include "Game/Window/Screen/ScreenPanel.h"

#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"

namespace
{
// The button's number indexes the flag array, so it is checked before each access.
bool IsButtonIndexValid(MouseButton button)
{
    const int32_t i = static_cast<int32_t>(button);
    return i >= 0 && i < kMouseButtonCount;
}
} // namespace

// ownDef is not constructed yet when its reference is passed on, so the other constructor must
// bind it without reading it.
ScreenPanel::ScreenPanel(const char* name_)
    : ScreenPanel(name_, ownDef)
{
}

ScreenPanel::ScreenPanel(const char* name_, ScreenPanelDef& def)
    : ScreenComponent(name_, def)
    , panelDef(def)
{
}

ScreenPanel::~ScreenPanel() = default;

bool ScreenPanel::IgnoresMouse(const Point&) const
{
    return ignoresMouse;
}

void ScreenPanel::OnRender(const WindowRenderContext& context)
{
    if (!ASSERT(context.painter != NULL))
        return;
    context.painter->PaintBrush(PaintBrush(Area(), WindowColor(), UnderlayBrush(),
                                           static_cast<int32_t>(UnderlayState(context)), LayoutScale(),
                                           PaintBrush::kModeWithRotation));
}

bool ScreenPanel::TakePressed(MouseButton button)
{
    if (!ASSERT_AS(IsButtonIndexValid(button), "IsIndexValid(i)"))
        return false;
    // Reading also clears, so one press yields at most one click.
    const bool was = pressed[static_cast<int32_t>(button)];
    pressed[static_cast<int32_t>(button)] = false;
    return was;
}

bool ScreenPanel::OnMouseButtonPressed(const MouseButtonEvent& event)
{
    if (ignoresMouse)
        return false;
    if (ASSERT_AS(IsButtonIndexValid(event.button), "IsIndexValid(i)"))
        pressed[static_cast<int32_t>(event.button)] = true;
    return trapsMouseInput;
}

bool ScreenPanel::OnMouseButtonReleased(const MouseButtonEvent& event)
{
    if (ignoresMouse)
        return false;
    // The flag is already down when OnMouseClicked runs. A left press followed by a right release
    // is no click, as each button has its own flag.
    if (TakePressed(event.button))
        OnMouseClicked(event.button);
    return trapsMouseInput;
}

bool ScreenPanel::OnMouseButtonReleasedAnywhere(const MouseButtonEvent& event)
{
    // ignoresMouse is not asked here: a panel told to ignore the mouse between press and release
    // must still forget the press.
    TakePressed(event.button);
    return false;
}

bool ScreenPanel::TrapsMouseInput() const
{
    return trapsMouseInput && !ignoresMouse;
}

void ScreenPanel::OnMouseClicked(MouseButton)
{
}

BrushState ScreenPanel::UnderlayState(const WindowRenderContext& context) const
{
    if (underlayFollowsInteractionState)
        return InteractionState(Area(), context, IsEnabled());
    return IsEnabled() ? BrushState::Normal : BrushState::Disabled;
}

Brush* ScreenPanel::UnderlayBrush()
{
    return panelDef.underlay.GetBrush();
}
