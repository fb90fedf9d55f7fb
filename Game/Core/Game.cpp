/*
 * Owns the server world, the client world and the windows of the running program, and ties them
 * together with plain pointers. The platform layer drives it: OnUpdate steps the worlds, OnRender
 * draws the window tree, and the input handlers pass events to the root window. One client at a
 * time is shown, either the game's own or the first of the stress test, and ShowClient and
 * TakeBackShownClient move the HUD, inputs and main view between them. Window definitions are
 * registered and loaded before the windows are attached. Counts gathered while drawing end up in
 * LogWindowFigures.
 */
#include "Game/Core/Game.h"

#include "Core/Core/DeterminilisticFloatingPointControl.h"
#include "Core/Debug/Counters.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Input/InputSystem.h"
#include "Core/Input/KeyEvent.h"
#include "Core/Render/Color.h"
#include "Core/Render/Cursor.h"
#include "Core/Render/Mesh/MeshBlender.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/RenderDevice.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Render/Viewport.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/String/DynamicString.h"
#include "Core/String/FixedString.h"
#include "Core/Time/MillisecondClock.h"
#include "Core/Time/RealTime.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Utility/CoreApp.h"
#include "Core/Utility/ThreadSystem.h"
#include "Core/Window/CharacterFocusChainFunctor.h"
#include "Core/Window/KeyFocusChainFunctor.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/MouseWheelEvent.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/ScopedWindowChildren.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Core/Window/WindowDefSystem.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Core/HeroPreferences.h"
#include "Game/Core/IgnoreList.h"
#include "Game/Debug/Debug.h"
#include "Game/Debug/DebugOverlayWindow.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/Input/GameInputStrings.h"
#include "Game/Input/GameInputs.h"
#include "Game/Music/MusicSystem.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorRestClient.h"
#include "Game/Render/MainView.h"
#include "Game/Render/MainViewRenderParams.h"
#include "Game/Render/SplashScreen.h"
#include "Game/Render/UserInterfaceBillboards.h"
#include "Game/Steam/Steam.h"
#include "Game/Twitch/Twitch.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Game/Window/Hud/HeroBottomBar/HeroAbilityBar.h"
#include "Game/Window/Hud/HeroBottomBar/HeroBottomBar.h"
#include "Game/Window/Hud/HeroBottomBar/HeroHealthAndResourceWindow.h"
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelsPanel.h"
#include "Game/Window/Hud/HeroBottomBar/QuickGlyphPurchasePanel.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/QuestWindow/QuestWindow.h"
#include "Game/Window/Hud/TopBar/HudMasterTopBar.h"
#include "Game/Window/Hud/TopBar/HudSkirmishTopBar.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/MainViewWindow/MainViewWindow.h"
#include "Game/Window/Screen/ScreenLibrary.h"
#include "Game/Window/UiTips/UiTipSystem.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldServer/WorldServer.h"

#include <algorithm>
#include <cinttypes>

// Neither the constructor nor the destructor of Game writes this pointer; it is set from outside.
Game* g_game = nullptr;

namespace
{
// Before the world constants are read (a start that failed to load them), the scene clears to black.
const Color kSceneClearColorWithoutWorldConst(0.0f, 0.0f, 0.0f, 1.0f);

Color SceneClearColor()
{
    return g_worldConst != nullptr ? g_worldConst->render.clearColor : kSceneClearColorWithoutWorldConst;
}

// A program without the debug container (a tool, a test) simulates no latency: the client still
// needs one to ask, and this one is never turned on.
DebugLatency& ClientLatencyOf(Debug* debug)
{
    // Static, so that the reference returned stays valid after the call, for as long as the client
    // keeps it.
    static DebugLatency gameFallbackClientLatency("Debug-ClientLatency");
    return debug != nullptr ? debug->GetClientLatency() : gameFallbackClientLatency;
}

// The server takes a pointer and gets null without the debug container, where the client needs a
// real object.
DebugLatency* ServerLatencyOf(Debug* debug)
{
    return debug != nullptr ? &debug->GetServerLatency() : nullptr;
}

// Pairs with UnlockFloatingPointAfterUpdate at the end of OnUpdate. A return added between the two
// would leave the control locked.
void LockFloatingPointForUpdate()
{
    if (ASSERT(g_determinilisticFloatingPointControl != NULL))
        g_determinilisticFloatingPointControl->Lock();
}

void UnlockFloatingPointAfterUpdate()
{
    if (ASSERT(g_determinilisticFloatingPointControl != NULL))
        g_determinilisticFloatingPointControl->Unlock();
}
}

// The order follows the pointers handed over: the server before the client that takes it, the
// client before the inputs, feedback and tips that take the client, and the windows before the
// links between them. ShowClient comes near the end because it reaches into the HUD, the main view
// window, the front end and the tips at once. The destructor undoes each of these links, so a link
// added here needs its counterpart there.
Game::Game()
{
    worldServer = std::make_unique<WorldServer>(ServerLatencyOf(g_debug));
    worldClient = std::make_unique<WorldClient>(ClientLatencyOf(g_debug), worldServer.get(), true);
    gameInputs = std::make_unique<GameInputs>(worldClient.get());
    g_gameInputs = gameInputs.get();
    inputFeedbackSystem = std::make_unique<InputFeedbackSystem>(worldClient.get());
    gameInputs->GetTargets().inputFeedbackSystem = inputFeedbackSystem.get();
    worldClient->SetInputFeedbackSystem(inputFeedbackSystem.get());
    gameInputStrings = std::make_unique<GameInputStrings>();
    heroPreferences = std::make_unique<HeroPreferences>();
    ignoreList = std::make_unique<IgnoreList>();
    uiTipSystem = std::make_unique<UiTipSystem>(worldClient.get());
    // While a tip shows, escape does nothing.
    gameInputs->GetTargets().uiTipWindow = &uiTipSystem->GetWindow();
    // Match-making configuration, front end and HUD come with their windows, and are handed to the
    // client world here.
    mainView = worldClient->GetPresentedMainView();
    // The view is dereferenced without a test: the game's own client has to come with one. It also
    // serves as the fallback camera when a shown client has no view.
    gameInputs->GetTargets().mainViewCamera = &mainView->GetCamera();
    worldClient->SetHeroPreferences(heroPreferences.get());
    worldClient->SetIgnoreList(ignoreList.get());
    gameInfoCard = std::make_unique<GameInfoCard>();
    gameInfoCard->SetInputs(gameInputs.get(), gameInputStrings.get());
    debugOverlay = std::make_unique<DebugOverlayWindow>(worldClient.get(), worldServer.get());
    mainViewWindow = std::make_unique<MainViewWindow>(nullptr);
    hud = std::make_unique<Hud>(nullptr);
    // The streaming wrapper is made before the game and taken back from the HUD before its teardown.
    hud->SetStreamingStatus(g_twitch);
    hud->SetStreamingChat(g_twitch);
    mainViewWindow->SetHud(hud.get());
    gameInfoCard->SetMainViewAnchors(hud.get());
    gameInputs->GetTargets().hud = hud.get();
    gameInputs->GetTargets().mainViewWindow = mainViewWindow.get();
    frontEnd = std::make_unique<FrontEnd>(worldClient.get());
    worldClient->SetFrontEnd(frontEnd.get());
    gameInputs->GetTargets().frontEnd = frontEnd.get();
    // Points into a panel owned by the front end, so the destructor clears it before the front end
    // goes.
    gameInputs->GetTargets().rebindKeysListBox = &frontEnd->GetOptionsDialog().GetKeyBindPanel().GetListBox();
    uiTipSystem->GetWindow().SetHighlightAreaProviders(frontEnd.get(), hud.get(), mainViewWindow.get());
    hud->SetUiTipWindow(&uiTipSystem->GetWindow());
    hud->GetHeroBottomBar().GetQuickGlyphPurchasePanel().SetUiTipSystem(uiTipSystem.get());
    hud->GetShopWindow().SetUiTipSystem(uiTipSystem.get());
    hud->SetMainViewWindow(mainViewWindow.get());
    hud->SetFrontEnd(frontEnd.get());
    stressTest.SetListener(this);
    ShowClient(worldClient.get());
    // Starts from the real position, so that the first frame drawn does not report a cursor move
    // all the way from the default point.
    lastCursorPosition = CursorPosition();
    if (g_dataSystem != nullptr)
        g_dataSystem->SetCloseStreamCallback(this);
    if (g_debug != nullptr)
    {
        g_debug->SetWorldClient(worldClient.get());
        worldClient->SetCombatLogRecorder(&g_debug->GetActiveHeroCombatLog());
    }
    if (g_gameSettings != nullptr)
        g_gameSettings->SetWorldClient(worldClient.get());
}

// First takes the windows out of the root, then cuts the pointers between the parts, and destroys
// the parts last. The links are cleared while both ends still exist, since most of the setters are
// called on objects that are released further down. Moving a reset above the lines that use its
// object would make them dereference null.
Game::~Game()
{
    // The attached windows are members of this object and must leave the root window's tree before
    // they are destroyed. After DetachWindows this is already empty and the reset does nothing.
    rootWindows.reset();
    windowDefs.reset();
    // Points the inputs and the feedback back at the game's own client and needs the HUD, the
    // front end and the main view window alive. The lines below then clear what it has set.
    TakeBackShownClient();
    stressTest.SetListener(nullptr);
    uiTipSystem->GetWindow().SetHighlightAreaProviders(nullptr, nullptr, nullptr);
    hud->SetUiTipWindow(nullptr);
    hud->GetHeroBottomBar().GetQuickGlyphPurchasePanel().SetUiTipSystem(nullptr);
    hud->GetShopWindow().SetUiTipSystem(nullptr);
    hud->SetMainViewWindow(nullptr);
    hud->SetFrontEnd(nullptr);
    gameInputs->GetTargets().hud = nullptr;
    gameInputs->GetTargets().mainViewWindow = nullptr;
    gameInputs->GetTargets().frontEnd = nullptr;
    gameInputs->GetTargets().rebindKeysListBox = nullptr;
    worldClient->SetFrontEnd(nullptr);
    gameInfoCard->SetMainViewAnchors(nullptr);
    frontEnd.reset();
    // A program ended during a match tears no client down before its HUD goes: the HUD lets go of
    // what it holds of that match here, as a client's teardown would have it do.
    hud->OnWorldClientTeardown();
    hud.reset();
    mainViewWindow.reset();
    if (g_dataSystem != nullptr)
        g_dataSystem->RemoveCloseStreamCallback(this);
    if (g_debug != nullptr)
        g_debug->SetWorldClient(nullptr);
    worldClient->SetCombatLogRecorder(nullptr);
    if (g_gameSettings != nullptr)
        g_gameSettings->SetWorldClient(nullptr);
    worldClient->SetHeroPreferences(nullptr);
    worldClient->SetIgnoreList(nullptr);
    gameInputs->GetTargets().mainViewCamera = nullptr;
    gameInputs->GetTargets().cursorAction = nullptr;
    gameInputs->GetTargets().inputFeedbackSystem = nullptr;
    gameInputs->GetTargets().uiTipWindow = nullptr;
    worldClient->SetInputFeedbackSystem(nullptr);
    gameInfoCard->SetInputs(nullptr, nullptr);
    // Cleared only while it still names this game's inputs, so that a pointer set by someone else
    // since then is kept.
    if (g_gameInputs == gameInputs.get())
        g_gameInputs = nullptr;
    // The client's view goes with it.
    mainView = nullptr;
    // The client was given a pointer to the server when it was made, so it goes first.
    worldClient.reset();
    worldServer.reset();
    gameInputs.reset();
    inputFeedbackSystem.reset();
    gameInputStrings.reset();
    heroPreferences.reset();
    ignoreList.reset();
    uiTipSystem.reset();
    gameInfoCard.reset();
    debugOverlay.reset();
}

// Runs one update: outside services and sound, the choice of the shown client, queued input, tips,
// then the server world, the client world and the stress test, all three with the same number of
// steps. The whole of it runs with floating-point control locked. The time taken goes into the
// debug HUD's record at the end.
void Game::OnUpdate(int32_t steps)
{
    LockFloatingPointForUpdate();
    // Declared outside the block so that the profiler scope has closed before the time is
    // recorded.
    uint32_t startMilliseconds = 0;
    {
        ProfilerScope scope("Game::OnUpdate");
        startMilliseconds = GetMillisecondTime();
        if (g_steam != nullptr)
            g_steam->RunCallbacks();
        if (g_musicSystem != nullptr)
            g_musicSystem->Update(worldClient.get());
        // Comes before ShowClient, so the listener follows the view of the client chosen in the
        // previous update.
        UpdateSoundListener();
        // The inputs, the HUD and the main view window act on the client that is shown.
        ShowClient(ChooseShownClient());
        // The stress test sends no signal as it starts or ends: the front end, once attached, looks
        // again whenever what it shows is not what it should (no portal over a stress client's match).
        if (rootWindows != nullptr && frontEnd->GetShownSide() != frontEnd->WantedSide())
            frontEnd->UpdateVisibility();
        if (g_inputSystem != nullptr)
            g_inputSystem->FireQueuedCallbacks();
        // The held move command and the ping cursor controllers.
        gameInputs->UpdateCursorInputs();
        // Before the client world, so that a tip shown now pauses a tutorial's next steps.
        uiTipSystem->Update();
        worldServer->Update(steps);
        // The client keeps its step figures (ticks run, ticks behind, longest tick) itself.
        worldClient->Update(steps);
        // Follows the client's update because it may start a game on the stress host or make its
        // clients rejoin.
        UpdateStressTest(steps);
        if (g_qorClient != nullptr)
            g_qorClient->Update();
        if (g_qorRestClient != nullptr)
            g_qorRestClient->Update();
        // The streaming-service client, then, outside a match, the refresh of the live-stream list.
        if (g_twitch != nullptr)
        {
            g_twitch->Update();
            if (!worldClient->IsPlaying())
                g_twitch->GetLiveGameStreams().UpdateRefresh(RealTime::GetSeconds());
        }
        if (g_counters != nullptr)
            g_counters->Update();
    }
    // The record joins this update with the frames drawn since the previous one, which is why the
    // render figures are zeroed only afterwards. Three frames of 4 ms each between two updates are
    // recorded as a render count of 3 and 12 ms.
    AddUpdateRecord(GetMillisecondTime() - startMilliseconds);
    renderMilliseconds = 0;
    renderCount = 0;
    UnlockFloatingPointAfterUpdate();
}

// Draws one frame. The blend results are collected before drawing and new blend jobs are added
// after it, so the blender can work between two frames. Without a device, or when BeginScene
// fails, the drawing is skipped, but the jobs are still added and the time is still counted.
void Game::OnRender(const RenderParams& frame)
{
    uint32_t startMilliseconds = 0;
    {
        ProfilerScope scope("Game::OnRender");
        startMilliseconds = GetMillisecondTime();
        if (g_counters != nullptr)
            g_counters->RenderUpdate();
        // Must come before RenderWindowTree, which reads the result to count the frames with a
        // cursor icon.
        isCursorIconSelected = ShownCursorAction().SetCursorIcon();
        // Takes in the jobs that AddBlendJobs handed over at the end of an earlier frame, before
        // anything is drawn from them.
        if (g_meshBlender != nullptr && g_meshBlender->IsRunning())
            g_meshBlender->CollectJobs();
        if (g_renderDevice != nullptr && g_renderDevice->BeginScene())
        {
            g_renderDevice->ClearScene(SceneClearColor());
            g_renderDevice->SetRenderStatesToDefaults();
            RenderWindowTree(frame);
            g_renderDevice->EndScene();
            // During a match of the game's own client the front-end and tool brushes that nothing
            // uses give up their textures. A stress client's match does not count, as the test
            // asks worldClient and not the shown client.
            if (worldClient->IsPlaying() && g_textureSystem != nullptr)
            {
                g_textureSystem->ReleaseUnusedResources(TexturePoolType::BrushFrontEnd);
                g_textureSystem->ReleaseUnusedResources(TexturePoolType::BrushTool);
            }
        }
        AddBlendJobs();
    }
    // Unsigned subtraction stays right when the millisecond counter wraps: a start of 4294967290
    // and an end of 4 give 10. The sum grows over several frames until OnUpdate clears it.
    renderMilliseconds += GetMillisecondTime() - startMilliseconds;
    ++renderCount;
}

// Reads the step figures of the game's own client, so OnUpdate calls it after that client has been
// updated and before the render figures are cleared. Nothing is recorded without the debug
// container or while its HUD is paused.
void Game::AddUpdateRecord(uint32_t updateMilliseconds) const
{
    if (g_debug == nullptr || g_debug->GetDebugHud().isPaused)
        return;
    const WorldClient::StepFigures& figures = worldClient->GetStepFigures();
    DebugHud::UpdateRecord record;
    record.updateMilliseconds = static_cast<int32_t>(updateMilliseconds);
    record.renderMilliseconds = static_cast<int32_t>(renderMilliseconds);
    record.renderCount = renderCount;
    record.ticksRun = figures.ticksRun;
    record.ticksBehind = figures.ticksBehind;
    record.longestTickMilliseconds = static_cast<int32_t>(figures.longestTickMilliseconds);
    g_debug->GetDebugHud().AddUpdateRecord(record);
}

// Null when no client is shown, when the shown one is not in a match, or when it has no view.
// Callers have to test the result.
MainView* Game::PresentedMainView() const
{
    return shownClient != nullptr && shownClient->IsPlaying() ? shownClient->GetPresentedMainView() : nullptr;
}

// A match of the game's own client comes first, even while a stress test runs. Otherwise the
// test's first client is shown if it has one, and the game's own client in the remaining cases, so
// the result is not null once the constructor has made the client.
WorldClient* Game::ChooseShownClient() const
{
    if (worldClient->IsPlaying())
        return worldClient.get();
    WorldClient* first = stressTest.IsRunning() ? stressTest.GetFirstClient() : nullptr;
    return first != nullptr ? first : worldClient.get();
}

// Hands the shared windows, inputs, feedback and tips to the given client, after taking them back
// from the one before. It is called in every update, so the early return for an unchanged client
// keeps the links from being rebuilt each time. A null client only takes back, which leaves none
// shown.
void Game::ShowClient(WorldClient* client)
{
    if (client == shownClient)
        return;
    // Without this the former client would keep its pointers to the HUD and the main view window
    // while another client uses them.
    TakeBackShownClient();
    if (client == nullptr)
        return;
    shownClient = client;
    client->SetMainView(mainViewWindow.get());
    client->SetHud(hud.get());
    // A client may have no billboards, so the markers are connected only when it does.
    if (UserInterfaceBillboards* billboards = client->GetUserInterfaceBillboards())
        billboards->SetHudMarkers(hud.get());
    client->SetInputFeedbackSystem(inputFeedbackSystem.get());
    mainViewWindow->SetWorldClient(client);
    hud->SetWorldClient(client, inputFeedbackSystem.get());
    gameInputs->SetWorldClient(client);
    gameInputs->GetTargets().cursorAction = &client->GetCursorAction();
    inputFeedbackSystem->SetWorldClient(client);
    uiTipSystem->SetWorldClient(client);
    // The loading screen picks its tip for the match of the client shown.
    frontEnd->GetLoadPanel().SetWorldClient(client);
    // A client without presentation has no view: the camera inputs keep to the game's own.
    MainView* view = client->GetPresentedMainView();
    // Set again on each change, because the camera belongs to the client's view and would
    // otherwise be that of the client shown before.
    gameInputs->GetTargets().mainViewCamera = &(view != nullptr ? view : mainView)->GetCamera();
}

// Falls back to the game's own client, so there is a cursor action even between two shown clients.
CursorAction& Game::ShownCursorAction() const
{
    return (shownClient != nullptr ? *shownClient : *worldClient).GetCursorAction();
}

// Undoes ShowClient on both sides. The client loses its pointers to the windows; the main view
// window and the HUD are left without a client, while the inputs, feedback, tips and loading panel
// return to the game's own. Calling it with no client shown does nothing.
void Game::TakeBackShownClient()
{
    if (shownClient == nullptr)
        return;
    shownClient->SetMainView(nullptr);
    shownClient->SetHud(nullptr);
    if (UserInterfaceBillboards* billboards = shownClient->GetUserInterfaceBillboards())
        billboards->SetHudMarkers(nullptr);
    shownClient->SetInputFeedbackSystem(nullptr);
    shownClient = nullptr;
    mainViewWindow->SetWorldClient(nullptr);
    hud->SetWorldClient(nullptr, inputFeedbackSystem.get());
    gameInputs->SetWorldClient(worldClient.get());
    gameInputs->GetTargets().cursorAction = &worldClient->GetCursorAction();
    inputFeedbackSystem->SetWorldClient(worldClient.get());
    uiTipSystem->SetWorldClient(worldClient.get());
    frontEnd->GetLoadPanel().SetWorldClient(worldClient.get());
    // The camera target may lie in the view of the client being taken back, so it returns to the
    // game's own view.
    gameInputs->GetTargets().mainViewCamera = &mainView->GetCamera();
}

// Lets go of a stress client while it still exists; otherwise shownClient and the windows would
// point at a destroyed one. The next OnUpdate chooses again which client to show. The game's own
// client is left as it is, since its life does not depend on the test.
void Game::OnStressTestClientsEnding()
{
    if (shownClient != worldClient.get())
        TakeBackShownClient();
}

const MainViewCamera* Game::GetListenerCamera() const
{
    const MainView* view = PresentedMainView();
    return view != nullptr ? &view->GetCamera() : nullptr;
}

// Without a match in view there is no camera, and the sound system then gets no update from here
// and keeps the listener it last had.
void Game::UpdateSoundListener()
{
    const MainViewCamera* camera = GetListenerCamera();
    if (g_soundSystem == nullptr || camera == nullptr)
        return;
    const Basis listener = camera->GetListenerBasis();
    g_soundSystem->Update(listener.position, listener.rotation);
}

// Used when there is no painter or no root window. No layout sizes the main view window then, so
// it is given the whole back buffer here before it draws.
void Game::RenderMainViewWithoutWindows(const WindowRenderContext& context)
{
    if (g_renderDevice != nullptr)
    {
        int32_t width = 0;
        int32_t height = 0;
        g_renderDevice->GetBackBufferSize(width, height);
        const Rect backBuffer(0, 0, width, height);
        // Set only when it differs, so the area is not assigned anew in each frame.
        if (mainViewWindow->Area() != backBuffer)
            mainViewWindow->SetArea(backBuffer);
    }
    if (mainViewWindow->IsVisible())
        mainViewWindow->OnRender(context);
}

// Draws the window tree for one frame and counts what appeared in it. The windows keep running
// draw totals, so the totals are noted before RenderRecursive and compared afterwards: a total
// that grew means the thing was drawn in this frame. The frame counts collected this way are
// printed by LogWindowFigures. A new figure needs its reading on both sides of the RenderRecursive
// call.
void Game::RenderWindowTree(const RenderParams& frame)
{
    const Point cursor = CursorPosition();
    WindowRenderContext context;
    context.frame = frame;
    context.painter = g_painter;
    context.cursorX = cursor.x;
    context.cursorY = cursor.y;
    // The move is measured between frames and not between mouse events: from (100, 50) to (112,
    // 45) gives 12 and -5. The last position is replaced only after both differences are taken.
    context.cursorMoveX = cursor.x - lastCursorPosition.x;
    context.cursorMoveY = cursor.y - lastCursorPosition.y;
    context.isMouseButtonHeld = IsAnyMouseButtonDown();
    context.layoutScale = 1.0f;
    lastCursorPosition = cursor;
    // Leaves before the frame counters, so frames drawn this way do not enter the logged figures.
    if (g_painter == nullptr || g_rootWindow == nullptr)
    {
        RenderMainViewWithoutWindows(context);
        return;
    }
    // Done before drawing, so that a window added to the root since the last frame does not cover
    // the overlay.
    KeepDebugOverlayLast();
    if (mainViewWindow->IsVisible())
    {
        ++matchFrameCount;
        if (isCursorIconSelected)
            ++cursorIconFrameCount;
    }
    if (hud->IsVisible())
        ++hudFrameCount;
    // StopPainting at the end of the method closes this, so a return added in between would leave
    // the painting open.
    g_painter->StartPainting(g_rootWindow->Area());
    // Held for this render only: a window that asks is the one the cursor is over now.
    g_rootWindow->SetWindowUnderCursor(g_rootWindow->FindWindowUnderCursor(cursor, *g_rootWindow));
    // The world is drawn by the main view window, the root window's first child.
    MainView* shownView = (shownClient != nullptr ? *shownClient : *worldClient).GetPresentedMainView();
    // The view may be missing, and both totals then start from 0. They are compared only under the
    // same null test further down.
    const int32_t barsBefore = shownView != nullptr ? shownView->GetOverlays().NonHeroBarCount() : 0;
    const int32_t barsWithBrushesBefore =
        shownView != nullptr ? shownView->GetOverlays().NonHeroBarWithBrushesCount() : 0;
    const HeroBottomBar& bottomBar = hud->GetHeroBottomBar();
    const int32_t abilityBatchesBefore = bottomBar.PaintedAbilityButtonBatchCount();
    const int32_t itemBatchesBefore = bottomBar.PaintedItemButtonBatchCount();
    const int32_t healthBarsBefore = bottomBar.DrawnHealthBarCount();
    const int32_t goldTextsBefore = bottomBar.DrawnGoldTextCount();
    const int32_t shopButtonsBefore = bottomBar.DrawnShopButtonCount();
    HeroHealthAndResourceWindow& resourceBars = hud->GetHeroBottomBar().GetHealthAndResourceBarsWindow();
    const int32_t oneResourceBarsBefore = resourceBars.SingleResourceBar().DrawnBarCount();
    const int32_t firstOfTwoBarsBefore = resourceBars.DoubleResourceBar(0).DrawnBarCount();
    const int32_t secondOfTwoBarsBefore = resourceBars.DoubleResourceBar(1).DrawnBarCount();
    const HudChatManager& chat = hud->GetChat();
    const int32_t chatFirstLinesBefore = chat.FirstLineDrawCount();
    const int32_t chatTopBarsBefore = chat.TopBarDrawCount();
    // Read before the windows draw, so the frame is sorted by the chat state it began with.
    const bool isChatChannelActive = chat.IsAnyChannelWindowActive();
    HeroOverviewAttributeSummaryPanel& overviewRows =
        hud->GetHeroOverviewWindow().LeftDetailsPanel().GetAttributeSummaryPanel();
    // Each row has its own total, so each needs its own starting value for the comparison after
    // drawing.
    int32_t overviewValuesBefore[HeroOverviewAttributeSummaryPanel::kRowCount];
    for (int32_t i = 0; i < HeroOverviewAttributeSummaryPanel::kRowCount; ++i)
        overviewValuesBefore[i] = overviewRows.Row(i).DrawnValueCount();
    g_rootWindow->RenderRecursive(context, *g_rootWindow);
    if (hud->IsVisible() && hud->GetHeroOverviewWindow().IsVisible())
    {
        ++heroOverviewFrameCount;
        // One row whose total did not grow is enough to leave the frame out of the count of
        // complete ones.
        bool isEveryRowValued = true;
        for (int32_t i = 0; i < HeroOverviewAttributeSummaryPanel::kRowCount; ++i)
            isEveryRowValued = isEveryRowValued && overviewRows.Row(i).DrawnValueCount() > overviewValuesBefore[i];
        if (isEveryRowValued)
            ++heroOverviewRowsFrameCount;
    }
    if (hud->IsVisible() && chat.FirstLineDrawCount() > chatFirstLinesBefore)
        ++chatFirstLineFrameCount;
    // Each frame that drew the top bar goes into one of two counts, depending on whether a channel
    // was active when the frame began.
    if (hud->IsVisible() && chat.TopBarDrawCount() > chatTopBarsBefore)
        ++(isChatChannelActive ? chatTopBarFrameCount : chatTopBarIdleFrameCount);
    if (hud->IsVisible() && bottomBar.PaintedAbilityButtonBatchCount() > abilityBatchesBefore)
        ++bottomBarAbilityButtonFrameCount;
    if (hud->IsVisible() && bottomBar.PaintedItemButtonBatchCount() > itemBatchesBefore)
        ++bottomBarItemButtonFrameCount;
    if (hud->IsVisible() && bottomBar.DrawnHealthBarCount() > healthBarsBefore)
        ++bottomBarHealthBarFrameCount;
    if (hud->IsVisible() && bottomBar.DrawnGoldTextCount() > goldTextsBefore)
        ++bottomBarGoldTextFrameCount;
    if (hud->IsVisible() && bottomBar.DrawnShopButtonCount() > shopButtonsBefore)
        ++bottomBarShopButtonFrameCount;
    if (hud->IsVisible() && resourceBars.SingleResourceBar().DrawnBarCount() > oneResourceBarsBefore)
        ++bottomBarOneResourceBarFrameCount;
    // Both bars have to grow in the same frame; one alone is not counted as a two-bar display.
    if (hud->IsVisible() && resourceBars.DoubleResourceBar(0).DrawnBarCount() > firstOfTwoBarsBefore &&
        resourceBars.DoubleResourceBar(1).DrawnBarCount() > secondOfTwoBarsBefore)
        ++bottomBarTwoResourceBarsFrameCount;
    if (hud->IsVisible() && hud->GetHeroBottomBar().GetAbilityBar().GetIncreaseAbilityLevelsPanel().IsVisible())
        ++bottomBarLevelUpRowFrameCount;
    if (shownView != nullptr && shownView->GetOverlays().NonHeroBarCount() > barsBefore)
    {
        // Frames and bars are counted apart. If the view's total goes from 40 to 46, this adds one
        // frame and 6 bars.
        ++nonHeroBarFrameCount;
        nonHeroBarCount += shownView->GetOverlays().NonHeroBarCount() - barsBefore;
        nonHeroBarWithBrushesCount += shownView->GetOverlays().NonHeroBarWithBrushesCount() - barsWithBrushesBefore;
    }
    g_rootWindow->SetWindowUnderCursor(nullptr);
    // Painted after the tree, so what the cursor action and the stress test draw lies above the
    // windows. Both still need the painter, hence before StopPainting.
    ShownCursorAction().RenderAfterWindows(context);
    stressTest.Render(context);
    g_painter->StopPainting();
}

// Acts only when the test's own Update returns true. The first time the host has not started its
// game yet and is told to; once it has, later times make the clients rejoin. A test without a
// server does nothing.
void Game::UpdateStressTest(int32_t steps)
{
    if (!stressTest.IsRunning() || !stressTest.Update(steps))
        return;
    WorldServer* host = stressTest.GetServer();
    if (host == nullptr)
        return;
    if (host->IsGameStarted())
        stressTest.Rejoin();
    else
        host->StartGame();
}

void Game::RenderSplashScreen()
{
    if (g_splashScreen != nullptr)
        g_splashScreen->Render();
}

void Game::OnBackBufferResized(int32_t width, int32_t height)
{
    if (g_rootWindow == nullptr)
        return;
    // The root gets its new size first, because the layout of the windows below it is worked out
    // from that area.
    g_rootWindow->SetArea(Rect(0, 0, width, height));
    g_rootWindow->RefreshLayoutRecursive();
}

// Hands the visible units' animation work to the blender between BeginAddingJobs and
// EndAddingJobs. The view is asked to begin its jobs even when no blender runs, so the steps
// before and after it have their own test of the blender.
void Game::AddBlendJobs()
{
    ProfilerScope scope("AddBlendJobs");
    const bool isBlending = g_meshBlender != nullptr && g_meshBlender->IsRunning();
    if (isBlending)
        g_meshBlender->BeginAddingJobs();
    // The visible units' snapshots are drawn from next frame, with the blender or without it; the
    // jobs are those of the view that was drawn, whichever client's it is.
    if (MainView* view = PresentedMainView())
        view->BeginBlendJobsForVisibleUnits();
    if (!isBlending)
        return;
    // Everything is on unless the debug settings turn it off, so a program without the debug
    // container animates in full.
    bool animate = true;
    bool blend = true;
    bool interpolate = true;
    if (g_debug != nullptr)
    {
        RenderDebugSettings& settings = g_debug->GetRenderDebugSettings();
        animate = settings.doAnimation.GetValue();
        blend = settings.doAnimationBlending.GetValue();
        interpolate = settings.doAnimationInterpolation.GetValue();
    }
    g_meshBlender->EndAddingJobs(animate, blend, interpolate);
}

// Gathers the definitions of all the windows and shared objects, then has the definition system
// read them in one go. Whatever is registered after LoadAllDefs misses that reading, so a new
// definition belongs above it. AttachWindows relies on the result.
void Game::RegisterWindowDefs()
{
    if (!ASSERT(g_windowDefSystem != NULL))
        return;
    // Holds the registrations made through it until UnregisterWindowDefs or the destructor
    // releases it.
    windowDefs = std::make_unique<WindowDefRegistrations>(*g_windowDefSystem);
    // The front end's, the HUD's and "MainView" come first, with their windows.
    frontEnd->RegisterDefs(*windowDefs);
    hud->RegisterDefs(*windowDefs);
    mainViewWindow->RegisterDef(*windowDefs);
    gameInfoCard->RegisterDef(*windowDefs);
    windowDefs->Register(*gameInputStrings, GameInputStrings::kSetName);
    windowDefs->Register(inputFeedbackSystem->GetDef(), InputFeedbackDef::kSetName);
    uiTipSystem->GetWindow().RegisterDef(*windowDefs);
    debugOverlay->RegisterDef(*windowDefs);
    // The style libraries last, just before every definition is read.
    if (g_screenLibrary != nullptr)
        g_screenLibrary->RegisterDefs(*g_windowDefSystem);
    g_windowDefSystem->LoadAllDefs();
}

// The registrations are released before the definition system is torn down, as they were made with
// a reference to it.
void Game::UnregisterWindowDefs()
{
    if (!ASSERT(g_windowDefSystem != NULL))
        return;
    // In the order RegisterWindowDefs registered them.
    windowDefs.reset();
    if (g_screenLibrary != nullptr)
        g_screenLibrary->UnregisterDefs();
    g_windowDefSystem->Teardown();
}

// Puts the game's windows into the root window, loads what they draw with and connects them to the
// game signals. It expects the world constants, entity definitions and window definitions to be
// loaded already. DetachWindows and RemoveGameSlots together undo it.
void Game::AttachWindows()
{
    // In drawing order: the main view window, the HUD, the front end and the UI tip window come
    // before the info card, which draws above them; the debug overlay is the last child, so that
    // it is drawn above everything else.
    if (!ASSERT(g_rootWindow != NULL))
        return;
    // Owns the membership of the windows in the root: resetting it takes them out again, and the
    // windows themselves stay alive as members of the game.
    rootWindows = std::make_unique<ScopedWindowChildren>(*g_rootWindow);
    // The main view window, the HUD and the front end come before the tips; the info card draws
    // above them all but the debug overlay.
    rootWindows->Add(*mainViewWindow);
    rootWindows->Add(*hud);
    rootWindows->Add(*frontEnd);
    rootWindows->Add(uiTipSystem->GetWindow());
    rootWindows->Add(*gameInfoCard);
    rootWindows->Add(*debugOverlay);
    LogRootWindows();
    // The HUD's cooldown overlays draw with their textures from now on.
    if (g_worldConst != nullptr)
        g_worldConst->userInterface.LoadCooldownOverlayTextures();
    // The pings' decals draw with their textures while the windows are attached.
    if (g_worldConst != nullptr)
        g_worldConst->userInterface.LoadResources();
    // The world constants and entity definitions are set up: the HUD's windows made from them.
    hud->SetupWindows();
    // The definitions were read before these windows joined the tree, so the windows that finish
    // their looks from them (the shop's section titles, the score rows, the hero overview's rows)
    // hear of it now; without definitions read there is nothing to finish.
    if (g_windowDefSystem != nullptr && g_windowDefSystem->IsSetup())
        g_rootWindow->NotifyDefsLoadedRecursive();
    // Follows the notice to the windows, when their looks have been completed from the
    // definitions.
    hud->LoadBrushTextures();
    // The definitions are loaded: the front end chooses its side, the HUD and the front end hear
    // their signals, and tips can show, from now on.
    frontEnd->Setup();
    // Signals are connected after Setup, so that no handler runs on a front end that has not
    // chosen its side yet.
    hud->ConnectSlots();
    frontEnd->ConnectSlots();
    uiTipSystem->ConnectSlots();
}

// Writes the children in drawing order, joined by commas, such as "A, B, C". The root window is
// dereferenced without a test, so it must exist; AttachWindows has checked it before calling.
void Game::LogRootWindows() const
{
    DynamicString names;
    for (const Window* child : g_rootWindow->Children())
    {
        if (!names.IsEmpty())
            names.Append(", ");
        names.Append(child->Name());
    }
    OUTPUT_PRINT("%s%s", kRootWindowsLine, names.GetBuffer());
}

// Releases the textures that AttachWindows loaded and takes the windows out of the root. The
// signals are not disconnected here: that is left to RemoveGameSlots.
void Game::DetachWindows()
{
    if (g_worldConst != nullptr)
        g_worldConst->userInterface.ReleaseCooldownOverlayTextures();
    if (g_worldConst != nullptr)
        g_worldConst->userInterface.ReleaseResources();
    // The client world is torn down by now: the front end's ambient sound stops.
    frontEnd->Teardown();
    // Last attached first.
    rootWindows.reset();
}

// Disconnects the tips, front end and HUD that AttachWindows connected, and also stops the inputs
// and the client world from watching signals. It uses all five objects, so it has to run before
// the destructor.
void Game::RemoveGameSlots()
{
    gameInputs->StopWatchingSignals();
    worldClient->StopWatchingSignals();
    uiTipSystem->DisconnectSlots();
    frontEnd->DisconnectSlots();
    hud->DisconnectSlots();
}

// Called before each frame is drawn. The overlay is moved only while it is a child of the root
// these windows were attached to, so nothing happens before AttachWindows, after DetachWindows or
// when it sits under another parent.
void Game::KeepDebugOverlayLast()
{
    if (rootWindows != nullptr && debugOverlay->Parent() == &rootWindows->Parent())
        rootWindows->MoveToTop(*debugOverlay);
}

// Each registration here has its counterpart in UnregisterCounters, and a new one needs a line in
// both.
void Game::RegisterCounters()
{
    worldClient->GetNetwork().GetCounters().Register();
    worldServer->GetNetwork().GetCounters().Register();
    // The drawn props of the client's map: "Prop Meshes" and "Prop Mesh Batches".
    worldClient->GetTerrainProps().RegisterCounters();
}

// Prints how often the windows really drew something, from totals kept by the windows and frame
// counts kept by RenderWindowTree. It reads through the HUD, the front end and the main view
// window, so it has to be called while they exist. The second number in many lines is the count of
// frames that showed the HUD or a match, to compare the first with.
void Game::LogWindowFigures() const
{
    OUTPUT_PRINT("Main view window drew %d of the %d frames that showed a match", mainViewWindow->RenderedFrameCount(),
                 matchFrameCount);
    OUTPUT_PRINT("HUD frame panel drew its underlay in %d of the %d frames that showed the HUD",
                 hud->GetFramePanel().UnderlayDrawCount(), hudFrameCount);
    HeroStatusWindow& heroStatus = hud->GetHeroStatusWindow();
    OUTPUT_PRINT("Hero status window drew its underlay in %d, its overlay in %d and its experience bar in %d of the %d "
                 "frames that showed the HUD",
                 heroStatus.UnderlayDrawCount(), heroStatus.OverlayDrawCount(),
                 heroStatus.GetExperienceWindow().BarDrawCount(), hudFrameCount);
    OUTPUT_PRINT("Hero portrait in the status window drew in %d of the %d frames that showed the HUD",
                 heroStatus.GetPortraitPanel().DrawCount(), hudFrameCount);
    const MapPanel& map = hud->GetMiniMapWindow().GetMapPanel();
    OUTPUT_PRINT("Minimap drew %lld portraits in %d of the %d frames that showed the HUD, and the game length "
                 "clock in %d",
                 static_cast<long long>(map.DrawnPortraitCount()), map.PortraitFrameCount(), hudFrameCount,
                 hud->GetMiniMapWindow().GetGameLengthWindow().ClockFrameCount());
    // The team members of the mode's top bars, both sides of each.
    int64_t memberPortraits = 0;
    HudMasterTopBar& topBar = hud->GetTopBar();
    // The three bars have different types, so they are cast to their common base to share one
    // loop. The sum covers three bars, two teams each and all the member places of a team, used or
    // not.
    for (HudTopBarTeamPanel* bar : {static_cast<HudTopBarTeamPanel*>(&topBar.GetDuelTopBar()),
                                    static_cast<HudTopBarTeamPanel*>(&topBar.GetSkirmishTopBar()),
                                    static_cast<HudTopBarTeamPanel*>(&topBar.GetTryHeroTopBar())})
        for (TeamStatusWindow* team : {&bar->GetAlliedTeamStatusWindow(), &bar->GetEnemyTeamStatusWindow()})
            for (int32_t i = 0; i < TeamStatusWindow::kMaxPlayerCountPerTeam; ++i)
                memberPortraits += team->Member(i).PortraitDrawCount();
    OUTPUT_PRINT("Top bar team windows drew %lld member portraits, and the day-night indicator its rotating brush in "
                 "%d of the %d frames that showed the HUD",
                 static_cast<long long>(memberPortraits),
                 hud->GetMiniMapWindow().GetDayNightIndicatorWindow().RotatingBrushFrameCount(), hudFrameCount);
    OUTPUT_PRINT("Cursor action selected an icon in %d of the %d frames that showed a match", cursorIconFrameCount,
                 matchFrameCount);
    OUTPUT_PRINT("Non-hero composite bars: %d drawn in %d of the %d frames that showed a match, %d with their brushes",
                 nonHeroBarCount, nonHeroBarFrameCount, matchFrameCount, nonHeroBarWithBrushesCount);
    OUTPUT_PRINT("Hero bottom bar painted its ability buttons in %d and its item buttons in %d of the %d frames that "
                 "showed the HUD",
                 bottomBarAbilityButtonFrameCount, bottomBarItemButtonFrameCount, hudFrameCount);
    OUTPUT_PRINT("Hero bottom bar drew its health bar in %d, its gold text in %d and its shop button in %d of the %d "
                 "frames that showed the HUD",
                 bottomBarHealthBarFrameCount, bottomBarGoldTextFrameCount, bottomBarShopButtonFrameCount,
                 hudFrameCount);
    OUTPUT_PRINT("Hero bottom bar drew its hero's resources as one bar in %d and as two bars in %d, and showed its "
                 "level-up row in %d of the %d frames that showed the HUD",
                 bottomBarOneResourceBarFrameCount, bottomBarTwoResourceBarsFrameCount, bottomBarLevelUpRowFrameCount,
                 hudFrameCount);
    OUTPUT_PRINT("Loading screen drew its clear fill in %d frames, %d of them before the game started",
                 frontEnd->GetLoadPanel().GetClearFillCount(), frontEnd->GetLoadPanel().GetClearFillBeforeGameCount());
    OUTPUT_PRINT("Message dialog drew its frame and text in %d frames",
                 frontEnd->GetMessageDialog().GetDrawnFrameCount());
    ScoreWindow& score = hud->GetScoreWindow();
    OUTPUT_PRINT("Score window drew %d frames, %d of them with its nine headers, and %d statistic bars with their "
                 "brushes",
                 score.DrawnFrameCount(), score.HeadersDrawnFrameCount(), score.DrawnStatisticBarCount());
    OUTPUT_PRINT("LAN panel drew its backdrop in %d frames", frontEnd->GetLanPanel().GetDrawnFrameCount());
    // The frames in which every one of the six stat panels drew its icon: the fewest of any panel.
    HeroQuickOverviewPanel& quickOverview = heroStatus.GetQuickOverviewPanel();
    int32_t statPanelFrames = quickOverview.GetStatPanel(0).IconDrawCount();
    // Starts from the first panel and keeps the smallest total: 120, 118 and 120 icon draws give
    // 118.
    for (int32_t i = 1; i < HeroQuickOverviewPanel::kStatPanelCount; ++i)
        statPanelFrames = std::min(statPanelFrames, quickOverview.GetStatPanel(i).IconDrawCount());
    OUTPUT_PRINT("Hero quick overview drew its six stat panels in %d of the %d frames that showed the HUD",
                 statPanelFrames, hudFrameCount);
    SelectedUnitWindow& selected = hud->GetSelectedUnitWindow();
    OUTPUT_PRINT("Selected unit window drew its underlay in %d frames, its health bar %d times and its resource "
                 "bars %d times",
                 selected.UnderlayDrawCount(), selected.GetHealthBar().DrawnBarCount(),
                 selected.GetSingleResourceBar().DrawnBarCount() + selected.GetDoubleResourceBar(0).DrawnBarCount() +
                     selected.GetDoubleResourceBar(1).DrawnBarCount());
    QuestWindow& quests = hud->GetTopBar().GetSkirmishTopBar().GetQuestWindow();
    OUTPUT_PRINT("Quest window drew its time bar in %d and its five sequence slots in %d of the %d frames that "
                 "showed the HUD",
                 quests.GetTimeLimitPanel().BarDrawCount(), quests.GetSequencePanel().SlotsDrawnFrameCount(),
                 hudFrameCount);
    const MajorAlertsWindow& alerts = hud->GetMajorAlertsWindow();
    OUTPUT_PRINT("Major alerts window started %d alerts and drew their text in %d frames, the first \"%s\"",
                 alerts.StartedAlertCount(), alerts.TextFrameCount(), alerts.FirstDrawnText());
    OUTPUT_PRINT("Chat drew a receive list's first line in %d of the %d frames that showed the HUD, and its top bar "
                 "in %d frames with a channel active and %d without",
                 chatFirstLineFrameCount, hudFrameCount, chatTopBarFrameCount, chatTopBarIdleFrameCount);
    const ShopWindow& shop = hud->GetShopWindow();
    OUTPUT_PRINT("Shop window drew %d frames, %d of them with its frame, search box and trait buttons, %lld item "
                 "tiles and %lld list rows",
                 shop.DrawnFrameCount(), shop.FramedFrameCount(), static_cast<long long>(shop.DrawnTileCount()),
                 static_cast<long long>(shop.DrawnRowCount()));
    ShopWindow& recipeShop = hud->GetShopWindow();
    OUTPUT_PRINT("Shop recipe views drew %lld recipe nodes, %lld arrow pieces, %lld item hints and %lld owned-item "
                 "slots",
                 static_cast<long long>(recipeShop.GetItemPrerequisitesWindow().DrawnNodeCount()),
                 static_cast<long long>(recipeShop.GetItemPrerequisitesWindow().DrawnArrowCount()),
                 static_cast<long long>(recipeShop.GetItemHintsWindow().DrawnHintCount()),
                 static_cast<long long>(recipeShop.GetOwnedItemsPanel().DrawnSlotCount()));
    // The first row (the greatest health) as last drawn: a hero's is never 0.
    HeroOverviewWindow& overview = hud->GetHeroOverviewWindow();
    OUTPUT_PRINT("Hero overview showed in %d of the %d frames that showed the HUD, %d of them with its left side's %d "
                 "attribute rows drawn with their values, the first \"%s\"",
                 heroOverviewFrameCount, hudFrameCount, heroOverviewRowsFrameCount,
                 HeroOverviewAttributeSummaryPanel::kRowCount,
                 overview.LeftDetailsPanel().GetAttributeSummaryPanel().Row(0).ValueText());
    const PingManager& pings = hud->GetPingManager();
    OUTPUT_PRINT("Pings were refreshed in %d and drawn in all three main view passes in %d of the %d frames that "
                 "showed a match",
                 pings.RenderUpdateCount(), pings.AllPassesFrameCount(), matchFrameCount);
    // The window may have no view by now, for example after the shown client was taken back; the
    // line then reports 0 of 0.
    const MainView* mainView = mainViewWindow->GetMainView();
    OUTPUT_PRINT("Navigation mesh overlay drew its triangle batch in %d of the %d frames whose debug pass drew a world",
                 mainView != nullptr ? mainView->GetDebugRendering().NavMeshFrameCount() : 0,
                 mainView != nullptr ? mainView->GetDebugRendering().WorldFrameCount() : 0);
    // The rows of the last summary built: each draws its bar.
    DeathSummaryWindow& deathSummary = hud->GetDeathSummaryWindow();
    // Plain long long to fit the %lld in the line below.
    long long deathSummaryRowDraws = 0;
    long long deathSummaryBarDraws = 0;
    for (int32_t i = 0; i < deathSummary.RowCount(); ++i)
    {
        deathSummaryRowDraws += deathSummary.Row(i).DrawnCount();
        deathSummaryBarDraws += deathSummary.Row(i).Bar().DrawnCount();
    }
    OUTPUT_PRINT("Death summary holds %d rows, drawn %lld times with their bars drawn %lld times",
                 deathSummary.RowCount(), deathSummaryRowDraws, deathSummaryBarDraws);
    VoteStatePanel& voteState = hud->GetSurrenderVoteWindow().GetVoteStatePanel();
    OUTPUT_PRINT("Surrender vote window drew its countdown bar %d times and %lld voter slots",
                 voteState.DrawnCountdownCount(), static_cast<long long>(voteState.GetSlotsPanel().DrawnSlotCount()));
}

// Reaches the counters through both worlds, so it must run before the destructor releases them.
void Game::UnregisterCounters()
{
    worldClient->GetNetwork().GetCounters().Unregister();
    worldServer->GetNetwork().GetCounters().Unregister();
    worldClient->GetTerrainProps().UnregisterCounters();
}

// Reads the user's saved files into the objects made by the constructor. The key mappings are
// loaded before they are matched to the preferences, since loading them afterwards could overwrite
// that result. The online-service files are skipped without its client.
void Game::LoadUserFiles()
{
    heroPreferences->Load();
    ignoreList->Load();
    // The online-service client's files: the match-making configuration, the stream rater, the
    // game rater and the account tutorials, in this order.
    if (g_qorClient != nullptr)
    {
        g_qorClient->TwitchStreamRater().LoadFile();
        g_qorClient->GameRater().LoadFile();
        g_qorClient->AccountTutorials().LoadFile();
    }
    // The ability keys follow the casting preferences as loaded (also without a file).
    gameInputs->LoadMappings();
    gameInputs->SyncInputsToPreferences();
    uiTipSystem->GetRegistry().Load();
    hud->GetChat().Load();
}

// Writes the user's files, most of them only when their contents changed. Each such flag is
// cleared after its save, so a second call writes nothing more until something changes again. Code
// that alters one of these objects has to set its flag, or the change is not saved here.
void Game::SaveUserFiles()
{
    if (heroPreferences->isChanged)
    {
        heroPreferences->Save();
        heroPreferences->isChanged = false;
    }
    if (ignoreList->isChanged)
    {
        ignoreList->Save();
        ignoreList->isChanged = false;
    }
    // The match-making configuration, the stream rater, the game rater and the account tutorials
    // when changed; the chat layout always.
    if (g_qorClient != nullptr && g_qorClient->TwitchStreamRater().isChanged)
    {
        g_qorClient->TwitchStreamRater().SaveFile();
        g_qorClient->TwitchStreamRater().isChanged = false;
    }
    if (g_qorClient != nullptr && g_qorClient->GameRater().isChanged)
    {
        g_qorClient->GameRater().SaveFile();
        g_qorClient->GameRater().isChanged = false;
    }
    if (g_qorClient != nullptr && g_qorClient->AccountTutorials().isChanged)
    {
        g_qorClient->AccountTutorials().SaveFile();
        g_qorClient->AccountTutorials().isChanged = false;
    }
    // Called without a test of a flag here, unlike the files above.
    gameInputs->SaveMappings();
    // Written only when a tip was shown or the local copy was missing.
    uiTipSystem->GetRegistry().Save();
    hud->GetChat().Save();
}

// Characters go to the focused window's chain and nowhere else: the result is dropped, and there
// is no second attempt as there is for keys.
void Game::OnCharacterTyped(const CharacterEvent& characterEvent)
{
    if (g_rootWindow == nullptr)
        return;
    WindowCharacterEvent event;
    GetModifiers(event.modifiers);
    event.characterEvent = characterEvent;
    CharacterFocusChainFunctor functor(event);
    g_rootWindow->DispatchToFocusChain(functor);
}

// Offers the key to the focus chain first, then to the handlers that take keys without focus, and
// stops as soon as one of them traps it. A press that nobody wanted is announced as a game signal.
// The result tells the caller whether a window took the key; the signal does not change it.
// Without a root window, presses go straight to the signal.
bool Game::OnKeyPressed(const KeyEvent& keyEvent)
{
    bool isTrapped = false;
    if (g_rootWindow != nullptr)
    {
        WindowKeyEvent event = MakePointerEvent<WindowKeyEvent>();
        event.keyEvent = keyEvent;
        KeyFocusChainFunctor functor(event);
        isTrapped = g_rootWindow->DispatchToFocusChain(functor);
        if (!isTrapped)
            isTrapped = g_rootWindow->HandleKeyPressedAnywhere(event);
    }
    // Key releases come through this method too, and they send no signal.
    if (!isTrapped && keyEvent.isDown)
    {
        GameSignal signal(GameSignalType::UnhandledKeyPressed);
        signal.value = static_cast<int32_t>(keyEvent.key);
        SendGameSignal(signal);
    }
    return isTrapped;
}

MouseButtonEvent Game::MakeMouseButtonEvent(MouseButton button)
{
    MouseButtonEvent event = MakePointerEvent<MouseButtonEvent>();
    event.button = button;
    return event;
}

bool Game::OnMouseButtonPressed(MouseButton button)
{
    if (g_rootWindow == nullptr)
        return false;
    return g_rootWindow->HandleMouseButtonPressed(MakeMouseButtonEvent(button));
}

// The double click is looked for after the release has been handled, and also when a window
// trapped it. The same event serves both calls, so they see the same cursor position and
// modifiers.
bool Game::OnMouseButtonReleased(MouseButton button)
{
    if (g_rootWindow == nullptr)
        return false;
    const MouseButtonEvent event = MakeMouseButtonEvent(button);
    const bool isTrapped = g_rootWindow->HandleMouseButtonReleased(event);
    g_rootWindow->DetectDoubleClick(event);
    return isTrapped;
}

// Only stores the position. Windows learn of it when the next frame or the next event reads the
// cursor.
void Game::OnMouseMoved(int32_t x, int32_t y)
{
    if (g_cursor != nullptr)
        g_cursor->SetPosition(x, y);
}

// Relative movement goes straight to the main view window, whatever window has the focus or lies
// under the cursor.
void Game::OnRawMouseMoved(int32_t dx, int32_t dy)
{
    mainViewWindow->OnMouseMoved(dx, dy);
}

// The event carries the cursor position as well as the notches, so the root window can find the
// window that is to scroll.
void Game::OnMouseWheelMoved(float notches)
{
    if (g_rootWindow == nullptr)
        return;
    MouseWheelEvent event = MakePointerEvent<MouseWheelEvent>();
    event.delta = notches;
    g_rootWindow->HandleMouseWheelMoved(event);
}

void Game::OnInputFocusLost()
{
    if (g_rootWindow != nullptr)
        g_rootWindow->NotifyInputFocusLostRecursive();
}

void Game::OnCounterAlertTriggered(Counter& /*counter*/)
{
}

// The signal points at the caller's setting and holds no copy, so a receiver that needs the value
// later has to read it while handling the signal.
void Game::OnSettingChanged(SettingBase& setting)
{
    GameSignal signal(GameSignalType::SettingChanged);
    signal.setting = &setting;
    SendGameSignal(signal);
}

void Game::OnStreamClosed(const char* /*streamName*/, uint32_t /*openMilliseconds*/)
{
}

// Writes out the event and packet logs of client and server. Without a thread system the caller is
// taken to be on the main thread. The client may have no world, which is tested, while the
// server's world is there as long as the server is.
void Game::FlushLogs()
{
    // Reports from the network threads flush the output too; the files are the main thread's.
    if (g_threadSystem != nullptr && !g_threadSystem->IsInMainThread())
        return;
    if (worldClient->GetWorld() != nullptr)
        worldClient->GetWorld()->FlushEventLog();
    worldClient->GetNetwork().FlushPacketLogs();
    worldServer->GetServerWorld().FlushEventLog();
    worldServer->GetNetwork().FlushPacketLogs();
}

// Adds nothing unless the client is set up. Otherwise it gives the game id and the world tick,
// with 0 standing in for a missing world, and the player's name only when there is an active
// player. A report can thus have no lines, two or three.
void Game::GetCrashReportInfo(DynamicVector<DynamicString>& lines) const
{
    if (!worldClient->IsSetup())
        return;
    // The id is turned into text first with the 64-bit format, since the report's own format
    // receives it as a string.
    const FixedString<32> gameIdText("%" PRId64, worldClient->GetSetupParams().GameId);
    lines.PushBack().Format(kCrashReportGameIdFormat, gameIdText.GetBuffer());
    World* world = worldClient->GetWorld();
    lines.PushBack().Format(kCrashReportWorldTickFormat, world != nullptr ? world->GetTick() : 0);
    Entity* player = worldClient->GetActivePlayer().GetPlayer();
    if (player != nullptr && player->IPlayer() != nullptr)
        lines.PushBack().Format(kCrashReportPlayerNameFormat, player->IPlayer()->name.GetBuffer());
}

// Without an input system the modifiers keep the values the caller passed in.
void Game::GetModifiers(InputModifiers& modifiers)
{
    if (g_inputSystem != nullptr)
        g_inputSystem->GetModifiers(modifiers);
}

// Returns a default point when there is no cursor, so callers need no test of their own.
Point Game::CursorPosition()
{
    Point position;
    if (g_cursor != nullptr)
        g_cursor->GetPosition(position.x, position.y);
    return position;
}

bool Game::IsAnyMouseButtonDown()
{
    if (g_inputSystem == nullptr)
        return false;
    for (int32_t button = 0; button < kMouseButtonCount; ++button)
    {
        if (g_inputSystem->IsMouseButtonDown(static_cast<MouseButton>(button)))
            return true;
    }
    return false;
}

// Builds a path in the user's folder from the id, the process time stamp and the extension, and
// adds a number while the name is taken. With id 42, stamp S and ".txt" it tries 42_S.txt, then
// 42_S_1.txt, then 42_S_2.txt. The file is not created, so two calls without a write in between
// return the same path. Without a file system or core application the path comes back empty.
FilePath Game::MakeUniqueFilePath(const char* folderName, int64_t id, const char* extension)
{
    FilePath path;
    if (!ASSERT(g_fileSystem != NULL) || !ASSERT(g_coreApp != NULL))
        return path;
    const FixedString<32> idText("%" PRId64, id);
    // Fixed for the life of the process: every file of one run carries the same stamp.
    const char* stamp = g_coreApp->GetTimeStamp();
    // A null extension becomes empty text, because null must not reach the %s below.
    const char* ending = extension != nullptr ? extension : "";
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, folderName);
    FilePath name("%s_%s%s", idText.GetBuffer(), stamp, ending);
    g_fileSystem->CombinePath(path, folder, name);
    // The number is needed because the stamp does not change during a run: a second file for the
    // same id would otherwise get the name of the first.
    for (int32_t n = 1; g_fileSystem->FileExists(path); ++n)
    {
        name.Format("%s_%s_%d%s", idText.GetBuffer(), stamp, n, ending);
        g_fileSystem->CombinePath(path, folder, name);
    }
    return path;
}
