// The REST response of the bounties on offer and when the offer is renewed, "AvailableBounties".
// Its completion raises AvailableBountiesReceived with the response.
#pragma once

#include "Core/Time/DateTime.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Qor/QorRestResponse.h"
#include "Game/Qor/RestModels/QorAvailableBounty.h"

class GetAvailableBountiesResponse : public QorRestResponse
{
public:
    void OnReceived() override;
    void ParseJson(const rapidjson::Value& root) override;
    void Finish() override;

    DateTime _refreshTime;
    DynamicVector<QorAvailableBounty> _bounties;
};
