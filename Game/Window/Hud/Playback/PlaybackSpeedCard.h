// The card of the replay's pause and speed buttons: the button's simple card (the binding of its
// game input), then one line naming the current playback speed, then a section gap.
#pragma once

#include <cstdint>

class GameInfoCard;
class Hud;
class ScreenButton;
class StringId;

class PlaybackSpeedCard
{
public:
    // inputId: the game input whose keys the simple card lists.
    static void Fill(const Hud& hud, ScreenButton& button, const StringId& speedLabel, int32_t inputId,
                     GameInfoCard& card);
};
