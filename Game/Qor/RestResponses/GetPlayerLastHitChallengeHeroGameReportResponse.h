// The REST response of a player's last-hit challenge report of one hero,
// "players/%s/lasthitchallengeherogamereport/%s". Its completion raises LastHitChallengeHeroGameReportReceived with the
// response.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetPlayerLastHitChallengeHeroGameReportResponse : public QorRestResponse
{
public:
    void Finish() override;
};
