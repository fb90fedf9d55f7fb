// The main road of a person without the online service, through the program's own path: the whole
// program run in this process (as `make run` starts it, on a data folder and a user folder of its
// own, its window on SDL's offscreen driver and drawn by its OpenGL device), fed the clicks a person
// makes as SDL events into the queue its frame loop reads. The front end shows the LAN page with the
// log-in failure over it; a click on OK closes the message, a click on the page's Host button hosts
// a match in this process and joins it. The loading screen draws, the match starts, the HUD's frame
// draws over it for some frames; Escape opens the game menu with its in-game panel, whose quit button
// leaves the match (through the quit-match dialog when it asks) and brings the LAN page back. The
// run's log holds no error or assertion report.
#include "Application.h"
#include "BuildInfo.h"
#include "Core/Window/Window.h"
#include "CorePlatform/Sdl/SdlMainWindow.h"
#include "Game/Core/Game.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldServer/WorldServer.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedEnvironment.h"
#include "Support/ScopedTempFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A loaded machine may take long to load the map in the sanitized build.
constexpr auto kPlayLimit = 240s;
constexpr int32_t kWatchedHudFrames = 5;
constexpr int32_t kFramesBetweenEscapes = 30;

// The program, and a person at it: each frame it looks at what shows and makes the next click.
class PersonAtTheProgram : public Application
{
public:
    enum class Step
    {
        WaitingForTheLoginFailure,
        WaitingForTheMessageToClose,
        WaitingForTheMatch,
        WatchingTheHud,
        WaitingForTheMenu,
        WaitingForTheLanPanel,
        Done,
    };

    Step step = Step::WaitingForTheLoginFailure;
    bool sawLoginFailureOverLanPanel = false;
    bool hostedAndJoined = false;
    int32_t loadingFillsBeforeGame = 0;
    int32_t hudFramesWatched = 0;
    bool isPlaying = false;
    bool sawInGameMenu = false;
    bool leftForTheLanPanel = false;

protected:
    bool CreateRenderDevice() override
    {
        deadline = std::chrono::steady_clock::now() + kPlayLimit;
        return Application::CreateRenderDevice();
    }

    void OnIdle() override
    {
        Application::OnIdle();
        if (step == Step::Done || g_game == nullptr || g_mainWindow == nullptr)
            return;
        if (std::chrono::steady_clock::now() > deadline)
        {
            Finish();
            return;
        }
        FrontEnd& frontEnd = g_game->GetFrontEnd();
        MessageDialog& message = frontEnd.GetMessageDialog();
        WorldClient& client = g_game->GetWorldClient();
        switch (step)
        {
        case Step::WaitingForTheLoginFailure:
            if (message.IsVisible() && frontEnd.GetLanPanel().IsVisible() && message.GetDrawnFrameCount() > 0 &&
                frontEnd.GetLanPanel().GetDrawnFrameCount() > 0)
            {
                sawLoginFailureOverLanPanel = true;
                ClickOn(message.GetOkButton());
                step = Step::WaitingForTheMessageToClose;
            }
            break;
        case Step::WaitingForTheMessageToClose:
            if (!message.IsVisible())
            {
                ClickOn(frontEnd.GetLanPanel().HostButton());
                step = Step::WaitingForTheMatch;
            }
            break;
        case Step::WaitingForTheMatch:
            hostedAndJoined = hostedAndJoined || (client.IsSetup() && g_game->GetWorldServer().IsSetup());
            if (client.IsGameStarted())
            {
                loadingFillsBeforeGame = frontEnd.GetLoadPanel().GetClearFillBeforeGameCount();
                hudFramesBefore = g_game->GetHud().GetFramePanel().UnderlayDrawCount();
                step = Step::WatchingTheHud;
            }
            break;
        case Step::WatchingTheHud:
            hudFramesWatched = g_game->GetHud().GetFramePanel().UnderlayDrawCount() - hudFramesBefore;
            if (hudFramesWatched >= kWatchedHudFrames)
            {
                isPlaying = client.IsPlaying();
                PressEscape();
                step = Step::WaitingForTheMenu;
            }
            break;
        case Step::WaitingForTheMenu:
        {
            MenuDialog& menu = frontEnd.GetMenuDialog();
            InGamePanel& panel = menu.GetInGamePanel();
            // The first Escape may only deselect the hero, and the menu waits out the throttle
            // after it: a person presses again.
            if (!menu.IsVisible() && ++framesSinceEscape % kFramesBetweenEscapes == 0)
                PressEscape();
            if (menu.IsVisible() && panel.IsVisible() && !menu.GetFrontEndPanel().IsVisible() &&
                panel.GetQuitGameButton().IsEnabled() &&
                panel.GetQuitGameButton().Area().right > panel.GetQuitGameButton().Area().left)
            {
                sawInGameMenu = true;
                ClickOn(panel.GetQuitGameButton());
                step = Step::WaitingForTheLanPanel;
            }
            break;
        }
        case Step::WaitingForTheLanPanel:
        {
            QuitMatchDialog& quit = frontEnd.GetQuitMatchDialog();
            if (quit.IsVisible() && quit.GetQuitButton().IsEnabled() && !quitClicked)
            {
                quitClicked = true;
                ClickOn(quit.GetQuitButton());
            }
            if (!client.IsSetup() && frontEnd.GetLanPanel().IsVisible() && !frontEnd.GetMenuDialog().IsVisible())
            {
                leftForTheLanPanel = true;
                Finish();
            }
            break;
        }
        case Step::Done:
            break;
        }
    }

    const char* CrashReportProgram() const override { return ""; }

private:
    // The cursor moved to the middle of the window, then the left button pressed and released, as
    // the window system sends them.
    static void ClickOn(const Window& window)
    {
        const Rect area = window.Area();
        SDL_Event motion = {};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = (area.left + area.right) / 2;
        motion.motion.y = (area.top + area.bottom) / 2;
        SDL_PushEvent(&motion);
        for (const uint32_t type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
        {
            SDL_Event button = {};
            button.type = type;
            button.button.button = SDL_BUTTON_LEFT;
            button.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            button.button.clicks = 1;
            button.button.x = motion.motion.x;
            button.button.y = motion.motion.y;
            SDL_PushEvent(&button);
        }
    }
    static void PressEscape()
    {
        for (const uint32_t type : {SDL_KEYDOWN, SDL_KEYUP})
        {
            SDL_Event key = {};
            key.type = type;
            key.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            key.key.keysym.sym = SDLK_ESCAPE;
            key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
            SDL_PushEvent(&key);
        }
    }
    void Finish()
    {
        step = Step::Done;
        g_mainWindow->Close();
    }

    std::chrono::steady_clock::time_point deadline;
    int32_t hudFramesBefore = 0;
    bool quitClicked = false;
    int32_t framesSinceEscape = 0;
};

// The first of the log's assertion and error reports, one a line, and how many there were; empty
// without any.
std::string ReportLines(const std::string& log)
{
    std::istringstream lines(log);
    std::string line;
    std::string shown;
    int32_t count = 0;
    while (std::getline(lines, line))
    {
        if (line.find("): assert(") == std::string::npos && line.find("): Error - ") == std::string::npos)
            continue;
        if (++count <= 10)
            shown += line + "\n";
    }
    return count == 0 ? std::string() : shown + std::to_string(count) + " reports";
}

class LanHostMatchTest : public ::testing::Test
{
protected:
    // The project's data in a data folder of the test's own, the run in a platform folder inside it.
    LanHostMatchTest()
    {
        environment.Set("XDG_DATA_HOME", DataHome());
        environment.Set("SDL_VIDEODRIVER", "offscreen");
        fs::create_directories(folder / "Data/Linux");
        for (const auto& entry : fs::directory_iterator(TestPaths::DataDir()))
        {
            if (entry.is_directory() && entry.path().filename() != "Linux")
                fs::create_directory_symlink(entry.path(), fs::path(folder / "Data") / entry.path().filename());
        }
        previousFolder = fs::current_path();
        fs::current_path(folder / "Data/Linux");
    }
    ~LanHostMatchTest() override { fs::current_path(previousFolder); }

    std::string DataHome() const { return folder / "data"; }
    // The run's one log.
    std::string Log() const
    {
        const fs::path diagnostics = fs::path(DataHome()) / "Varnholt Games" / KESTU_PRODUCT_NAME / "Diagnostics";
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(diagnostics, error))
        {
            if (entry.path().filename().string().rfind("Log-", 0) == 0)
                return ReadWholeFile(entry.path().string());
        }
        return std::string();
    }

    ScopedTempFolder folder;
    ScopedEnvironment environment;
    fs::path previousFolder;
};
} // namespace

TEST_F(LanHostMatchTest, OkOnTheLoginFailureThenHostPlaysAMatchThroughTheLoadingScreenAndTheHudAndTheMenuLeavesIt)
{
    PersonAtTheProgram person;
    std::string name = "KestuClient";
    char* arguments[] = {name.data(), nullptr};
    EXPECT_EQ(person.Main(1, arguments), 0);
    const std::string log = Log();
    EXPECT_TRUE(person.sawLoginFailureOverLanPanel) << "the LAN page under the log-in failure";
    EXPECT_TRUE(person.hostedAndJoined);
    EXPECT_EQ(person.step, PersonAtTheProgram::Step::Done);
    EXPECT_GT(person.loadingFillsBeforeGame, 0) << "the loading screen showed";
    EXPECT_GE(person.hudFramesWatched, kWatchedHudFrames) << "the HUD's frame drew over the match";
    EXPECT_TRUE(person.isPlaying);
    EXPECT_TRUE(person.sawInGameMenu) << "Escape opened the menu with its in-game panel";
    EXPECT_TRUE(person.leftForTheLanPanel) << "the menu's quit left the match for the LAN page";
    EXPECT_NE(log.find("WorldServer StartGame complete!"), std::string::npos) << "hosted in this process";
    EXPECT_EQ(ReportLines(log), "");
}
