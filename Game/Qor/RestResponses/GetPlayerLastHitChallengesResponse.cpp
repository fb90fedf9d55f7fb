/*
 * Holds an account's last-hit challenge results per hero, and answers for the points of one hero
 * or of all together. Both answers are worked out from the list at each call, so they follow its
 * latest contents.
 */
#include "Game/Qor/RestResponses/GetPlayerLastHitChallengesResponse.h"

#include "Core/String/StringLib.h"
#include "Game/Qor/QorRestJsonObject.h"

#include <limits>
#include <rapidjson/document.h>

void GetPlayerLastHitChallengesResponse::OnReceived()
{
    _accountId = 0;
    _heroInfos.Clear();
}

void GetPlayerLastHitChallengesResponse::ParseJson(const rapidjson::Value& root)
{
    const QorRestJsonObject json(root);
    _accountId = json.GetOptionalInt64("AccountId");
    ASSERT_AS(_heroInfos.Count() == 0, "_heroInfos.Count() == 0");
    _heroInfos.Clear();
    json.GetObjectArray("HeroInfos", &_heroInfos);
}

void GetPlayerLastHitChallengesResponse::Finish()
{
    RaiseSignal(QorSignalType::LastHitChallengesReceived);
}

int32_t GetPlayerLastHitChallengesResponse::GetTotalPoints() const
{
    // The service's points may be anything: the sum is held at the ends of the range.
    int64_t total = 0;
    // Adding in 64 bits leaves room to go past the 32-bit range before the limits are applied: two
    // heroes with 2000000000 points each make 4000000000, which is returned as 2147483647.
    for (const QorLastHitChallengeHeroInfo& info : _heroInfos)
        total += info.points;
    if (total > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (total < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(total);
}

int32_t GetPlayerLastHitChallengesResponse::GetHeroPoints(const char* heroName) const
{
    for (const QorLastHitChallengeHeroInfo& info : _heroInfos)
    {
        if (StringCompare(info.heroName, heroName != nullptr ? heroName : "") == 0)
            return info.points;
    }
    // A listed hero with 0 points gives the same answer as one not in the list.
    return 0;
}
