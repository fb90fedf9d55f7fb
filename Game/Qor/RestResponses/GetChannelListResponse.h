// The REST response of the chat channels with their member counts, "ChannelList".
// Its completion raises ChannelListReceived with the response.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Qor/QorRestResponse.h"
#include "Game/Qor/RestModels/QorChatChannelInfo.h"

#include <cstdint>

class GetChannelListResponse : public QorRestResponse
{
public:
    void OnReceived() override;
    void ParseJson(const rapidjson::Value& root) override;
    void Finish() override;

    // The members of the first channel of exactly this name (letter case counts), or 0.
    int32_t GetMemberCount(const char* channelName) const;

    DynamicVector<QorChatChannelInfo> _channels;
};
