// The HUD's pause window ("PauseWindow"): over its whole parent, while the host has paused the
// match or the start-of-game countdown holds it, a backdrop fades in and a centred text shows
// ("noCountdownText", or the countdown's whole seconds left in "coundownTextFormat"); it fades out
// from wherever it got when the pause ends. The fade runs on the program's clock. It never takes
// the mouse. Owned by the HUD, which hands it the client world shown.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Time/TimeGate.h"
#include "Core/Window/Window.h"
#include "Game/Window/Hud/PauseWindowDef.h"

class WorldClient;

class PauseWindow : public Window
{
public:
    static constexpr const char* kWindowName = "PauseWindow";

    PauseWindow();

    // Not owned; null shows no pause.
    void SetWorldClient(WorldClient* client) { worldClient = client; }
    // Whether the shown client is paused by its host or by the start-of-game countdown.
    bool IsPauseShown() const;
    // The text the window shows now.
    void GetText(DynamicString& text) const;
    // The gate's flag, value and time: the fade as it stood at the last render.
    const TimeGate& FadeGate() const { return fadeGate; }

    PauseWindowDef& GetDef() { return def; }

    bool IgnoresMouse(const Point& point) const override;
    void OnRender(const WindowRenderContext& context) override;
    void OnParentAreaChanged() override;

private:
    // The gate moved to now, turned when the pause began or ended, and the window's alpha from it.
    void UpdateFade();

    WorldClient* worldClient = nullptr;
    PauseWindowDef def;
    TimeGate fadeGate;
    // Kept, so that a frame of a long pause does not make its text anew.
    DynamicString shownText;
};
