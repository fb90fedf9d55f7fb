// The REST response of a streaming user's record with the service, "twitchusers/%s".
// Its completion raises TwitchUserReceived with the response.
#pragma once

#include "Core/String/DynamicString.h"
#include "Game/Qor/QorRestResponse.h"

#include <cstdint>

class GetTwitchUserResponse : public QorRestResponse
{
public:
    // The user name is kept: it is the one asked for.
    void OnReceived() override;
    void ParseJson(const rapidjson::Value& root) override;
    void Finish() override;

    DynamicString _twitchUserName;
    int64_t _accountId = 0;
    int32_t _streamRating = 0;
    int32_t _warningLevel = 0;
};
