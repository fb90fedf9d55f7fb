// The REST response of the Steam inventory asset of a player's good, "players/%s/goods/%s/assetid".
// Its completion raises GoodAssetIdReceived with the response.
#pragma once

#include "Core/String/DynamicString.h"
#include "Game/Qor/QorRestResponse.h"

#include <cstdint>

class GetPlayerGoodAssetIdResponse : public QorRestResponse
{
public:
    void OnReceived() override;
    void ParseJson(const rapidjson::Value& root) override;
    void Finish() override;

    int64_t _accountId = 0;
    DynamicString _goodName;
    int64_t _assetId = 0;
};
