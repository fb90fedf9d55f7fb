// Lets a player who streams the game with its chat open give, now and then, a reward to one
// viewer of his stream: it decides whether a reward may be given, picks the viewer at random
// among the eligible chat members (the program's global random stream) and sends the request; the
// service answers with the good given and the time of the next allowed reward, announced with
// GiveTwitchStreamRewardResponded. The account's permission and first allowed time come with the
// log-in. The rewarder waits only for an answer to a request that was sent. Main thread only.
#pragma once

#include "Core/Time/DateTime.h"
#include "Core/Type/DynamicVector.h"
#include "Game/ServiceRecords/QorResourceEnums.h"
#include "Game/Twitch/TwitchChatMember.h"

#include <cstdint>

class QorClient;

namespace Qor
{
class GiveTwitchStreamRewardResponse;
class LoginResponse;
} // namespace Qor

class QorTwitchStreamRewarder
{
public:
    // Fewer chat members than this: NotEnoughViewers.
    static constexpr int32_t kMinViewerCount = 10;
    // Fewer eligible chat members than this: NotEnoughEligableViewers.
    static constexpr int32_t kMinEligibleViewerCount = 2;

    explicit QorTwitchStreamRewarder(QorClient& client);

    // The streaming chat's member list, owned by the streaming wrapper, which gives it while it
    // lives and takes it back (null) before it goes; without one the chat has no members.
    void SetChatMembers(const DynamicVector<TwitchChatMember>* members) { chatMembers = members; }

    // In this order: NotLoggedIn, NotEverAllowedToGiveRewards, NotTime (the next give time is later
    // than now, or an answer is awaited), NotEnoughViewers, NotEnoughEligableViewers, else CanGive.
    QorTwitchStreamCanGiveRewardResult GetCanGiveReward() const { return GetCanGiveReward(DateTime::Now()); }
    QorTwitchStreamCanGiveRewardResult GetCanGiveReward(const DateTime& now) const;
    // Members linked to an account that is not the local one, nor a developer's or a pseudo-developer's.
    int32_t CountEligibleViewers() const;
    // Refused with the assertion unless a reward can be given; waits for the answer only when the
    // request was sent.
    void GiveReward() { GiveReward(DateTime::Now()); }
    void GiveReward(const DateTime& now);
    void OnGiveTwitchStreamRewardResponse(const Qor::GiveTwitchStreamRewardResponse& response);
    // The account's permission and next give time from an Ok log-in.
    void OnLogin(const Qor::LoginResponse& response);
    // Every client reset.
    void Reset();

    bool CanEverGiveRewards() const { return canEverGiveRewards; }
    bool IsWaitingForResponse() const { return isWaitingForResponse; }
    const DateTime& NextGiveTime() const { return nextGiveTime; }

private:
    bool IsEligible(const TwitchChatMember& member) const;
    int32_t MemberCount() const { return chatMembers != nullptr ? chatMembers->Count() : 0; }

    QorClient& client;
    const DynamicVector<TwitchChatMember>* chatMembers = nullptr;
    bool canEverGiveRewards = false;
    bool isWaitingForResponse = false;
    DateTime nextGiveTime;
};
