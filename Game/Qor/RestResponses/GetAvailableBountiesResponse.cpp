/*
 * OnReceived empties the bounty offer, ParseJson fills it and Finish signals it.
 */
#include "Game/Qor/RestResponses/GetAvailableBountiesResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetAvailableBountiesResponse::OnReceived()
{
    _refreshTime = DateTime();
    _bounties.Clear();
}

void GetAvailableBountiesResponse::ParseJson(const rapidjson::Value& root)
{
    const QorRestJsonObject json(root);
    _refreshTime = json.GetOptionalDateTime("RefreshTime");
    // The list should already be empty after OnReceived; the Clear below drops leftovers even if
    // the check fails.
    ASSERT_AS(_bounties.IsEmpty(), "_bounties.IsEmpty()");
    _bounties.Clear();
    json.GetObjectArray("Bounties", &_bounties);
}

void GetAvailableBountiesResponse::Finish()
{
    RaiseSignal(QorSignalType::AvailableBountiesReceived);
}
