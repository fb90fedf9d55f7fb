// The overlay over the screen while a replay runs far ahead to a jump ("PlaybackSeekingWindow"):
// shown while a playback's world is behind the tick of a fast seek, it covers its area with a
// colour and names the time it runs to, centred.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Hud/Playback/PlaybackSeekingWindowDef.h"
#include "Game/Window/Screen/ScreenComponent.h"

class Hud;

class PlaybackSeekingWindow : public ScreenComponent<Window>
{
public:
    static constexpr const char* kWindowName = "PlaybackSeekingWindow";
    static constexpr const char* kSetName = "Hud-PlaybackSeeking";

    explicit PlaybackSeekingWindow(const Hud& hud);
    ~PlaybackSeekingWindow() override;
    PlaybackSeekingWindow(const PlaybackSeekingWindow&) = delete;
    PlaybackSeekingWindow& operator=(const PlaybackSeekingWindow&) = delete;

    bool IgnoresMouse(const Point& point) const override;
    void OnRender(const WindowRenderContext& context) override;

    // Asked every time: a playback, its world behind the seek tick, and that seek a fast one.
    bool IsSeeking() const;

    PlaybackSeekingWindowDef& GetDef() { return def; }

private:
    const Hud& hud;
    PlaybackSeekingWindowDef def;
    WindowFlagMethod<&PlaybackSeekingWindow::IsSeeking> visible{*this};
    DynamicString shownText;
};
