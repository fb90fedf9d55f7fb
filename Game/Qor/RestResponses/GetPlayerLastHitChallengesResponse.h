// The REST response of a player's best last-hit challenge results per hero,
// "players/%s/lasthitchallenges". Its completion raises LastHitChallengesReceived with the response.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Qor/QorRestResponse.h"
#include "Game/Qor/RestModels/QorLastHitChallengeHeroInfo.h"

#include <cstdint>

class GetPlayerLastHitChallengesResponse : public QorRestResponse
{
public:
    void OnReceived() override;
    void ParseJson(const rapidjson::Value& root) override;
    void Finish() override;

    // The points of every hero together; 0 for none.
    int32_t GetTotalPoints() const;
    // The points of the first hero of exactly this name (letter case counts), or 0.
    int32_t GetHeroPoints(const char* heroName) const;

    int64_t _accountId = 0;
    DynamicVector<QorLastHitChallengeHeroInfo> _heroInfos;
};
