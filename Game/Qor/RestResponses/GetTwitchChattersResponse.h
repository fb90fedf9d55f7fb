// The REST response of the chatters of a streaming channel, from the streaming service's chat-status address.
// Its completion raises ChannelChattersReceived with the response.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetTwitchChattersResponse : public QorRestResponse
{
public:
    void Finish() override;
};
