/*
 * Carries one chat channel both ways, turning typed lines into actions and game, stream and Steam
 * events into lines of the list. A typed line enters at ExecuteText, is parsed by
 * HudChatTextHelper and goes to the Run method of the channel, whose answer decides whether
 * Deactivate closes the entry. Incoming events enter at the Add methods, which look up names,
 * choose a text of the definition and pass both to Post; Post and AddFormatted build the line in
 * the one shared buffer and hand it to the list. The window is also the inputs object of its two
 * boxes, so they ask it for channel, time, player and account facts. The pointers to the world
 * client, the owner and the services may be null, and are tested before use.
 */
#include "Game/Window/Hud/Chat/HudChatChannelWindow.h"

#include "Core/String/StringId.h"
#include "Core/String/StringLib.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Window/MouseWheelEvent.h"
#include "Game/Command/Type/SurrenderVoteCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityReference.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputs.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamAccount.h"
#include "Game/Steam/SteamFriendsManager.h"
#include "Game/Window/Hud/Chat/HudChatChannelWindowDef.h"
#include "Game/Window/Hud/Chat/HudChatChannelWindowOwner.h"
#include "Game/Window/Hud/Chat/HudChatOnlineServiceChat.h"
#include "Game/Window/Hud/Chat/HudChatStreamingChat.h"
#include "Game/World/Ping/WorldPingChatData.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPingTarget.h"
#include "Game/World/WorldPlayers.h"
#include "Game/WorldClient/WorldClient.h"

#include <cstdio>

namespace
{
// Also names the starter of a surrender vote when no seat matches.
constexpr const char* kChatUnknownPlayerName = "???";
// "/all " as the entry counts it: five characters.
constexpr const char* kChatAllPrefix = "/all ";
// Has to change together with the prefix, because Activate starts its selection at this offset.
constexpr int32_t kChatAllPrefixLength = 5;
} // namespace

// The two boxes receive *this while the window is still being built. The definition, the channel
// type, the active flag and the history are declared before them and are ready by then; the world
// client, owner and service pointers come after them and are not, so a box constructor must not
// ask for anything that needs those.
HudChatChannelWindow::HudChatChannelWindow(HudChatChannelWindowDef& def_, HudChatChannelType channelType_)
    : Window(kWindowName)
    , def(def_)
    , channelType(channelType_)
    , receiveListBox(def_.receiveListBoxDef, *this)
    , entryBox(def_.entryBoxDef, *this)
{
    if (channelType == HudChatChannelType::Combat)
    {
        receiveListBox.SetAlwaysShowTimestamps(true);
        receiveListBox.SetShowIcons(false);
    }
    AddChild(receiveListBox);
    AddChild(entryBox);
}

HudChatChannelWindow::~HudChatChannelWindow()
{
    // The boxes are members, so they are destroyed before the Window base is. Taking them out here
    // keeps the base from holding children that no longer exist.
    RemoveChild(entryBox);
    RemoveChild(receiveListBox);
}

void HudChatChannelWindow::Activate(HudChatActivateType activateType)
{
    // Set before the focus moves, so that anything asking IsChannelActive during the move already
    // gets true.
    active = true;
    entryBox.TakeFocus();
    // The draft left from last time is read before the switch rewrites it; parsing it tells an
    // all-chat draft from any other.
    char line[TextEntry::kUtf8BufferSize];
    entryBox.GetTextUtf8(line, TextEntry::kUtf8BufferSize);
    const HudChatTextHelper::ParseResult parsed = HudChatTextHelper::Parse(line);
    const bool isAllChat = parsed.action == HudChatTextAction::SendChatToAll;
    switch (activateType)
    {
    case HudChatActivateType::SendToAll:
        if (isAllChat)
        {
            // The line is rebuilt from prefix and message, so the message begins at offset 5
            // however the command was typed. A draft "/all gg" becomes "/all gg" with 5 to 7
            // selected: typing replaces "gg" and keeps the prefix.
            DynamicString text;
            text.Append(kChatAllPrefix);
            text.Append(parsed.message);
            entryBox.SetTextUtf8(text);
            entryBox.SetSelection(kChatAllPrefixLength, entryBox.TextLength());
        }
        else
        {
            // A draft that was not for all chat is discarded here, not carried over behind the
            // prefix.
            entryBox.SetTextUtf8(kChatAllPrefix);
        }
        break;
    case HudChatActivateType::SendToTeam:
        // A kept "/all " draft would send to everyone although the team key was pressed, so it is
        // emptied.
        if (isAllChat)
            entryBox.SetTextUtf8("");
        else
            entryBox.SetSelection(0, entryBox.TextLength());
        break;
    case HudChatActivateType::SendToTwitch:
        entryBox.SetSelection(0, entryBox.TextLength());
        break;
    // Draft and selection stay as they were.
    case HudChatActivateType::SendToSteam:
    case HudChatActivateType::CombatLog:
        break;
    default:
        ASSERT(false);
        break;
    }
}

void HudChatChannelWindow::Deactivate()
{
    // Without this test a second call would move deactivatedTime forward and mark new activity,
    // holding the list on screen longer.
    if (!active)
        return;
    active = false;
    deactivatedTime = RealTime::GetSeconds();
    receiveListBox.MarkActivity();
}

bool HudChatChannelWindow::CanExecuteText() const
{
    return channelType != HudChatChannelType::Combat;
}

void HudChatChannelWindow::ExecuteText(const char* text)
{
    // ASSERT hands its condition back, so a line for the Combat channel is both reported and
    // refused; a null text is dropped without a report.
    if (!ASSERT(CanExecuteText()) || text == nullptr)
        return;
    OUTPUT_PRINT("HudChatChannelWindow::ExecuteText : %s : '%s'", ToString(channelType), text);
    const HudChatTextHelper::ParseResult parsed = HudChatTextHelper::Parse(text);
    HudChatTextHelper::LogParseResult(parsed);
    // Help and the layout reset are every channel's; the rest is the channel's own.
    if (parsed.action == HudChatTextAction::Help)
    {
        // Help and the layout reset both return before the Deactivate at the end, so the entry
        // stays open after them.
        Post(HudChatMessageType::Help, HelpMessage());
        return;
    }
    if (parsed.action == HudChatTextAction::ResetLayout)
    {
        if (owner != nullptr)
            owner->ResetConfiguration();
        return;
    }
    // Starts as false, so a channel type without a case of its own leaves the entry open.
    bool succeeded = false;
    switch (channelType)
    {
    case HudChatChannelType::General:
        succeeded = RunGeneral(parsed);
        break;
    case HudChatChannelType::Twitch:
        succeeded = RunTwitch(parsed);
        break;
    case HudChatChannelType::Steam:
        succeeded = RunSteam(parsed);
        break;
    default:
        ASSERT(false);
        break;
    }
    if (succeeded)
        Deactivate();
}

bool HudChatChannelWindow::RunGeneral(const HudChatTextHelper::ParseResult& parsed)
{
    switch (parsed.action)
    {
    case HudChatTextAction::SendChatToDefault:
        return SendMatchChat(SendChatDestination::Team, parsed.message);
    case HudChatTextAction::SendChatToAll:
        return SendMatchChat(SendChatDestination::All, parsed.message);
    case HudChatTextAction::Surrender:
        // Counts as done even without a match, when SendSurrenderVote sends nothing; the entry
        // closes either way. The emote below is the same when its input cannot execute.
        SendSurrenderVote();
        return true;
    case HudChatTextAction::Emote:
        RunEmote();
        return true;
    default:
        PostInvalidAction(parsed);
        return false;
    }
}

// Only a chat line can close this channel. Reward, ban and time-out answer false whatever their
// outcome, so the entry stays open for the next command.
bool HudChatChannelWindow::RunTwitch(const HudChatTextHelper::ParseResult& parsed)
{
    switch (parsed.action)
    {
    case HudChatTextAction::SendChatToDefault:
        return SendTwitchChat(parsed.message);
    case HudChatTextAction::TwitchGiveReward:
        GiveTwitchReward();
        return false;
    case HudChatTextAction::TwitchBan:
    case HudChatTextAction::TwitchTimeout:
        BanOrTimeOut(parsed);
        return false;
    default:
        PostInvalidAction(parsed);
        return false;
    }
}

bool HudChatChannelWindow::RunSteam(const HudChatTextHelper::ParseResult& parsed)
{
    switch (parsed.action)
    {
    case HudChatTextAction::SendChatToDefault:
        // A friend line needs its friend named; plain text goes nowhere.
        return true;
    // The two actions differ no further here: both send to the friend named in playerName.
    case HudChatTextAction::Reply:
    case HudChatTextAction::Whisper:
        return SendToSteamFriend(parsed.playerName, parsed.message);
    default:
        PostInvalidAction(parsed);
        return false;
    }
}

bool HudChatChannelWindow::SendMatchChat(SendChatDestination destination, const char* message)
{
    // An empty line counts as done, so entering nothing simply closes the channel.
    if (message[0] == '\0')
        return true;
    if (worldClient == nullptr)
        return true;
    // The world client applies the chat limiter (its allowance never below 0) before the
    // cross-team rule, so a refused all-chat line still spends an allowance, as the host counts it.
    switch (worldClient->SendChat(destination, message))
    {
    case WorldClientChatSendResult::Sent:
        break;
    // Nothing was sent, yet the answer is true: the entry closes and no error is posted.
    case WorldClientChatSendResult::Empty:
    case WorldClientChatSendResult::NotSetup:
        return true;
    // Both refusals answer false, which keeps the entry open.
    case WorldClientChatSendResult::BlockedByChatLimiter:
        Post(HudChatMessageType::Error, def.chatBlockedByChatLimiterMessage);
        return false;
    case WorldClientChatSendResult::BlockedByCrossTeamChatDisabled:
        Post(HudChatMessageType::Error, def.chatBlockedByCrossTeamChatDisabled);
        return false;
    default:
        ASSERT(false);
        return false;
    }
    // Reached only after Sent, so a line refused by the limiter or the cross-team rule is not
    // passed to the online service either. The tests run left to right: the game id is read only
    // once the world client is known to be set up.
    if (onlineServiceChat != nullptr && onlineServiceChat->IsLoggedIn() && ASSERT(worldClient->IsSetup()))
        onlineServiceChat->SendGameLine(worldClient->GetGameId(), message);
    // The line comes back from the host like every other player's.
    return true;
}

bool HudChatChannelWindow::IsStreamingLoggedIn() const
{
    return streamingChat != nullptr && streamingChat->IsLoggedIn();
}

bool HudChatChannelWindow::SendTwitchChat(const char* message)
{
    if (message[0] == '\0')
        return true;
    // This test also covers a missing service, which is what lets the code below use streamingChat
    // without testing it for null.
    if (!IsStreamingLoggedIn())
    {
        Post(HudChatMessageType::Error, def.notLoggedIntoTwitchMessage);
        return false;
    }
    // The entry box holds more bytes than the stream chat takes: the user is told, and the channel
    // stays open.
    if (GetStringLength(message) > HudChatStreamingChat::kMaxChatLineLength)
    {
        // A line of exactly kMaxChatLineLength is still sent; only a longer one ends here.
        Post(HudChatMessageType::Error, def.twitchMessageTooLongMessage);
        return false;
    }
    streamingChat->SendChatLine(message);
    return true;
}

void HudChatChannelWindow::GiveTwitchReward()
{
    // A missing service is treated as not logged in, so it takes the same error path as a real
    // refusal.
    const QorTwitchStreamCanGiveRewardResult answer =
        streamingChat != nullptr ? streamingChat->GetCanGiveReward() : QorTwitchStreamCanGiveRewardResult::NotLoggedIn;
    if (answer != QorTwitchStreamCanGiveRewardResult::CanGive)
    {
        // The name of the refusing result fills the text's parameter, so one text serves every
        // reason.
        Post(HudChatMessageType::Error, def.giveTwitchRewardErrorMessage, NameOrEmpty(answer));
        return;
    }
    streamingChat->GiveReward();
}

void HudChatChannelWindow::BanOrTimeOut(const HudChatTextHelper::ParseResult& parsed)
{
    // Tested before the login, so a command without a name gets the name error even when logged
    // out.
    if (parsed.playerName.IsEmpty())
    {
        Post(HudChatMessageType::Error, def.twitchUserNameRequiredErrorMessage);
        return;
    }
    if (!IsStreamingLoggedIn())
    {
        Post(HudChatMessageType::Error, def.notLoggedIntoTwitchMessage);
        return;
    }
    // RunTwitch passes on only bans and time-outs, so everything that is not a ban is a time-out.
    if (parsed.action == HudChatTextAction::TwitchBan)
        streamingChat->BanChatMember(parsed.playerName);
    else
        streamingChat->TimeOutChatMember(parsed.playerName);
}

bool HudChatChannelWindow::SendToSteamFriend(const char* name, const char* message)
{
    // Comes before the friend lookup, so an empty message closes the channel even when the name
    // matches nobody.
    if (message[0] == '\0')
        return true;
    // Without Steam the index stays -1 and the player sees the same "not found" line as for an
    // unknown name. A found account therefore also proves that friends is not null, which the
    // SendMessage below relies on.
    SteamFriendsManager* friends = g_steam != nullptr ? &g_steam->GetFriendsManager() : nullptr;
    const int32_t index = friends != nullptr ? friends->FindFriendByName(name) : -1;
    // No friend of that name never reads the list.
    SteamAccount* found = index != -1 ? friends->GetFriend(index) : nullptr;
    if (found == nullptr)
    {
        Post(HudChatMessageType::Error, def.playerNameNotFoundMessage, name);
        return false;
    }
    // The line comes back as the friend chat's own signal.
    friends->SendMessage(found->GetSteamId(), message);
    return true;
}

// The chat command can only vote in favour: desiresSurrender is fixed to true.
void HudChatChannelWindow::SendSurrenderVote()
{
    if (worldClient == nullptr)
        return;
    SurrenderVoteCommand command;
    const Entity* player = worldClient->GetActivePlayer().GetPlayer();
    command.playerId = EntityReference(player != nullptr ? player->GetId() : 0);
    command.desiresSurrender = true;
    command.votingPlayerCount = 0;
    worldClient->SendCommand(command);
}

void HudChatChannelWindow::RunEmote()
{
    // Inputs given through SetGameInputs win over the global ones; GetPeekedChannelType follows
    // the same order.
    GameInputs* inputs = gameInputs != nullptr ? gameInputs : g_gameInputs;
    GameInput* input = inputs != nullptr ? inputs->GetInput(GameInputId::UseSpecialAbility1) : nullptr;
    // Whatever the hero's special ability does is the ability's own; the chat runs it as its key.
    if (input != nullptr && input->CanExecute())
        input->Execute();
}

const StringId& HudChatChannelWindow::HelpMessage() const
{
    switch (channelType)
    {
    case HudChatChannelType::Twitch:
        return def.twitchHelpMessage;
    case HudChatChannelType::Steam:
        return def.steamHelpMessage;
    // In practice this is General, since ExecuteText refuses the Combat channel before any help is
    // asked for.
    default:
        return def.generalHelpMessage;
    }
}

void HudChatChannelWindow::PostInvalidAction(const HudChatTextHelper::ParseResult& parsed)
{
    Post(HudChatMessageType::Error, def.invalidActionParsedMessage, parsed.command);
}

void HudChatChannelWindow::Post(HudChatMessageType kind, const StringId& format, int32_t playerIndex,
                                uint64_t accountId)
{
    // The buffer still holds the previous line and Append adds to its end, so it has to be cleared
    // first. This overload copies the text as it stands, without formatting, so it suits only
    // texts that take no parameter.
    formatted.Clear();
    formatted.Append(format.GetText());
    AddFormatted(kind, playerIndex, accountId);
}

void HudChatChannelWindow::Post(HudChatMessageType kind, const StringId& format, const char* param0,
                                int32_t playerIndex, uint64_t accountId)
{
    // The parameters must not point into formatted, because it is being written while they are
    // read. That is why names and ping texts are prepared in other buffers.
    format.Format(formatted, param0);
    AddFormatted(kind, playerIndex, accountId);
}

void HudChatChannelWindow::Post(HudChatMessageType kind, const StringId& format, const char* param0, const char* param1,
                                int32_t playerIndex, uint64_t accountId)
{
    format.Format(formatted, param0, param1);
    AddFormatted(kind, playerIndex, accountId);
}

void HudChatChannelWindow::AddFormatted(HudChatMessageType kind, int32_t playerIndex, uint64_t accountId)
{
    // A format without a text in the table makes no line rather than an empty one.
    if (formatted.IsEmpty())
        return;
    receiveListBox.AddMessage(formatted, kind, playerIndex, false, accountId);
}

Entity* HudChatChannelWindow::PlayerAt(int32_t playerIndex) const
{
    // The range is tested here so that the line producers can pass on any index they are given,
    // including -1 for no player.
    if (worldClient == nullptr || playerIndex < 0 || playerIndex >= WorldPlayers::kMaxPlayerCount)
        return nullptr;
    World* world = worldClient->GetWorld();
    return world != nullptr ? world->Players().GetPlayer(playerIndex) : nullptr;
}

// The result can point into the player's own name buffer, so use it at once and do not keep it.
const char* HudChatChannelWindow::PlayerName(const Entity* player) const
{
    const IPlayer* part = player != nullptr ? player->IPlayer() : nullptr;
    return part != nullptr && !part->name.IsEmpty() ? part->name.GetBuffer() : kChatUnknownPlayerName;
}

int32_t HudChatChannelWindow::PlayerTeam(const Entity* player) const
{
    const IPlayer* part = player != nullptr ? player->IPlayer() : nullptr;
    return part != nullptr ? part->teamIndex : -1;
}

// Without a world client this gives -1, the same value PlayerTeam gives for a missing player. Two
// unknown teams therefore compare as equal, and a caller to whom that matters must rule out -1
// itself, as IsEnemyOfActivePlayer does.
int32_t HudChatChannelWindow::ActiveTeamIndex() const
{
    return worldClient != nullptr ? worldClient->GetActivePlayer().TeamIndex() : -1;
}

// The result lives in the accountName member and lasts until the next call. Two calls in one Post
// would both point at the second name.
const char* HudChatChannelWindow::AccountName(uint64_t accountId)
{
    accountName.Clear();
    SteamAccount* account = g_steam != nullptr ? g_steam->GetAccount(accountId) : nullptr;
    if (account != nullptr)
        accountName.Append(account->Name());
    return accountName;
}

void HudChatChannelWindow::AddPlayerChatMessage(int32_t playerIndex, bool toAll, const char* text)
{
    const char* name = PlayerName(PlayerAt(playerIndex));
    if (toAll)
        Post(HudChatMessageType::GameAllMessage, def.messageFromPlayerToAllFormat, name, text, playerIndex);
    else
        Post(HudChatMessageType::GameTeamMessage, def.messageFromPlayerToTeamFormat, name, text, playerIndex);
}

// The unit must have an IUnit part, which is read without a test; AddPingMessage calls this only
// when it has checked that. A hero without an owning player falls back to the name in its
// definition, and a unit without a definition gives an empty name.
const char* HudChatChannelWindow::PingTargetName(const Entity& unit)
{
    const IUnit& part = *unit.IUnit();
    const Entity* owner = part.ownership.GetPlayer();
    const IPlayer* ownerPart = owner != nullptr ? owner->IPlayer() : nullptr;
    if (part.traits.HasTrait(UnitTrait::Hero) && ownerPart != nullptr && ownerPart->avatar.Hero() != nullptr)
        return ownerPart->avatar.GetHeroName();
    return part.Def() != nullptr ? part.Def()->ui.name.GetText() : "";
}

void HudChatChannelWindow::AddPingMessage(int32_t playerIndex, WorldPingType pingType, const Entity* targetUnit)
{
    if (!ASSERT(pingType != WorldPingType::Invalid) || g_worldConst == nullptr)
        return;
    const Entity* player = PlayerAt(playerIndex);
    const int32_t team = PlayerTeam(player);
    // With no active player and an empty seat both teams are -1 and the comparison passes, so the
    // player still has to be tested before going on.
    if (team != ActiveTeamIndex() || !ASSERT(player != NULL))
        return;
    const bool isUnit = targetUnit != nullptr && targetUnit->IUnit() != nullptr;
    const bool isAllyTarget = isUnit && targetUnit->IUnit()->ownership.TeamIndex() == team;
    // A unit that this kind of ping cannot target is treated as no unit at all, and the ping is
    // then worded as one on a position.
    const bool counts = isUnit && CanTargetUnit(targetUnit, pingType, isAllyTarget);
    const WorldPingChatData& chat = g_worldConst->userInterface.worldPingChatDatas[static_cast<int32_t>(pingType)];
    const PingChatDisplayBehaviour rule = chat.chatDisplayBehaviour;
    const StringId* text = nullptr;
    // At most one branch applies, and a unit never falls back to the position text. For example, a
    // ping on a valid enemy unit whose rule allows only friendly units and positions matches none
    // of the three and posts nothing.
    if (counts && isAllyTarget && AllowsFriendlyUnits(rule))
        text = &chat.friendlyUnitChatText;
    else if (counts && !isAllyTarget && AllowsEnemyUnits(rule))
        text = &chat.enemyUnitChatText;
    else if (!counts && AllowsPosition(rule))
        text = &chat.positionChatText;
    if (text == nullptr)
        return;
    // A local buffer, because Post writes the final line into formatted while it reads this text
    // as a parameter. The ping is thus formatted twice: the unit's name into the ping text, then
    // that text into the team message format.
    DynamicString pingText;
    if (counts)
        text->Format(pingText, PingTargetName(*targetUnit));
    else
        pingText.Append(text->GetText());
    Post(HudChatMessageType::PlayerPingMessage, def.messageFromPlayerToTeamFormat, PlayerName(player), pingText,
         playerIndex);
}

void HudChatChannelWindow::AddSurrenderVoteStartedMessage(int32_t teamIndex, int32_t playerIndexOnTeam)
{
    if (teamIndex != ActiveTeamIndex())
        return;
    // The vote names its starter by place on the team, not by seat, so the seats are searched for
    // the player with both numbers. The loop condition ends the search at the first match; with
    // none, voter stays null and the line shows the unknown name.
    const Entity* voter = nullptr;
    for (int32_t seat = 0; seat < WorldPlayers::kMaxPlayerCount && voter == nullptr; ++seat)
    {
        const Entity* player = PlayerAt(seat);
        const IPlayer* part = player != nullptr ? player->IPlayer() : nullptr;
        if (part != nullptr && part->teamIndex == teamIndex && part->playerIndexOnTeam == playerIndexOnTeam)
            voter = player;
    }
    Post(HudChatMessageType::SurrenderVoteStarted, def.surrenderVoteStartedFormat, PlayerName(voter));
}

void HudChatChannelWindow::AddSurrenderVoteResultMessage(int32_t votesFor, int32_t votesAgainst, int32_t teamIndex,
                                                         bool succeeded)
{
    // Three of the four cases make a line: success or failure for the own team, and success for
    // the other one. With 3 votes for and 2 against, each of their formats receives "3" and "2" in
    // that order.
    const bool isOwnTeam = teamIndex == ActiveTeamIndex();
    if (!succeeded && !isOwnTeam)
        return;
    // Sixteen bytes hold any 32-bit value: the longest, "-2147483648", takes 11 characters and the
    // terminator.
    char forText[16];
    char againstText[16];
    std::snprintf(forText, sizeof(forText), "%d", votesFor);
    std::snprintf(againstText, sizeof(againstText), "%d", votesAgainst);
    if (!succeeded)
        Post(HudChatMessageType::SurrenderVoteFailed, def.surrenderVoteFailedFormat, forText, againstText);
    else if (isOwnTeam)
        Post(HudChatMessageType::SurrenderVoteSucceeded, def.surrenderVoteSucceededFormat, forText, againstText);
    else
        Post(HudChatMessageType::EnemySurrenderVoteSucceeded, def.enemySurrenderVoteSucceededFormat, forText,
             againstText);
}

void HudChatChannelWindow::AddLastHitChallengeScoreMessage(uint64_t accountId, int32_t score)
{
    char scoreText[16];
    std::snprintf(scoreText, sizeof(scoreText), "%d", score);
    // Without Steam there is no own account to compare with, so the friend's text is used, with an
    // empty name.
    if (g_steam != nullptr && accountId == g_steam->GetUserId())
        Post(HudChatMessageType::Notification, def.lastHitChallengeSelfScorePassedMessage, scoreText);
    else
        Post(HudChatMessageType::Notification, def.lastHitChallengeFriendScorePassedMessage, AccountName(accountId),
             scoreText);
}

void HudChatChannelWindow::AddSteamFriendMessage(uint64_t fromSteamId, uint64_t toSteamId, const char* text)
{
    const bool fromSelf = g_steam != nullptr && fromSteamId == g_steam->GetUserId();
    // The name in the line is the other person's in both directions, but the account passed along
    // is the sender's, so an own message carries the own account. The -1 says that no seat belongs
    // to the line and is needed to reach the account parameter.
    if (fromSelf)
        Post(HudChatMessageType::ToSteamFriend, def.steamFriendMessageToFriendFormat, AccountName(toSteamId), text, -1,
             fromSteamId);
    else
        Post(HudChatMessageType::FromSteamFriend, def.steamFriendMessageFromFriendFormat, AccountName(fromSteamId),
             text, -1, fromSteamId);
}

bool HudChatChannelWindow::IgnoresMouse(const Point&) const
{
    // While closed, the window lets the mouse through to whatever lies behind it.
    return !active;
}

void HudChatChannelWindow::OnAreaChanged()
{
    // The base runs first; each box is then laid out from the window's new area. A box whose
    // layout is not valid keeps the area it had.
    Window::OnAreaChanged();
    if (def.receiveListBoxLayout.isValid)
        receiveListBox.SetArea(def.receiveListBoxLayout.CalculateArea(Area(), LayoutScale()));
    if (def.entryBoxLayout.isValid)
        entryBox.SetArea(def.entryBoxLayout.CalculateArea(Area(), LayoutScale()));
}

bool HudChatChannelWindow::OnMouseWheelMoved(const MouseWheelEvent& event)
{
    // The peeked channel is Invalid while the owner reports an open channel window, so a closed
    // channel does not scroll while another one is open.
    if (!active && GetPeekedChannelType() != channelType)
        return false;
    receiveListBox.OnMouseWheelMoved(event);
    return true;
}

HudChatChannelType HudChatChannelWindow::GetPeekedChannelType() const
{
    if (owner != nullptr && owner->IsAnyChannelWindowActive())
        return HudChatChannelType::Invalid;
    // The inputs give the channel as a plain number, with -1 used here when there are none. It is
    // cast only after the range test, so a value outside the enum becomes Invalid.
    const GameInputs* inputs = gameInputs != nullptr ? gameInputs : g_gameInputs;
    const int32_t shown = inputs != nullptr ? inputs->GetChatHistoryToShow() : -1;
    return shown >= 0 && shown < kHudChatChannelTypeCount ? static_cast<HudChatChannelType>(shown)
                                                          : HudChatChannelType::Invalid;
}

float HudChatChannelWindow::GetGameTime() const
{
    const World* world = worldClient != nullptr ? worldClient->GetWorld() : nullptr;
    // Tick 1500, for example, gives 15 seconds.
    return world != nullptr ? static_cast<float>(world->GetTick()) * 0.01f : 0.0f;
}

bool HudChatChannelWindow::IsActivePlayer(int32_t playerIndex) const
{
    // A line without a player carries -1 and must not match, whatever index the active player
    // reports.
    return worldClient != nullptr && playerIndex != -1 && worldClient->GetActivePlayer().PlayerIndex() == playerIndex;
}

bool HudChatChannelWindow::IsEnemyOfActivePlayer(int32_t playerIndex) const
{
    const int32_t team = PlayerTeam(PlayerAt(playerIndex));
    const int32_t activeTeam = ActiveTeamIndex();
    // Both teams must be known: an empty seat or a missing active player makes nobody an enemy.
    return team != -1 && activeTeam != -1 && team != activeTeam;
}

Brush* HudChatChannelWindow::GetPlayerHeroIcon(int32_t playerIndex) const
{
    const Entity* player = PlayerAt(playerIndex);
    if (player == nullptr || player->IPlayer() == nullptr)
        return nullptr;
    const Entity* hero = player->IPlayer()->avatar.Hero();
    // An empty seat gives null quietly above, while a player without a hero is also reported by
    // the assert.
    if (!ASSERT_AS(hero != nullptr, "hero != NULL"))
        return nullptr;
    const UnitSkinGroupDef* group = hero->IUnit()->skins.GetCurrentSkinGroupDef();
    return group != nullptr ? group->ui.selectionIcon.GetBrush() : nullptr;
}

Texture* HudChatChannelWindow::GetAccountAvatar(uint64_t accountId) const
{
    SteamAccount* account = g_steam != nullptr ? g_steam->GetAccount(accountId) : nullptr;
    return account != nullptr ? account->GetSmallAvatar() : nullptr;
}

const SteamFriendsManager* HudChatChannelWindow::GetFriends() const
{
    return g_steam != nullptr ? &g_steam->GetFriendsManager() : nullptr;
}
