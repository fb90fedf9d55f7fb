// The REST response of a player's kits of one hero, "players/%s/herokits/%s".
// Its completion raises PlayerHeroKitsReceived with the response.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetPlayerHeroKitsResponse : public QorRestResponse
{
public:
    void Finish() override;
};
