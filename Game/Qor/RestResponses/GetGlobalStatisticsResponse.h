// The REST response of the service's global statistics, "GlobalStatistics".
// Its readers poll it: its completion raises no signal.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetGlobalStatisticsResponse : public QorRestResponse
{
};
