// One of the HUD's two input feedback windows ("InputFeedbackWindow"): the latest message of the
// input feedback system (a refused ability use or purchase and the like) on its underlay, when the
// message's context is the window's channel (0 the game's, 1 the shop's), at full alpha for the
// fader's display time after it came and then fading. Its age runs on the shown client's world
// time. The shop's window shows only while the HUD's shop window does. It never takes the mouse.
// Owned by the HUD.
#pragma once

#include "Core/Window/Window.h"
#include "Game/Window/Hud/InputFeedbackWindowDef.h"

#include <cstdint>

class InputFeedbackSystem;
class WorldClient;

class InputFeedbackWindow : public Window
{
public:
    static constexpr const char* kWindowName = "InputFeedbackWindow";
    static constexpr int32_t kGameChannel = 0;
    static constexpr int32_t kShopChannel = 1;

    explicit InputFeedbackWindow(int32_t channel);

    // Neither owned; either null shows nothing.
    void SetSources(WorldClient* client, const InputFeedbackSystem* system);
    // The shop's channel is shown only while the shop window shows; the game's always.
    void SetShopShown(bool isShown) { isShopShown = isShown; }
    // The alpha the latest message of the window's channel is drawn with now; 0 for none.
    float MessageAlpha() const;
    int32_t Channel() const { return channel; }

    InputFeedbackWindowDef& GetDef() { return def; }

    bool IgnoresMouse(const Point& point) const override;
    void OnRender(const WindowRenderContext& context) override;
    void OnParentAreaChanged() override;

private:
    int32_t channel;
    WorldClient* worldClient = nullptr;
    const InputFeedbackSystem* feedbackSystem = nullptr;
    bool isShopShown = false;
    InputFeedbackWindowDef def;
};
