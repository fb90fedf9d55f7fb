// The REST response of a player's goods, "players/%s/goods".
// Its completion raises PlayerGoodsReceived with the response.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetPlayerGoodsResponse : public QorRestResponse
{
public:
    void Finish() override;
};
