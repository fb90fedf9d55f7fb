#include "Game/Steam/SteamFriendsManager.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Network/OnlinePlatformFriends.h"
#include "Core/String/StringLib.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamAccount.h"
#include "Game/Steam/SteamInterfaces.h"

namespace
{

SteamAccount* AccountOf(uint64_t steamId)
{
    return g_steam != nullptr ? g_steam->GetAccount(steamId) : nullptr;
}

void SendFriendsChanged()
{
    SendGameSignal(GameSignal(GameSignalType::SteamFriendsChanged));
}
} // namespace

bool ContainsAccountId(const DynamicVector<uint64_t>& ids, uint64_t id)
{
    return ids.Contains(id);
}

void SteamFriendsManager::Update()
{
    if (isUpdateDisabled)
        return;
    RefreshFriendList();
    ProfilerScope scope("UpdateFriendState");
    UpdateNextFriend();
}

void SteamFriendsManager::RefreshFriendList()
{
    OnlinePlatformFriends* friends = SteamFriends();
    const float now = RealTime::GetSeconds();
    if (friends == nullptr || now - lastRefreshSeconds <= kRefreshIntervalSeconds)
        return;
    lastRefreshSeconds = now;
    ProfilerScope scope("GetFriends");
    const int32_t count = friends->GetFriendCount(OnlinePlatformFriends::kFriendFlagImmediate);
    if (count == friendIds.Count())
        return;
    friendIds.Clear();
    for (int32_t i = 0; i < count; ++i)
        friendIds.PushBack(friends->GetFriendByIndex(i, OnlinePlatformFriends::kFriendFlagImmediate));
    SendFriendsChanged();
}

void SteamFriendsManager::UpdateNextFriend()
{
    if (friendIds.IsEmpty())
        return;
    friendIndex = (friendIndex + 1) % friendIds.Count();
    SteamAccount* account = AccountOf(friendIds[friendIndex]);
    if (account == nullptr)
        return;
    if (account->UpdateFriendState())
        SendFriendsChanged();
    account->UpdateStreamInfo();
    account->SetAccountCacheVersion(account->GetRichPresenceInt("qor_account_cache"));
}

void SteamFriendsManager::SetUpdateDisabled(bool isDisabled)
{
    if (isDisabled == isUpdateDisabled)
        return;
    OUTPUT_PRINT("SteamFriendsManager Update Disabled : %s", isDisabled ? "true" : "false");
    isUpdateDisabled = isDisabled;
}

SteamAccount* SteamFriendsManager::GetFriend(int32_t i) const
{
    if (!ASSERT_AS(friendIds.IsIndexValid(i), "_friendIds.IsIndexValid(i)"))
        return nullptr;
    return AccountOf(friendIds[i]);
}

int32_t SteamFriendsManager::FindFriendByName(const char* name) const
{
    for (int32_t i = 0; i < friendIds.Count(); ++i)
    {
        const SteamAccount* account = AccountOf(friendIds[i]);
        if (account != nullptr && AreStringsEqual(account->Name(), name))
            return i;
    }
    return -1;
}

int32_t SteamFriendsManager::CountOnlineFriends() const
{
    OnlinePlatformFriends* friends = SteamFriends();
    if (friends == nullptr)
        return 0;
    int32_t count = 0;
    for (const uint64_t id : friendIds)
        if (friends->GetFriendPersonaState(id) != OnlinePlatformFriends::kPersonaStateOffline)
            ++count;
    return count;
}

bool SteamFriendsManager::IsFriendOnline(int32_t i) const
{
    OnlinePlatformFriends* friends = SteamFriends();
    if (friends == nullptr || !friendIds.IsIndexValid(i))
        return false;
    return friends->GetFriendPersonaState(friendIds[i]) != OnlinePlatformFriends::kPersonaStateOffline;
}

const char* SteamFriendsManager::GetRecentChatPartnerName(int32_t i) const
{
    if (!ASSERT(i >= 0 && i < GetRecentChatPartnerCount()))
        return "";
    return recentChatPartners[static_cast<size_t>(i)].name;
}

void SteamFriendsManager::SendMessage(uint64_t steamId, const char* text)
{
    OnlinePlatformFriends* friends = SteamFriends();
    if (IsStringEmpty(text) || friends == nullptr)
        return;
    // A message Steam refused is not shown as sent.
    if (!friends->ReplyToFriendMessage(steamId, text))
    {
        OUTPUT_PRINT("Steam refused the friend message to %llu", static_cast<unsigned long long>(steamId));
        return;
    }
    GameSignal signal(GameSignalType::SteamFriendChatMessageSent);
    signal.id = static_cast<int64_t>(steamId);
    signal.text = text;
    SendGameSignal(signal);
}

bool SteamFriendsManager::FindRecentChatPartner(const char* name, uint64_t& steamId) const
{
    for (const RecentChatPartner& partner : recentChatPartners)
    {
        if (AreStringsEqual(partner.name, name))
        {
            steamId = partner.steamId;
            return true;
        }
    }
    for (const RecentChatPartner& partner : recentChatPartners)
    {
        if (StringCompareNoCase(partner.name, name) == 0)
        {
            steamId = partner.steamId;
            return true;
        }
    }
    return false;
}

void SteamFriendsManager::RememberChatPartner(uint64_t steamId)
{
    RecentChatPartner partner;
    auto known = recentChatPartners.begin();
    while (known != recentChatPartners.end() && known->steamId != steamId)
        ++known;
    if (known != recentChatPartners.end())
    {
        // The name stored then stays with the entry.
        partner = *known;
        recentChatPartners.erase(known);
    }
    else
    {
        partner.steamId = steamId;
        if (const SteamAccount* account = AccountOf(steamId))
            partner.name = account->Name();
    }
    recentChatPartners.insert(recentChatPartners.begin(), partner);
}

void SteamFriendsManager::OnFriendChatMessage(uint64_t senderId, int32_t messageId)
{
    FixedString<256> senderText;
    Int64ToString(senderText, static_cast<int64_t>(senderId));
    OUTPUT_PRINT("SteamFriendChatMsg received { UserId:%s , MessageId:%d }", senderText.GetBuffer(), messageId);
    OnlinePlatformFriends* friends = SteamFriends();
    if (friends == nullptr)
        return;
    char text[kChatMessageCapacity] = {};
    int32_t entryType = 0;
    friends->GetFriendMessage(senderId, messageId, text, kChatMessageCapacity, entryType);
    if (entryType == OnlinePlatformFriends::kChatEntryMessage)
    {
        RememberChatPartner(senderId);
        GameSignal signal(GameSignalType::SteamFriendChatMessageReceived);
        signal.id = static_cast<int64_t>(senderId);
        signal.value = messageId;
        signal.text = text;
        SendGameSignal(signal);
    }
    else if (entryType != OnlinePlatformFriends::kChatEntryTyping)
    {
        OUTPUT_PRINT("Ignoring SteamFriendChatMsg { ChatEntryType:%d }", entryType);
    }
}
