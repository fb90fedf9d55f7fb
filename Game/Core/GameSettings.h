// The typed settings of the game layer: online-service and Steam overrides, the LAN panel's
// fields, display, input, communication, HUD scales, network bandwidths, regions, the streaming
// user name, the language, the combat log and the streaming service's chat-status address. Each is a setting of the
// setting system, created in the constructor in the order of the members below, and registered, so loaded and saved, in
// that order: the four "Lan" settings among them, whose "LanPort" is also the stress test's host port, so that a stress
// test run beside another can take one of its own. GameSettings also reacts to changes of the settings it watches
// (OnSettingChanged) and holds the two region-picker models that the region settings fill. One instance,
// g_gameSettings; main thread only.
#pragma once

#include "Core/String/StringLanguage.h"
#include "Core/Utility/Setting.h"
#include "Game/Core/FloatingTextDisplaySettings.h"
#include "Game/Window/FrontEnd/Regions/RegionPickerModel.h"

#include <cstdint>

class WorldClient;

class GameSettings : public SettingChangedCallback, public FloatingTextDisplaySettings
{
public:
    // Development endpoints of the project's own test service on this machine; used only while
    // "UseQorOverrides" is on.
    static constexpr const char* kQorEndPointOverrideDefault = "127.0.0.1:27016";
    static constexpr const char* kQorApiBaseUrlOverrideDefault = "http://127.0.0.1:27081/api/";
    static constexpr const char* kQorCdnBaseUrlOverrideDefault = "http://127.0.0.1:27081/content/";
    static constexpr int32_t kRegisteredSettingCount = 81;

    // Creates every setting and watches the ones OnSettingChanged acts on.
    GameSettings();
    // Every setting must have been unregistered by now.
    virtual ~GameSettings();
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    // Before any group is loaded; groups are created in the order of their first setting.
    void RegisterSettingGroups();
    void UnregisterSettingGroups();

    void OnSettingChanged(SettingBase& setting) override;
    int32_t FloatingTextDisplaySetting(FloatingTextDisplayGroup group) const override;

    // The language the platform reports for its user interface: taken once as "language" while
    // "shouldAutoPickLanguage" is on, and the changed groups are saved at once.
    void SetAutoPickedLanguage(StringLanguage pickedLanguage);
    // "language" by name; English for a name that is no language, with a warning once per such
    // value (buttons ask on every frame).
    StringLanguage GetLanguage() const;

    // The match client the auto-attack switch goes to; null outside a match.
    void SetWorldClient(WorldClient* client) { worldClient = client; }

    RegionPickerModel& GetMatchSearchRegionPickerModel() { return matchSearchRegionPickerModel; }
    RegionPickerModel& GetCustomGameSearchRegionPickerModel() { return customGameSearchRegionPickerModel; }

    // Named as their keys; the two "Network" groups share their names and are told apart here.
    Setting<bool> SkipQorServerStatusCheck;
    Setting<bool> SkipQorVersionCheck;
    Setting<bool> UseQorOverrides;
    Setting<SettingString> QorEndPointOverride;
    Setting<SettingString> QorApiBaseUrlOverride;
    Setting<SettingString> QorCdnBaseUrlOverride;
    Setting<bool> UseSteamOverrides;
    Setting<SettingString> SteamUserIdOverride;
    Setting<SettingString> SteamPlayerNameOverride;
    Setting<SettingString> SteamCurrency;
    Setting<SettingString> SteamCountry;
    Setting<SettingString> LocalPlayerName;
    Setting<int32_t> LanPort;
    Setting<SettingString> LanJoinAddress;
    Setting<SettingString> LanWorldId;
    Setting<int32_t> MaxPointEffectCount;
    Setting<int32_t> MaxProjectileEffectCount;
    Setting<int32_t> ScreenShotTileCount;
    Setting<bool> MiniMapLinesAntiAliased;
    Setting<bool> alwaysShowOverlays;
    Setting<bool> enableMouseWheelZoom;
    Setting<bool> enableEdgeScrolling;
    Setting<float> cameraStrafeSpeed;
    Setting<bool> enableAutoAttack;
    Setting<bool> enableUnitFocusOnDoubleClick;
    Setting<bool> cinematicModeEnabled;
    Setting<bool> showUseAbilityButtonCostOverlay;
    Setting<bool> showUseAbilityButtonHotKeyOverlay;
    Setting<bool> showDesiredAbilityExpenditure;
    Setting<bool> showHeroStatQuickOverview;
    Setting<int32_t> heroStatusBarsDisplayBehaviour;
    Setting<int32_t> minionStatusBarsDisplayBehaviour;
    Setting<int32_t> waveStatusBarsDisplayBehaviour;
    Setting<int32_t> creepStatusBarsDisplayBehaviour;
    Setting<int32_t> structureStatusBarsDisplayBehaviour;
    Setting<int32_t> damageFloatingTextDisplayBehaviour;
    Setting<int32_t> healFloatingTextDisplayBehaviour;
    Setting<int32_t> abilityResourceGainFloatingTextDisplayBehaviour;
    Setting<int32_t> specialFloatingTextDisplayBehaviour;
    Setting<int32_t> playerIncreasesFloatingTextDisplayBehaviour;
    Setting<bool> showBottomBarEndCaps;
    Setting<int32_t> topBarRenderBehaviour;
    Setting<bool> showFrontEndChatMessageTimeStamps;
    Setting<bool> showHudChatMessageTimeStamps;
    Setting<bool> showHudChatNewSteamMessages;
    Setting<bool> showHudChatNewTwitchMessages;
    Setting<bool> joinGeneralChatOnLogin;
    Setting<bool> useTwelveHourClock;
    Setting<bool> showFPS;
    Setting<bool> showPing;
    Setting<bool> showGameVersion;
    Setting<float> hudScale;
    Setting<float> miniMapScale;
    Setting<float> shopScale;
    Setting<float> chatScale;
    Setting<float> scoreScale;
    Setting<float> infoCardScale;
    Setting<bool> isMiniMapOnRight;
    Setting<float> pingWheelRevealDelayTime;
    Setting<int32_t> serverIncomingBandwidth;
    Setting<int32_t> serverOutgoingBandwidth;
    Setting<int32_t> clientIncomingBandwidth;
    Setting<int32_t> clientOutgoingBandwidth;
    Setting<SettingString> CustomGameSetupRegion;
    Setting<SettingString> CustomGameSearchRegions;
    Setting<SettingString> MatchSearchRegions;
    Setting<bool> isTeamChatEnabled;
    Setting<bool> isCrossTeamChatEnabled;
    Setting<bool> isVoiceChatEnabled;
    Setting<bool> isVoiceChatRecordingPushToTalk;
    Setting<bool> willVoiceChatMuteUnknownPlayers;
    Setting<SettingString> twitchUserName;
    Setting<bool> showChannelMemberJoinMessages;
    Setting<bool> showChannelMemberLeftMessages;
    Setting<bool> shouldAutoPickLanguage;
    Setting<SettingString> language;
    Setting<bool> isCombatLogEnabled;
    // The streaming service's chat-status address, on which the chatters of a channel are asked
    // for; empty (the default) for none, when they are never asked for.
    Setting<SettingString> ChatStatusUrl;
    // The streaming service's address and the application's identifier and secret with it; any of
    // the first two empty (the default) leaves the service unused. The identifier and the secret
    // are secrets of the build: nothing logs them.
    Setting<SettingString> ServiceUrl;
    Setting<SettingString> ClientId;
    Setting<SettingString> ClientSecret;

private:
    // The registered settings in the order of the members.
    template <typename Action>
    void ForEachRegisteredSetting(Action action);
    // The settings OnSettingChanged acts on.
    template <typename Action>
    void ForEachWatchedSetting(Action action);
    void SendAutoAttackEnabled();

    // The last "language" value warned of, so that asking again stays quiet until it changes.
    mutable SettingString lastRefusedLanguage;
    mutable bool hasRefusedLanguage = false;
    static void SetRegionsFromSetting(RegionPickerModel& model, const Setting<SettingString>& setting);

    WorldClient* worldClient = nullptr;
    RegionPickerModel matchSearchRegionPickerModel{true};
    RegionPickerModel customGameSearchRegionPickerModel{true};
};

extern GameSettings* g_gameSettings;
