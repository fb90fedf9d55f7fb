// The REST response of a player's summary of one hero, "players/%s/herosummaries/%s".
// Its readers poll it: its completion raises no signal.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetPlayerHeroSummaryResponse : public QorRestResponse
{
};
