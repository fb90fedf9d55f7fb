// A HUD button whose content can be dragged away: a left press records when and where it began,
// and once the left button has been held on it for "draggableHudButtonDragStartDelay" seconds of
// real time a drag starts (when CanStartDragging agrees). Releasing the left button anywhere then
// ends the drag through OnDragReleased, and the release is no click. Derived buttons say what a
// drag takes and where it goes; the base lets any drag start and does nothing with it.
#pragma once

#include "Core/Math/Point.h"
#include "Game/Window/Screen/ScreenButton.h"

class DraggableHudButton : public ScreenButton
{
public:
    explicit DraggableHudButton(const char* name);

    bool OnMouseButtonPressed(const MouseButtonEvent& event) override;
    // The release of the left button ends a running drag wherever it happens.
    bool PreviewMouseButtonReleased(const MouseButtonEvent& event) override;

    virtual bool CanStartDragging() const;
    virtual void StartDragging();
    // The drag ended with the left button released at point; whether the release was taken.
    virtual bool OnDragReleased(const Point& point);

    // Once a frame, before drawing: starts the drag that the held press has waited for.
    void UpdateDragging();

    bool IsDragging() const { return isDragging; }
    float PressTime() const { return pressTime; }
    const Point& PressPoint() const { return pressPoint; }

protected:
    // def: a derived button's extended definition, its own member.
    DraggableHudButton(const char* name, ScreenButtonDef& def);

private:
    // Real-time seconds.
    float pressTime = 0.0f;
    bool isDragging = false;
    Point pressPoint;
};
