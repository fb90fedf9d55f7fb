// The local user's Steam friends and one-to-one chat with them. The friend list is refreshed at
// most every 10 seconds of real time and rebuilt only when its count changed; one friend a frame
// is looked at again (state, stream, account-cache version). Chat entries from friends arrive as
// the signal SteamFriendChatMessageReceived, sent texts as SteamFriendChatMessageSent. Main thread only.
#pragma once

#include "Core/Network/OnlinePlatformListener.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>
#include <vector>

class SteamAccount;

class SteamFriendsManager : public OnlinePlatformListener
{
public:
    static constexpr float kRefreshIntervalSeconds = 10.0f;
    static constexpr int32_t kChatMessageCapacity = 2048;

    // Once a frame, from Steam::RunCallbacks; nothing while disabled.
    void Update();
    // Logged when it changes.
    void SetUpdateDisabled(bool isDisabled);
    bool IsUpdateDisabled() const { return isUpdateDisabled; }

    int32_t GetFriendCount() const { return friendIds.Count(); }
    // Asserts "_friendIds.IsIndexValid(i)" and gives null for an index outside the list.
    SteamAccount* GetFriend(int32_t i) const;
    bool ContainsFriend(uint64_t steamId) const { return friendIds.Contains(steamId); }
    // The first friend whose display name is exactly the text; -1 when none.
    int32_t FindFriendByName(const char* name) const;
    // Friends whose Steam persona state is not offline.
    int32_t CountOnlineFriends() const;
    // Whether friend i's Steam persona state is not offline; false for an index outside the list.
    bool IsFriendOnline(int32_t i) const;

    // Nothing for an empty text or without Steam; a message Steam refuses is logged, not signalled.
    void SendMessage(uint64_t steamId, const char* text);
    // The recent partner named exactly the text, else the first without regard to case.
    bool FindRecentChatPartner(const char* name, uint64_t& steamId) const;
    // The recent chat partners, most recent first, by the names stored when each first wrote.
    int32_t GetRecentChatPartnerCount() const { return static_cast<int32_t>(recentChatPartners.size()); }
    // Asserts on an index outside the list and gives the empty text.
    const char* GetRecentChatPartnerName(int32_t i) const;

    void OnFriendChatMessage(uint64_t senderId, int32_t messageId) override;

private:
    struct RecentChatPartner
    {
        uint64_t steamId = 0;
        FixedString<256> name;
    };

    void RefreshFriendList();
    void UpdateNextFriend();
    void RememberChatPartner(uint64_t steamId);

    DynamicVector<uint64_t> friendIds;
    float lastRefreshSeconds = 0.0f;
    bool isUpdateDisabled = false;
    int32_t friendIndex = 0;
    // Most recent first, without a limit.
    std::vector<RecentChatPartner> recentChatPartners;
};

// Whether ids holds id.
bool ContainsAccountId(const DynamicVector<uint64_t>& ids, uint64_t id);
