/*
 * Builds the in-game HUD as a tree of member windows and keeps it in step with the world client,
 * the main view and the game settings. Changes arrive by three ways: SetWorldClient and
 * SetMainViewWindow swap the sources, OnSignal answers game signals, and Update does the work of
 * each frame. The client may be null, so the methods that need it check it first. ConnectSlots and
 * DisconnectSlots form a pair, and OnWorldClientTeardown clears what the windows gathered from a
 * match.
 */
#include "Game/Window/Hud/Hud.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/Cursor.h"
#include "Core/Utility/Output.h"
#include "Core/Window/ScaleToFit.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSignal.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Network/Packets/PlayerEventType.h"
#include "Game/Render/MainView.h"
#include "Game/Render/MainViewRenderParams.h"
#include "Game/Render/UserInterfaceBillboards.h"
#include "Game/Window/Hud/HeroBottomBar/QuickGlyphPurchasePanel.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewHeroDetailsPanelSharedDef.h"
#include "Game/Window/MainViewWindow/MainViewWindow.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/Window/UiTips/UiTipWindow.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/Statistic/WorldStatisticType.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientSelection.h"

#include <cstdio>

namespace
{
// A missing setting counts as 1, which leaves the scale it is multiplied with unchanged.
float SettingOr(const Setting<float>* setting)
{
    return setting != nullptr ? setting->GetValue() : 1.0f;
}

// Without settings the minimap counts as being on the right, the side for which
// RefreshMiniMapSideLayouts takes layout 0.
bool IsMiniMapOnRight()
{
    return g_gameSettings == nullptr || g_gameSettings->isMiniMapOnRight.GetValue();
}

bool IsCinematicMode()
{
    return g_gameSettings != nullptr && g_gameSettings->cinematicModeEnabled.GetValue();
}
} // namespace

// Visibility is worked out whenever it is asked for, so the HUD follows the client's playing state
// without being told of a change. The callback answers for its owner only; another window trips
// the assertion and is reported as hidden.
bool Hud::VisibleCallback::Answer(const Window& window) const
{
    if (!ASSERT_AS(&window == &owner, "false"))
        return false;
    return owner.worldClient != nullptr && owner.worldClient->IsPlaying();
}

// def is built from definitions that live inside the child windows. Members are constructed in the
// order of their declaration, so these windows must be declared before def in the class.
Hud::Hud(WorldClient* worldClient_)
    : Window(kWindowName)
    , worldClient(worldClient_)
    , def(framePanel.GetDef(), pauseWindow.GetDef(), gameInputFeedbackWindow.GetDef(), shopInputFeedbackWindow.GetDef(),
          heroBottomBar.GetBarDef(), abilityUseWindow.GetDef(), gameEventLogWindow.GetDef(), heroDamageWindow.GetDef(),
          heroStatusWindow.GetWindowDef(), miniMapWindow.GetWindowDef(), selectedUnitWindow.GetWindowDef(),
          surrenderVoteWindow.GetDef(), topBar.GetDef())
    , unitSelectionMode(UnitSelectionMode::All)
{
    // Neutral factors until OnParentAreaChanged works out the real ones from the parent's size.
    for (int32_t i = 0; i < kScaleFactorCount; ++i)
        scaleFactors[i] = 1.0f;
    // The order of adding matters: a child added later lies over the earlier ones, which is why
    // the combo box's list comes last. Windows put under framePanel belong to the frame, the
    // others hang directly on the HUD.
    AddChild(framePanel);
    framePanel.AddChild(topBar);
    framePanel.AddChild(heroDamageWindow);
    framePanel.AddChild(heroBottomBar);
    framePanel.AddChild(heroStatusWindow);
    framePanel.AddChild(surrenderVoteWindow);
    framePanel.AddChild(miniMapWindow);
    framePanel.AddChild(selectedUnitWindow);
    framePanel.AddChild(abilityUseWindow);
    framePanel.AddChild(gameEventLogWindow);
    framePanel.AddChild(majorAlertsWindow);
    framePanel.AddChild(gameInputFeedbackWindow);
    framePanel.AddChild(mainViewPingWindow);
    framePanel.AddChild(miniMapPingWindow);
    framePanel.AddChild(chatManager.GetRootWindow());
    AddChild(playbackSeekingWindow);
    AddChild(playbackBottomBar);
    AddChild(shopWindow);
    AddChild(heroOverviewWindow);
    AddChild(scoreWindow);
    AddChild(deathSummaryWindow);
    AddChild(shopInputFeedbackWindow);
    AddChild(pauseWindow);
    // The combo box's list opens over everything else of the HUD.
    AddChild(playbackBottomBar.GetComboBoxPopup());
    // The frame is drawn over the world, never clicked: presses reach the world view behind it.
    framePanel.SetTrapsMouseInput(false);
    framePanel.SetIgnoresMouse(true);
    SetVisibleCallback(&visibleCallback);
    pauseWindow.SetWorldClient(worldClient);
    heroBottomBar.SetWorldClient(worldClient);
    // Points into heroBottomBar, which the HUD holds as a member, so there is nothing to delete.
    quickGlyphPurchasePanel = &heroBottomBar.GetQuickGlyphPurchasePanel();
    gameEventLogWindow.SetClient(worldClient);
    heroDamageWindow.SetClient(worldClient);
    majorAlertsWindow.SetClient(worldClient);
    deathSummaryWindow.SetClient(worldClient);
    deathSummaryWindow.SetVisible(false);
    // The wheels open only while a ping press is held.
    mainViewPingWindow.Hide();
    miniMapPingWindow.Hide();
    chatManager.SetHudStrings(&def.strings);
    chatManager.SetWorldClient(worldClient);
}

Hud::~Hud()
{
    // The callback and the windows are members, destroyed only after this body. Detaching them
    // here keeps the window tree from holding pointers to them while they go one by one.
    SetVisibleCallback(nullptr);
    RemoveAllChildren();
    framePanel.RemoveAllChildren();
}

void Hud::SetWorldClient(WorldClient* client, const InputFeedbackSystem* feedbackSystem)
{
    // Set before anything else, because RefreshFrameLayout and RefreshInGameVisibility at the end
    // read it through IsPlayingBack.
    worldClient = client;
    // Pings belong to the client they were sent in.
    pingManager.Clear();
    majorAlertsWindow.SetClient(client);
    deathSummaryWindow.SetClient(client);
    chatManager.SetWorldClient(client);
    pauseWindow.SetWorldClient(client);
    heroBottomBar.SetWorldClient(client);
    gameInputFeedbackWindow.SetSources(client, feedbackSystem);
    shopInputFeedbackWindow.SetSources(client, feedbackSystem);
    // A press begun on the map under the former client must not carry on under the new one.
    miniMapWindow.GetMapPanel().ClearPress();
    RefreshMiniMapCamera();
    RefreshFrameLayout();
    RefreshInGameVisibility();
}

void Hud::SetMainViewWindow(MainViewWindow* window)
{
    mainViewWindow = window;
    chatManager.SetMainViewWindow(window);
    RefreshMiniMapCamera();
}

// Hands the minimap the address of the main view's camera, or null while there is no window or no
// view in it. Update repeats this each frame, so a view made later is picked up then.
void Hud::RefreshMiniMapCamera()
{
    MainView* view = mainViewWindow != nullptr ? mainViewWindow->GetMainView() : nullptr;
    miniMapWindow.GetMapPanel().SetCamera(view != nullptr ? &view->GetCamera() : nullptr);
}

bool Hud::IsUiTipHighlightTarget(const Window& window) const
{
    return uiTipWindow != nullptr && uiTipWindow->HighlightTarget() == &window;
}

// The HUD's own set carries the definitions given to def in the constructor, so those windows have
// no set of their own here. The windows that register separately each use their own set name. A
// new window needs one of the two ways, or its definition is not read.
void Hud::RegisterDefs(WindowDefRegistrations& registrations)
{
    registrations.Register(def, HudDef::kSetName);
    registrations.Register(shopWindow.GetShopDef(), ShopWindow::kSetName);
    scoreWindow.RegisterDef(registrations, ScoreWindow::kSetName);
    majorAlertsWindow.RegisterDef(registrations);
    mainViewPingWindow.RegisterDef(registrations, PingCommandWindow::kMainViewSetName);
    miniMapPingWindow.RegisterDef(registrations, PingCommandWindow::kMiniMapSetName);
    deathSummaryWindow.RegisterDef(registrations);
    chatManager.RegisterDef(registrations);
    playbackBottomBar.RegisterDef(registrations, PlaybackBottomBar::kSetName);
    playbackSeekingWindow.RegisterDef(registrations, PlaybackSeekingWindow::kSetName);
    registrations.Register(heroOverviewWindow.GetWindowDef(), HeroOverviewWindow::kSetName);
    topBar.RegisterDefs(registrations);
}

void Hud::ConnectSlots()
{
    // This list and the cases of OnSignal must match: a type watched here without a case there
    // ends in the assertion of its default branch.
    WatchSignals({GameSignalType::Disconnected, GameSignalType::ActivePlayerChanged, GameSignalType::GameStarted,
                  GameSignalType::CinematicModeChanged, GameSignalType::PlaybackToggleChanged,
                  GameSignalType::DebugHudTestStateChanged, GameSignalType::PlayerEventReceived,
                  GameSignalType::PausedChanged});
    heroStatusWindow.ConnectSlots();
    heroBottomBar.ConnectSlots();
    majorAlertsWindow.ConnectSlots();
    deathSummaryWindow.ConnectSlots();
    selectedUnitWindow.GetBuffsWindow().ConnectSlots();
    chatManager.ConnectSlots();
    shopWindow.ConnectSlots();
    playbackBottomBar.GetHeroWindow().GetComboBox().WatchSignals(
        {GameSignalType::GameStarted, GameSignalType::ActivePlayerChanged});
    topBar.StartWatching();
}

void Hud::SetupWindows()
{
    // The flag makes a repeated call do nothing, so the panels are set up once in the HUD's life.
    if (areWindowsSetUp)
        return;
    areWindowsSetUp = true;
    scoreWindow.SetupTeamPanels();
    heroStatusWindow.GetQuickOverviewPanel().SetupStatPanels();
    // The definitions are read before the HUD joins the window tree, so the overview's rows never
    // heard of that load: they take their attributes here (a reload of a changed file tells them
    // itself). Without a list (no definition read, or one of a wrong count, which the archive
    // reported) every row keeps no attribute.
    for (HeroOverviewHeroDetailsPanel* panel :
         {&heroOverviewWindow.LeftDetailsPanel(), &heroOverviewWindow.RightDetailsPanel()})
    {
        if (panel->SharedDef().attributeSummaryPanelSharedDef.attributes.Count() > 0)
            panel->GetAttributeSummaryPanel().AssignAttributes();
    }
}

void Hud::LoadBrushTextures()
{
    scoreWindow.LoadBrushTextures();
    // The damage window starts listening here and not in ConnectSlots, yet DisconnectSlots stops
    // it together with the others.
    heroDamageWindow.ConnectSlots();
}

void Hud::DisconnectSlots()
{
    StopWatchingSignals();
    heroStatusWindow.DisconnectSlots();
    heroBottomBar.DisconnectSlots();
    playbackBottomBar.GetHeroWindow().GetComboBox().StopWatchingSignals();
    heroDamageWindow.DisconnectSlots();
    majorAlertsWindow.DisconnectSlots();
    deathSummaryWindow.DisconnectSlots();
    selectedUnitWindow.GetBuffsWindow().StopWatchingSignals();
    chatManager.DisconnectSlots();
    shopWindow.DisconnectSlots();
    topBar.StopWatching();
}

bool Hud::IsPlayingBack() const
{
    return worldClient != nullptr && worldClient->GetRecordPlaybacker().IsPlaybacking();
}

// Changes a window's visibility and tells it so, but only on a real change; without the early
// return, each refresh would run OnVisibleChanged again. The new state is set first, so the window
// sees it when it is told.
void Hud::SetInGameVisible(Window& window, bool isVisible)
{
    if (window.IsVisible() == isVisible)
        return;
    window.SetVisible(isVisible);
    window.OnVisibleChanged();
}

void Hud::RefreshInGameVisibility()
{
    // Cinematic mode hides these windows in any case. Otherwise they show in a live match, and
    // during playback they follow the control bar. The client is used without a check because that
    // part is reached only when IsPlayingBack is true, which rules out null.
    const bool isVisible =
        !IsCinematicMode() && (!IsPlayingBack() || worldClient->GetRecordPlaybacker().IsControlBarVisible());
    SetInGameVisible(pauseWindow, isVisible);
    SetInGameVisible(miniMapWindow, isVisible);
    SetInGameVisible(gameInputFeedbackWindow, isVisible);
    SetInGameVisible(shopInputFeedbackWindow, isVisible);
    SetInGameVisible(topBar, isVisible);
    SetInGameVisible(heroStatusWindow, isVisible);
    SetInGameVisible(heroBottomBar, isVisible);
    SetInGameVisible(majorAlertsWindow, isVisible);
}

void Hud::RefreshFrameLayout()
{
    // Playback takes its own layout only when at least two are defined. With one layout, playback
    // uses the match layout too; with none, the index stays as it is and nothing is applied.
    const int32_t count = framePanel.GetDef().layouts.Count();
    int32_t index = framePanel.layoutIndex;
    if (IsPlayingBack() && count >= 2)
        index = kPlaybackFrameLayout;
    else if (count >= 1)
        index = kMatchFrameLayout;
    if (index == framePanel.layoutIndex)
        return;
    framePanel.layoutIndex = index;
    framePanel.ApplyCurrentLayout();
}

void Hud::OnWorldClientTeardown()
{
    // Clears what belongs to the ending match: open windows, logs, alerts, chat, pings and
    // remembered players. worldClient itself is left as it is; SetWorldClient replaces it.
    unitSelectionMode = UnitSelectionMode::All;
    shopWindow.SetVisible(false);
    shopWindow.Reset();
    gameEventLogWindow.ClearEvents();
    majorAlertsWindow.ClearAlerts();
    heroBottomBar.Reset();
    heroStatusWindow.ResetGlow();
    miniMapWindow.GetMapPanel().ClearPress();
    chatManager.DeactivateActiveChannelWindow();
    chatManager.ClearAllChannels();
    heroOverviewWindow.ForgetPlayers();
    pingManager.Clear();
}

void Hud::RenderAbilityRangeUnderCursor(UserInterfaceBillboards& billboards)
{
    if (g_cursor == nullptr)
        return;
    Point cursor;
    g_cursor->GetPosition(cursor.x, cursor.y);
    heroStatusWindow.RenderAbilityRangeUnderCursor(billboards, cursor);
    heroBottomBar.RenderAbilityRangeUnderCursor(billboards, cursor);
    // The two calls above let the windows draw for their own parts under the cursor; an ability
    // button of the ability bar is handled here, by asking the ability itself to draw its range.
    const Entity* ability = heroBottomBar.GetAbilityBar().AbilityButtonUnderPoint(cursor);
    if (ability != nullptr && ability->IAbility() != nullptr)
        ability->IAbility()->RenderRangeDecals(billboards, false, false, false);
}

void Hud::CardAnchorOffset(bool isLeftCorner, Size& offset, float& scale) const
{
    // The lower corner on the minimap's side measures from the minimap, the other from the hero
    // overview.
    const bool isMiniMapCorner = isLeftCorner != IsMiniMapOnRight();
    offset = isMiniMapCorner ? def.topOfMiniMapWindowAnchorOffset : def.topOfHeroOverviewWindowAnchorOffset;
    // The offset must grow with the window it clears, so the minimap's corner uses the minimap's
    // scale, which has its own setting.
    scale = isMiniMapCorner ? scaleFactors[kMiniMapScale] : LayoutScale();
}

Point Hud::BottomLeftCardAnchor() const
{
    Size offset;
    float scale = 1.0f;
    CardAnchorOffset(true, offset, scale);
    const Rect& frame = framePanel.Area();
    // The scaled offset is added to the corner, so a negative height moves the anchor up. With a
    // frame bottom of 1080, a height of -200 and a scale of 1.5 the anchor lies at 1080 - 300 =
    // 780. The cast drops the fraction.
    return Point(frame.left + static_cast<int32_t>(static_cast<float>(offset.width) * scale),
                 frame.bottom + static_cast<int32_t>(static_cast<float>(offset.height) * scale));
}

Point Hud::BottomRightCardAnchor() const
{
    Size offset;
    float scale = 1.0f;
    CardAnchorOffset(false, offset, scale);
    const Rect& frame = framePanel.Area();
    // Here the width is added to the right edge, so it takes a negative width to move the anchor
    // into the frame.
    return Point(frame.right + static_cast<int32_t>(static_cast<float>(offset.width) * scale),
                 frame.bottom + static_cast<int32_t>(static_cast<float>(offset.height) * scale));
}

Point Hud::SurrenderVoteAnchor() const
{
    const Rect& frame = framePanel.Area();
    return Point(frame.right, frame.top);
}

Point Hud::BottomLeftInfoCardAnchorOffset() const
{
    // Given out as defined, without the scale that the card anchors above apply; a caller that
    // needs pixels has to scale it.
    return Point(def.bottomLeftInfoCardAnchorOffset.width, def.bottomLeftInfoCardAnchorOffset.height);
}

Point Hud::BottomRightInfoCardAnchorOffset() const
{
    return Point(def.bottomRightInfoCardAnchorOffset.width, def.bottomRightInfoCardAnchorOffset.height);
}

void Hud::OnParentAreaChanged()
{
    if (!ASSERT_AS(Parent() != nullptr, "parent != NULL"))
        return;
    const Rect& parent = Parent()->Area();
    // The scale at which the layout size fits the parent is the base for each factor, and the
    // player's setting multiplies it: a fit of 1.5 with a minimap setting of 0.8 gives 1.2.
    const float fitted = ScaleToFit(Size(def.layoutSize.x, def.layoutSize.y),
                                    Size(parent.right - parent.left, parent.bottom - parent.top));
    const GameSettings* settings = g_gameSettings;
    // The position in this array is the index into scaleFactors, so its order must agree with
    // constants such as kMiniMapScale and kChatScale.
    const Setting<float>* factors[kScaleFactorCount] = {
        settings != nullptr ? &settings->hudScale : nullptr, settings != nullptr ? &settings->miniMapScale : nullptr,
        settings != nullptr ? &settings->shopScale : nullptr, settings != nullptr ? &settings->chatScale : nullptr,
        settings != nullptr ? &settings->scoreScale : nullptr};
    for (int32_t i = 0; i < kScaleFactorCount; ++i)
        scaleFactors[i] = fitted * SettingOr(factors[i]);
    chatManager.GetRootWindow().SetChatScale(scaleFactors[kChatScale]);
    // Comes last, so whatever reads the scale factors in answer to the new area finds them already
    // updated.
    SetArea(parent);
}

void Hud::OnSignal(const GameSignal& signal)
{
    switch (signal.Type())
    {
    case GameSignalType::GameStarted:
        unitSelectionMode = UnitSelectionMode::All;
        RefreshFrameLayout();
        break;
    case GameSignalType::ActivePlayerChanged:
    case GameSignalType::CinematicModeChanged:
    case GameSignalType::PlaybackToggleChanged:
        // These three signals can each change an input of the visibility rule, so the rule is
        // simply worked out again; windows already in the right state are left alone.
        RefreshInGameVisibility();
        break;
    case GameSignalType::Disconnected:
        chatManager.AddNotification(def.strings.disconnected.GetText());
        break;
    case GameSignalType::PlayerEventReceived:
        PostPlayerEvent(signal);
        break;
    case GameSignalType::PausedChanged:
        PostPauseChange(signal);
        break;
    case GameSignalType::DebugHudTestStateChanged:
        // Of the test states the shop's and the hero overview's are the HUD's: leaving one closes its window.
        if (signal.previousValue == DebugHudTestState::kShopWindow && shopWindow.IsVisible())
            shopWindow.SetVisible(false);
        if (signal.previousValue == DebugHudTestState::kHeroOverview && heroOverviewWindow.IsVisible())
            heroOverviewWindow.SetVisible(false);
        break;
    default:
        ASSERT(false);
        break;
    }
}

void Hud::FindUiTipHighlightArea(UiTipHighlightAreaQuery& query)
{
    // The first window that supplies an area wins, as the later ones are asked only while the
    // query has none. The order of the calls is therefore the order of precedence.
    if (!query.HasHighlightArea())
        topBar.FillUiTipHighlightArea(query);
    if (!query.HasHighlightArea())
        heroBottomBar.FillUiTipHighlightArea(query);
    if (!query.HasHighlightArea())
        shopWindow.FillUiTipHighlightArea(query);
    if (!query.HasHighlightArea())
        heroStatusWindow.FillUiTipHighlightArea(query);
    if (!query.HasHighlightArea())
        miniMapWindow.FillUiTipHighlightArea(query);
}

void Hud::ToggleShop()
{
    if (shopWindow.IsVisible())
    {
        shopWindow.SetVisible(false);
        return;
    }
    // Opening needs a hero, closing above does not, so a shop left open can still be closed once
    // the hero is gone.
    if (worldClient == nullptr || worldClient->GetActivePlayer().HeroUnit() == nullptr)
        return;
    // The button's glow ends as soon as the shop is opened.
    heroBottomBar.GetInventoryWindow().GetToggleShopWindowButton().SetGlowing(false);
    shopWindow.Open();
}

void Hud::ToggleHeroOverview()
{
    if (heroOverviewWindow.IsVisible())
        heroOverviewWindow.SetVisible(false);
    else if (worldClient != nullptr && worldClient->GetActivePlayer().HeroUnit() != nullptr)
        heroOverviewWindow.Show();
}

void Hud::ToggleDeathSummary()
{
    if (deathSummaryWindow.IsVisible())
    {
        deathSummaryWindow.Close();
        return;
    }
    World* world = worldClient != nullptr ? worldClient->GetWorld() : nullptr;
    // -1 stands for no player, both when there is no client and when the client's active player
    // has no index; the statistics must not be asked with it.
    const int32_t playerIndex = worldClient != nullptr ? worldClient->GetActivePlayer().PlayerIndex() : -1;
    if (world == nullptr || playerIndex == -1)
        return;
    // There is nothing to tell before the hero's first death.
    if (world->Statistics().GetPlayerValue(playerIndex, WorldStatisticType::HeroDeaths) > 0.0f)
        deathSummaryWindow.Show();
}

bool Hud::CloseTopWindow()
{
    // Escape first closes the chat's entry.
    if (chatManager.DeactivateActiveChannelWindow())
        return true;
    if (!shopWindow.IsVisible())
        return false;
    shopWindow.SetVisible(false);
    return true;
}

bool Hud::CanToggleQuickGlyphPurchasePanel(int32_t glyphButtonIndex) const
{
    return quickGlyphPurchasePanel != nullptr && quickGlyphPurchasePanel->CanBeToggled(glyphButtonIndex);
}

void Hud::ToggleQuickGlyphPurchasePanel(int32_t glyphButtonIndex)
{
    if (quickGlyphPurchasePanel != nullptr)
        quickGlyphPurchasePanel->Toggle(glyphButtonIndex);
}

void Hud::Update(float seconds)
{
    ProfilerScope scope("Hud::Update");
    gameEventLogWindow.ExpireEvents();
    majorAlertsWindow.Update();
    heroBottomBar.Update(seconds);
    // The shop's test state waits for a hero, as the shop key does.
    if (g_debug != nullptr && g_debug->GetHudTestState().Get() == DebugHudTestState::kShopWindow &&
        worldClient != nullptr && worldClient->GetActivePlayer().HeroUnit() != nullptr)
        shopWindow.ShowForTestState();
    // The hero overview's test state selects the client's hero, as a click on it does, and keeps
    // the overview open over the match, as its key opens it.
    Entity* testStateHero = worldClient != nullptr ? worldClient->GetActivePlayer().HeroUnit() : nullptr;
    if (g_debug != nullptr && g_debug->GetHudTestState().Get() == DebugHudTestState::kHeroOverview &&
        testStateHero != nullptr)
    {
        // Selected only when it is not selected yet, since this runs each frame while the test
        // state lasts.
        if (worldClient->GetSelection().SelectedUnit() != testStateHero)
            worldClient->GetSelection().SetSelectedUnit(testStateHero);
        // ToggleHeroOverview closes an open overview, so without this check the window would open
        // and close on alternate frames.
        if (!heroOverviewWindow.IsVisible())
            ToggleHeroOverview();
    }
    surrenderVoteWindow.Update();
    pingManager.Update();
    // A client's main view may be made after the client is shown (as its match loads).
    if (mainViewWindow != nullptr)
        RefreshMiniMapCamera();
    miniMapWindow.ChooseLayout(IsMiniMapOnRight());
    RefreshMiniMapSideLayouts();
}

void Hud::RefreshMiniMapSideLayouts()
{
    // Layout 0 is for a minimap on the right, layout 1 for one on the left. If the definition
    // lacks that layout, the current one stays, and an unchanged index skips applying it again,
    // which matters as Update calls this each frame.
    const int32_t index = IsMiniMapOnRight() ? 0 : 1;
    MultiLayoutScreenPanel& panel = heroStatusWindow;
    if (index < panel.GetDef().layouts.Count() && index != panel.layoutIndex)
    {
        panel.layoutIndex = index;
        panel.ApplyCurrentLayout();
    }
}

void Hud::LoadRenderData()
{
    gameEventLogWindow.LoadBrushTextures();
    heroDamageWindow.LoadBrushTextures();
    majorAlertsWindow.LoadBrushTextures();
    World* world = worldClient != nullptr ? worldClient->GetWorld() : nullptr;
    // The top bar is called even without a world and then gets a null script.
    topBar.LoadModeResources(world != nullptr ? world->GetScript() : nullptr);
}

void Hud::AttachToWorld(World&)
{
}

void Hud::DetachFromWorld()
{
}

void Hud::ClearEventLog()
{
    gameEventLogWindow.ClearEvents();
}

void Hud::RenderUpdatePings(Camera& camera)
{
    pingManager.RenderUpdate(camera);
}

void Hud::RenderMainViewPings(const MainViewRenderParams& params, Camera& camera, PingRenderCategory category)
{
    pingManager.RenderMainView(params.painter, camera, category);
}

void Hud::ReceivePing(Entity& player, WorldPingType type, Entity* unit, const Vector3& point)
{
    pingManager.ReceivePing(player, type, unit, point);
}

void Hud::RemovePingsOfUnit(const Entity& unit)
{
    pingManager.RemovePingsOfUnit(&unit);
}

bool Hud::IsPointOverHud(const Point& point) const
{
    if (heroStatusWindow.ContainsVisiblePoint(point))
        return true;
    // The minimap counts with its whole rectangle, but only while it is visible, as its area alone
    // does not tell whether it shows.
    if (miniMapWindow.IsVisible() && miniMapWindow.Area().Contains(point))
        return true;
    if (topBar.IsPointOverShownBar(point))
        return true;
    if (heroBottomBar.ContainsVisiblePoint(point))
        return true;
    // The score window and the shop cover the world view wherever they lie while they show.
    if (scoreWindow.IsVisible() || shopWindow.IsVisible())
        return true;
    if (chatManager.IsPointOverOpenContainer(point))
        return true;
    // The active buffs are asked separately, after the bar's own test has failed for this point,
    // and only while the bar is visible.
    return heroBottomBar.IsVisible() && heroBottomBar.GetActiveBuffsWindowConst().BuffUnderPoint(point);
}

void Hud::RenderBillboardMarkers(UserInterfaceBillboards& billboards)
{
    RenderAbilityRangeUnderCursor(billboards);
}

void Hud::PostPlayerEvent(const GameSignal& signal)
{
    // Player events that come before the game has started are dropped, not kept for later.
    if (worldClient == nullptr || !worldClient->IsGameStarted())
        return;
    DynamicString text;
    switch (static_cast<PlayerEventType>(signal.value))
    {
    case PlayerEventType::Rejoined:
        def.strings.playerRejoinedMessage.Format(text, signal.text);
        break;
    case PlayerEventType::Disconnected:
        def.strings.playerDisconnectedMessage.Format(text, signal.text);
        break;
    case PlayerEventType::WarnAfk:
        text.Append(def.strings.playerWarnAfkMessage.GetText());
        break;
    default:
        break;
    }
    // An event type without a message leaves the text empty, and so does not put a blank line in
    // the chat.
    if (!text.IsEmpty())
        chatManager.AddNotification(text);
}

void Hud::PostPauseChange(const GameSignal& signal)
{
    DynamicString text;
    // The flag tells a pause from its end. Only the pause message takes a second parameter, the
    // signal's value as the number of pauses left; a value of 2 is passed to the format as the
    // text "2".
    if (signal.flag)
    {
        char pausesLeft[16];
        std::snprintf(pausesLeft, sizeof(pausesLeft), "%d", signal.value);
        def.strings.gamePausedMessage.Format(text, signal.text, pausesLeft);
    }
    else
    {
        def.strings.gameUnpausedMessage.Format(text, signal.text);
    }
    if (!text.IsEmpty())
        chatManager.AddNotification(text);
}
