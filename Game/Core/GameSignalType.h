// The kinds of game signals: the program's synchronous broadcast between the simulation, the
// client world, the platform wrappers and the user interface. The numbers are fixed; numbers no
// sender uses keep their places (and their names "Unused<n>"), so that the others keep theirs, and
// a slot may still watch them.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

enum class GameSignalType : int32_t
{
    Invalid = -1,
    // A key press that no window trapped (the key code).
    UnhandledKeyPressed = 0,
    // The host kicked the client (the kick reason).
    KickedByServer = 1,
    // The client received a player event (the event type and the player's name).
    PlayerEventReceived = 2,
    // The client world finished its set-up.
    WorldClientSetUp = 3,
    // The client world's game started.
    GameStarted = 4,
    // The client world was torn down.
    WorldClientTornDown = 5,
    // The client left a game that opens the post-game lobby.
    PostGameLobbyRequested = 6,
    // The world constants were set up or one of their files was loaded again.
    WorldConstLoaded = 7,
    // The client's connection to the host failed (the host's name).
    ConnectFailed = 8,
    // The client was disconnected from the host.
    Disconnected = 9,
    // A world package has been loaded.
    WorldLoaded = 10,
    // An entity of a client world was released (the entity).
    EntityReleased = 11,
    // A client world took a unit out of its entity lists (the unit).
    UnitRemoved = 12,
    // One entity definition was read again (the definition).
    EntityDefReloaded = 13,
    // The entity definitions were set up or reloaded.
    EntityDefsLoaded = 14,
    // The terrain props were rebuilt.
    TerrainPropsChanged = 16,
    // The client's selected unit was set or cleared.
    SelectedUnitChanged = 27,
    // A buff of the selected unit changed.
    SelectedUnitBuffsChanged = 28,
    // A unit switched its ability set.
    AbilitySetChanged = 29,
    // An ability of the active player's hero changed (a swap to or from its secondary).
    ActiveHeroAbilityChanged = 30,
    // An ability of a client world was released (the ability).
    AbilityReleased = 31,
    // The debug setting "lanFrontEnd" changed.
    LanFrontEndSettingChanged = 33,
    // The host accepted the join request (the game id and the region).
    JoinedGame = 34,
    // The host refused the join request (the join result).
    JoinGameFailed = 35,
    // The client's copy of the lobby changed.
    LobbyChanged = 36,
    // After LobbyChanged, when a lobby delta changed the lobby's state (the new state).
    LobbyStateChanged = 37,
    // The lobby slot of the local account changed.
    ActivePlayerSlotChanged = 38,
    // The hero chosen in the local account's lobby slot changed.
    ActivePlayerHeroDefChanged = 39,
    // The skin chosen in the local account's lobby slot changed.
    ActivePlayerSkinDefChanged = 40,
    // The client's active player index changed.
    ActivePlayerChanged = 41,
    // The client's active player got a hero or lost it (the player).
    ActivePlayerHeroChanged = 42,
    // The client's active player's items changed (the player, the kind, the slot and a flag).
    PlayerItemsChanged = 43,
    // A buff of the active player's hero started, ended or changed what its window shows (the hero).
    ActiveHeroBuffsChanged = 44,
    // A detection switch of a world's debug state changed, so the detection displays refresh.
    DebugDetectionSettingChanged = 46,
    // The debug tools' preview selection changed (the previous and the new value).
    DebugPreviewSelectionChanged = 47,
    // The debug tools' HUD test state changed (the previous and the new value).
    DebugHudTestStateChanged = 49,
    // The setting "cinematicModeEnabled" changed.
    CinematicModeChanged = 50,
    // The playback bar flipped the client world's playback flag.
    PlaybackToggleChanged = 51,
    // A unit of a client world died (the unit, its killer and killing player, the time; for a
    // player's hero with a killer, the hero kill's facts).
    UnitKilled = 52,
    // The active player's hero came back to life (the hero).
    ActiveHeroRespawned = 53,
    // A structure of a client world was destroyed by a unit or a player (the structure, the killer
    // and the killing player).
    StructureDestroyed = 54,
    // A structure or a hero other than the active player's came back to life (the unit).
    UnitRespawned = 55,
    // A setting changed (the setting).
    SettingChanged = 56,
    // A side marked a hero as its target (the team index and the unit).
    TeamTargetHeroMarked = 57,
    // A quest started (the quest).
    QuestStarted = 58,
    // A quest ended (the quest and its winning team index, -1 for none).
    QuestEnded = 59,
    // Show a major alert (the alert's definition).
    ShowMajorAlert = 60,
    // The client world's game is over (the winning team index).
    GameOver = 61,
    // The host changed the pause (the player's name, the pauses left and the new paused flag).
    PausedChanged = 62,
    // The Steam user, language and currency are known.
    SteamReady = 63,
    // The Steam friend list or a friend's state was refreshed.
    SteamFriendsChanged = 64,
    // The user sent a Steam friend a chat line (the friend's Steam id and the text).
    SteamFriendChatMessageSent = 65,
    // A Steam friend chat message arrived (the Steam id, the message id and the text).
    SteamFriendChatMessageReceived = 66,
    // Steam reported a persona change of a user (the Steam id).
    SteamPersonaChanged = 73,
    // An account's streaming-service name and stream address are known (the account id).
    AccountTwitchInfoChanged = 74,
    // The streaming-service log-in completed or failed.
    TwitchLoginChanged = 75,
    // A list of live streams arrived.
    TwitchLiveStreamsUpdated = 76,
    // The streaming-service chat connected, shut down or its members changed.
    TwitchChatChanged = 77,
    // A chat message was sent to the streaming service.
    TwitchChatMessageSent = 78,
    // A line arrived in the streaming-service chat (the sender's name and the line).
    TwitchChatMessageReceived = 79,
    // The setting "MatchSearchRegions" changed.
    MatchSearchRegionsChanged = 80,
    // A lobby delta changed a seat's quit reason (the slot index).
    LobbySlotUpdated = 81,
    // The frame loop has ended, before the user files are saved.
    ApplicationClosing = 82,
};
constexpr int32_t kGameSignalTypeCount = 83;

const EnumNames& GetEnumNames(GameSignalType);
