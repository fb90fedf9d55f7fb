// The REST response of the chatters of a streaming channel, from the streaming service's
// chat-status address: five lists of user names, replaced only by a body that holds a "chatters"
// object. Its completion raises ChannelChattersReceived with the response.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Qor/QorRestResponse.h"

class GetTwitchChattersResponse : public QorRestResponse
{
public:
    void ParseJson(const rapidjson::Value& root) override;
    void Finish() override;

    DynamicVector<DynamicString> _moderators;
    DynamicVector<DynamicString> _staff;
    DynamicVector<DynamicString> _admins;
    DynamicVector<DynamicString> _globalMods;
    DynamicVector<DynamicString> _viewers;
};
