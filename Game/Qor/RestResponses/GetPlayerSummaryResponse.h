// The REST response of a player's summary, "players/%s/summary" and "players/%s/partialsummary".
// Its readers poll it: its completion raises no signal.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetPlayerSummaryResponse : public QorRestResponse
{
};
