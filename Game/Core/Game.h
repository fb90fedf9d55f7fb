// The game object (g_game): owns both match worlds, the host's (WorldServer) and the client's
// (WorldClient), the user's hero preferences and ignore list and the store of the setting groups,
// and drives them once per frame from the core's update and render. It is also the listener that
// the core services call back: the input system (keys, characters, mouse), the counters, the
// setting system, the data system, the output (every flush) and the crash reports (their tags).
// The program entry creates it after the debug container and deletes it near the end of the run.
// MakeUniqueFilePath is the one way to name the files a run leaves behind: diagnostics,
// recordings and logs. Main thread only, except the crash reports' tags.
#pragma once

#include "Core/Data/DataSystem.h"
#include "Core/Debug/Counter.h"
#include "Core/Debug/RaygunTagProvider.h"
#include "Core/File/FileSystem.h"
#include "Core/Input/InputListener.h"
#include "Core/Input/InputModifiers.h"
#include "Core/Math/Point.h"
#include "Core/Utility/CoreGame.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/Setting.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Game/Core/GameSettingArchiver.h"
#include "Game/Core/GameStressTest.h"
#include "Game/Core/GameStressTestListener.h"

#include <cstdint>
#include <memory>

class CursorAction;
class DebugOverlayWindow;
class GameInfoCard;
class DynamicString;
class FrontEnd;
class GameInputs;
class GameInputStrings;
class HeroPreferences;
class Hud;
class MainView;
class MainViewCamera;
class MainViewWindow;
class IgnoreList;
class InputFeedbackSystem;
class ScopedWindowChildren;
class UiTipSystem;
class WindowDefRegistrations;
class WorldClient;
class WorldServer;
struct WindowRenderContext;
template <typename T>
class DynamicVector;

class Game : public CoreGame,
             public InputListener,
             public CounterAlertTriggeredCallback,
             public SettingChangedCallback,
             public DataSystemCloseStreamCallback,
             public OutputFlushListener,
             public RaygunTagProvider,
             public GameStressTestListener
{
public:
    static constexpr const char* kCrashReportGameIdFormat = "GameId:%s";
    static constexpr const char* kCrashReportWorldTickFormat = "WorldTick:%d";
    static constexpr const char* kCrashReportPlayerNameFormat = "PlayerName:%s";
    // Logged once the windows are attached, before the root window's children in drawing order.
    static constexpr const char* kRootWindowsLine = "Root windows : ";

    // Creates the host world, then the client world given the host, then the user files' holders,
    // and hands the client to the debug tools and the game settings. The simulated latencies are
    // the debug container's (g_debug), which must outlive the game object.
    Game();
    // Clears every reference handed out, then deletes the client world, the host world and the
    // user files' holders, in this order. Both worlds must have been torn down.
    virtual ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One frame of the game: steps is the number of whole 10 ms steps due (also 0). A nested call
    // is reported ("!isLocked") and still runs to its end.
    void OnUpdate(int32_t steps) override;
    // One drawn frame; nothing is drawn when the device cannot begin the scene, but the mesh
    // blender's jobs are still collected and added, and the frame is counted.
    void OnRender(const RenderParams& frame) override;
    void RenderSplashScreen() override;
    void OnBackBufferResized(int32_t width, int32_t height) override;

    // Set-up and teardown steps of the program entry.
    void RegisterWindowDefs();
    void UnregisterWindowDefs();
    void AttachWindows();
    void DetachWindows();
    // Last in the teardown: the game inputs' and the client world's slots leave the game slots,
    // which are destroyed before the game object is.
    void RemoveGameSlots();
    // The client world's counters, then the host's.
    void RegisterCounters();
    void UnregisterCounters();
    // With the run's figures: "Main view window drew <n> of the <m> frames that showed a match" and
    // "HUD frame panel drew its underlay in <n> of the <m> frames that showed the HUD" and "Cursor
    // action selected an icon in <n> of the <m> frames that showed a match", the loading screen's
    // clear fills, the message dialog's drawn frames and the LAN panel's.
    void LogWindowFigures() const;
    void LoadUserFiles();
    // Hero preferences and ignore list only when changed, their marks cleared.
    void SaveUserFiles();
    // Hands the frame's mesh blend jobs to the blender's worker.
    void AddBlendJobs();

    // The input system's listener: each event goes to the window tree; the answer is whether a
    // window trapped it. A key press no window trapped is sent on as UnhandledKeyPressed.
    void OnCharacterTyped(const CharacterEvent& characterEvent) override;
    bool OnKeyPressed(const KeyEvent& keyEvent) override;
    bool OnMouseButtonPressed(MouseButton button) override;
    bool OnMouseButtonReleased(MouseButton button) override;
    void OnMouseMoved(int32_t x, int32_t y) override;
    void OnRawMouseMoved(int32_t dx, int32_t dy) override;
    void OnMouseWheelMoved(float notches) override;
    // The program's main window lost the input focus: every window hears of it.
    void OnInputFocusLost() override;

    void OnCounterAlertTriggered(Counter& counter) override;
    // Sends SettingChanged with the setting.
    void OnSettingChanged(SettingBase& setting) override;
    void OnStreamClosed(const char* streamName, uint32_t openMilliseconds) override;
    void OnOutputFlush() override { FlushLogs(); }
    // The stress test's first client goes: what it was handed to show goes back to the game's own.
    void OnStressTestClientsEnding() override;
    void GetTags(DynamicVector<DynamicString>& tags) override { GetCrashReportInfo(tags); }

    // The client world's, then the host world's event log and both packet logs; files that are
    // not open are skipped. Only on the main thread, which alone writes them: a flush from another
    // thread's report leaves them alone.
    void FlushLogs();
    // Appended: nothing outside a match; else the game id, the client world's tick and, with an
    // active player, its name.
    void GetCrashReportInfo(DynamicVector<DynamicString>& lines) const;

    WorldClient& GetWorldClient() { return *worldClient; }
    WorldServer& GetWorldServer() { return *worldServer; }
    // Set up in the start-up order, once the input system exists.
    GameInputs& GetGameInputs() { return *gameInputs; }
    InputFeedbackSystem& GetInputFeedbackSystem() { return *inputFeedbackSystem; }
    GameInputStrings& GetGameInputStrings() { return *gameInputStrings; }
    MainView& GetMainView() { return *mainView; }
    // The window the world is drawn in, the root window's first child.
    MainViewWindow& GetMainViewWindow() { return *mainViewWindow; }
    Hud& GetHud() { return *hud; }
    // The root of every window outside a running match, attached after the HUD.
    FrontEnd& GetFrontEnd() { return *frontEnd; }
    // The client world the program shows: the game's own while it plays, else the stress test's
    // first client while the test runs, else the game's own. It holds the main view window, the HUD
    // and the input feedback system, and the game inputs and the tips act on it.
    WorldClient* GetShownClient() const { return shownClient; }
    DebugOverlayWindow& GetDebugOverlay() { return *debugOverlay; }
    // The one tooltip window, above the HUD and the front end.
    GameInfoCard& GetGameInfoCard() { return *gameInfoCard; }
    UiTipSystem& GetUiTipSystem() { return *uiTipSystem; }
    HeroPreferences& GetHeroPreferences() { return *heroPreferences; }
    IgnoreList& GetIgnoreList() { return *ignoreList; }
    GameSettingArchiver& GetSettingArchiver() { return settingArchiver; }
    // The stress test, idle unless started; its first client is the one the main view may show
    // (GameStressTest::GetFirstClient).
    GameStressTest& GetStressTest() { return stressTest; }
    uint32_t GetRenderMilliseconds() const { return renderMilliseconds; }
    int32_t GetRenderCount() const { return renderCount; }

    // "<id>_<start time stamp><extension>" in the user folder's sub-folder folderName (created when
    // missing), the id as a signed decimal; while a file of that name exists,
    // "<id>_<stamp>_<n><extension>" with n = 1, 2 and so on: the first free name.
    static FilePath MakeUniqueFilePath(const char* folderName, int64_t id, const char* extension);

private:
    static void GetModifiers(InputModifiers& modifiers);
    // A window event of the kind with the modifiers held and the cursor's position.
    template <typename Event>
    static Event MakePointerEvent()
    {
        Event event;
        GetModifiers(event.modifiers);
        const Point cursor = CursorPosition();
        event.cursorX = cursor.x;
        event.cursorY = cursor.y;
        return event;
    }
    static MouseButtonEvent MakeMouseButtonEvent(MouseButton button);
    static Point CursorPosition();
    static bool IsAnyMouseButtonDown();
    void RenderWindowTree(const RenderParams& frame);
    // The root window's children, in drawing order, in one line of the log.
    void LogRootWindows() const;
    // The debug overlay back to the root window's last child, should a window have joined after it.
    void KeepDebugOverlayLast();
    // One record of the debug update history, unless it is paused: the update's time, the renders
    // since the last update and the client world's step figures.
    void AddUpdateRecord(uint32_t updateMilliseconds) const;
    // Every client connected: the stress test's random play once its host's game has started, else
    // the start of that game.
    void UpdateStressTest(int32_t steps);
    // The main view drawn this frame: the shown client's while it plays; null otherwise.
    MainView* PresentedMainView() const;
    // The cursor action of the client shown, else the client world's.
    CursorAction& ShownCursorAction() const;
    // The client to show now (see GetShownClient).
    WorldClient* ChooseShownClient() const;
    // Hands the client the main view window, the HUD and the input feedback system, and points the
    // game inputs (their client, the main view's camera), the feedback and the tips at it, after
    // taking them back from the client shown before; nothing when it is shown already.
    void ShowClient(WorldClient* client);
    // The shown client gives back what it was handed; the inputs, the feedback and the tips act on
    // the game's own client again and nothing is shown.
    void TakeBackShownClient();
    // The presented view's camera; null when no match is shown.
    const MainViewCamera* GetListenerCamera() const;
    void UpdateSoundListener();
    // A program without a window tree to paint still draws the world, over the whole back buffer.
    void RenderMainViewWithoutWindows(const WindowRenderContext& context);

    std::unique_ptr<WorldClient> worldClient;
    std::unique_ptr<WorldServer> worldServer;
    std::unique_ptr<GameInputs> gameInputs;
    // The client's; its definition is read with the window definitions.
    std::unique_ptr<InputFeedbackSystem> inputFeedbackSystem;
    // Read with the window definitions.
    std::unique_ptr<GameInputStrings> gameInputStrings;
    // The client's own main view.
    MainView* mainView = nullptr;
    // Both attached first, in this order, and shown by the shown client.
    std::unique_ptr<MainViewWindow> mainViewWindow;
    std::unique_ptr<Hud> hud;
    std::unique_ptr<FrontEnd> frontEnd;
    WorldClient* shownClient = nullptr;
    std::unique_ptr<GameInfoCard> gameInfoCard;
    std::unique_ptr<DebugOverlayWindow> debugOverlay;
    std::unique_ptr<HeroPreferences> heroPreferences;
    std::unique_ptr<IgnoreList> ignoreList;
    // The guided tips with their window, which is attached after the front end's place and before
    // the info card's.
    std::unique_ptr<UiTipSystem> uiTipSystem;
    // The definitions registered with g_windowDefSystem, from RegisterWindowDefs to
    // UnregisterWindowDefs; they go before the objects that hold them.
    std::unique_ptr<WindowDefRegistrations> windowDefs;
    // The top-level windows added to g_rootWindow, from AttachWindows to DetachWindows.
    std::unique_ptr<ScopedWindowChildren> rootWindows;
    uint32_t renderMilliseconds = 0;
    int32_t renderCount = 0;
    // Frames drawn with the main view window visible, and with the HUD visible.
    int32_t matchFrameCount = 0;
    int32_t hudFrameCount = 0;
    // Frames of the match in which the shown client's cursor action put an icon on the cursor, and
    // whether it did in this frame.
    int32_t cursorIconFrameCount = 0;
    // The shown client's non-hero composite bars: the frames that drew one, the bars drawn and
    // those whose brushes were found.
    int32_t nonHeroBarFrameCount = 0;
    int32_t nonHeroBarCount = 0;
    // Frames that showed the HUD in which the hero bottom bar's ability and item buttons painted.
    int32_t bottomBarAbilityButtonFrameCount = 0;
    int32_t bottomBarItemButtonFrameCount = 0;
    // Frames that showed the HUD in which the bottom bar drew its health bar, its gold text and
    // its shop button.
    int32_t bottomBarHealthBarFrameCount = 0;
    int32_t bottomBarGoldTextFrameCount = 0;
    int32_t bottomBarShopButtonFrameCount = 0;
    // Frames that showed the HUD in which the bottom bar drew its hero's resources as one wide bar,
    // as two narrow bars, and in which its level-up row showed.
    int32_t bottomBarOneResourceBarFrameCount = 0;
    int32_t bottomBarTwoResourceBarsFrameCount = 0;
    int32_t bottomBarLevelUpRowFrameCount = 0;
    int32_t nonHeroBarWithBrushesCount = 0;
    // Frames that showed the HUD in which the chat drew a receive list's oldest line, and in
    // which it drew a container's top bar, with a channel active and without.
    int32_t chatFirstLineFrameCount = 0;
    int32_t chatTopBarFrameCount = 0;
    int32_t chatTopBarIdleFrameCount = 0;
    // Frames that showed the HUD with the hero overview open, and those of them in which every
    // attribute row of its left side drew its player's value.
    int32_t heroOverviewFrameCount = 0;
    int32_t heroOverviewRowsFrameCount = 0;
    bool isCursorIconSelected = false;
    Point lastCursorPosition;
    GameStressTest stressTest;
    GameSettingArchiver settingArchiver;
};

extern Game* g_game;
