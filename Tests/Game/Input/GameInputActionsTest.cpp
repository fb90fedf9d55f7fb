/*
 * Taps simulated SDL keys and checks what the resulting input actions do. A tap goes through the
 * key mappings to an action, which then sends a command through the client, calls a fake target
 * such as the HUD, chat or cursor, or asks the render device. Several refused actions print an
 * "Action blocked" line, so those tests look for the line as well as for the missing effect. The
 * playback tests at the end use a client that watches a recording.
 */
#include "Game/Input/GameInputActions.h"

#include "Core/Render/RenderDeviceWindowType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Input/GameInputs.h"
#include "Game/World/Record/WorldRecorder.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientSelection.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeRenderDevice.h"
#include "Support/FenPlaybackWatcher.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTempFolder.h"
#include "Support/ScopedTestClock.h"
#include "Support/SdlGameInputs.h"
#include "Support/SharedHighmoorWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A device whose screenshot is an empty file at the name asked for.
class ScreenShotRenderDevice : public FakeRenderDevice
{
public:
    // The initialiser saves the global device before the body replaces it, and the destructor puts
    // it back. Devices of this kind must therefore be destroyed in the reverse order of their
    // creation.
    ScreenShotRenderDevice()
        : previous(g_renderDevice)
    {
        g_renderDevice = this;
    }
    ~ScreenShotRenderDevice() override { g_renderDevice = previous; }

    bool SaveScreenShot(const char* fileName) override
    {
        // Opening the stream creates the file, which is what makes its number taken for the next
        // shot. If the path cannot be opened, good() is false and the action reports a failure.
        std::ofstream file(fileName, std::ios::binary);
        return file.good();
    }

private:
    // Not owned, just kept to be restored.
    RenderDevice* previous;
};

// Each test has its own client and inputs on the suite's match.
class GameInputActionsTest : public HighmoorHeroInputs
{
protected:
    bool Printed(const std::string& line) const
    {
        const std::vector<std::string> lines = capture.PrintedLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};
} // namespace

TEST_F(GameInputActionsTest, LevelUpIsBlockedWhileAChatEntryIsOpen)
{
    // With a hero seated, the open chat entry is the one thing left that can block the level-up.
    SeatHero();
    targets.hud.chat.isTextEntryOpen = true;
    sdl.Tap(SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL);
    EXPECT_TRUE(Printed("Action blocked: IncreaseSpecialAbilityLevel0"));
    // The ability key itself says nothing.
    sdl.Tap(SDLK_q, SDL_SCANCODE_Q);
    // The plain key is held back as well, as the empty command list shows, but without a line in
    // the output.
    EXPECT_FALSE(Printed("Action blocked: UseSpecialAbility0"));
    EXPECT_TRUE(client.sentCommands.empty());
    EXPECT_TRUE(targets.feedback.lines.empty());

    // With the chat closed the level-up is sent, or refused with its feedback.
    targets.hud.chat.isTextEntryOpen = false;
    sdl.Tap(SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL);
    // A command or a feedback line is accepted, but there must be exactly one of them in total.
    // Neither or both would mean that the tap was lost or handled twice.
    ASSERT_EQ(1u, client.sentCommands.size() + targets.feedback.lines.size());
    if (!client.sentCommands.empty())
    {
        EXPECT_EQ(CommandId::IncreaseAbilityLevel, client.sentCommands[0].id);
    }
}

TEST_F(GameInputActionsTest, AttackAndStopNeedAHeroAndTolerateShiftButNotCtrl)
{
    // No hero is seated yet, so both keys reach their action and are refused there with a line.
    sdl.Tap(SDLK_s, SDL_SCANCODE_S);
    EXPECT_TRUE(Printed("Action blocked: HeroStop"));
    sdl.Tap(SDLK_a, SDL_SCANCODE_A);
    EXPECT_TRUE(Printed("Action blocked: HeroAttack"));
    EXPECT_TRUE(client.sentCommands.empty());
    EXPECT_TRUE(targets.cursorAction.calls.empty());

    SeatHero();
    // Ctrl keeps the keys from their actions even though a hero is present now. Both lists must
    // still be empty before the Shift taps, which compare their whole content.
    sdl.Tap(SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL);
    sdl.Tap(SDLK_s, SDL_SCANCODE_S, KMOD_LCTRL);
    EXPECT_TRUE(targets.cursorAction.calls.empty());
    EXPECT_TRUE(client.sentCommands.empty());

    sdl.Tap(SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT);
    // The attack first cancels whatever the cursor was doing and then starts its own state, in
    // that order.
    EXPECT_EQ((std::vector<std::string>{"cancel default", "attack"}), targets.cursorAction.calls);
    sdl.Tap(SDLK_s, SDL_SCANCODE_S, KMOD_LSHIFT);
    ASSERT_EQ(1u, client.sentCommands.size());
    EXPECT_EQ(CommandId::HeroStop, client.sentCommands[0].id);
}

TEST_F(GameInputActionsTest, EscapeOpensTheMenuOnlyAfterTheThrottleSinceItLastClosedSomething)
{
    // The test clock moves when Advance is called, so presses without one in between fall at the
    // same moment.
    ScopedTestClock clock;
    const float throttle = g_worldConst->userInterface.escapeUiStateEscapeMenuThrottleTime;
    // With a throttle of zero the menu could open at once, and the checks that it stays shut would
    // mean nothing.
    ASSERT_GT(throttle, 0.0f);

    // Both an open tip and a targeting cursor could take the key. The tip goes first, so the
    // cursor state must survive this press.
    targets.uiTipWindow.isVisible = true;
    targets.cursorAction.state = "targeting";
    sdl.Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ("targeting", targets.cursorAction.state);
    targets.uiTipWindow.isVisible = false;

    // With the tip gone, this press cancels the targeting and starts the wait that holds back the
    // next one.
    sdl.Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ("default", targets.cursorAction.state);
    EXPECT_FALSE(targets.frontEnd.isEscapeMenuVisible);
    // Right after the cancel: the menu stays shut.
    sdl.Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(targets.frontEnd.isEscapeMenuVisible);

    // The throttle is in seconds and the clock in milliseconds: 0.25 would give 250 + 1 = 251. The
    // extra millisecond makes up for the fraction cut off by the cast and puts the time past the
    // limit.
    clock.Advance(static_cast<uint32_t>(throttle * 1000.0f) + 1);
    sdl.Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(targets.frontEnd.isEscapeMenuVisible);
    // Closing the menu needs no wait, as the clock has not moved since it opened.
    sdl.Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(targets.frontEnd.isEscapeMenuVisible);

    // A closed HUD window restarts the wait.
    targets.hud.hasClosableWindow = true;
    sdl.Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    // Cleared by hand so that the next press finds nothing to close and could do nothing but open
    // the menu.
    targets.hud.hasClosableWindow = false;
    sdl.Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(targets.frontEnd.isEscapeMenuVisible);

    // A selected unit goes before any HUD window is asked, and restarts the wait too.
    clock.Advance(static_cast<uint32_t>(throttle * 1000.0f) + 1);
    targets.hud.hasClosableWindow = true;
    // Earlier presses left their calls in the list. Emptied here, it shows whether the HUD was
    // asked during the next press, while a closable window is on offer.
    targets.hud.calls.clear();
    client.GetSelection().SetSelectedUnit(player->IPlayer()->avatar.Hero());
    sdl.Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(nullptr, client.GetSelection().SelectedUnit());
    EXPECT_TRUE(targets.hud.calls.empty());
    targets.hud.hasClosableWindow = false;
    sdl.Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(targets.frontEnd.isEscapeMenuVisible);
}

TEST_F(GameInputActionsTest, ScreenShotsTakeTheFirstFreeNumberAndCountOn)
{
    ScopedTempFolder userFolder{true};
    ScreenShotRenderDevice device;
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, GameInputActions::kScreenShotFolder);
    const std::string base = folder.GetBuffer();
    std::filesystem::create_directories(base);
    // Numbers 000 and 001 are taken, so the search ends at 002 and leaves the counter at 3, the
    // next number to try.
    for (const char* name : {"ScreenShot-000.bmp", "ScreenShot-001.bmp"})
        std::ofstream(base + "/" + name).put('x');

    sdl.Tap(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_LCTRL);
    EXPECT_TRUE(Printed("ScreenShot Saved: " + base + "/ScreenShot-002.bmp"));
    EXPECT_EQ(3, sdl.Inputs().GetInput(GameInputId::SaveScreenShot)->screenShotCounter);
    // The counter is kept on the input object, so this shot starts at 3 instead of searching from
    // 000 again.
    sdl.Tap(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_LCTRL);
    EXPECT_TRUE(Printed("ScreenShot Saved: " + base + "/ScreenShot-003.bmp"));
    EXPECT_TRUE(std::filesystem::exists(base + "/ScreenShot-003.bmp"));
}

TEST_F(GameInputActionsTest, AScreenShotFolderThatCannotBeWrittenGivesTheFailureLine)
{
    ScopedTempFolder userFolder{true};
    ScreenShotRenderDevice device;
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, GameInputActions::kScreenShotFolder);
    const std::string base = folder.GetBuffer();
    // A file where the folder should be: nothing can be written below it.
    std::filesystem::remove_all(base);
    // The parent folder must exist, or the blocking file itself could not be created.
    std::filesystem::create_directories(std::filesystem::path(base).parent_path());
    std::ofstream(base).put('x');

    sdl.Tap(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_LCTRL);
    // Nothing exists below the path, so the first number, 000, is free and the write is what
    // fails.
    EXPECT_TRUE(Printed("ScreenShot Failed: " + base + "/ScreenShot-000.bmp"));
}

TEST_F(GameInputActionsTest, WindowTypeTogglesGoToTheirTypeAndBack)
{
    ScreenShotRenderDevice device;
    sdl.Tap(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LCTRL | KMOD_LSHIFT);
    // An assertion that stops the test, because back() on an empty list is undefined.
    ASSERT_EQ(1u, device.requests.size());
    EXPECT_EQ(static_cast<int32_t>(RenderDeviceWindowType::ExclusiveFullScreen), device.requests.back().windowType);
    // The same keys pressed again lead back to Normal, so the action depends on the current window
    // type and not just on the key.
    sdl.Tap(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LCTRL | KMOD_LSHIFT);
    EXPECT_EQ(static_cast<int32_t>(RenderDeviceWindowType::Normal), device.requests.back().windowType);
    sdl.Tap(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
    EXPECT_EQ(static_cast<int32_t>(RenderDeviceWindowType::VirtualFullScreen), device.requests.back().windowType);
    // Three taps, three requests: none of the toggles asks the device twice.
    EXPECT_EQ(3u, device.requests.size());
}

TEST_F(GameInputActionsTest, HudInputsReachTheirWindowsChatAndSelectionMode)
{
    sdl.Tap(SDLK_p, SDL_SCANCODE_P);
    sdl.Tap(SDLK_c, SDL_SCANCODE_C);
    sdl.Tap(SDLK_m, SDL_SCANCODE_M);
    EXPECT_EQ((std::vector<std::string>{"shop", "hero overview", "death summary"}), targets.hud.calls);

    sdl.Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
    sdl.Tap(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LSHIFT);
    sdl.Tap(SDLK_l, SDL_SCANCODE_L, KMOD_LSHIFT);
    // Enter, Shift+Enter and Shift+L each open the chat on a channel of their own: 0, 1 and 4.
    EXPECT_EQ((std::vector<int32_t>{0, 1, 4}), targets.hud.chat.activatedChannels);

    sdl.Tap(SDLK_h, SDL_SCANCODE_H, KMOD_LCTRL);
    EXPECT_EQ(UnitSelectionMode::HeroOnly, targets.hud.selectionMode);
    sdl.Tap(SDLK_h, SDL_SCANCODE_H, KMOD_LCTRL);
    EXPECT_EQ(UnitSelectionMode::All, targets.hud.selectionMode);
    EXPECT_EQ((std::vector<std::string>{"selection HeroOnly", "selection All"}), targets.feedback.lines);

    // This tap puts the cursor into a ping state, which is what the fake cursor action records.
    sdl.Tap(SDLK_v, SDL_SCANCODE_V, KMOD_LSHIFT);
    EXPECT_EQ("ping Retreat", targets.cursorAction.state);

    // Before the game starts the match inputs are refused.
    client.isGameStarted = false;
    sdl.Tap(SDLK_p, SDL_SCANCODE_P);
    EXPECT_TRUE(Printed("Action blocked: ToggleShopWindow"));
    // Still the three calls from the start of the test, so the refused key did not reach the shop.
    EXPECT_EQ(3u, targets.hud.calls.size());
}

TEST_F(GameInputActionsTest, PlaybackInputsAreRefusedOutsideAPlayback)
{
    // On a US keyboard plus shares its key with the equals sign, hence a key code and a scan code
    // that differ.
    sdl.Tap(SDLK_PLUS, SDL_SCANCODE_EQUALS);
    sdl.Tap(SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, KMOD_LCTRL);
    EXPECT_TRUE(Printed("Action blocked: IncreaseRecordedGameSpeed"));
    EXPECT_TRUE(Printed("Action blocked: JumpRecordedGameBackLarge"));
    EXPECT_EQ(WorldRecordPlaybackSpeed::Normal, client.GetRecordPlaybacker().GetSpeed());
}

namespace
{
// A recording of the Fen match of 400 ticks, played back on a watching client.
class GameInputActionsPlaybackTest : public FenPlaybackWatcher
{
};
} // namespace

TEST_F(GameInputActionsPlaybackTest, SpeedStaysWithinItsStepsAndJumpsStayWithinTheRecording)
{
    // Watching has to begin before the playbacker is used. The capture is created last, so it
    // holds the output of the taps and the playback steps below and none from the set-up.
    StartWatching();
    WorldRecordPlaybacker& playbacker = watcher.GetRecordPlaybacker();
    SdlGameInputs sdl(&watcher);
    OutputCapture capture;

    // Starts at the upper end: plus has nowhere to go and keeps Fastest, then minus goes down one
    // step to Fast.
    playbacker.SetSpeed(WorldRecordPlaybackSpeed::Fastest);
    sdl.Tap(SDLK_PLUS, SDL_SCANCODE_EQUALS);
    EXPECT_EQ(WorldRecordPlaybackSpeed::Fastest, playbacker.GetSpeed());
    sdl.Tap(SDLK_MINUS, SDL_SCANCODE_MINUS);
    EXPECT_EQ(WorldRecordPlaybackSpeed::Fast, playbacker.GetSpeed());

    const int32_t beginTick = playbacker.Header().beginTick;
    // The step limit turns a playback that stands still into a failed assertion below instead of
    // an endless loop.
    for (int32_t step = 0; step < 1000 && playbacker.GetCurrentTick() < static_cast<float>(beginTick + 300); ++step)
        playbacker.UpdatePlaybacking();
    ASSERT_GE(playbacker.GetCurrentTick(), static_cast<float>(beginTick + 300));
    const int32_t currentTick = static_cast<int32_t>(playbacker.GetCurrentTick());
    // The large jump goes back 1000 ticks, so the limit matters while less than that has been
    // played. At beginTick + 300 the plain result would be beginTick - 700, which lies before the
    // recording.
    ASSERT_LT(currentTick, beginTick + 1000);

    sdl.Tap(SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, KMOD_LCTRL);
    // The jump asked for is the recording's first tick, not 1000 before the current one.
    const std::string expected = " , JumpToTick:" + std::to_string(beginTick) + " } ***";
    const std::vector<std::string> lines = capture.PrintedLines();
    // Position 0 makes this a prefix test, which picks the line that JumpToTick prints when it
    // begins.
    const auto jump = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("*** BEGIN WorldRecordPlaybacker::JumpToTick", 0) == 0;
    });
    // Stops the test when the line is missing, because the iterator is dereferenced next.
    ASSERT_NE(lines.end(), jump) << testing::PrintToString(lines);
    EXPECT_NE(std::string::npos, jump->find(expected)) << *jump;
}
