// How long the match has run ("GameLengthWindow"), held by the minimap: the brush of the world's
// day or night state (from the world constants' "dayNight" section) over the window, the clock of
// the shown client's world time written "mm:ss" under an hour and "h:mm:ss" from one on, and the
// overlay over all. Read-only; main thread only.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Window/Window.h"
#include "Game/Window/Hud/GameLengthWindowDef.h"

class Hud;

class GameLengthWindow : public Window
{
public:
    static constexpr const char* kWindowName = "GameLengthWindow";

    // owner: the HUD whose client is shown, outlives the window; null draws no day or night.
    explicit GameLengthWindow(const Hud* owner);

    // The clock of a world time in seconds, as it is written.
    static void FormatGameLength(float seconds, FixedString<32>& out);

    GameLengthWindowDef& GetDef() { return def; }
    // The frames that wrote the clock.
    int32_t ClockFrameCount() const { return clockFrameCount; }

    void OnRender(const WindowRenderContext& context) override;
    void OnParentAreaChanged() override;

private:
    const Hud* owner;
    GameLengthWindowDef def;
    int32_t clockFrameCount = 0;
};
