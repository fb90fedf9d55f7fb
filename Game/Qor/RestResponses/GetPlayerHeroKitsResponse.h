// The REST response of a player's kits of one hero, "players/%s/herokits/%s".
// Its completion raises PlayerHeroKitsReceived with the response.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Qor/QorRestResponse.h"
#include "Game/Qor/RestModels/QorRestHeroKit.h"

#include <cstdint>

class GetPlayerHeroKitsResponse : public QorRestResponse
{
public:
    void OnReceived() override;
    // "AccountId", "HeroName" and "HeroKits" must be there, the kits as an array; what is
    // missing is reported and stays empty.
    void ParseJson(const rapidjson::Value& root) override;
    void Finish() override;

    int64_t _accountId = 0;
    DynamicString _heroName;
    DynamicVector<QorRestHeroKit> _heroKits;
};
