/*
 * Holds the Steam currency and country of one account and signals on completion.
 */
#include "Game/Qor/RestResponses/GetSteamUserInfoResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetSteamUserInfoResponse::OnReceived()
{
    _accountId = 0;
    // Both strings are only appended to in ParseJson, so they have to be empty before it runs.
    _currency.Clear();
    _country.Clear();
}

void GetSteamUserInfoResponse::ParseJson(const rapidjson::Value& root)
{
    const QorRestJsonObject json(root);
    _accountId = json.GetInt64("AccountId");
    _currency.Append(json.GetOptionalString("Currency"));
    _country.Append(json.GetOptionalString("Country"));
}

void GetSteamUserInfoResponse::Finish()
{
    RaiseSignal(QorSignalType::SteamUserInfoReceived);
}
