/*
 * Runs one reward at a time through a request and its answer. OnLogin supplies the permission and
 * the first allowed time, GetCanGiveReward checks them together with the chat's size, and
 * GiveReward repeats that check before it picks a viewer and sends. From then on
 * isWaitingForResponse blocks a second reward until the answer or a Reset clears it; an Ok answer
 * also sets the next allowed time.
 */
#include "Game/Qor/Resources/QorTwitchStreamRewarder.h"

#include "Core/Math/RandomStream.h"
#include "Core/String/Utf.h"
#include "Core/Type/EnumNames.h"
#include "Core/Utility/Output.h"
#include "Game/Qor/Generated/GiveTwitchStreamRewardRequest.h"
#include "Game/Qor/Generated/GiveTwitchStreamRewardResponse.h"
#include "Game/Qor/Generated/LoginResponse.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamAccount.h"

#include <cinttypes>

QorTwitchStreamRewarder::QorTwitchStreamRewarder(QorClient& owner)
    : client(owner)
{
}

QorTwitchStreamCanGiveRewardResult QorTwitchStreamRewarder::GetCanGiveReward(const DateTime& now) const
{
    if (!client.Login().IsLoggedIn())
        return QorTwitchStreamCanGiveRewardResult::NotLoggedIn;
    if (!canEverGiveRewards)
        return QorTwitchStreamCanGiveRewardResult::NotEverAllowedToGiveRewards;
    // A next give time equal to now already passes.
    if (nextGiveTime.GetTime() > now.GetTime() || isWaitingForResponse)
        return QorTwitchStreamCanGiveRewardResult::NotTime;
    // With no chat list set the count is 0, so that case ends here too.
    if (MemberCount() < kMinViewerCount)
        return QorTwitchStreamCanGiveRewardResult::NotEnoughViewers;
    if (CountEligibleViewers() < kMinEligibleViewerCount)
        return QorTwitchStreamCanGiveRewardResult::NotEnoughEligableViewers;
    return QorTwitchStreamCanGiveRewardResult::CanGive;
}

bool QorTwitchStreamRewarder::IsEligible(const TwitchChatMember& member) const
{
    // Without Steam the local id is 0, which the first test below excludes anyway.
    const uint64_t localId = g_steam != nullptr ? g_steam->GetUserId() : 0;
    return member.accountId != 0 && member.accountId != localId && !SteamAccount::IsDeveloper(member.accountId) &&
           !SteamAccount::IsPsuedoDeveloper(member.accountId);
}

int32_t QorTwitchStreamRewarder::CountEligibleViewers() const
{
    int32_t count = 0;
    for (int32_t i = 0; i < MemberCount(); ++i)
        count += IsEligible((*chatMembers)[i]) ? 1 : 0;
    return count;
}

void QorTwitchStreamRewarder::GiveReward(const DateTime& now)
{
    if (!ASSERT_AS(GetCanGiveReward(now) == QorTwitchStreamCanGiveRewardResult::CanGive,
                   "CanGiveReward() == QorTwitchStreamCanGiveRewardResult::CanGive"))
        return;
    // Holds indexes into chatMembers, not members. The check above found at least
    // kMinEligibleViewerCount, 2, of them, so the list is not empty when it is indexed below.
    DynamicVector<int32_t> eligible;
    for (int32_t i = 0; i < MemberCount(); ++i)
    {
        if (IsEligible((*chatMembers)[i]))
            eligible.PushBack(i);
    }
    int32_t pick = 0;
    // Eligible members at 3, 7 and 9 give the range 0 to 2; a pick of 1 rewards the member at 7.
    // Without a random stream the pick stays 0, the first eligible member.
    if (eligible.Count() > 1 && ASSERT(g_randomStream != NULL))
        pick = g_randomStream->IntInRange(0, eligible.Count() - 1);
    const TwitchChatMember& rewarded = (*chatMembers)[eligible[pick]];
    Qor::GiveTwitchStreamRewardRequest request;
    request.rewardedAccountId = static_cast<int64_t>(rewarded.accountId);
    // The whole chat is counted, ineligible members too.
    request.viewerCount = MemberCount();
    // A refused request is never answered: only a sent one is waited for.
    isWaitingForResponse = client.SendRequest(request);
    OUTPUT_PRINT("Giving Twitch Stream Reward! AccountId:%s , ViewerCount:%d",
                 FixedString<32>("%" PRId64, request.rewardedAccountId).GetBuffer(), request.viewerCount);
}

void QorTwitchStreamRewarder::OnGiveTwitchStreamRewardResponse(const Qor::GiveTwitchStreamRewardResponse& response)
{
    FixedString<256> nextTime;
    response.nextGiveTwitchStreamRewardTime.ToUtcString(nextTime);
    OUTPUT_PRINT("Qor => GiveTwitchStreamRewardResponse { rewardedAccountId:%s , nextGiveTwitchStreamRewardTime:%s , "
                 "rewardGoodName:%s , statusCode:%s }",
                 FixedString<32>("%" PRId64, response.rewardedAccountId).GetBuffer(), nextTime.GetBuffer(),
                 response.rewardGoodName.GetBuffer(), NameOrEmpty(response.statusCode));
    // Cleared before the status is looked at, so that a failed answer ends the wait too; the next
    // give time then stays as it was.
    isWaitingForResponse = false;
    if (response.statusCode != Qor::StatusCode::Ok)
        return;
    nextGiveTime = response.nextGiveTwitchStreamRewardTime;
    QorSignal signal(QorSignalType::GiveTwitchStreamRewardResponded);
    signal.accountId = response.rewardedAccountId;
    Utf::CopyWholeCharacters(signal.name.GetBuffer(), signal.name.Capacity(), response.rewardGoodName);
    QorClient::Raise(signal);
}

void QorTwitchStreamRewarder::OnLogin(const Qor::LoginResponse& response)
{
    canEverGiveRewards = response.canEverGiveTwitchStreamRewards;
    nextGiveTime = response.nextGiveTwitchStreamRewardTime;
}

// chatMembers stays, as its owner sets and clears it; the permission stays false until the next
// OnLogin.
void QorTwitchStreamRewarder::Reset()
{
    canEverGiveRewards = false;
    isWaitingForResponse = false;
    nextGiveTime = DateTime();
}
