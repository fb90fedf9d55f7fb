// The replay's timeline ("PlaybackTimelineBar"): the played part and the part still to play of the
// recording, with one-pixel markers at the tick under the cursor and at a pending jump. A release
// of any mouse button on it jumps there; its card gives the time under the cursor. Nothing is
// kept: every frame asks the playbacker again.
#pragma once

#include "Core/Window/Window.h"
#include "Game/Window/Hud/Playback/PlaybackTimelineBarDef.h"
#include "Game/Window/Screen/ScreenComponent.h"

#include <cstdint>

class Hud;

class PlaybackTimelineBar : public ScreenComponent<Window>
{
public:
    static constexpr const char* kWindowName = "PlaybackTimelineBar";

    explicit PlaybackTimelineBar(const Hud& hud);
    ~PlaybackTimelineBar() override;
    PlaybackTimelineBar(const PlaybackTimelineBar&) = delete;
    PlaybackTimelineBar& operator=(const PlaybackTimelineBar&) = delete;

    void OnRender(const WindowRenderContext& context) override;
    bool OnMouseButtonReleased(const MouseButtonEvent& event) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    // The recording's tick under the screen x; the range's first tick without a playback.
    int32_t TickAtX(int32_t x) const;

    PlaybackTimelineBarDef& GetDef() { return def; }

private:
    void PaintMarker(const WindowRenderContext& context, int32_t x, const Color& color) const;

    const Hud& hud;
    PlaybackTimelineBarDef def;
};
