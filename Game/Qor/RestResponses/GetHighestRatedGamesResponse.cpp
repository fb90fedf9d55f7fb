/*
 * Holds the rated games with the MinGameId and MaxGameCount values sent beside them.
 */
#include "Game/Qor/RestResponses/GetHighestRatedGamesResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetHighestRatedGamesResponse::OnReceived()
{
    _minGameId = 0;
    _maxGameCount = 0;
    // ParseJson does not clear the list, so this reset is what separates one response from the
    // next.
    _games.Clear();
}

void GetHighestRatedGamesResponse::ParseJson(const rapidjson::Value& root)
{
    const QorRestJsonObject json(root);
    _minGameId = json.GetInt64("MinGameId");
    _maxGameCount = json.GetInt("MaxGameCount");
    json.GetObjectArray("Games", &_games);
}

void GetHighestRatedGamesResponse::Finish()
{
    RaiseSignal(QorSignalType::HighestRatedGamesReceived);
}
