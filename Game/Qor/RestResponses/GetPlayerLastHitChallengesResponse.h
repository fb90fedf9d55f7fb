// The REST response of a player's last-hit challenges, "players/%s/lasthitchallenges".
// Its completion raises LastHitChallengesReceived with the response.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetPlayerLastHitChallengesResponse : public QorRestResponse
{
public:
    void Finish() override;
};
