// The HUD over a client that plays back a recording of the Fen match, on the screen test bed at the
// HUD's design size with the shipped "Hud", "Hud-PlaybackBottomBar" and "Hud-PlaybackSeeking"
// definitions and the shipped style libraries; the game signals the HUD sends are recorded. The
// screen bed, which reads from a data folder of its own, comes once the recording plays.
#pragma once

#include "Core/Window/MouseButtonEvent.h"
#include "Game/Core/GameSettings.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Support/FenPlaybackWatcher.h"
#include "Support/RecordingGameSlots.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScreenTestBed.h"
#include "Support/ShippedHudFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class PlaybackHudScreen : public FenPlaybackWatcher
{
protected:
    static constexpr int32_t kWidth = 1920;
    static constexpr int32_t kHeight = 1080;

    ~PlaybackHudScreen() override
    {
        screen.reset();
        hud.reset();
    }

    // Records tickCount ticks and plays them back under the HUD on the screen.
    void WatchOnScreen(int32_t tickCount = 400)
    {
        StartWatching(tickCount);
        ASSERT_FALSE(HasFatalFailure());
        watcher.isGameStarted = true;
        hud = std::make_unique<Hud>(&watcher);
        screen = std::make_unique<ScreenTestBed>(ShippedHudBrushNames(), std::vector<std::string>{}, kWidth, kHeight);
        UseShippedHudFiles(screen->bed);
        hud->RegisterDefs(screen->bed.Registrations());
        screen->bed.LoadAllDefs();
        screen->bed.Attach(*hud);
    }

    static Point CentreOf(const Window& window)
    {
        const Rect& area = window.Area();
        return Point((area.left + area.right) / 2, (area.top + area.bottom) / 2);
    }

    // A left click in the middle of the window, as the root hands it on.
    void ClickOn(const Window& window) { screen->bed.Click(MouseButton::Left, CentreOf(window)); }

    PlaybackBottomBar& Bar() { return hud->GetPlaybackBottomBar(); }
    WorldRecordPlaybacker& Playbacker() { return watcher.GetRecordPlaybacker(); }

    GameSettings settings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    RecordingGameSlots slots;
    std::unique_ptr<Hud> hud;
    std::unique_ptr<ScreenTestBed> screen;
};
