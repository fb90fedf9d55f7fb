/*
 * Runs the root front-end window: it owns the dialogs and pages as members, chooses what shows
 * outside a match, and turns game and online-service signals into messages. Control arrives by two
 * paths, Update on each step and the two OnSignal handlers, which hand longer cases to the On...
 * methods. Almost all text ends in ShowMessage, reached through ShowText or ShowFormatted.
 * Visibility is derived anew by WantedSide whenever UpdateVisibility runs, so handlers call it
 * after a state change instead of toggling the portal themselves. The order of use is
 * RegisterDefs, Setup, ConnectSlots, then DisconnectSlots and Teardown before destruction.
 */
#include "Game/Window/FrontEnd/FrontEnd.h"

#include "Core/Data/DataSystem.h"
#include "Core/Debug/Profiler.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/Texture/TexturePool.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Sound/PlaySoundParams.h"
#include "Core/Sound/SoundInstance.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/String/StringLib.h"
#include "Core/Time/RealTime.h"
#include "Core/Time/TimeOfDay.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Game/Core/Game.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSignal.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Network/Packets/JoinGameResult.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorRestUrlText.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Qor/QorSlots.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamAccount.h"
#include "Game/Steam/SteamBuildConfiguration.h"
#include "Game/Twitch/Twitch.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/World/Goods/GoodDef.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientSetupParams.h"
#include "Game/WorldClient/WorldClientVoiceChat.h"

#include <cstdio>

// The order of the AddChild calls is the stacking order, a later child lying over an earlier one.
// A new window must be inserted at the height it needs, and the destructor's list extended to
// match.
FrontEnd::FrontEnd(WorldClient* worldClient_)
    : Window(kWindowName)
    , worldClient(worldClient_)
{
    // The panel gets the pointer as it came, which may be null, before it joins the window tree.
    loadPanel.SetWorldClient(worldClient);
    SetVisibleCallback(&visibleCallback);
    // The portal's place, below the loading screen; shown by UpdateVisibility.
    lanPanel.SetVisible(false);
    AddChild(lanPanel);
    // The portal's shop reads the front end's client world; over the portal, below the loading screen and the dialogs.
    shopWindow.SetWorldClient(worldClient);
    AddChild(shopWindow);
    AddChild(loadPanel);
    // Above the loading screen, below the menu, quit-match and message dialogs.
    AddChild(accountWarningAlertDialog);
    AddChild(accountWarningAppealDialog);
    AddChild(menuDialog);
    AddChild(quitMatchDialog);
    AddChild(messageDialog);
    AddChild(optionsDialog);
    // Over the options dialog, whose graphics page opens it.
    AddChild(saveVideoSettingsDialog);
    // Over the options dialog, whose key-binding page opens it.
    AddChild(changeMappingDialog);
    // The key-binding page keeps a pointer to a sibling member, which lives as long as
    // optionsDialog does within this object.
    optionsDialog.GetKeyBindPanel().SetChangeMappingDialog(&changeMappingDialog);
    // Over every other window, closed until a window opens it.
    floatingMenu.Reset();
    AddChild(floatingMenu);
}

FrontEnd::~FrontEnd()
{
    // Teardown must have run by now: StopAmbientSound is what clears this pointer, and the
    // destructor does not stop a sound itself.
    ASSERT_AS(ambientSoundInstance == nullptr, "ambientSoundInstance == NULL");
    // The children are members, so they are destroyed before the Window base is. Taking them out
    // first, in reverse order of adding, keeps the base from holding pointers to dead windows.
    RemoveChild(floatingMenu);
    RemoveChild(changeMappingDialog);
    RemoveChild(saveVideoSettingsDialog);
    RemoveChild(optionsDialog);
    RemoveChild(messageDialog);
    RemoveChild(quitMatchDialog);
    RemoveChild(menuDialog);
    RemoveChild(accountWarningAppealDialog);
    RemoveChild(accountWarningAlertDialog);
    RemoveChild(loadPanel);
    RemoveChild(shopWindow);
    RemoveChild(lanPanel);
    // visibleCallback is a member too and dies before the Window base, so the base must let go of
    // it here.
    SetVisibleCallback(nullptr);
}

// Pairs the definition held by each window with the set name it is loaded under. The definitions
// live inside the members, so they stay at the same address for the life of the front end.
void FrontEnd::RegisterDefs(WindowDefRegistrations& registrations)
{
    registrations.Register(def, FrontEndDef::kSetName);
    registrations.Register(lanPanel.GetLanDef(), LanPanelDef::kSetName);
    registrations.Register(shopWindow.GetShopDef(), ShopWindow::kSetName);
    registrations.Register(loadPanel.GetLoadDef(), LoadPanelDef::kSetName);
    registrations.Register(menuDialog.GetMenuDialogDef(), MenuDialogDef::kSetName);
    registrations.Register(quitMatchDialog.GetQuitMatchDialogDef(), QuitMatchDialogDef::kSetName);
    registrations.Register(messageDialog.GetMessageDialogDef(), MessageDialogDef::kSetName);
    registrations.Register(floatingMenu.GetMenuDef(), FloatingMenuDef::kSetName);
    registrations.Register(optionsDialog.GetOptionsDialogDef(), OptionsDialogDef::kSetName);
    registrations.Register(saveVideoSettingsDialog.GetSaveVideoSettingsDialogDef(),
                           OptionsDialogSaveVideoSettingsDialog::Def::kSetName);
    registrations.Register(changeMappingDialog.GetKeybindChangeMappingDialogDef(),
                           KeybindChangeMappingDialogDef::kSetName);
    registrations.Register(accountWarningAlertDialog.GetAlertDef(), AccountWarningAlertDialogDef::kSetName);
    registrations.Register(accountWarningAppealDialog.GetAppealDef(), AccountWarningAppealDialogDef::kSetName);
}

// Hands the windows the shared objects they work with, then shows the right side. It reads
// def.minimumResolution, so the definitions must have been loaded first.
void FrontEnd::Setup()
{
    lanPanel.Refresh();
    shopWindow.Reset();
    OptionsDialogGraphicsPanel& graphics = optionsDialog.GetGraphicsPanel();
    // The graphics page gets its two dialogs and its smallest resolution before
    // optionsDialog.Setup runs, so they are in place for anything that set-up does.
    graphics.SetConfirmationDialog(&saveVideoSettingsDialog);
    graphics.SetMessageDialog(&messageDialog);
    graphics.SetMinimumResolution(Size(def.minimumResolution.x, def.minimumResolution.y));
    optionsDialog.Setup();
    // Without a game object both key-binding windows get null. Teardown puts them back to null in
    // the same way.
    changeMappingDialog.SetInputStrings(g_game != nullptr ? &g_game->GetGameInputStrings() : nullptr);
    optionsDialog.GetKeyBindPanel().SetInputStrings(g_game != nullptr ? &g_game->GetGameInputStrings() : nullptr);
    floatingMenu.SetIgnoreList(worldClient != nullptr ? worldClient->GetIgnoreList() : nullptr);
    floatingMenu.SetMatchVoice(worldClient != nullptr ? &worldClient->GetVoiceChat() : nullptr);
    UpdateVisibility();
}

// Takes back the pointers Setup lent from the game and the client world, since those objects are
// not owned here. Stopping the ambient sound is what lets the destructor's assertion hold.
void FrontEnd::Teardown()
{
    optionsDialog.Teardown();
    changeMappingDialog.SetInputStrings(nullptr);
    optionsDialog.GetKeyBindPanel().SetInputStrings(nullptr);
    floatingMenu.SetIgnoreList(nullptr);
    floatingMenu.SetMatchVoice(nullptr);
    StopAmbientSound();
}

// The two lists and the switches in the OnSignal methods belong together: a type watched here
// without a case there ends in the default branch and its assertion. Add to both at once.
void FrontEnd::ConnectSlots()
{
    // The base class is named because GameSlot and QorSlot each have a WatchSignals, and an
    // unqualified call would be ambiguous.
    GameSlot::WatchSignals({GameSignalType::GameStarted, GameSignalType::PostGameLobbyRequested,
                            GameSignalType::WorldClientTornDown, GameSignalType::ConnectFailed,
                            GameSignalType::WorldLoaded, GameSignalType::LanFrontEndSettingChanged,
                            GameSignalType::JoinGameFailed, GameSignalType::DebugPreviewSelectionChanged,
                            GameSignalType::DebugHudTestStateChanged, GameSignalType::KickedByServer,
                            GameSignalType::SteamFriendChatMessageSent, static_cast<GameSignalType>(78)});
    using Q = QorSignalType;
    QorSlot::WatchSignals({Q::Disconnected,
                           Q::ConnectFailed,
                           Q::LoginSucceeded,
                           Q::LoginFailed,
                           Q::LoggedOutByServer,
                           Q::CreateCustomGameFailed,
                           Q::StartMatchSearchFailed,
                           Q::GameProvisionFailed,
                           Q::PurchaseInitializeFailed,
                           Q::PurchaseFinalizeFailed,
                           Q::AnswerPartyInviteResponded,
                           Q::AccountWarningReceived,
                           Q::GameAssemblyAccepted,
                           Q::GameAssemblyDeclined,
                           Q::MatchSearchStarted,
                           Q::GiveTwitchStreamRewardResponded,
                           Q::RecordedGameDownloaded,
                           Q::RegisterTwitterUserNameFailed,
                           Q::JoinChannelFailed,
                           Q::AppealAccountWarningResponded,
                           Q::PurchaseNeedsSteamOverlay});
    // The floating menu is a slot of its own, so DisconnectSlots has to disconnect it separately
    // from the front end.
    floatingMenu.WatchSignals({Q::GoodAssetIdReceived});
}

void FrontEnd::DisconnectSlots()
{
    StopWatchingSignals();
    // The online-service slots may not exist, in which case there is nothing to leave.
    if (g_qorSlots != nullptr)
    {
        g_qorSlots->DisconnectSlot(*this);
        g_qorSlots->DisconnectSlot(floatingMenu);
    }
}

// The elapsed time is unused: the ambient sound is timed by the real clock instead. The LAN page
// is updated whether or not it is visible.
void FrontEnd::Update(float)
{
    ProfilerScope scope("FrontEnd::Update");
    UpdateGameState();
    UpdateAmbientSound();
    lanPanel.Update();
}

// A missing game object counts as not running the stress test, so a front end made without one
// behaves normally.
bool FrontEnd::IsRunningWithoutFrontEnd()
{
    return g_game != nullptr && g_game->GetStressTest().IsRunning();
}

// The common end of ShowText and ShowFormatted, so the stress-test check here covers them as well.
// A null text is logged as an empty string, because printing null with %s is undefined.
void FrontEnd::ShowMessage(const char* text)
{
    if (IsRunningWithoutFrontEnd())
    {
        OUTPUT_PRINT("FrontEnd : message while the stress test runs : %s", text != nullptr ? text : "");
        return;
    }
    OUTPUT_PRINT("FrontEnd : ShowMessage : %s", text != nullptr ? text : "");
    messageDialog.Show(text);
}

// Called when the loading screen comes up and when the post-game lobby opens. The account warning
// dialogs are not in the list, so neither event closes a warning through this method.
void FrontEnd::CloseAllDialogs()
{
    shopWindow.Close();
    menuDialog.Close();
    quitMatchDialog.Close();
    messageDialog.Close();
    optionsDialog.Close();
    changeMappingDialog.Close();
}

// The tests run in order of priority. A running match or the stress test hides both sides, even
// while the log-in preview is selected. Next, the preview forces the log-in panel, even on a LAN
// front end. What remains is the portal, for a LAN front end or a logged-in account.
FrontEnd::Side FrontEnd::WantedSide() const
{
    // The post-game lobby does not count as running, so a side shows again as soon as the match is
    // over, while the client world is still set up.
    const bool isRunningGame = worldClient != nullptr && worldClient->IsGameStarted() && !worldClient->IsInPostGame();
    if (isRunningGame || IsRunningWithoutFrontEnd())
        return Side::None;
    const bool isPreview =
        g_debug != nullptr && g_debug->GetPreviewSelection().Get() == DebugPreviewSelection::kLoginPanel;
    const bool isLoggedIn = g_qorClient != nullptr && g_qorClient->Login().IsLoggedIn();
    // The log-in state matters only with a configured online service and the LAN setting off. For
    // example, with no online client isLoggedIn is false, but IsLanFrontEnd is true, so the result
    // is the portal.
    if (isPreview || (!IsLanFrontEnd() && !isLoggedIn))
        return Side::LoginPanel;
    return Side::Portal;
}

// Depends on nothing but the current state, so it may be called at any time and repeated without
// harm. Call it after anything WantedSide reads has changed.
void FrontEnd::UpdateVisibility()
{
    // The log-in panel and the portal's other pages join here with their windows, each shown
    // exactly while its side is wanted and changed only when it differs.
    shownSide = WantedSide();
    // Side::None and Side::LoginPanel both hide the LAN page; the difference between them is kept
    // in shownSide for GetShownSide.
    const bool isPortalShown = shownSide == Side::Portal;
    if (lanPanel.IsVisible() != isPortalShown)
        lanPanel.SetVisible(isPortalShown);
}

bool FrontEnd::IsLanFrontEnd() const
{
    // A null online client counts as not configured, which makes this a LAN front end.
    const bool isConfigured = g_qorClient != nullptr && g_qorClient->Login().IsConfigured();
    return (g_debug != nullptr && g_debug->lanFrontEnd.GetValue()) || !isConfigured;
}

// Collects the local player's details, the two entity names and the hero kit into one parameter
// object and sets the client world up with it. Details whose source is missing keep their
// defaults.
void FrontEnd::StartClientWorld(const char* heroDefId, const char* secondDefId, const Qor::HeroKit& heroKit)
{
    // The null check must come first: the second test calls through the pointer and is skipped
    // when the first fails.
    if (!ASSERT(worldClient != NULL) || !ASSERT_AS(!worldClient->IsSetup(), "!GetWorldClient()->IsSetup()"))
        return;
    PlayerSlotHumanDetails human;
    if (g_steam != nullptr)
    {
        // The platform's unsigned id is stored as a signed 64-bit number. Other methods here cast
        // account ids back to unsigned before comparing or looking them up.
        human.accountId = static_cast<int64_t>(g_steam->GetUserId());
        human.playerName.Append(g_steam->GetPlayerName());
    }
    if (g_qorClient != nullptr)
        human.playerLevel = g_qorClient->Account().Level().level;
    // Without a settings object the unit AI is enabled, the same as with the auto-attack setting
    // on.
    human.unitAiEnabled = g_gameSettings == nullptr || g_gameSettings->enableAutoAttack.GetValue();
    EntityDefId hero;
    hero.SetName(heroDefId);
    EntityDefId second;
    second.SetName(secondDefId);
    WorldClientSetupParams params;
    params.SetupForTryHero(hero, second, heroKit, human);
    worldClient->Setup(params);
}

// Asks for the sound but does not start it: the name and the time are recorded, and
// UpdateAmbientSound acts on them. The caller has to keep calling, as each call renews the time.
void FrontEnd::SetAmbientSound(const SoundId& soundId)
{
    // Returning before the time is renewed lets a sound that is already playing run out shortly
    // after the loading screen appears.
    if (loadPanel.IsVisible())
        return;
    ambientSound.SetName(soundId.GetName());
    ambientSoundTime = RealTime::GetSeconds();
}

// Works down from the outermost state: no client world set up, then the two lobby states before
// play, then post-game or play. The set-up check must stay first, since the lobby is read from the
// client world.
SteamAccountGameState FrontEnd::CurrentGameState() const
{
    // The match-making states outside a match join with the match-making resource.
    if (worldClient == nullptr || !worldClient->IsSetup())
        return SteamAccountGameState::InFrontEnd;
    const LobbyState lobbyState = worldClient->GetLobby().GetLobby().state;
    if (lobbyState == LobbyState::GameSetup || lobbyState == LobbyState::AvatarSelection)
        return SteamAccountGameState::InPreGameLobby;
    return worldClient->IsInPostGame() ? SteamAccountGameState::InPostGameLobby : SteamAccountGameState::PlayingGame;
}

// Sends the state to the platform on a change, not on every step. lastGameState starts as Invalid,
// which CurrentGameState does not return, so the first call always counts as a change.
void FrontEnd::UpdateGameState()
{
    const SteamAccountGameState state = CurrentGameState();
    if (state == lastGameState)
        return;
    if (g_steam != nullptr)
        g_steam->SetUserGameState(state);
    // Recorded even when there is no platform object, so GetLastGameState stays current.
    lastGameState = state;
}

// Keeps the sound alive by request. With the limit of 0.1 seconds, a request made at 12.00 still
// plays at 12.05, but at 12.15 without a newer one it is stopped. Nobody therefore has to report
// that the hero preview closed.
void FrontEnd::UpdateAmbientSound()
{
    SoundDef* wanted = ambientSound.GetSoundDef();
    if (wanted != nullptr && RealTime::GetSeconds() - ambientSoundTime < kAmbientSoundKeepAliveSeconds)
    {
        // A different definition was asked for: the old instance is stopped here, which clears the
        // pointer, so the next block starts the new sound in the same pass.
        if (ambientSoundInstance != nullptr && ambientSoundInstanceDef != wanted)
            StopAmbientSound();
        // If the sound could not be started the pointer stays null, and the next update tries
        // again while the request is fresh.
        if (ambientSoundInstance == nullptr && g_soundSystem != nullptr)
        {
            PlaySoundParams params;
            params.def = wanted;
            params.volume = 1.0f;
            ambientSoundInstance = g_soundSystem->PlaySound2d(params);
            // The definition is recorded only with a live instance, so the two members are null
            // together or set together.
            ambientSoundInstanceDef = ambientSoundInstance != nullptr ? wanted : nullptr;
        }
        return;
    }
    // Reached when no definition is found or the request has grown old. It costs nothing on later
    // steps, as StopAmbientSound returns at once when no sound is held.
    StopAmbientSound();
}

// May be called repeatedly. The pointers are cleared even when the sound system is gone, because
// the destructor asserts that none is left.
void FrontEnd::StopAmbientSound()
{
    if (ambientSoundInstance == nullptr)
        return;
    if (g_soundSystem != nullptr)
        g_soundSystem->StopSound(ambientSoundInstance);
    ambientSoundInstance = nullptr;
    ambientSoundInstanceDef = nullptr;
}

void FrontEnd::ShowLoadingScreen()
{
    // Most dialogs lie above the loading screen in the child order and would cover it if left
    // open. They are closed even when the screen is already showing.
    CloseAllDialogs();
    if (!loadPanel.IsVisible())
        loadPanel.SetVisible(true);
}

void FrontEnd::HideLoadingScreen()
{
    if (loadPanel.IsVisible())
        loadPanel.SetVisible(false);
}

// Takes the smaller of the two side ratios, so the whole design fits. For a 1920x1080 design in a
// 1280x1024 parent, the aspect 1.78 exceeds 1.25, so the width decides: 1280 / 1920 = 0.67, and
// the height becomes 720. In 2560x1080 the height decides and the scale is 1.
float FrontEnd::FitLayoutScale(const Point& layoutResolution, int32_t parentWidth, int32_t parentHeight)
{
    const int32_t lw = layoutResolution.x;
    const int32_t lh = layoutResolution.y;
    // Keeps zero heights and widths out of the divisions below.
    if (lw <= 0 || lh <= 0 || parentWidth <= 0 || parentHeight <= 0)
        return 1.0f;
    // The casts matter: in whole numbers 1920 / 1080 would be 1.
    const float layoutAspect = static_cast<float>(lw) / static_cast<float>(lh);
    const float parentAspect = static_cast<float>(parentWidth) / static_cast<float>(parentHeight);
    return layoutAspect <= parentAspect ? static_cast<float>(parentHeight) / static_cast<float>(lh)
                                        : static_cast<float>(parentWidth) / static_cast<float>(lw);
}

void FrontEnd::OnParentAreaChanged()
{
    if (!ASSERT_AS(Parent() != nullptr, "parent != NULL"))
        return;
    const Rect area = Parent()->Area();
    // The scale is set before SetArea, so any layout that follows from the new area reads the new
    // LayoutScale and TextScale.
    layoutScale = FitLayoutScale(def.layoutResolution, area.right - area.left, area.bottom - area.top);
    SetArea(area);
}

void FrontEnd::FindUiTipHighlightArea(UiTipHighlightAreaQuery& query)
{
    // With the menu hidden the query is left as it came.
    if (menuDialog.IsVisible())
        menuDialog.FindUiTipHighlightArea(query);
}

void FrontEnd::ToggleEscapeMenu()
{
    if (menuDialog.IsVisible())
        HideEscapeMenu();
    else
        ShowEscapeMenu();
}

void FrontEnd::ShowEscapeMenu()
{
    if (!menuDialog.IsVisible())
        menuDialog.SetVisible(true);
}

void FrontEnd::HideEscapeMenu()
{
    menuDialog.Close();
}

void FrontEnd::ShowText(const StringId& text)
{
    ShowMessage(text.GetText());
}

// Both overloads write into the one messageText member, so its content lasts until the next
// formatted message.
void FrontEnd::ShowFormatted(const StringId& text, const char* param0)
{
    text.Format(messageText, param0);
    ShowMessage(messageText.GetBuffer());
}

void FrontEnd::ShowFormatted(const StringId& text, const char* param0, const char* param1)
{
    text.Format(messageText, param0, param1);
    ShowMessage(messageText.GetBuffer());
}

void FrontEnd::SetFriendsUpdateDisabled(bool isDisabled)
{
    // Skips a call that would change nothing. That happens when a match passes through the
    // post-game lobby and is then torn down, as both signals ask for updates to be enabled.
    if (g_steam == nullptr || g_steam->GetFriendsManager().IsUpdateDisabled() == isDisabled)
        return;
    g_steam->GetFriendsManager().SetUpdateDisabled(isDisabled);
}

void FrontEnd::OnSignal(const GameSignal& signal)
{
    switch (signal.Type())
    {
    case GameSignalType::KickedByServer:
        OnKicked(signal);
        break;
    case GameSignalType::GameStarted:
        // The portal is hidden before the loading screen above it is taken away.
        UpdateVisibility();
        HideLoadingScreen();
        // The front end's brush textures and the cached account textures are let go while the
        // match runs.
        if (g_textureSystem != nullptr)
            g_textureSystem->GetPool(TexturePoolType::BrushFrontEnd).ReleaseAllResources();
        SetFriendsUpdateDisabled(true);
        if (g_steam != nullptr)
            g_steam->GetAccountCache().ReleaseTextures();
        break;
    case GameSignalType::WorldClientTornDown:
        // Hiding the loading screen here also covers a world that is torn down before its game
        // started, for which the GameStarted case does not run.
        UpdateVisibility();
        HideLoadingScreen();
        SetFriendsUpdateDisabled(false);
        break;
    case GameSignalType::PostGameLobbyRequested:
        CloseAllDialogs();
        UpdateVisibility();
        SetFriendsUpdateDisabled(false);
        break;
    case GameSignalType::ConnectFailed:
        ASSERT_AS(IsVisible(), "IsVisible()");
        ShowText(def.strings.worldClientConnectFailedMessage);
        break;
    case GameSignalType::WorldLoaded:
        // The screen stays up until GameStarted or WorldClientTornDown hides it, or the debug
        // preview does.
        ShowLoadingScreen();
        break;
    case GameSignalType::LanFrontEndSettingChanged:
        UpdateVisibility();
        break;
    case GameSignalType::JoinGameFailed:
        OnJoinGameFailed(signal);
        break;
    case GameSignalType::DebugPreviewSelectionChanged:
        OnPreviewSelectionChanged(signal.previousValue, signal.value);
        break;
    case GameSignalType::DebugHudTestStateChanged:
        OnHudTestStateChanged(signal.previousValue, signal.value);
        break;
    // These two are watched, so they need a case even though it does nothing; otherwise they would
    // reach the assertion below.
    case GameSignalType::SteamFriendChatMessageSent:
    case static_cast<GameSignalType>(78):
        // The lines sent on to the online service's chat come with its chat resource.
        break;
    default:
        ASSERT_AS(false, "false");
        break;
    }
}

// A player who asked to quit gets no message. Any other valid reason is looked up in the string
// table.
void FrontEnd::OnKicked(const GameSignal& signal)
{
    const KickReason reason = static_cast<KickReason>(signal.value);
    if (!ASSERT_AS(reason != KickReason::Invalid, "reason != KickReason::Invalid") ||
        reason == KickReason::QuitGameRequest)
        return;
    // The reason's number is the index itself, so the table must follow the order of the
    // KickReason values. A reason past its end is reported and shows nothing.
    const int32_t i = static_cast<int32_t>(reason);
    if (ASSERT_AS(def.strings.worldClientKickedFromServerStrings.IsIndexValid(i), "IsIndexValid(i)"))
        ShowText(def.strings.worldClientKickedFromServerStrings[i]);
}

void FrontEnd::OnJoinGameFailed(const GameSignal& signal)
{
    ASSERT_AS(IsVisible(), "IsVisible()");
    const FailedJoinGameMessages& messages = def.strings.failedJoinGameMessages;
    switch (static_cast<JoinGameResult>(signal.value))
    {
    case JoinGameResult::FailedNoAvailableSlots:
        ShowText(messages.serverFull);
        break;
    case JoinGameResult::FailedPasswordDiffers:
        ShowText(messages.passwordDiffers);
        break;
    // Differing compile flags and differing entity definitions share one message. Results without
    // a case of their own get the generic one.
    case JoinGameResult::FailedCompileFlagsDiffers:
    case JoinGameResult::FailedEntityDefChecksumDiffers:
        ShowText(messages.applicationDiffers);
        break;
    case JoinGameResult::FailedGameIsOver:
        ShowText(messages.gameIsOver);
        break;
    default:
        ShowText(messages.generic);
        break;
    }
}

// The previous preview is taken down before the new one is put up, so a switch from the loading
// screen to the message dialog leaves only the dialog showing.
void FrontEnd::OnPreviewSelectionChanged(int32_t previousValue, int32_t newValue)
{
    if (previousValue == DebugPreviewSelection::kLoadingScreen)
        HideLoadingScreen();
    else if (previousValue == DebugPreviewSelection::kMessageDialog)
        messageDialog.SetVisible(false);
    // The panel is shown directly, not through ShowLoadingScreen, so previewing it closes no
    // dialogs.
    if (newValue == DebugPreviewSelection::kLoadingScreen)
        loadPanel.SetVisible(true);
    else if (newValue == DebugPreviewSelection::kMessageDialog)
        messageDialog.SetVisible(true);
    // 1 (the log-in panel) follows from UpdateVisibility; the craft and report dialogs' values
    // come with those dialogs.
    if (previousValue == DebugPreviewSelection::kLoginPanel || newValue == DebugPreviewSelection::kLoginPanel)
        UpdateVisibility();
}

void FrontEnd::OnHudTestStateChanged(int32_t previousValue, int32_t newValue)
{
    // The other values are the HUD's.
    if (previousValue == DebugHudTestState::kQuitMatchDialog)
        quitMatchDialog.Close();
    if (newValue == DebugHudTestState::kQuitMatchDialog)
        quitMatchDialog.Show();
}

// Mostly turns failures into text. Successful answers to party invites, downloads and appeals
// break out without a message.
void FrontEnd::OnSignal(QorSignal& signal)
{
    const FrontEndStrings& strings = def.strings;
    using Q = QorSignalType;
    using Status = Qor::StatusCode;
    switch (signal.Type())
    {
    case Q::Disconnected:
        OnDisconnected(signal);
        break;
    case Q::ConnectFailed:
        ShowText(strings.qorClientConnectFailedMessage);
        break;
    case Q::LoginSucceeded:
        OnLoginSucceeded();
        break;
    case Q::LoginFailed:
    {
        // As with kick reasons, the reason's number indexes the string table, so the two must keep
        // the same order.
        const int32_t i = static_cast<int32_t>(signal.loginFailedReason);
        if (ASSERT_AS(strings.qorLoginFailedReasonStrings.IsIndexValid(i), "IsIndexValid(i)"))
            ShowText(strings.qorLoginFailedReasonStrings[i]);
        break;
    }
    case Q::LoggedOutByServer:
        OnLoggedOutByServer(signal);
        break;
    case Q::GameProvisionFailed:
        ShowText(strings.provisionGameFailedMessage);
        break;
    case Q::CreateCustomGameFailed:
        ShowText(signal.statusCode == Status::GameNameAlreadyExists
                     ? strings.createCustomGameFailedDuplicateGameNameMessage
                     : strings.createCustomGameFailedMessage);
        break;
    case Q::StartMatchSearchFailed:
        OnStartMatchSearchFailed(signal);
        break;
    case Q::PurchaseInitializeFailed:
        if (signal.statusCode == Status::SteamWebApiError)
        {
            // Sixteen characters hold any 32-bit number: the longest, -2147483648, takes 11 and
            // the end mark one more.
            char number[16];
            std::snprintf(number, sizeof(number), "%d", signal.steamErrorCode);
            ShowFormatted(strings.initializePurchaseFailedWithSteamWebApiError, NameOrEmpty(signal.statusCode), number);
        }
        else
        {
            ShowFormatted(strings.initializePurchaseFailed, NameOrEmpty(signal.statusCode));
        }
        break;
    case Q::PurchaseFinalizeFailed:
        ShowFormatted(strings.finalizePurchaseFailedMessage, NameOrEmpty(signal.statusCode));
        break;
    case Q::PurchaseNeedsSteamOverlay:
        ShowText(strings.purchaseGoodFailedSteamOverlayNotEnabledMessage);
        break;
    case Q::AnswerPartyInviteResponded:
        // A declined invite needs no report whatever its status, and an accepted one only when
        // joining failed.
        if (!signal.isAccepted || signal.statusCode == Status::Ok)
            break;
        if (signal.statusCode == Status::PartyHasActiveMatchSearch)
            ShowText(strings.joinPartyFailedPartyHasActiveMatchSearchMessage);
        else
            ShowFormatted(strings.joinPartyFailedMessage, NameOrEmpty(signal.statusCode));
        break;
    case Q::JoinChannelFailed:
        if (signal.statusCode == Status::ChannelPasswordDoesNotMatch)
            ShowText(strings.channelPasswordDoesNotMatchMessage);
        else if (signal.statusCode == Status::ChannelIsFull)
            ShowText(strings.channelIsFullMessage);
        else
            ShowText(strings.joinChannelFailedMessage);
        break;
    case Q::GameAssemblyAccepted:
        def.gameAssemblySucceededSound.PlaySound2d();
        break;
    case Q::GameAssemblyDeclined:
        def.gameAssemblyFailedSound.PlaySound2d();
        break;
    case Q::RecordedGameDownloaded:
        if (signal.isDownloadFailed)
            ShowText(strings.recordedGameDownloadFailedMessage);
        break;
    case Q::RegisterTwitterUserNameFailed:
        if (signal.statusCode == Status::TwitterUserNameNotFound)
            ShowText(strings.twitterUserNameNotFoundMessage);
        else if (signal.statusCode == Status::TwitterUserNameAlreadyRegistered)
            ShowText(strings.twitterUserNameAlreadyRegisteredMessage);
        else
            ShowFormatted(strings.twitterUserNameRegistrationFailedMessage, NameOrEmpty(signal.statusCode));
        break;
    case Q::AppealAccountWarningResponded:
        if (signal.statusCode == Status::Ok)
            break;
        if (signal.statusCode == Status::AccountHasOpenWarningAppeal)
            ShowText(strings.appealAccountWarningFailedAlreadyHasOpenAppealMessage);
        else if (signal.statusCode == Status::AccountHasDeniedWarningAppeal)
            ShowText(strings.appealAccountWarningFailedAlreadyHasDeniedAppealMessage);
        else
            ShowText(strings.appealAccountWarningFailedMessage);
        break;
    // Watched but without effect here; the case keeps the signal out of the default assertion.
    case Q::MatchSearchStarted:
        break;
    case Q::AccountWarningReceived:
        // Raised by the online client, whose account holds the warning now in force.
        if (g_qorClient != nullptr)
            accountWarningAlertDialog.Show(g_qorClient->Account().Warning());
        break;
    case Q::GiveTwitchStreamRewardResponded:
        OnGiveTwitchStreamRewardResponded(signal);
        break;
    default:
        ASSERT_AS(false, "false");
        break;
    }
}

void FrontEnd::OnGiveTwitchStreamRewardResponded(const QorSignal& signal)
{
    // A build without an application of its own on the store has no market pages.
    FixedString<512> marketUrl;
    QorRestUrlText::Url encodedName;
    // If any of these tests fails, marketUrl stays empty and the chat line is formatted with an
    // empty address. With an app id of 1234 and an encoded name of hat, the address ends in
    // market/listings/1234/hat-Name.
    if (kSteamAppId != 0 && !IsStringEmpty(kSteamCommunityAddress) && QorRestUrlText::Encode(signal.name, encodedName))
        marketUrl.Format("%smarket/listings/%u/%s-Name", kSteamCommunityAddress, kSteamAppId, encodedName.GetBuffer());
    const GoodDef* good =
        g_worldConst != nullptr ? g_worldConst->goods.FindGoodSilently(Qor::GoodType::Invalid, signal.name) : nullptr;
    // An unknown good does not stop the line; its display name is just left empty.
    const char* goodDisplayName = good != nullptr ? good->uiName.GetText() : "";
    if (g_twitch == nullptr)
        return;
    const TwitchChatMember member = g_twitch->GetChat().GetMemberByAccountId(static_cast<uint64_t>(signal.accountId));
    DynamicString line;
    def.strings.twitchStreamRewardGiven.Format(line, member.name, goodDisplayName, marketUrl);
    // Long names and a long market address can pass what the stream chat takes: the reward stands,
    // only its line is not sent.
    if (GetStringLength(line) > TwitchChat::kMaxChatMessageLength)
    {
        OUTPUT_PRINT("FrontEnd : the stream reward's chat line is %d bytes, more than the stream chat's %d: not sent",
                     GetStringLength(line), TwitchChat::kMaxChatMessageLength);
        return;
    }
    g_twitch->SendChatMessage(line);
}

// A close made by the client itself shows no message, but the side is worked out again in either
// case, since the log-in state may have changed.
void FrontEnd::OnDisconnected(const QorSignal& signal)
{
    if (!signal.closedByClient)
    {
        const bool isHudVisible = g_game != nullptr && g_game->GetHud().IsVisible();
        // In a match the line goes to the HUD chat's General channel, which comes with the chat
        // windows; without them nothing shows.
        if (!isHudVisible)
            ShowText(def.strings.qorClientDisconnectedMessage);
    }
    UpdateVisibility();
}

void FrontEnd::OnLoginSucceeded()
{
    // With the account now logged in, WantedSide moves from the log-in panel to the portal. The
    // data check follows, so its warning appears over the new side.
    UpdateVisibility();
    if (g_dataSystem != nullptr && g_dataSystem->ReportFoundCorruptDataFiles())
        ShowText(def.strings.corruptDataFilesDetectedMessage);
    // The automatic join of "autoJoinChannelName" comes with the channel resource.
}

void FrontEnd::OnLoggedOutByServer(const QorSignal& signal)
{
    const FrontEndStrings& strings = def.strings;
    switch (signal.logoutReason)
    {
    case Qor::LogoutReason::Requested:
        ShowText(strings.qorClientLogoutFromRequestMessage);
        break;
    // Both reasons use the same text as a lost connection in OnDisconnected.
    case Qor::LogoutReason::Disconnected:
    case Qor::LogoutReason::KickedByServer:
        ShowText(strings.qorClientDisconnectedMessage);
        break;
    case Qor::LogoutReason::DuplicateLogin:
        ShowText(strings.qorClientLogoutFromDuplicateLoginMessage);
        break;
    case Qor::LogoutReason::ServerPatchStarting:
        ShowText(strings.qorClientLogoutFromServerPatchStartingMessage);
        break;
    default:
        ASSERT_AS(false, "false");
        break;
    }
}

// Narrows down in three steps: provisioning switched off, any other status code shown by name, and
// last a search disabled for one account. Only that last status goes on to read the account, the
// reason and the duration.
void FrontEnd::OnStartMatchSearchFailed(const QorSignal& signal)
{
    const FrontEndStrings& strings = def.strings;
    if (signal.statusCode == Qor::StatusCode::GameProvisioningDisabled)
    {
        ShowText(strings.startMatchSearchFailedGameProvisioningDisabledMessage);
        return;
    }
    if (signal.statusCode != Qor::StatusCode::MatchSearchDisabledForAccount)
    {
        ShowFormatted(strings.startMatchSearchFailedStatusCodeMessage, NameOrEmpty(signal.statusCode));
        return;
    }
    // The account at fault may be someone else's, so each reason below has a text for the player
    // and one that names the other. Without the platform object isSelf is false and the name stays
    // empty.
    const bool isSelf = g_steam != nullptr && static_cast<uint64_t>(signal.accountId) == g_steam->GetUserId();
    FixedString<256> name;
    if (!isSelf && g_steam != nullptr)
    {
        const SteamAccount* account = g_steam->GetAccount(static_cast<uint64_t>(signal.accountId));
        if (account != nullptr)
            name = account->Name();
    }
    using Reason = Qor::MatchSearchDisabledReason;
    switch (signal.matchSearchDisabledReason)
    {
    case Reason::AbortedAssemblyTooManyTimes:
    {
        // Hours are folded into the minutes, so 5430 seconds, or 1:30:30, count as 90 minutes.
        const TimeOfDay time(signal.durationSeconds);
        const float minutes = static_cast<float>(time.hours * 60 + time.minutes);
        char text[64];
        if (isSelf)
        {
            // The player's own text gives whole minutes without the seconds: 330 seconds read as
            // 5.
            std::snprintf(text, sizeof(text), "%.0f", static_cast<double>(minutes));
            ShowFormatted(strings.startMatchSearchFailed_AbortedAssemblyTooManyTimes_Self, text);
        }
        else
        {
            // For someone else the seconds are added and padded to two digits: 307 seconds read as
            // 5:07, with a space before the 5 from the width of two.
            std::snprintf(text, sizeof(text), "%2.0f:%02.0f", static_cast<double>(minutes),
                          static_cast<double>(time.seconds));
            ShowFormatted(strings.startMatchSearchFailed_AbortedAssemblyTooManyTimes_Other, name, text);
        }
        break;
    }
    case Reason::WarningLevelDisabledMatchMaking:
        if (isSelf)
            ShowText(strings.startMatchSearchFailed_WarningLevelDisabledMatchMaking_Self);
        else
            ShowFormatted(strings.startMatchSearchFailed_WarningLevelDisabledMatchMaking_Other, name);
        break;
    case Reason::UnleavableGameRunning:
        if (isSelf)
            ShowText(strings.startMatchSearchFailed_UnleavableGameRunning_Self);
        else
            ShowFormatted(strings.startMatchSearchFailed_UnleavableGameRunning_Other, name);
        break;
    case Reason::RecentlyStartedMatch:
        if (isSelf)
            ShowText(strings.startMatchSearchFailed_RecentlyStartedMatch_Self);
        else
            ShowFormatted(strings.startMatchSearchFailed_RecentlyStartedMatch_Other, name);
        break;
    default:
        // An unknown reason is reported and shows no message.
        ASSERT_AS(false, "false");
        break;
    }
}
