// The REST response of a page of a player's games, "players/%s/gamesummaries".
// Its completion raises PlayerGameSummariesReceived with the response.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetPlayerGameSummariesResponse : public QorRestResponse
{
public:
    void Finish() override;
};
