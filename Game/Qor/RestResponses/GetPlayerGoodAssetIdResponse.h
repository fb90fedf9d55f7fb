// The REST response of the asset id of a player's good, "players/%s/goods/%s/assetid".
// Its completion raises GoodAssetIdReceived with the response.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetPlayerGoodAssetIdResponse : public QorRestResponse
{
public:
    void Finish() override;
};
