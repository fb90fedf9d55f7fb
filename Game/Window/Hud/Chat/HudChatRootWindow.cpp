#include "Game/Window/Hud/Chat/HudChatRootWindow.h"

HudChatRootWindow::HudChatRootWindow(WheelTarget& wheelTarget_)
    : Window(kWindowName)
    , wheelTarget(wheelTarget_)
{
    // Made before the window joins the program's tree, so that the root window lists it.
    CreateFocusController(false);
}

void HudChatRootWindow::OnParentAreaChanged()
{
    if (Parent() != nullptr)
        SetArea(Parent()->Area());
}

bool HudChatRootWindow::OnMouseButtonPressed(const MouseButtonEvent&)
{
    return false;
}

bool HudChatRootWindow::OnMouseWheelMoved(const MouseWheelEvent& event)
{
    return wheelTarget.OnChatMouseWheelMoved(event);
}
