// One game signal: its type and the values of that type. The sender owns the record for the
// length of the send; a slot copies what it keeps.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/Core/GameSignalType.h"

#include <cstdint>

class Entity;
class EntityDef;
class MajorAlertDef;
class SettingBase;

struct GameSignal
{
    explicit GameSignal(GameSignalType type)
        : type(type)
    {
    }

    GameSignalType Type() const { return type; }

    GameSignalType type;
    // EntityReleased, UnitRemoved, TeamTargetHeroMarked; the player for ActivePlayerHeroChanged and
    // PlayerItemsChanged; the quest for QuestStarted and QuestEnded; the dead unit of UnitKilled and
    // StructureDestroyed; the living unit again of ActiveHeroRespawned and UnitRespawned.
    Entity* entity = nullptr;
    // UnitKilled and StructureDestroyed: the unit that dealt the death and the player it is credited
    // to, each none when the death names none; UnitKilled: the world time of the death.
    Entity* killerUnit = nullptr;
    Entity* killerPlayer = nullptr;
    float timeOfDeath = 0.0f;
    // UnitKilled of a player's hero with a killer: whether it was the match's first hero kill and
    // whether the dead hero's side has no hero alive left, with the killing player's kill streak and
    // multi kill after it (0 without a killing player).
    bool isHeroKill = false;
    bool isFirstHeroKill = false;
    bool areAllTeamHeroesDead = false;
    int32_t killStreak = 0;
    int32_t multiKill = 0;
    // TeamTargetHeroMarked; the winning team of QuestEnded.
    int32_t teamIndex = -1;
    // ShowMajorAlert.
    const MajorAlertDef* majorAlertDef = nullptr;
    // EntityDefReloaded.
    EntityDef* entityDef = nullptr;
    // PlayerItemsChanged: the kind of items (1 inventory, 2 glyphs, 3 quest, 4 quest reward), the slot
    // (-1 for none) and whether the item can be dropped by hand. PausedChanged: the new paused flag.
    int32_t itemsChangedKind = -1;
    int32_t slotIndex = -1;
    bool flag = false;
    // The key code (UnhandledKeyPressed), kick reason (KickedByServer), event type
    // (PlayerEventReceived), join result (JoinGameFailed), lobby state (LobbyStateChanged), pauses
    // left (PausedChanged) or region (JoinedGame).
    int32_t value = -1;
    // The previous value of DebugHudTestStateChanged and DebugPreviewSelectionChanged, whose new
    // value is value.
    int32_t previousValue = -1;
    // The game id (JoinedGame) or a Steam id (SteamFriendChatMessageSent, SteamFriendChatMessageReceived,
    // SteamPersonaChanged, AccountTwitchInfoChanged).
    int64_t id = 0;
    // The player's name (PlayerEventReceived, PausedChanged), the host's name (ConnectFailed), a
    // chat text (SteamFriendChatMessageSent, SteamFriendChatMessageReceived) or a stream address
    // (AccountTwitchInfoChanged).
    FixedString<256> text;
    // A streaming-service chat line (TwitchChatMessageSent, TwitchChatMessageReceived, whose sender's
    // name is in text): up to 510 bytes.
    FixedString<512> chatLine;
    // SettingChanged.
    SettingBase* setting = nullptr;
};
