// The main road of a person without the online service, through the program's own path: the whole
// program run in this process (as `make run` starts it, on a data folder and a user folder of its
// own, its window on SDL's offscreen driver and drawn by its OpenGL device), fed the clicks a person
// makes as SDL events into the queue its frame loop reads. The front end shows the LAN page with the
// log-in failure over it; a click on OK closes the message, a click on the page's Host button hosts
// a match in this process and joins it. The loading screen draws, the match starts, the HUD's frame
// draws over it for some frames; Escape opens the game menu over the match, whose quit button leaves
// it and brings the LAN page back; and the run's log holds no error or assertion report.
#include "Application.h"
#include "BuildInfo.h"
#include "Core/Window/Window.h"
#include "CorePlatform/Sdl/SdlMainWindow.h"
#include "Game/Core/Game.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/UiTips/UiTipSystem.h"
#include "Game/Window/UiTips/UiTipWindow.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldServer/WorldServer.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedEnvironment.h"
#include "Support/ScopedTempFolder.h"
#include "Support/SdlTestEvents.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <arpa/inet.h>
#include <chrono>
#include <filesystem>
#include <netinet/in.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A loaded machine may take long to load the map in the sanitized build.
constexpr auto kPlayLimit = 240s;
constexpr int32_t kWatchedHudFrames = 5;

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
        WatchingTheMenu,
        WaitingForTheTipToGo,
        WaitingForTheLanPanel,
        Done,
    };

    Step step = Step::WaitingForTheLoginFailure;
    bool sawLoginFailureOverLanPanel = false;
    bool hostedAndJoined = false;
    int32_t loadingFillsBeforeGame = 0;
    int32_t hudFramesWatched = 0;
    bool isPlaying = false;
    bool sawMenuOverMatch = false;
    bool sawStreamingTip = false;
    bool leftTheMatch = false;
    bool sawLanPanelAgain = false;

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
                // The person types a port nobody else on this machine hosts on: the shipped default
                // is shared by every program that hosts here.
                frontEnd.GetLanPanel().PortEntry().SetTextUtf8(std::to_string(FreeUdpPort()).c_str());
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
                PressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
                step = Step::WaitingForTheMenu;
            }
            break;
        case Step::WaitingForTheMenu:
            if (frontEnd.GetMenuDialog().IsVisible())
            {
                sawMenuOverMatch = frontEnd.GetMenuDialog().GetInGamePanel().IsVisible() && client.IsGameStarted();
                hudFramesBefore = g_game->GetHud().GetFramePanel().UnderlayDrawCount();
                step = Step::WatchingTheMenu;
            }
            break;
        case Step::WatchingTheMenu:
        {
            // Two frames drawn with the menu over the match, then the person leaves. The menu's
            // first show points the streaming tip at its streaming button, which takes every other
            // click: the person presses that button, which closes the menu, and opens it again.
            if (g_game->GetHud().GetFramePanel().UnderlayDrawCount() - hudFramesBefore < 2)
                break;
            const UiTipWindow& tip = g_game->GetUiTipSystem().GetWindow();
            InGamePanel& panel = frontEnd.GetMenuDialog().GetInGamePanel();
            if (tip.IsVisible() && !sawStreamingTip)
            {
                if (tip.IsFadingIn())
                    break;
                sawStreamingTip = true;
                ClickOn(panel.GetTwitchButton());
                step = Step::WaitingForTheTipToGo;
                break;
            }
            lanFramesBefore = frontEnd.GetLanPanel().GetDrawnFrameCount();
            ClickOn(panel.GetQuitGameButton());
            step = Step::WaitingForTheLanPanel;
            break;
        }
        case Step::WaitingForTheTipToGo:
            if (!g_game->GetUiTipSystem().GetWindow().IsVisible() && !frontEnd.GetMenuDialog().IsVisible())
            {
                PressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
                step = Step::WaitingForTheMenu;
            }
            break;
        case Step::WaitingForTheLanPanel:
            leftTheMatch = leftTheMatch || (!client.IsSetup() && !g_game->GetWorldServer().IsSetup());
            if (leftTheMatch && frontEnd.GetLanPanel().GetDrawnFrameCount() > lanFramesBefore)
            {
                sawLanPanelAgain = frontEnd.GetLanPanel().IsVisible() && !frontEnd.GetMenuDialog().IsVisible();
                Finish();
            }
            break;
        case Step::Done:
            break;
        }
    }

    const char* CrashReportProgram() const override { return ""; }

private:
    // The key pressed and released, as the window system sends them.
    static void PressKey(SDL_Keycode keycode, SDL_Scancode scancode)
    {
        for (const uint32_t type : {SDL_KEYDOWN, SDL_KEYUP})
        {
            SDL_Event key = SdlTestKeyEvent(type, keycode, scancode);
            SDL_PushEvent(&key);
        }
    }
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
    // A UDP port of this machine that was free a moment ago.
    static int32_t FreeUdpPort()
    {
        const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        address.sin_port = 0;
        socklen_t length = sizeof(address);
        int32_t port = 0;
        if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        if (fd >= 0)
            close(fd);
        return port;
    }
    void Finish()
    {
        step = Step::Done;
        g_mainWindow->Close();
    }

    std::chrono::steady_clock::time_point deadline;
    int32_t hudFramesBefore = 0;
    int32_t lanFramesBefore = 0;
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

TEST_F(LanHostMatchTest, OkOnTheLoginFailureThenHostPlaysAMatchThroughTheLoadingScreenAndTheHudUntilEscapeAndQuit)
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
    EXPECT_TRUE(person.sawMenuOverMatch) << "Escape opened the menu's in-game panel over the match";
    EXPECT_TRUE(person.sawStreamingTip) << "the menu's first show points the streaming tip at its button";
    EXPECT_TRUE(person.leftTheMatch) << "the menu's quit button tore the client and its local host down";
    EXPECT_TRUE(person.sawLanPanelAgain) << "the LAN page drew again once the match was left";
    EXPECT_NE(log.find("WorldServer StartGame complete!"), std::string::npos) << "hosted in this process";
    EXPECT_EQ(ReportLines(log), "");
}
