// The REST response of the chat channels, "ChannelList".
// Its completion raises ChannelListReceived with the response.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetChannelListResponse : public QorRestResponse
{
public:
    void Finish() override;
};
