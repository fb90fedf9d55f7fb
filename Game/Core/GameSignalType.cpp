#include "Game/Core/GameSignalType.h"

// Numbers that no sender uses have names of their own, so that every number of the table has one.
DEFINE_ENUM_NAMES(GameSignalType, kGameSignalTypeCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty, "UnhandledKeyPressed",
                  "KickedByServer", "PlayerEventReceived", "WorldClientSetUp", "GameStarted", "WorldClientTornDown",
                  "PostGameLobbyRequested", "WorldConstLoaded", "ConnectFailed", "Disconnected", "WorldLoaded",
                  "EntityReleased", "UnitRemoved", "EntityDefReloaded", "EntityDefsLoaded", "Unused15",
                  "TerrainPropsChanged", "Unused17", "Unused18", "Unused19", "Unused20", "Unused21", "Unused22",
                  "Unused23", "Unused24", "Unused25", "Unused26", "SelectedUnitChanged", "SelectedUnitBuffsChanged",
                  "AbilitySetChanged", "ActiveHeroAbilityChanged", "AbilityReleased", "Unused32",
                  "LanFrontEndSettingChanged", "JoinedGame", "JoinGameFailed", "LobbyChanged", "LobbyStateChanged",
                  "ActivePlayerSlotChanged", "ActivePlayerHeroDefChanged", "ActivePlayerSkinDefChanged",
                  "ActivePlayerChanged", "ActivePlayerHeroChanged", "PlayerItemsChanged", "ActiveHeroBuffsChanged",
                  "Unused45", "DebugDetectionSettingChanged", "DebugPreviewSelectionChanged", "Unused48",
                  "DebugHudTestStateChanged", "CinematicModeChanged", "PlaybackToggleChanged", "UnitKilled",
                  "ActiveHeroRespawned", "StructureDestroyed", "UnitRespawned", "SettingChanged",
                  "TeamTargetHeroMarked", "QuestStarted", "QuestEnded", "ShowMajorAlert", "GameOver", "PausedChanged",
                  "SteamReady", "SteamFriendsChanged", "SteamFriendChatMessageSent", "SteamFriendChatMessageReceived",
                  "Unused67", "Unused68", "Unused69", "Unused70", "Unused71", "Unused72", "SteamPersonaChanged",
                  "AccountTwitchInfoChanged", "TwitchLoginChanged", "TwitchLiveStreamsUpdated", "TwitchChatChanged",
                  "TwitchChatMessageSent", "TwitchChatMessageReceived", "MatchSearchRegionsChanged", "LobbySlotUpdated",
                  "ApplicationClosing")
