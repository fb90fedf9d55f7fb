// The REST response of the currency and country the service knows of a player, "players/%s/steamuserinfo".
// Its completion raises SteamUserInfoReceived with the response.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetSteamUserInfoResponse : public QorRestResponse
{
public:
    void Finish() override;
};
