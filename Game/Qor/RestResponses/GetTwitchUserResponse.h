// The REST response of a streaming user's record with the service, "twitchusers/%s".
// Its completion raises TwitchUserReceived with the response.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetTwitchUserResponse : public QorRestResponse
{
public:
    void Finish() override;
};
