// The root window of everything the player sees outside a running match ("FrontEnd"). The game
// object makes the one front end for the life of the program; the client world updates it every
// 10 ms step. Every front-end window is a member, only shown and hidden: the portal's LAN page
// ("FrontEnd-Lan") and its shop ("ShopWindow"), the loading screen ("FrontEnd-Load"), the game menu
// ("FrontEnd-MenuDialog"), the quit-match dialog ("FrontEnd-QuitMatchDialog"), the message dialog
// ("FrontEnd-MessageDialog"), the account warning alert and appeal ("FrontEnd-AccountWarningAlertDialog",
// "FrontEnd-AccountWarningAppealDialog") and the context menu ("FrontEnd-FloatingMenu") so far, with the front end's
// own definition ("FrontEnd"). It lays its
// tree out at one scale fitted from the design resolution, decides which side
// shows outside a match (the log-in panel, or the portal, which a LAN front end always shows), reports the failures of
// the client world and of the online service in its message dialog, keeps the platform's rich-presence game state
// current and keeps the hero preview's ambient sound alive. It is always visible to itself. While the game object runs
// without a front end (its stress test) it shows no message and neither side. Main thread only.
#pragma once

#include "Core/Sound/SoundId.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowFlagCallback.h"
#include "Game/Core/GameSlot.h"
#include "Game/Qor/QorSlot.h"
#include "Game/Steam/SteamAccountGameState.h"
#include "Game/Window/FrontEnd/AccountWarningAlertDialog.h"
#include "Game/Window/FrontEnd/AccountWarningAppealDialog.h"
#include "Game/Window/FrontEnd/FloatingMenu.h"
#include "Game/Window/FrontEnd/FrontEndDef.h"
#include "Game/Window/FrontEnd/FrontEndInputs.h"
#include "Game/Window/FrontEnd/LanPanel.h"
#include "Game/Window/FrontEnd/LoadingScreen/LoadPanel.h"
#include "Game/Window/FrontEnd/MenuDialog.h"
#include "Game/Window/FrontEnd/MessageDialog.h"
#include "Game/Window/FrontEnd/QuitMatchDialog.h"
#include "Game/Window/Hud/ShopWindow/ShopWindow.h"
#include "Game/Window/Options/KeybindChangeMappingDialog.h"
#include "Game/Window/Options/OptionsDialog.h"
#include "Game/Window/Options/OptionsDialogSaveVideoSettingsDialog.h"
#include "Game/Window/UiTips/UiTipHighlightAreaProvider.h"
#include "Game/WorldClient/WorldClientFrontEnd.h"

#include <cstdint>

class SoundDef;
class SoundInstance;
class WindowDefRegistrations;
class WorldClient;
class WorldClientSetupParams;

namespace Qor
{
class HeroKit;
}

class FrontEnd : public Window,
                 public GameSlot,
                 public QorSlot,
                 public FrontEndInputs,
                 public UiTipHighlightAreaProvider,
                 public WorldClientFrontEnd
{
public:
    static constexpr const char* kWindowName = "FrontEnd";
    // The ambient sound plays while it was asked for within this many real seconds.
    static constexpr float kAmbientSoundKeepAliveSeconds = 0.1f;

    // What shows outside a running match.
    enum class Side : int32_t
    {
        None,
        LoginPanel,
        Portal,
    };

    // worldClient: the game's own client world, not owned, may be null (a test's front end).
    explicit FrontEnd(WorldClient* worldClient);
    // The ambient sound must have been stopped ("ambientSoundInstance == NULL").
    ~FrontEnd() override;
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Before any set-up, in the front end's order; taken out again by the table in the same order.
    void RegisterDefs(WindowDefRegistrations& registrations);
    // After the definitions loaded: the side shown outside a match.
    void Setup();
    // The ambient sound stopped and forgotten.
    void Teardown();
    // At the end of the program's set-up: the front end hears its game and online-service signals,
    // in its watched order, until DisconnectSlots.
    void ConnectSlots();
    void DisconnectSlots();

    // WorldClientFrontEnd: under "FrontEnd::Update", the rich-presence game state, then the
    // ambient sound.
    void Update(float elapsedSeconds) override;

    // The message dialog shows the text (replacing a differing one). While the game object runs
    // without a front end the text is only logged.
    void ShowMessage(const char* text);
    // Every dialog the front end has closed (the portal's shop, the menu, quit-match and message dialogs so far).
    void CloseAllDialogs();
    // The log-in panel or the portal shown, or neither during a running match or while the game
    // object runs without a front end; a window's visibility changes only when it differs.
    void UpdateVisibility();
    // What UpdateVisibility shows now.
    Side WantedSide() const;
    Side GetShownSide() const { return shownSide; }
    // A LAN front end shows the portal's side without the online service: "lanFrontEnd" is on, or
    // no online-service end point is configured (QorLogin::IsConfigured), as in every plain run.
    bool IsLanFrontEnd() const;
    // A try-hero practice game on this machine; reported ("!GetWorldClient()->IsSetup()") and not
    // started while the client world is set up.
    void StartClientWorld(const char* heroDefId, const char* secondDefId, const Qor::HeroKit& heroKit);
    // Called by the hero preview each time it draws; nothing while the loading screen shows.
    void SetAmbientSound(const SoundId& soundId);
    // The game state Update sends when it changes.
    SteamAccountGameState CurrentGameState() const;
    SteamAccountGameState GetLastGameState() const { return lastGameState; }
    // The loading screen shown and the dialogs closed; hidden again.
    void ShowLoadingScreen();
    void HideLoadingScreen();

    FrontEndDef& GetDef() { return def; }
    const FrontEndDef& GetDef() const { return def; }
    LoadPanel& GetLoadPanel() { return loadPanel; }
    // The portal's LAN page, shown where the portal shows.
    LanPanel& GetLanPanel() { return lanPanel; }
    MenuDialog& GetMenuDialog() { return menuDialog; }
    QuitMatchDialog& GetQuitMatchDialog() { return quitMatchDialog; }
    OptionsDialog& GetOptionsDialog() { return optionsDialog; }
    OptionsDialogSaveVideoSettingsDialog& GetSaveVideoSettingsDialog() { return saveVideoSettingsDialog; }
    KeybindChangeMappingDialog& GetChangeMappingDialog() { return changeMappingDialog; }
    MessageDialog& GetMessageDialog() { return messageDialog; }
    AccountWarningAlertDialog& GetAccountWarningAlertDialog() { return accountWarningAlertDialog; }
    AccountWarningAppealDialog& GetAccountWarningAppealDialog() { return accountWarningAppealDialog; }
    // The context menu over everything else; closed until a window opens it.
    FloatingMenu& GetFloatingMenu() { return floatingMenu; }
    // The portal's own shop, the item guides' editor: no HUD, nothing bought; hidden until opened.
    ShopWindow& GetShopWindow() { return shopWindow; }
    WorldClient* GetWorldClient() const { return worldClient; }
    const SoundInstance* GetAmbientSoundInstance() const { return ambientSoundInstance; }

    // Window: over the whole screen it never takes the mouse itself, so that the match's windows
    // behind it get what its own windows leave; the one scale of the whole front end.
    bool IgnoresMouse(const Point&) const override { return true; }
    float LayoutScale() const override { return layoutScale; }
    float TextScale() const override { return layoutScale; }
    // The scale fitted from the design resolution, then the parent's whole area.
    void OnParentAreaChanged() override;
    // The design resolution fitted inside the parent; 1 when any side is 0 or less.
    static float FitLayoutScale(const Point& layoutResolution, int32_t parentWidth, int32_t parentHeight);

    // GameSlot and QorSlot: the handlers of the watched signals.
    void OnSignal(const GameSignal& signal) override;
    void OnSignal(QorSignal& signal) override;

    // FrontEndInputs: the escape menu is the menu dialog.
    bool IsEscapeMenuVisible() const override { return menuDialog.IsVisible(); }
    void ToggleEscapeMenu() override;
    void ShowEscapeMenu() override;
    void HideEscapeMenu() override;
    bool IsLoadingPanelVisible() const override { return loadPanel.IsVisible(); }

    // UiTipHighlightAreaProvider: the menu dialog answers while it shows; the portal joins once it exists.
    void FindUiTipHighlightArea(UiTipHighlightAreaQuery& query) override;

private:
    // Visible exactly when asked about the front end itself.
    class VisibleCallback final : public WindowFlagCallback
    {
    public:
        explicit VisibleCallback(const FrontEnd& owner_)
            : owner(owner_)
        {
        }
        bool Answer(const Window& window) const override { return &window == &owner; }

    private:
        const FrontEnd& owner;
    };

    // While the game object runs its stress test it has no front end.
    static bool IsRunningWithoutFrontEnd();
    void ShowText(const StringId& text);
    void ShowFormatted(const StringId& text, const char* param0);
    void ShowFormatted(const StringId& text, const char* param0, const char* param1);
    void OnKicked(const GameSignal& signal);
    void OnJoinGameFailed(const GameSignal& signal);
    void OnPreviewSelectionChanged(int32_t previousValue, int32_t newValue);
    void OnHudTestStateChanged(int32_t previousValue, int32_t newValue);
    void OnDisconnected(const QorSignal& signal);
    // Tells the streaming chat who was given which good, with the good's market page when the
    // build has one.
    void OnGiveTwitchStreamRewardResponded(const QorSignal& signal);
    void OnLoginSucceeded();
    void OnLoggedOutByServer(const QorSignal& signal);
    void OnStartMatchSearchFailed(const QorSignal& signal);
    void SetFriendsUpdateDisabled(bool isDisabled);
    void UpdateGameState();
    void UpdateAmbientSound();
    void StopAmbientSound();

    WorldClient* worldClient = nullptr;
    VisibleCallback visibleCallback{*this};
    FrontEndDef def;
    LanPanel lanPanel{*this};
    ShopWindow shopWindow{nullptr, ShopWindowContext::FrontEnd};
    LoadPanel loadPanel;
    MenuDialog menuDialog{*this};
    QuitMatchDialog quitMatchDialog{*this};
    MessageDialog messageDialog;
    AccountWarningAlertDialog accountWarningAlertDialog{*this};
    AccountWarningAppealDialog accountWarningAppealDialog{*this};
    OptionsDialog optionsDialog;
    OptionsDialogSaveVideoSettingsDialog saveVideoSettingsDialog{optionsDialog};
    KeybindChangeMappingDialog changeMappingDialog;
    FloatingMenu floatingMenu;
    float layoutScale = 1.0f;
    Side shownSide = Side::None;
    SteamAccountGameState lastGameState = SteamAccountGameState::Invalid;
    SoundInstance* ambientSoundInstance = nullptr;
    // The definition the playing instance was started from.
    const SoundDef* ambientSoundInstanceDef = nullptr;
    SoundId ambientSound;
    float ambientSoundTime = 0.0f;
    // A reused buffer for formatted messages.
    DynamicString messageText;
};
