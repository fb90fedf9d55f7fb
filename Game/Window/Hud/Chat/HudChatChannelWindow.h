// One channel of the in-match chat ("HudChatChannelWindow"): General (team and all chat, notices,
// pings, surrender votes, challenge scores), Combat (the combat log, read only), Twitch (the
// stream chat) or Steam (friend chat). It holds the channel's list of lines and its entry box,
// turns a typed line into the channel's action (sending it to the match host, the stream chat or a
// Steam friend, or running a command), and formats every incoming line with the definition's
// localised texts, outside text only ever filling a parameter. A refused action posts one Error
// line and leaves the entry open so that the player can mend the line; a done one closes it.
// Main thread only.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Window/Window.h"
#include "Game/Network/Packets/SendChatDestination.h"
#include "Game/Window/Hud/Chat/HudChatActivateType.h"
#include "Game/Window/Hud/Chat/HudChatChannelEntryBox.h"
#include "Game/Window/Hud/Chat/HudChatChannelEntryBoxInputs.h"
#include "Game/Window/Hud/Chat/HudChatChannelHistory.h"
#include "Game/Window/Hud/Chat/HudChatChannelReceiveListBox.h"
#include "Game/Window/Hud/Chat/HudChatChannelReceiveListBoxInputs.h"
#include "Game/Window/Hud/Chat/HudChatMessageType.h"
#include "Game/Window/Hud/Chat/HudChatTextHelper.h"
#include "Game/Window/Hud/HudEnums.h"
#include "Game/World/WorldEnums.h"

#include <cstdint>

class Entity;
class GameInputs;
class HudChatChannelWindowDef;
class HudChatChannelWindowOwner;
class HudChatOnlineServiceChat;
class HudChatStreamingChat;
class StringId;
class WorldClient;

class HudChatChannelWindow : public Window,
                             private HudChatChannelReceiveListBoxInputs,
                             private HudChatChannelEntryBoxInputs
{
public:
    static constexpr const char* kWindowName = "HudChatChannelWindow";

    HudChatChannelWindow(HudChatChannelWindowDef& def, HudChatChannelType channelType);
    ~HudChatChannelWindow() override;
    HudChatChannelWindow(const HudChatChannelWindow&) = delete;
    HudChatChannelWindow& operator=(const HudChatChannelWindow&) = delete;

    // What the channel reaches; each may be null (no match, no chat holding it, no streaming
    // service, no online service). The game inputs default to the program's.
    void SetWorldClient(WorldClient* client) { worldClient = client; }
    void SetOwner(HudChatChannelWindowOwner* newOwner) { owner = newOwner; }
    void SetStreamingChat(HudChatStreamingChat* chat) { streamingChat = chat; }
    void SetOnlineServiceChat(HudChatOnlineServiceChat* chat) { onlineServiceChat = chat; }
    void SetGameInputs(GameInputs* inputs) { gameInputs = inputs; }

    HudChatChannelType GetChannelType() const override { return channelType; }
    bool IsActive() const { return active; }
    // Program seconds of the last deactivation; 0 before the first.
    float DeactivatedTime() const { return deactivatedTime; }

    // Opens the entry for typing, shaping its text by what the key asked for: all chat keeps an
    // all-chat line's message selected after "/all ", team chat drops the "/all " line and selects
    // any other text whole, the streaming channel selects the text whole.
    void Activate(HudChatActivateType activateType);
    // The list stays fully shown for its fade delay from now. Nothing when not active.
    void Deactivate();
    // False only for the Combat channel.
    bool CanExecuteText() const;
    // text: one typed line, UTF-8.
    void ExecuteText(const char* text) override;

    // The line producers. playerIndex: the seat, -1 or any outside 0 to 15 naming "???".
    void AddPlayerChatMessage(int32_t playerIndex, bool toAll, const char* text);
    // Shown only for a player of the active player's team (with no active player, a player of no
    // team), with the ping kind's text for a friendly unit, an enemy unit or none, where the kind's
    // rule lets it post that text.
    void AddPingMessage(int32_t playerIndex, WorldPingType pingType, const Entity* targetUnit);
    // Only for the active player's team.
    void AddSurrenderVoteStartedMessage(int32_t teamIndex, int32_t playerIndexOnTeam);
    // A failed vote of the other team adds nothing.
    void AddSurrenderVoteResultMessage(int32_t votesFor, int32_t votesAgainst, int32_t teamIndex, bool succeeded);
    void AddLastHitChallengeScoreMessage(uint64_t accountId, int32_t score);
    void AddSteamFriendMessage(uint64_t fromSteamId, uint64_t toSteamId, const char* text);

    HudChatChannelReceiveListBox& GetReceiveListBox() { return receiveListBox; }
    const HudChatChannelReceiveListBox& GetReceiveListBox() const { return receiveListBox; }
    HudChatChannelEntryBox& GetEntryBox() { return entryBox; }
    HudChatChannelHistory& GetHistory() override { return history; }

    bool IgnoresMouse(const Point& point) const override;
    void OnAreaChanged() override;
    // Scrolls the list while the channel is open, or while its history is held up with no channel
    // open.
    bool OnMouseWheelMoved(const MouseWheelEvent& event) override;

private:
    // HudChatChannelReceiveListBoxInputs and HudChatChannelEntryBoxInputs.
    bool IsChannelActive() const override { return active; }
    HudChatChannelType GetPeekedChannelType() const override;
    float GetGameTime() const override;
    bool IsActivePlayer(int32_t playerIndex) const override;
    bool IsEnemyOfActivePlayer(int32_t playerIndex) const override;
    Brush* GetPlayerHeroIcon(int32_t playerIndex) const override;
    Texture* GetAccountAvatar(uint64_t accountId) const override;
    const SteamFriendsManager* GetFriends() const override;

    // Each answers whether the action succeeded, that is whether the window closes; an action the
    // channel cannot run posts the invalid-action line.
    bool RunGeneral(const HudChatTextHelper::ParseResult& parsed);
    bool RunTwitch(const HudChatTextHelper::ParseResult& parsed);
    bool RunSteam(const HudChatTextHelper::ParseResult& parsed);
    bool SendMatchChat(SendChatDestination destination, const char* message);
    bool SendTwitchChat(const char* message);
    void GiveTwitchReward();
    void BanOrTimeOut(HudChatTextHelper::ParseResult const& parsed);
    bool SendToSteamFriend(const char* name, const char* message);
    void SendSurrenderVote();
    void RunEmote();
    const StringId& HelpMessage() const;
    void PostInvalidAction(const HudChatTextHelper::ParseResult& parsed);
    bool IsStreamingLoggedIn() const;

    // The line is the text formatted with the parameters (outside text only ever fills those).
    void Post(HudChatMessageType kind, const StringId& format, int32_t playerIndex = -1, uint64_t accountId = 0);
    void Post(HudChatMessageType kind, const StringId& format, const char* param0, int32_t playerIndex = -1,
              uint64_t accountId = 0);
    void Post(HudChatMessageType kind, const StringId& format, const char* param0, const char* param1,
              int32_t playerIndex = -1, uint64_t accountId = 0);
    void AddFormatted(HudChatMessageType kind, int32_t playerIndex, uint64_t accountId);

    // The player of a seat; null for an empty seat, an index outside 0 to 15 or no world.
    Entity* PlayerAt(int32_t playerIndex) const;
    // The player's name, or "???".
    const char* PlayerName(const Entity* player) const;
    int32_t PlayerTeam(const Entity* player) const;
    int32_t ActiveTeamIndex() const;
    // A pinged unit's name: an owned hero's by its player's avatar, else its definition's.
    static const char* PingTargetName(const Entity& unit);
    // The display name of a Steam account; empty without Steam.
    const char* AccountName(uint64_t accountId);

    HudChatChannelWindowDef& def;
    const HudChatChannelType channelType;
    bool active = false;
    float deactivatedTime = 0.0f;
    HudChatChannelHistory history;
    HudChatChannelReceiveListBox receiveListBox;
    HudChatChannelEntryBox entryBox;
    WorldClient* worldClient = nullptr;
    HudChatChannelWindowOwner* owner = nullptr;
    HudChatStreamingChat* streamingChat = nullptr;
    HudChatOnlineServiceChat* onlineServiceChat = nullptr;
    GameInputs* gameInputs = nullptr;
    // Where every line is formatted before the list copies it; kept, so that it grows only to the
    // longest line.
    DynamicString formatted;
    DynamicString accountName;
};
