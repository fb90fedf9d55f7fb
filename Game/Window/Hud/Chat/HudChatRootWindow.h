// The window all chat container windows live under ("HudChatRootWindow"): it covers its parent,
// lays out and writes at the HUD's chat scale, takes no press itself (its containers do) and hands
// the wheel to the chat, which offers it to the containers and then to the world view. Its focus
// controller is the one made active while the player types.
#pragma once

#include "Core/Window/Window.h"

class HudChatRootWindow : public Window
{
public:
    static constexpr const char* kWindowName = "HudChatRootWindow";

    // What the root hands the wheel to.
    class WheelTarget
    {
    public:
        virtual bool OnChatMouseWheelMoved(const MouseWheelEvent& event) = 0;

    protected:
        ~WheelTarget() = default;
    };

    explicit HudChatRootWindow(WheelTarget& wheelTarget);

    // The HUD's chat scale: the fitted scale times "chatScale".
    void SetChatScale(float scale) { chatScale = scale; }
    float LayoutScale() const override { return chatScale; }
    float TextScale() const override { return chatScale; }
    void OnParentAreaChanged() override;
    // The mouse passes through it to whatever lies behind; its containers take it themselves.
    bool IgnoresMouse(const Point&) const override { return true; }
    bool OnMouseButtonPressed(const MouseButtonEvent& event) override;
    bool OnMouseWheelMoved(const MouseWheelEvent& event) override;

private:
    WheelTarget& wheelTarget;
    float chatScale = 1.0f;
};
