// The REST response of the bounties on offer, "AvailableBounties".
// Its completion raises AvailableBountiesReceived with the response.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetAvailableBountiesResponse : public QorRestResponse
{
public:
    void Finish() override;
};
