// The root window of the in-match user interface ("Hud"). The game object makes one for the life of
// the program and points it at the client world it shows; it is visible exactly while that client
// plays. It owns its windows, registers their definitions (its own under "Hud"), builds their tree
// under itself, hears the game signals that change what it shows, runs its windows' step from the
// client's, decides which of them show in a match (none in cinematic mode or in a playback whose
// control bar hides the HUD) and fits its layout to the screen from its design resolution, times the
// user's "HudScale" settings. It keeps the player's unit selection mode, answers whether a screen
// point belongs to one of its panels, places the info cards' anchors at the main view's lower
// corners and draws the range of the ability under the cursor at its markers of the client's ground
// billboards. Its windows, in drawing order: the frame panel ("framePanel", which never takes the
// mouse) with the hero damage window, the hero bottom bar, the ability use window, the game
// event log, the major alerts window and the game's input feedback window, then the shop's input feedback window and
// the pause window. While a UI tip points at one of its buttons, that button draws its outline
// (IsUiTipHighlightTarget). The toggles, texts and queries of windows it does not hold do nothing. Main thread only.
// The hero status window stands in the frame right after the hero bottom bar, the surrender vote
// window right after it. The hero overview ("Hud-HeroOverview") follows the playback bottom bar; its
// toggle closes it or, when the active player has a hero, opens it. The top bar of the match's mode
// is the frame's first child; it answers the cursor inputs for the team members' hero icons.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowFlagCallback.h"
#include "Game/Core/GameSlot.h"
#include "Game/Render/UserInterfaceBillboardMarkers.h"
#include "Game/Window/Hud/AbilityUseWindow.h"
#include "Game/Window/Hud/Chat/HudChatManager.h"
#include "Game/Window/Hud/DeathSummaryWindow/DeathSummaryWindow.h"
#include "Game/Window/Hud/GameEventLogWindow/GameEventLogWindow.h"
#include "Game/Window/Hud/HeroBottomBar/HeroBottomBar.h"
#include "Game/Window/Hud/HeroDamageWindow.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewWindow.h"
#include "Game/Window/Hud/HeroStatusWindow/HeroStatusWindow.h"
#include "Game/Window/Hud/HudDef.h"
#include "Game/Window/Hud/HudInputs.h"
#include "Game/Window/Hud/InputFeedbackWindow.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertsWindow.h"
#include "Game/Window/Hud/MiniMapWindow/MiniMapWindow.h"
#include "Game/Window/Hud/PauseWindow.h"
#include "Game/Window/Hud/Ping/PingCommandWindow.h"
#include "Game/Window/Hud/Ping/PingManager.h"
#include "Game/Window/Hud/Playback/PlaybackBottomBar.h"
#include "Game/Window/Hud/Playback/PlaybackSeekingWindow.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindow.h"
#include "Game/Window/Hud/SelectionWindow/SelectedUnitWindow.h"
#include "Game/Window/Hud/ShopWindow/ShopWindow.h"
#include "Game/Window/Hud/SurrenderVoteWindow/SurrenderVoteWindow.h"
#include "Game/Window/Hud/TopBar/HudMasterTopBar.h"
#include "Game/Window/InfoCard/GameInfoCardMainViewAnchors.h"
#include "Game/Window/MainViewWindow/MainViewWindowHudInputs.h"
#include "Game/Window/Screen/MultiLayoutScreenPanel.h"
#include "Game/Window/UiTips/UiTipHighlightAreaProvider.h"
#include "Game/WorldClient/WorldClientHud.h"

#include <cstdint>

class HudChatStreamingChat;
class HudStreamingStatus;
class FrontEndInputs;
class InputFeedbackSystem;
class MainViewWindow;
class UiTipWindow;
class QuickGlyphPurchasePanel;
class WindowDefRegistrations;
class WorldClient;

class Hud : public Window,
            public GameSlot,
            public UiTipHighlightAreaProvider,
            public HudInputs,
            public WorldClientHud,
            public MainViewWindowHudInputs,
            public GameInfoCardMainViewAnchors,
            public UserInterfaceBillboardMarkers
{
public:
    static constexpr const char* kWindowName = "Hud";
    static constexpr const char* kFramePanelName = "framePanel";
    // The fitted layout scale times "hudScale", "miniMapScale", "shopScale", "chatScale" and
    // "scoreScale", in this order.
    static constexpr int32_t kScaleFactorCount = 5;
    static constexpr int32_t kHudScale = 0;
    static constexpr int32_t kMiniMapScale = 1;
    static constexpr int32_t kShopScale = 2;
    static constexpr int32_t kChatScale = 3;
    static constexpr int32_t kScoreScale = 4;
    // The frame panel's layouts: in a match, and in a playback.
    static constexpr int32_t kMatchFrameLayout = 0;
    static constexpr int32_t kPlaybackFrameLayout = 1;

    // worldClient: the client shown, not owned, may be null.
    explicit Hud(WorldClient* worldClient);
    ~Hud() override;
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    // The client shown from now on (null for none), and the feedback system its windows show.
    void SetWorldClient(WorldClient* client, const InputFeedbackSystem* feedbackSystem);
    WorldClient* GetWorldClient() const { return worldClient; }
    // The quick glyph purchase panel the toggle inputs reach, the hero bottom bar's unless set
    // otherwise; not owned, null for none.
    void SetQuickGlyphPurchasePanel(QuickGlyphPurchasePanel* panel) { quickGlyphPurchasePanel = panel; }
    // What the HUD's windows ask of the streaming service; not owned, null (for none) answers as a
    // player not logged in.
    void SetStreamingStatus(const HudStreamingStatus* status) { streamingStatus = status; }
    const HudStreamingStatus* GetStreamingStatus() const { return streamingStatus; }
    // The main view window whose camera the minimap shows and drags (read again with each client
    // shown), and the front end whose escape menu the minimap's button toggles; not owned, null
    // for none.
    void SetMainViewWindow(MainViewWindow* window);
    void SetFrontEnd(FrontEndInputs* frontEnd) { miniMapWindow.SetFrontEnd(frontEnd); }

    // Before the definitions load, taken out again by the table in the same order.
    void RegisterDefs(WindowDefRegistrations& registrations);
    // Once, after the definitions loaded: the HUD hears its game signals until DisconnectSlots.
    void ConnectSlots();
    void DisconnectSlots();
    // Once, after the world constants and entity definitions are set up: the windows whose parts
    // are made from them (the score window's rows). Again changes nothing.
    void SetupWindows();
    // The textures of the windows' brushes, loaded before they first draw.
    void LoadBrushTextures();

    // The windows shown in a match, unless cinematic mode is on or a playback hides its HUD.
    void RefreshInGameVisibility();
    // The frame's playback layout while a recording plays back, its match layout otherwise.
    void RefreshFrameLayout();
    // The ability under the cursor among the HUD's ability buttons, its range decals drawn: the
    // hero status window's quick overview (the attack range), the bottom bar's items and recall,
    // then its ability bar's.
    void RenderAbilityRangeUnderCursor(UserInterfaceBillboards& billboards);
    // Screen points above the main view's lower corners, for the windows that place info cards.
    Point BottomLeftCardAnchor() const override;
    Point BottomRightCardAnchor() const override;
    Point BottomLeftInfoCardAnchorOffset() const override;
    Point BottomRightInfoCardAnchorOffset() const override;
    float HudLayoutScale() const override { return LayoutScale(); }
    // The point the surrender vote window hangs its right edge from: the frame's top-right corner.
    Point SurrenderVoteAnchor() const;

    float ScaleFactor(int32_t index) const { return scaleFactors[index]; }
    HudDef& GetDef() { return def; }
    MultiLayoutScreenPanel& GetFramePanel() { return framePanel; }
    PauseWindow& GetPauseWindow() { return pauseWindow; }
    InputFeedbackWindow& GetGameInputFeedbackWindow() { return gameInputFeedbackWindow; }
    InputFeedbackWindow& GetShopInputFeedbackWindow() { return shopInputFeedbackWindow; }
    HeroBottomBar& GetHeroBottomBar() { return heroBottomBar; }
    UseAbilityButtonSharedDef& GetUseAbilityButtonCommonDef() { return heroBottomBar.GetUseAbilityButtonCommonDef(); }
    ItemBar& GetItemBar() { return heroBottomBar.GetInventoryWindow().GetItemBar(); }

    // The guided tips' window, whose highlighted control draws its outline; not owned, may be null.
    void SetUiTipWindow(const UiTipWindow* window) { uiTipWindow = window; }
    // Whether the tip on screen highlights that window's control.
    bool IsUiTipHighlightTarget(const Window& window) const;
    AbilityUseWindow& GetAbilityUseWindow() { return abilityUseWindow; }
    PlaybackBottomBar& GetPlaybackBottomBar() { return playbackBottomBar; }
    PlaybackSeekingWindow& GetPlaybackSeekingWindow() { return playbackSeekingWindow; }
    ScoreWindow& GetScoreWindow() { return scoreWindow; }
    DeathSummaryWindow& GetDeathSummaryWindow() { return deathSummaryWindow; }
    ShopWindow& GetShopWindow() { return shopWindow; }
    GameEventLogWindow& GetGameEventLogWindow() { return gameEventLogWindow; }
    HeroDamageWindow& GetHeroDamageWindow() { return heroDamageWindow; }
    MajorAlertsWindow& GetMajorAlertsWindow() { return majorAlertsWindow; }
    HeroStatusWindow& GetHeroStatusWindow() { return heroStatusWindow; }
    MiniMapWindow& GetMiniMapWindow() { return miniMapWindow; }
    SelectedUnitWindow& GetSelectedUnitWindow() { return selectedUnitWindow; }
    // The in-match chat, whose root window is the frame's last child.
    HudChatManager& GetChat() { return chatManager; }
    // What the chat's streaming channel asks of the streaming service; not owned, null for none.
    void SetStreamingChat(HudChatStreamingChat* chat) { chatManager.SetStreamingChat(chat); }
    HeroOverviewWindow& GetHeroOverviewWindow() { return heroOverviewWindow; }
    // The pings the client shows, and the two wheels a ping is chosen from.
    PingManager& GetPingManager() { return pingManager; }
    const PingManager& GetPingManager() const { return pingManager; }
    PingCommandWindow& GetMainViewPingWindow() { return mainViewPingWindow; }
    PingCommandWindow& GetMiniMapPingWindow() { return miniMapPingWindow; }
    SurrenderVoteWindow& GetSurrenderVoteWindow() { return surrenderVoteWindow; }
    HudMasterTopBar& GetTopBar() { return topBar; }

    // Window: the first scale factor is the layout and text scale of every window under it.
    float LayoutScale() const override { return scaleFactors[kHudScale]; }
    float TextScale() const override { return scaleFactors[kHudScale]; }
    void OnParentAreaChanged() override;

    // GameSlot.
    void OnSignal(const GameSignal& signal) override;

    // The tip queries of the windows that own tipped controls; the HUD itself answers none.
    void FindUiTipHighlightArea(UiTipHighlightAreaQuery& query) override;

    // HudInputs.
    bool IsHudVisible() const override { return IsVisible(); }
    void ToggleShop() override;
    void ToggleHeroOverview() override;
    void ToggleDeathSummary() override;
    bool CloseTopWindow() override;
    UnitSelectionMode GetUnitSelectionMode() const override { return unitSelectionMode; }
    void SetUnitSelectionMode(UnitSelectionMode mode) override { unitSelectionMode = mode; }
    // Asked of the quick glyph purchase panel; false without one.
    bool CanToggleQuickGlyphPurchasePanel(int32_t glyphButtonIndex) const override;
    void ToggleQuickGlyphPurchasePanel(int32_t glyphButtonIndex) override;
    HudChatManagerInputs* GetChatManager() override { return &chatManager; }
    bool IsCameraFollowSuspended() const override { return false; }
    HudMiniMapInputs* GetMiniMap() override { return &miniMapWindow.GetMapPanel(); }
    HudTeamMemberHeroIconsInputs* GetTeamMemberHeroIcons() override { return &topBar; }
    // The wheel of the place a ping press is held at: the world view's or the minimap's.
    HudPingWheelInputs* GetMainViewPingWheel() override { return &mainViewPingWindow; }
    HudPingWheelInputs* GetMiniMapPingWheel() override { return &miniMapPingWindow; }

    // WorldClientHud: the client's step (Hud::Update), its render data, its world and teardown.
    void Update(float seconds) override;
    void LoadRenderData() override;
    void AttachToWorld(World& world) override;
    void DetachFromWorld() override;
    void ClearEventLog() override;
    WorldClientGameEventLog* GetGameEventLog() override { return &gameEventLogWindow; }
    // The selection mode back to All, the shop hidden and reset, the event log and the major alerts
    // cleared, the hero bottom bar reset, the death summary button's glow ended, a drag of the minimap
    // ended, the chat's channels cleared and the hero overview's chosen players forgotten.
    void OnWorldClientTeardown() override;
    void RenderUpdatePings(Camera& camera) override;
    void RenderMainViewPings(const MainViewRenderParams& params, Camera& camera, PingRenderCategory category) override;
    void ReceivePing(Entity& player, WorldPingType type, Entity* unit, const Vector3& point) override;
    void RemovePingsOfUnit(const Entity& unit) override;

    // MainViewWindowHudInputs: over a visible panel of the HUD (the hero status window, the hero
    // bottom bar's visible controls or a buff icon, the score window).
    bool IsPointOverHud(const Point& point) const override;

    // UserInterfaceBillboardMarkers: RenderAbilityRangeUnderCursor.
    void RenderBillboardMarkers(UserInterfaceBillboards& billboards) override;

private:
    // Visible exactly while the shown client plays; asked of any other window it reports.
    class VisibleCallback final : public WindowFlagCallback
    {
    public:
        explicit VisibleCallback(const Hud& owner)
            : owner(owner)
        {
        }
        bool Answer(const Window& window) const override;

    private:
        const Hud& owner;
    };

    // The host's player events and pause changes as General lines of the chat.
    void PostPlayerEvent(const GameSignal& signal);
    void PostPauseChange(const GameSignal& signal);
    // The windows the HUD shows and hides itself, in the order it does.
    void SetInGameVisible(Window& window, bool isVisible);
    bool IsPlayingBack() const;
    // The offset of the anchor's corner and the scale it is measured at, by the minimap's side.
    void CardAnchorOffset(bool isLeftCorner, Size& offset, float& scale) const;
    // The panels with a layout per side of the minimap take the side's: the first with the minimap
    // on the right, the second with it on the left, when they have it.
    void RefreshMiniMapSideLayouts();
    // The camera of the main view window's view, given to the minimap.
    void RefreshMiniMapCamera();

    VisibleCallback visibleCallback{*this};
    WorldClient* worldClient = nullptr;
    QuickGlyphPurchasePanel* quickGlyphPurchasePanel = nullptr;
    MultiLayoutScreenPanel framePanel{kFramePanelName};
    PauseWindow pauseWindow;
    InputFeedbackWindow gameInputFeedbackWindow{InputFeedbackWindow::kGameChannel};
    InputFeedbackWindow shopInputFeedbackWindow{InputFeedbackWindow::kShopChannel};
    const UiTipWindow* uiTipWindow = nullptr;
    AbilityUseWindow abilityUseWindow{*this};
    PlaybackBottomBar playbackBottomBar{*this};
    PlaybackSeekingWindow playbackSeekingWindow{*this};
    ScoreWindow scoreWindow{*this};
    DeathSummaryWindow deathSummaryWindow;
    ShopWindow shopWindow{this, ShopWindowContext::Hud};
    bool areWindowsSetUp = false;
    GameEventLogWindow gameEventLogWindow;
    HeroDamageWindow heroDamageWindow;
    MajorAlertsWindow majorAlertsWindow;
    HeroBottomBar heroBottomBar{*this};
    HeroStatusWindow heroStatusWindow{*this};
    SurrenderVoteWindow surrenderVoteWindow{*this};
    HudMasterTopBar topBar{this};
    const HudStreamingStatus* streamingStatus = nullptr;
    MiniMapWindow miniMapWindow{*this};
    MainViewWindow* mainViewWindow = nullptr;
    SelectedUnitWindow selectedUnitWindow{this};
    HeroOverviewWindow heroOverviewWindow{this};
    PingCommandWindow mainViewPingWindow{this};
    PingCommandWindow miniMapPingWindow{this};
    PingManager pingManager{this};
    HudDef def;
    HudChatManager chatManager;
    UnitSelectionMode unitSelectionMode;
    FixedArray<float, kScaleFactorCount> scaleFactors;
};
