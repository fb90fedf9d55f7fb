// The REST response of the Steam currency and country the service knows of a player,
// "players/%s/steamuserinfo". Its completion raises SteamUserInfoReceived with the response.
#pragma once

#include "Core/String/DynamicString.h"
#include "Game/Qor/QorRestResponse.h"

#include <cstdint>

class GetSteamUserInfoResponse : public QorRestResponse
{
public:
    void OnReceived() override;
    void ParseJson(const rapidjson::Value& root) override;
    void Finish() override;

    int64_t _accountId = 0;
    DynamicString _currency;
    DynamicString _country;
};
