/*
 * Resets the numbers on receipt, fills the record from the body and signals it.
 */
#include "Game/Qor/RestResponses/GetTwitchUserResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetTwitchUserResponse::OnReceived()
{
    _accountId = 0;
    _streamRating = 0;
    _warningLevel = 0;
}

void GetTwitchUserResponse::ParseJson(const rapidjson::Value& root)
{
    const QorRestJsonObject json(root);
    // Emptied first, since OnReceived leaves the old name and Append would add to it.
    _twitchUserName.Clear();
    _twitchUserName.Append(json.GetString("TwitchUserName"));
    _accountId = json.GetInt64("AccountId");
    _streamRating = json.GetInt("StreamRating");
    _warningLevel = json.GetOptionalInt("WarningLevel", 0);
}

void GetTwitchUserResponse::Finish()
{
    RaiseSignal(QorSignalType::TwitchUserReceived);
}
