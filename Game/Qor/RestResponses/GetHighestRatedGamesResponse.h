// The REST response of the highest-rated games of the game version, "HighestRatedGames/%s".
// Its completion raises HighestRatedGamesReceived with the response.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetHighestRatedGamesResponse : public QorRestResponse
{
public:
    void Finish() override;
};
