/*
 * Reads a count of searching players and the four enums it belongs to, sent as names, not as the
 * numbers that QorPlayerGood and QorRatedGame take.
 */
#include "Game/Qor/RestModels/QorMatchSearchInfo.h"

#include "Game/Qor/QorRestJsonObject.h"

void QorMatchSearchInfo::ReadJson(const QorRestJsonObject& json)
{
    queueType = json.GetOptionalEnum<Qor::MatchSearchQueueType>("QueueType");
    matchType = json.GetOptionalEnum<Qor::MatchType>("MatchType");
    lobbyMode = json.GetOptionalEnum<Qor::LobbyMode>("LobbyMode");
    region = json.GetOptionalEnum<Qor::Region>("Region");
    searchingPlayerCount = json.GetOptionalInt("SearchingPlayerCount", 0);
}
