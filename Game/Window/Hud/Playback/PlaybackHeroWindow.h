// The left half of the replay bar ("PlaybackHeroWindow"): a label, the choice of the player the
// replay is seen through and the fog button, drawn in that order over the panel.
#pragma once

#include "Game/Window/Hud/Playback/PlaybackActivePlayerComboBox.h"
#include "Game/Window/Hud/Playback/PlaybackHeroWindowDef.h"
#include "Game/Window/Hud/Playback/PlaybackShowFogOfWarToggleButton.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenPanel.h"

class Hud;

class PlaybackHeroWindow : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "PlaybackHeroWindow";

    explicit PlaybackHeroWindow(const Hud& hud);
    ~PlaybackHeroWindow() override;
    PlaybackHeroWindow(const PlaybackHeroWindow&) = delete;
    PlaybackHeroWindow& operator=(const PlaybackHeroWindow&) = delete;

    PlaybackHeroWindowDef& GetDef() { return def; }
    ScreenLabel& GetLabel() { return label; }
    PlaybackActivePlayerComboBox& GetComboBox() { return comboBox; }
    PlaybackShowFogOfWarToggleButton& GetFogButton() { return fogButton; }

private:
    ScreenLabel label{"activePlayerLabel"};
    PlaybackActivePlayerComboBox comboBox;
    PlaybackShowFogOfWarToggleButton fogButton;
    PlaybackHeroWindowDef def;
};
