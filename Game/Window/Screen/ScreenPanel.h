// The base of most game panels: a window placed by its definition that paints the definition's
// underlay and turns a press and a release of one mouse button inside it (however far apart in
// time and place) into one click, OnMouseClicked; a release elsewhere cancels it. Derived panels set
// the four flags in their constructors and may extend the definition (handing their own in).
#pragma once

#include "Core/Input/MouseButton.h"
#include "Core/Window/Window.h"
#include "Game/Window/Screen/ScreenComponent.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class Brush;

class ScreenPanel : public ScreenComponent<Window>
{
public:
    explicit ScreenPanel(const char* name);
    ~ScreenPanel() override;

    bool IgnoresMouse(const Point& point) const override;
    void OnRender(const WindowRenderContext& context) override;
    // A panel that ignores the mouse takes no part in clicks, so they reach what lies behind it.
    bool OnMouseButtonPressed(const MouseButtonEvent& event) override;
    bool OnMouseButtonReleased(const MouseButtonEvent& event) override;
    bool OnMouseButtonReleasedAnywhere(const MouseButtonEvent& event) override;
    bool TrapsMouseInput() const override;

    virtual void OnMouseClicked(MouseButton button);
    // The interaction state when the underlay follows it; otherwise Normal or Disabled.
    virtual BrushState UnderlayState(const WindowRenderContext& context) const;
    // The definition's underlay, or null.
    virtual Brush* UnderlayBrush();

    ScreenPanelDef& GetDef() { return panelDef; }
    const ScreenPanelDef& GetDef() const { return panelDef; }
    // The choice of an owner that places the panel among others: whether the panel keeps presses
    // from what lies behind it, and whether it is ever the window under the cursor.
    void SetTrapsMouseInput(bool flag) { trapsMouseInput = flag; }
    void SetIgnoresMouse(bool flag) { ignoresMouse = flag; }

protected:
    // def: a derived panel's extended definition, its own member.
    ScreenPanel(const char* name, ScreenPanelDef& def);

    bool trapsMouseInput = true;
    bool underlayFollowsInteractionState = false;
    bool ignoresMouse = false;

private:
    // The flag of the button, read and cleared; false for a button outside the five.
    bool TakePressed(MouseButton button);

    ScreenPanelDef ownDef;
    ScreenPanelDef& panelDef;
    bool pressed[kMouseButtonCount] = {};
};
