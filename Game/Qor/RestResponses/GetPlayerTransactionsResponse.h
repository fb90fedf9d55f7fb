// The REST response of a page of a player's transactions, "players/%s/transactions".
// Its completion raises PlayerTransactionsReceived with the response.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetPlayerTransactionsResponse : public QorRestResponse
{
public:
    void Finish() override;
};
