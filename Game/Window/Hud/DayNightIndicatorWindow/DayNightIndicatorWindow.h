// The minimap's day and night indicator ("DayNightIndicatorWindow"): the image of the shown
// client's day-and-night state (an opening animation at the state's start, a still image in its
// middle, a closing animation that ends with the state; the day's images also before any state is
// set), a hand turning once per whole cycle, and a card naming the state with how long it has
// lasted and how long it lasts. Read-only; main thread only.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/Window/Hud/DayNightIndicatorWindow/DayNightIndicatorWindowDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

class Brush;
class Hud;
class WorldDayNight;

class DayNightIndicatorWindow : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "DayNightIndicatorWindow";

    // hud: the HUD whose client is shown, outlives the window; null is reported by the queries.
    explicit DayNightIndicatorWindow(const Hud* hud);

    DayNightIndicatorWindowDef& GetIndicatorDef() { return def; }

    // Seconds of the current state so far, and left of it; 0 without a client world.
    float TimeElapsedInState() const;
    float TimeRemainingInState() const;
    // 0 to 1 of the whole cycle from the initial state over; 0 for a cycle without length.
    float CycleProgress() const;
    // The image the state shows now: a frame of the opening or closing animation, else the still.
    Brush* StateImage() const;
    // A time written as the card writes it: whole minutes (hours folded in) and seconds.
    static void FormatMinutesAndSeconds(float seconds, FixedString<32>& out);

    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    // The frames that drew the rotating brush, for the program's figures.
    int32_t RotatingBrushFrameCount() const { return rotatingBrushFrameCount; }

private:
    // The shown world's cycle; null without a HUD (reported) or client world.
    const WorldDayNight* DayNight() const;

    const Hud* hud;
    DayNightIndicatorWindowDef def;
    int32_t rotatingBrushFrameCount = 0;
};
