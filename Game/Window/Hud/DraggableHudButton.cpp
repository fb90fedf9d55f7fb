/*
 * Turns a held left press into a drag, using the press time, the press point and isDragging as its
 * state. The press handler records, UpdateDragging starts the drag and the release preview ends
 * it, so no drag begins unless UpdateDragging is called regularly.
 */
#include "Game/Window/Hud/DraggableHudButton.h"

#include "Core/Time/RealTime.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Game/World/WorldConst.h"

DraggableHudButton::DraggableHudButton(const char* name)
    : ScreenButton(name)
{
}

DraggableHudButton::DraggableHudButton(const char* name, ScreenButtonDef& def)
    : ScreenButton(name, def)
{
}

bool DraggableHudButton::OnMouseButtonPressed(const MouseButtonEvent& event)
{
    const bool isTaken = ScreenButton::OnMouseButtonPressed(event);
    if (event.button != MouseButton::Left)
        return isTaken;
    pressPoint = event.Cursor();
    pressTime = RealTime::GetSeconds();
    return true;
}

bool DraggableHudButton::PreviewMouseButtonReleased(const MouseButtonEvent& event)
{
    if (!isDragging || event.button != MouseButton::Left)
        return ScreenButton::PreviewMouseButtonReleased(event);
    // Cleared before the hook runs, so IsDragging is already false inside OnDragReleased.
    isDragging = false;
    OnDragReleased(event.Cursor());
    ForgetPressedHere(MouseButton::Left);
    return true;
}

bool DraggableHudButton::CanStartDragging() const
{
    return true;
}

void DraggableHudButton::StartDragging()
{
}

bool DraggableHudButton::OnDragReleased(const Point&)
{
    return true;
}

void DraggableHudButton::UpdateDragging()
{
    if (isDragging || !IsPressedHere(MouseButton::Left))
        return;
    const float delay = g_worldConst != nullptr ? g_worldConst->userInterface.draggableHudButtonDragStartDelay : 0.0f;
    // With a press at 10.0 and a delay of 0.25, the first update at 10.25 or later starts the
    // drag. A refusal from CanStartDragging is asked again on the next update.
    if (RealTime::GetSeconds() - pressTime < delay || !CanStartDragging())
        return;
    isDragging = true;
    StartDragging();
}
