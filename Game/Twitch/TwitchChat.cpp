/*
 * Runs the streamer's chat as a small state machine over the service's callbacks and mirrors the
 * channel's people in a member list. Init asks the service to start, OnChatInitialized marks the
 * chat as running and connects, and OnChatShutdown ends it and empties the list. Update delivers
 * those callbacks, carries out a pending reconnect and polls for chatters. The answers come back
 * through OnSignal, which needs ConnectSlot first: ApplyChatters reconciles the list and
 * ApplyAccountId fills in accounts that were not known at once.
 */
#include "Game/Twitch/TwitchChat.h"

#include "Core/String/StringLib.h"
#include "Core/String/Utf.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Qor/QorRestClient.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Qor/QorSlots.h"
#include "Game/Qor/RestResponses/GetTwitchChattersResponse.h"
#include "Game/Qor/RestResponses/GetTwitchUserResponse.h"
#include "Game/Steam/Steam.h"
#include "Game/Twitch/Twitch.h"

#include <chrono>
#include <cinttypes>
#include <thread>

namespace
{
constexpr QorRestRequestPolicy kFetchAgain{QorRestFetchType::Fetch, QorRestRefreshType::Refetch};
}

TwitchChat::TwitchChat(Twitch& owner)
    : twitch(owner)
{
}

TwitchChat::~TwitchChat()
{
    DisconnectSlot();
}

void TwitchChat::ConnectSlot()
{
    // A repeated call does nothing, and a call made before g_qorSlots exists leaves the chat
    // unconnected, so that a later one can still connect.
    if (connectedSlots != nullptr || g_qorSlots == nullptr)
        return;
    connectedSlots = g_qorSlots;
    WatchSignals({QorSignalType::TwitchUserReceived, QorSignalType::ChannelChattersReceived});
}

void TwitchChat::DisconnectSlot()
{
    // Uses the remembered object rather than g_qorSlots, so the disconnect reaches the one that
    // was connected to. The destructor may call this again without effect.
    if (connectedSlots != nullptr)
        connectedSlots->DisconnectSlot(*this);
    connectedSlots = nullptr;
}

StreamingService* TwitchChat::Service() const
{
    return twitch.GetService();
}

const char* TwitchChat::ErrorText(int32_t error) const
{
    return Service() != nullptr ? Service()->ErrorText(error) : "";
}

void TwitchChat::Init()
{
    if (!ASSERT(!_isChatting) || Service() == nullptr)
        return;
    const int32_t error = Service()->ChatInit(*this);
    if (error > StreamingService::kOk)
        REPORT_ERROR("TTV_Chat_Init Failed: %s", ErrorText(error));
}

void TwitchChat::OnChatInitialized(int32_t error)
{
    OUTPUT_PRINT("TwitchChat::OnChatInitialization : %s", ErrorText(error));
    if (error > StreamingService::kOk)
        return;
    // Set before connecting: the service's chat has started even if the connect fails, so Shutdown
    // still has to stop it.
    _isChatting = true;
    const int32_t connectError = Service()->ChatConnect(twitch.GetUserName(), twitch.GetAuthToken());
    if (connectError > StreamingService::kOk)
    {
        REPORT_ERROR("TTV_Chat_Connect Failed: %s", ErrorText(connectError));
        return;
    }
    // Makes the next check in Update ask for the chatters without waiting out the interval.
    isRequestNow = true;
}

void TwitchChat::OnChatStatus(int32_t error)
{
    OUTPUT_PRINT("TwitchChat::OnChatStatus : %s", ErrorText(error));
    // A connection lost while the chat is being stopped must not start it again.
    if (error == StreamingService::kChatConnectionLost && !_isShuttingDown)
        isReconnectPending = true;
}

void TwitchChat::OnChatMembership(Membership membership, const char* channel)
{
    switch (membership)
    {
    case Membership::Joined:
        OUTPUT_PRINT("TwitchChat LocalUser Joined: %s", channel);
        break;
    case Membership::Left:
        OUTPUT_PRINT("TwitchChat LocalUser Left: %s", channel);
        break;
    default:
        ASSERT_AS(false, "false");
        break;
    }
}

void TwitchChat::OnChatLines(const StreamingChatLine* lines, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
    {
        OUTPUT_PRINT("TwitchChat::OnChatMessage (%s) : %s", lines[i].senderName, lines[i].text);
        // Each line gets a signal of its own, with the sender and the text cut to fit the signal's
        // buffers.
        GameSignal signal(GameSignalType::TwitchChatMessageReceived);
        Utf::CopyWholeCharacters(signal.text.GetBuffer(), signal.text.Capacity(), lines[i].senderName);
        Utf::CopyWholeCharacters(signal.chatLine.GetBuffer(), signal.chatLine.Capacity(), lines[i].text);
        SendGameSignal(signal);
    }
}

void TwitchChat::OnChatCleared(const char* channel)
{
    OUTPUT_PRINT("TwitchChat OnChatClear: %s", channel);
}

void TwitchChat::OnChatShutdown(int32_t error)
{
    OUTPUT_PRINT("TwitchChat::OnChatShutdown : %s", ErrorText(error));
    // The state is reset whatever the error says. Clearing _isShuttingDown is also what ends the
    // wait loop in Shutdown.
    _isChatting = false;
    _isShuttingDown = false;
    members.Clear();
    SendGameSignal(GameSignal(GameSignalType::TwitchChatChanged));
}

void TwitchChat::Update()
{
    // Events run first so that their effects count in this same update: an initialization that
    // completes here sets _isChatting and isRequestNow, and the first chatters request goes out
    // below.
    if (Service() != nullptr)
        Service()->RunChatEvents();
    // The flag outlives the stop: a running chat is shut down first, and a later update that finds
    // it no longer chatting clears the flag and calls Init. While a shutdown is in progress
    // neither branch applies to a chat still marked as running; without that check, the update
    // called from Shutdown's wait loop would enter Shutdown again and hit its assertion.
    if (isReconnectPending)
    {
        if (!_isChatting)
        {
            OUTPUT_PRINT("Twitch: Starting chat for reconnect.");
            isReconnectPending = false;
            Init();
        }
        else if (!_isShuttingDown)
        {
            OUTPUT_PRINT("Twitch: Stopping chat for reconnect.");
            Shutdown(false);
        }
    }
    if (!_isChatting)
        return;
    const float now = RealTime::GetSeconds();
    // The flag skips the interval once. Otherwise more than 15 seconds must have passed: after a
    // request at 100 s, an update at 115 s still returns and one at 115.1 s asks.
    if (isRequestNow)
        isRequestNow = false;
    else if (now - lastChattersRequestTime <= kChattersRequestSeconds)
        return;
    RequestChatters();
    lastChattersRequestTime = now;
}

void TwitchChat::RequestChatters()
{
    if (g_qorRestClient != nullptr)
        g_qorRestClient->GetTwitchChatters(twitch.GetUserName(), kFetchAgain);
}

void TwitchChat::Shutdown(bool wait)
{
    // One stop at a time: a call during an unconfirmed shutdown is refused.
    if (!ASSERT(!_isShuttingDown))
        return;
    if (_isChatting && Service() != nullptr)
    {
        // Only an accepted request sets _isShuttingDown; after an error no confirmation is awaited
        // and the wait below is skipped.
        const int32_t error = Service()->ChatShutdown();
        if (error > StreamingService::kOk)
            REPORT_ERROR("TTV_Chat_Shutdown Failed: %s", ErrorText(error));
        else
            _isShuttingDown = true;
    }
    if (wait && _isShuttingDown)
    {
        const float start = RealTime::GetSeconds();
        while (_isShuttingDown)
        {
            // The confirmation arrives through the service's events, which only run inside Update,
            // so sleeping alone would always end in the time-out.
            Update();
            // Checked again before the clock and the sleep, so that a confirmed stop returns at
            // once and is not reported as timed out.
            if (!_isShuttingDown)
                break;
            if (RealTime::GetSeconds() - start > kShutdownWaitSeconds)
            {
                REPORT_ERROR("TwitchChat ShutDown timed out.");
                _isShuttingDown = false;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kShutdownPollMilliseconds));
        }
    }
    // Holds without a confirmation as well. The member list is emptied by OnChatShutdown, not
    // here, so it can outlast a stop that failed or timed out.
    _isChatting = false;
}

void TwitchChat::SendChatMessage(const char* message)
{
    if (!_isChatting || Service() == nullptr || message == nullptr)
        return;
    OUTPUT_PRINT("Twitch::SendChatMessage : '%s'", message);
    // The limit is inclusive: 510 bytes pass, 511 are refused.
    if (!ASSERT_AS(GetStringLength(message) <= kMaxChatMessageLength,
                   "GetStringLength(message) <= kMaxChatMessageLength"))
        return;
    const int32_t error = Service()->ChatSendMessage(message);
    if (error > StreamingService::kOk)
    {
        REPORT_ERROR("TTV_Chat_SendMessage Failed: %s", ErrorText(error));
        return;
    }
    // Raised only after the service took the message, so receivers never see a line that was
    // refused.
    GameSignal signal(GameSignalType::TwitchChatMessageSent);
    Utf::CopyWholeCharacters(signal.chatLine.GetBuffer(), signal.chatLine.Capacity(), message);
    SendGameSignal(signal);
}

void TwitchChat::SendCommand(const char* format, const char* chatMemberName)
{
    if (!ASSERT_AS(!IsStringEmpty(chatMemberName), "!IsStringEmpty(chatMemberName)"))
        return;
    // Room for the longest allowed message and its terminator. The format takes one "%s": "/ban
    // %s" with "bob" gives "/ban bob". The result goes out as an ordinary message, with the same
    // checks and the same sent signal.
    FixedString<kMaxChatMessageLength + 1> command;
    StringPrint(command.GetBuffer(), command.Capacity(), format, chatMemberName);
    SendChatMessage(command);
}

void TwitchChat::BanMember(const char* chatMemberName)
{
    SendCommand("/ban %s", chatMemberName);
}

void TwitchChat::TimeoutMember(const char* chatMemberName)
{
    SendCommand("/timeout %s", chatMemberName);
}

int32_t TwitchChat::FindMember(const char* name) const
{
    for (int32_t i = 0; i < members.Count(); ++i)
    {
        // A null name is compared as an empty one.
        if (StringCompareNoCase(members[i].name, name != nullptr ? name : "") == 0)
            return i;
    }
    return -1;
}

TwitchChatMember TwitchChat::GetMemberByAccountId(uint64_t accountId) const
{
    for (const TwitchChatMember& member : members)
    {
        // The member is returned by value, so the result stays usable when the list changes
        // afterwards.
        if (member.accountId == accountId)
            return member;
    }
    return TwitchChatMember();
}

void TwitchChat::OnSignal(QorSignal& signal)
{
    if (signal.restResponse == nullptr)
        return;
    // The signal type decides which response class the handlers cast to, and the casts themselves
    // are unchecked, so each type must stay paired with its handler.
    if (signal.Type() == QorSignalType::ChannelChattersReceived)
        ApplyChatters(*signal.restResponse);
    else if (signal.Type() == QorSignalType::TwitchUserReceived)
        ApplyAccountId(*signal.restResponse);
}

void TwitchChat::ApplyChatters(const QorRestResponse& response)
{
    const auto& chatters = static_cast<const GetTwitchChattersResponse&>(response);
    // The order must match the values of TwitchChatMemberType, because the index into this array
    // is cast to the type below.
    const DynamicVector<DynamicString>* lists[kTwitchChatMemberTypeCount] = {
        &chatters._moderators, &chatters._staff, &chatters._admins, &chatters._globalMods, &chatters._viewers};
    // Mark and sweep: all are marked absent, each listed name marks its member present again, and
    // whoever is still absent at the end is removed. Known members thus keep their account without
    // a new look-up.
    for (TwitchChatMember& member : members)
        member.isPresent = false;
    bool isChanged = false;
    for (int32_t typeIndex = 0; typeIndex < kTwitchChatMemberTypeCount; ++typeIndex)
    {
        const TwitchChatMemberType type = static_cast<TwitchChatMemberType>(typeIndex);
        for (const DynamicString& listedName : *lists[typeIndex])
        {
            // Cut first, so that a long name finds the member it made before.
            FixedString<TwitchChatMember::kNameCapacity> name;
            Utf::CopyWholeCharacters(name.GetBuffer(), TwitchChatMember::kNameCapacity, listedName);
            const int32_t found = FindMember(name);
            if (found >= 0)
            {
                TwitchChatMember& member = members[found];
                member.isPresent = true;
                // A name found in two lists stays one member and ends with the type of the later
                // list.
                if (member.type != type)
                {
                    member.type = type;
                    isChanged = true;
                }
                continue;
            }
            OUTPUT_PRINT("TwitchChat Member Joined { name:%s , type:%s }", name.GetBuffer(), ToString(type));
            isChanged = true;
            TwitchChatMember& member = members.PushBack();
            member = TwitchChatMember();
            member.name = name;
            member.type = type;
            member.isPresent = true;
            // The streamer himself needs no look-up: his account is the local Steam user, or 0
            // without Steam.
            if (type == TwitchChatMemberType::Moderator && StringCompareNoCase(name, twitch.GetUserName()) == 0)
            {
                member.accountId = g_steam != nullptr ? g_steam->GetUserId() : 0;
            }
            else if (g_qorRestClient != nullptr)
            {
                const GetTwitchUserResponse* user = g_qorRestClient->GetTwitchUser(member.name, kFetchAgain);
                // An answer that is already there is used at once; otherwise the account stays 0
                // until ApplyAccountId receives it.
                member.accountId = user->IsFinishedAndOk() ? static_cast<uint64_t>(user->_accountId) : 0;
            }
        }
    }
    // Runs from the end so that a removal cannot disturb entries not yet visited: removing index 2
    // of 5 leaves 1 and 0 in place.
    for (int32_t i = members.Count() - 1; i >= 0; --i)
    {
        if (members[i].isPresent)
            continue;
        OUTPUT_PRINT("TwitchChat Member Left { name:%s }", members[i].name.GetBuffer());
        members.RemoveAt(i);
        isChanged = true;
    }
    // One signal covers the whole pass, however many joined, left or changed type; an identical
    // list raises none.
    if (isChanged)
        SendGameSignal(GameSignal(GameSignalType::TwitchChatChanged));
}

void TwitchChat::ApplyAccountId(const QorRestResponse& response)
{
    const auto& user = static_cast<const GetTwitchUserResponse&>(response);
    const int32_t found = FindMember(user._twitchUserName);
    // The person may have left the channel while the look-up was under way.
    if (found < 0)
        return;
    OUTPUT_PRINT("TwitchChat has completed retrieval of AccountId. UserName:%s , AccountId:%" PRId64,
                 user._twitchUserName.GetBuffer(), user._accountId);
    TwitchChatMember& member = members[found];
    // An account already known, for instance one taken over directly in ApplyChatters, raises no
    // second signal.
    if (member.accountId == static_cast<uint64_t>(user._accountId))
        return;
    member.accountId = static_cast<uint64_t>(user._accountId);
    SendGameSignal(GameSignal(GameSignalType::TwitchChatChanged));
}
