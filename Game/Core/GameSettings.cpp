/*
 * Holds the game's settings with their groups and defaults, hands them to the setting system, and
 * reacts when certain ones change. Two lists drive this: one names the settings to register, the
 * other the settings whose changes are watched. A watched change arrives in OnSettingChanged,
 * which refreshes a region model, sends a game signal or sends a command into the running match.
 * The language functions sit beside that path: one stores an automatic pick and saves it, the
 * other turns the stored text into a language. The settings are passed around by address, so the
 * object must stay in place while it is registered.
 */
#include "Game/Core/GameSettings.h"

#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"
#include "Game/Command/Type/ChangeAutoAttackEnabledCommand.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"

#include <cstring>
#include <iterator>

// Neither the constructor nor the destructor touches this pointer, so creating a GameSettings does
// not publish it here.
GameSettings* g_gameSettings = nullptr;

// Each setting gets its stored name, its group and its default. A name needs to be unique only
// within its group: "IncomingBandwidth" stands in both "Network-Server" and "Network-Client". The
// group also decides where the value is stored: GameSettingArchiver sends "Input", and with it
// cameraStrafeSpeed or enableAutoAttack, to the cloud, while "Display" becomes a local file.
// Renaming a setting or moving it to another group therefore cuts it off from the value a player
// has already stored.
GameSettings::GameSettings()
    : SkipQorServerStatusCheck("SkipQorServerStatusCheck", "Qor", false)
    , SkipQorVersionCheck("SkipQorVersionCheck", "Qor", false)
    , UseQorOverrides("UseQorOverrides", "Qor", false)
    , QorEndPointOverride("QorEndPointOverride", "Qor", SettingString(kQorEndPointOverrideDefault))
    , QorApiBaseUrlOverride("QorApiBaseUrlOverride", "Qor", SettingString(kQorApiBaseUrlOverrideDefault))
    , QorCdnBaseUrlOverride("QorCdnBaseUrlOverride", "Qor", SettingString(kQorCdnBaseUrlOverrideDefault))
    , UseSteamOverrides("UseSteamOverrides", "Steam", false)
    , SteamUserIdOverride("SteamUserIdOverride", "Steam", SettingString(""))
    , SteamPlayerNameOverride("SteamPlayerNameOverride", "Steam", SettingString(""))
    , SteamCurrency("SteamCurrency", "Steam", SettingString(""))
    , SteamCountry("SteamCountry", "Steam", SettingString(""))
    , LocalPlayerName("LocalPlayerName", "Lan", SettingString(""))
    , LanPort("LanPort", "Lan", 5999)
    , LanJoinAddress("LanJoinAddress", "Lan", SettingString(""))
    , LanWorldId("LanWorldId", "Lan", SettingString("Classic"))
    , MaxPointEffectCount("MaxPointEffectCount", "WorldEffects", 2000)
    , MaxProjectileEffectCount("MaxProjectileEffectCount", "WorldEffects", 2000)
    , ScreenShotTileCount("ScreenShotTileCount", "ScreenShot", 5)
    , MiniMapLinesAntiAliased("MiniMapLinesAntiAliased", "MiniMap", true)
    , alwaysShowOverlays("alwaysShowOverlays", "Display", true)
    , enableMouseWheelZoom("enableMouseWheelZoom", "Input", true)
    , enableEdgeScrolling("enableEdgeScrolling", "Input", true)
    , cameraStrafeSpeed("cameraStrafeSpeed", "Input", 0.1f)
    , enableAutoAttack("enableAutoAttack", "Input", true)
    , enableUnitFocusOnDoubleClick("enableUnitFocusOnDoubleClick", "Input", true)
    , cinematicModeEnabled("cinematicModeEnabled", "Display", false)
    , showUseAbilityButtonCostOverlay("showUseAbilityButtonCostOverlay", "Display", true)
    , showUseAbilityButtonHotKeyOverlay("showUseAbilityButtonHotKeyOverlay", "Display", false)
    , showDesiredAbilityExpenditure("showDesiredAbilityExpenditure", "Display", true)
    , showHeroStatQuickOverview("showHeroStatQuickOverview", "Display", true)
    , heroStatusBarsDisplayBehaviour("heroStatusBarsDisplayBehaviour", "Display", 0)
    , minionStatusBarsDisplayBehaviour("minionStatusBarsDisplayBehaviour", "Display", 0)
    , waveStatusBarsDisplayBehaviour("waveStatusBarsDisplayBehaviour", "Display", 2)
    , creepStatusBarsDisplayBehaviour("creepStatusBarsDisplayBehaviour", "Display", 2)
    , structureStatusBarsDisplayBehaviour("structureStatusBarsDisplayBehaviour", "Display", 2)
    , damageFloatingTextDisplayBehaviour("damageFloatingTextDisplayBehaviour", "Display", 0)
    , healFloatingTextDisplayBehaviour("healFloatingTextDisplayBehaviour", "Display", 0)
    , abilityResourceGainFloatingTextDisplayBehaviour("abilityResourceGainFloatingTextDisplayBehaviour", "Display", 0)
    , specialFloatingTextDisplayBehaviour("specialFloatingTextDisplayBehaviour", "Display", 0)
    , playerIncreasesFloatingTextDisplayBehaviour("playerIncreasesFloatingTextDisplayBehaviour", "Display", 0)
    , showBottomBarEndCaps("showBottomBarEndCaps", "Display", true)
    , topBarRenderBehaviour("topBarRenderBehaviour", "Display", 0)
    , showFrontEndChatMessageTimeStamps("showFrontEndChatMessageTimeStamps", "Communication", false)
    , showHudChatMessageTimeStamps("showHudChatMessageTimeStamps", "Communication", false)
    , showHudChatNewSteamMessages("showHudChatNewSteamMessages", "Communication", true)
    , showHudChatNewTwitchMessages("showHudChatNewTwitchMessages", "Communication", true)
    , joinGeneralChatOnLogin("joinGeneralChatOnLogin", "Communication", false)
    , useTwelveHourClock("useTwelveHourClock", "Display", true)
    , showFPS("showFPS", "Display", true)
    , showPing("showPing", "Display", true)
    , showGameVersion("showGameVersion", "Display", true)
    , hudScale("hudScale", "HudScale", 1.0f)
    , miniMapScale("miniMapScale", "HudScale", 1.0f)
    , shopScale("shopScale", "HudScale", 1.0f)
    , chatScale("chatScale", "HudScale", 1.0f)
    , scoreScale("scoreScale", "HudScale", 1.0f)
    , infoCardScale("infoCardScale", "HudScale", 1.0f)
    , isMiniMapOnRight("isMiniMapOnRight", "Display", true)
    , pingWheelRevealDelayTime("pingWheelRevealDelayTime", "Interface", 0.12f)
    , serverIncomingBandwidth("IncomingBandwidth", "Network-Server", 0)
    , serverOutgoingBandwidth("OutgoingBandwidth", "Network-Server", 0)
    , clientIncomingBandwidth("IncomingBandwidth", "Network-Client", 0)
    , clientOutgoingBandwidth("OutgoingBandwidth", "Network-Client", 0)
    , CustomGameSetupRegion("CustomGameSetupRegion", "QorRegions", SettingString("NaWest"))
    , CustomGameSearchRegions("CustomGameSearchRegions", "QorRegions", SettingString(""))
    , MatchSearchRegions("MatchSearchRegions", "QorRegions", SettingString("NaWest"))
    , isTeamChatEnabled("isTeamChatEnabled", "Communication", false)
    , isCrossTeamChatEnabled("isCrossTeamChatEnabled", "Communication", false)
    , isVoiceChatEnabled("isVoiceChatEnabled", "Communication", false)
    , isVoiceChatRecordingPushToTalk("isVoiceChatRecordingPushToTalk", "Communication", false)
    , willVoiceChatMuteUnknownPlayers("willVoiceChatMuteUnknownPlayers", "Communication", true)
    , twitchUserName("twitchUserName", "Twitch", SettingString(""))
    , showChannelMemberJoinMessages("showChannelMemberJoinMessages", "Communication", false)
    , showChannelMemberLeftMessages("showChannelMemberLeftMessages", "Communication", false)
    , shouldAutoPickLanguage("shouldAutoPickLanguage", "Language", true)
    , language("language", "Language", SettingString("English"))
    , isCombatLogEnabled("isCombatLogEnabled", "Hud", false)
    , ChatStatusUrl("ChatStatusUrl", "StreamingService", SettingString(""))
    , ServiceUrl("ServiceUrl", "StreamingService", SettingString(""))
    , ClientId("ClientId", "StreamingService", SettingString(""))
    , ClientSecret("ClientSecret", "StreamingService", SettingString(""))
{
    // What a settings file may give the numbers whose meaning bounds them: each effect pool holds at
    // least one effect, and a bandwidth is bytes per second, 0 meaning unlimited.
    MaxPointEffectCount.SetRange(1, kMaxElementCount);
    MaxProjectileEffectCount.SetRange(1, kMaxElementCount);
    // The four bandwidths share one range, 0 to INT32_MAX, which rules out negative numbers and
    // keeps 0 available as the unlimited value.
    for (Setting<int32_t>* bandwidth :
         {&serverIncomingBandwidth, &serverOutgoingBandwidth, &clientIncomingBandwidth, &clientOutgoingBandwidth})
        bandwidth->SetRange(0, INT32_MAX);
    // Callbacks are attached after the ranges are set, so OnSettingChanged cannot run while the
    // settings are still being prepared.
    ForEachWatchedSetting([this](SettingBase& setting) { setting.AddChangedCallback(this); });
    // Until the groups load, the models hold what the defaults name.
    SetRegionsFromSetting(matchSearchRegionPickerModel, MatchSearchRegions);
    // The models are filled directly because a default comes in through the initializer list, with
    // no change callback to carry it over.
    SetRegionsFromSetting(customGameSearchRegionPickerModel, CustomGameSearchRegions);
}

// The callbacks point at this object, so they are removed by walking the same list that added
// them. The setting system is not told here: after RegisterSettingGroups, UnregisterSettingGroups
// has to run before the object is destroyed.
GameSettings::~GameSettings()
{
    ForEachWatchedSetting([this](SettingBase& setting) { setting.RemoveChangedCallback(this); });
}

// Registering and unregistering both go through this one list, so they cannot drift apart. The
// action receives the settings one by one, in list order, as SettingBase references.
template <typename Action>
void GameSettings::ForEachRegisteredSetting(Action action)
{
    // A new setting needs an initializer in the constructor, an entry here and a higher
    // kRegisteredSettingCount. One that is left out still works as a value in memory but is not
    // handed to the setting system.
    SettingBase* const settings[] = {
        &SkipQorServerStatusCheck, &SkipQorVersionCheck, &UseQorOverrides, &QorEndPointOverride, &QorApiBaseUrlOverride,
        &QorCdnBaseUrlOverride, &UseSteamOverrides, &SteamUserIdOverride, &SteamPlayerNameOverride, &SteamCurrency,
        &SteamCountry,
        // The LAN panel's entries and the stress test's port are kept
        // from one run to the next, as the other settings are.
        &LocalPlayerName, &LanPort, &LanJoinAddress, &LanWorldId, &MaxPointEffectCount, &MaxProjectileEffectCount,
        &ScreenShotTileCount, &MiniMapLinesAntiAliased, &alwaysShowOverlays, &enableMouseWheelZoom,
        &enableEdgeScrolling, &cameraStrafeSpeed, &enableAutoAttack, &enableUnitFocusOnDoubleClick,
        &cinematicModeEnabled, &showUseAbilityButtonCostOverlay, &showUseAbilityButtonHotKeyOverlay,
        &showDesiredAbilityExpenditure, &showHeroStatQuickOverview, &heroStatusBarsDisplayBehaviour,
        &minionStatusBarsDisplayBehaviour, &waveStatusBarsDisplayBehaviour, &creepStatusBarsDisplayBehaviour,
        &structureStatusBarsDisplayBehaviour, &damageFloatingTextDisplayBehaviour, &healFloatingTextDisplayBehaviour,
        &abilityResourceGainFloatingTextDisplayBehaviour, &specialFloatingTextDisplayBehaviour,
        &playerIncreasesFloatingTextDisplayBehaviour, &showBottomBarEndCaps, &topBarRenderBehaviour,
        &showFrontEndChatMessageTimeStamps, &showHudChatMessageTimeStamps, &showHudChatNewSteamMessages,
        &showHudChatNewTwitchMessages, &joinGeneralChatOnLogin, &useTwelveHourClock, &showFPS, &showPing,
        &showGameVersion, &hudScale, &miniMapScale, &shopScale, &chatScale, &scoreScale, &infoCardScale,
        &isMiniMapOnRight, &pingWheelRevealDelayTime, &serverIncomingBandwidth, &serverOutgoingBandwidth,
        &clientIncomingBandwidth, &clientOutgoingBandwidth, &CustomGameSetupRegion, &CustomGameSearchRegions,
        &MatchSearchRegions, &isTeamChatEnabled, &isCrossTeamChatEnabled, &isVoiceChatEnabled,
        &isVoiceChatRecordingPushToTalk, &willVoiceChatMuteUnknownPlayers, &twitchUserName,
        &showChannelMemberJoinMessages, &showChannelMemberLeftMessages, &shouldAutoPickLanguage, &language,
        &isCombatLogEnabled, &ChatStatusUrl, &ServiceUrl, &ClientId, &ClientSecret};
    // Stops the build when the list and the count disagree. It compares numbers, not identities,
    // so make sure a new entry is not a second copy of one already listed.
    static_assert(std::size(settings) == kRegisteredSettingCount, "every setting");
    for (SettingBase* setting : settings)
        action(*setting);
}

// The watched settings are those OnSettingChanged has a branch for. Adding one here means adding a
// branch there as well, or its first change ends in the assertion.
template <typename Action>
void GameSettings::ForEachWatchedSetting(Action action)
{
    // The casts give the entries one common type; a braced list mixing Setting<bool>*,
    // Setting<float>* and others would not compile in this loop.
    for (SettingBase* setting :
         {static_cast<SettingBase*>(&enableAutoAttack), static_cast<SettingBase*>(&cinematicModeEnabled),
          static_cast<SettingBase*>(&hudScale), static_cast<SettingBase*>(&miniMapScale),
          static_cast<SettingBase*>(&shopScale), static_cast<SettingBase*>(&chatScale),
          static_cast<SettingBase*>(&scoreScale), static_cast<SettingBase*>(&infoCardScale),
          static_cast<SettingBase*>(&isMiniMapOnRight), static_cast<SettingBase*>(&MatchSearchRegions),
          static_cast<SettingBase*>(&CustomGameSearchRegions)})
        action(*setting);
}

// Has to run before the setting system's first load. It passes out the addresses of members, which
// must stay valid until UnregisterSettingGroups has run.
void GameSettings::RegisterSettingGroups()
{
    if (!ASSERT(g_settingSystem != NULL))
        return;
    // The setting system reports a setting added after the first load ("!haveSettingsBeenLoadedOnce").
    ForEachRegisteredSetting([](SettingBase& setting) { g_settingSystem->AddSetting(&setting); });
}

void GameSettings::UnregisterSettingGroups()
{
    if (!ASSERT(g_settingSystem != NULL))
        return;
    // Walks the list used for registering, so RemoveSetting gets exactly the pointers AddSetting
    // was given.
    ForEachRegisteredSetting([](SettingBase& setting) { g_settingSystem->RemoveSetting(&setting); });
}

// Settings are told apart by address, not by name, so a name shared between two groups could not
// confuse the branches.
void GameSettings::OnSettingChanged(SettingBase& setting)
{
    if (&setting == &cinematicModeEnabled)
    {
        // The signal is built from its type alone; a receiver that needs the new state has to read
        // it from the setting.
        SendGameSignal(GameSignal(GameSignalType::CinematicModeChanged));
    }
    else if (&setting == &enableAutoAttack)
    {
        SendAutoAttackEnabled();
    }
    else if (&setting == &hudScale || &setting == &miniMapScale || &setting == &shopScale || &setting == &chatScale ||
             &setting == &scoreScale || &setting == &isMiniMapOnRight || &setting == &infoCardScale)
    {
        // The HUD and the tooltip window lay themselves out again here once they exist.
    }
    else if (&setting == &MatchSearchRegions)
    {
        // The model is updated before the signal goes out, so a receiver that looks at the model
        // finds the new regions and not the previous ones.
        SetRegionsFromSetting(matchSearchRegionPickerModel, MatchSearchRegions);
        SendGameSignal(GameSignal(GameSignalType::MatchSearchRegionsChanged));
    }
    else if (&setting == &CustomGameSearchRegions)
    {
        // Unlike the match search regions, this change sends no signal; only the model follows the
        // setting.
        SetRegionsFromSetting(customGameSearchRegionPickerModel, CustomGameSearchRegions);
    }
    else
    {
        // Reached only when a setting is watched but has no branch above.
        ASSERT(false);
    }
}

// Tells the running match about the current switch by way of a command for the active player. Each
// early return leaves the stored setting as it is, so a change made without a match or a player is
// not lost.
void GameSettings::SendAutoAttackEnabled()
{
    // Outside a match the switch is only stored; the match takes it from the setting when it starts.
    if (worldClient == nullptr || worldClient->GetWorld() == nullptr)
        return;
    // An index of -1 means there is no active player to send the command for.
    const int32_t playerIndex = worldClient->GetActivePlayer().PlayerIndex();
    if (playerIndex == -1)
        return;
    // A valid index does not guarantee an entity, so the lookup can still come back empty.
    const Entity* player = worldClient->GetWorld()->Entities().FindPlayerAtIndex(playerIndex);
    if (player == nullptr)
        return;
    ChangeAutoAttackEnabledCommand command;
    // The command names the player by entity id and not by pointer, so it does not depend on this
    // Entity object's lifetime.
    command.playerId = EntityReference(player->GetId());
    command.autoAttackEnabled = enableAutoAttack.GetValue();
    worldClient->SendCommand(command);
}

// Data flows one way, from the setting's text to the model; nothing here writes a selection back.
// With the default "NaWest", the model is given whatever regions ParseRegions reads from that
// text.
void GameSettings::SetRegionsFromSetting(RegionPickerModel& model, const Setting<SettingString>& setting)
{
    model.SetSelectedRegions(QorRegionHelper::ParseRegions(setting.GetValue().GetBuffer()));
}

// Stores an automatic pick as if it were an ordinary choice. The auto-pick switch is turned off so
// that the stored language stands from then on, and both settings are updated before the single
// save at the end.
void GameSettings::SetAutoPickedLanguage(StringLanguage pickedLanguage)
{
    const char* name = ToString(pickedLanguage);
    OUTPUT_PRINT("Auto Picked Language : %s", name);
    if (shouldAutoPickLanguage.GetValue())
    {
        // The value is set before the notification, so a callback that reads the setting sees
        // false.
        shouldAutoPickLanguage.SetValue(false);
        shouldAutoPickLanguage.NotifyChanged(false);
    }
    // The raw texts are compared, not the parsed languages. If "English" is picked and already
    // stored, nothing is changed or notified. If the stored text were "Englsh", GetLanguage would
    // fall back to English too, yet the texts differ, so the setting is rewritten with the proper
    // name.
    if (std::strcmp(name, language.GetValue().GetBuffer()) != 0)
    {
        language.SetValue(SettingString(name));
        language.NotifyChanged(false);
    }
    // The save comes last so that it covers both changes, which belong to the same group,
    // "Language".
    if (ASSERT(g_settingSystem != NULL))
        g_settingSystem->SaveChangedGroups();
}

// Parses the stored text on each call and remembers the last text it refused, so repeated calls do
// not flood the log. With "Abc" stored, the first call warns and the next ones are silent;
// changing it to "Xyz" warns once more. The refused text stays in the setting.
StringLanguage GameSettings::GetLanguage() const
{
    const auto parsed = FromString<StringLanguage>(language.GetValue().GetBuffer());
    if (parsed != StringLanguage::Invalid)
    {
        // A good value clears the memory, so a bad text that returns later is reported again, even
        // if it is the same one.
        hasRefusedLanguage = false;
        return parsed;
    }
    const char* value = language.GetValue().GetBuffer();
    // The flag is tested first because lastRefusedLanguage has a meaning only while the flag is
    // set.
    if (!hasRefusedLanguage || std::strcmp(lastRefusedLanguage.GetBuffer(), value) != 0)
    {
        OUTPUT_PRINT("*** WARNING *** Failed to parse language setting (%s). Falling back to English.", value);
        lastRefusedLanguage = value;
        hasRefusedLanguage = true;
    }
    return StringLanguage::English;
}

// Maps a group of floating texts to the value of its own display setting, read afresh on each
// call. The result is the setting's raw number, or -1 when the group has no setting, so callers
// have to handle -1 apart.
int32_t GameSettings::FloatingTextDisplaySetting(FloatingTextDisplayGroup group) const
{
    switch (group)
    {
    case FloatingTextDisplayGroup::Damage:
        return damageFloatingTextDisplayBehaviour.GetValue();
    case FloatingTextDisplayGroup::Special:
        return specialFloatingTextDisplayBehaviour.GetValue();
    case FloatingTextDisplayGroup::Heal:
        return healFloatingTextDisplayBehaviour.GetValue();
    case FloatingTextDisplayGroup::AbilityResourceGain:
        return abilityResourceGainFloatingTextDisplayBehaviour.GetValue();
    case FloatingTextDisplayGroup::PlayerIncreases:
        return playerIncreasesFloatingTextDisplayBehaviour.GetValue();
    // Invalid is listed in place of a default label, which lets compilers that check switches over
    // enums warn when a new group has no case. A value outside the listed ones also ends at -1.
    case FloatingTextDisplayGroup::Invalid:
        break;
    }
    return -1;
}
