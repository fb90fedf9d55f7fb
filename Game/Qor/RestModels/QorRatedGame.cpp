/*
 * Reads one rated game and the list of its players; of the single values only the winning team is
 * optional.
 */
#include "Game/Qor/RestModels/QorRatedGame.h"

#include "Game/Qor/QorRestJsonObject.h"

void QorRatedGame::ReadJson(const QorRestJsonObject& json)
{
    gameId = json.GetInt64("GameId");
    rating = json.GetInt64("Rating");
    // These two enums come as numbers, so the getters that read value names do not fit.
    gameType = json.GetEnumNumber<Qor::GameType>("GameType");
    matchType = json.GetEnumNumber<Qor::MatchType>("MatchType");
    createTime = json.GetDateTime("CreateTime");
    worldGameModeId.Clear();
    worldGameModeId.Append(json.GetString("WorldGameModeId"));
    duration = json.GetFloat("Duration");
    winningTeam = json.GetOptionalInt("WinningTeam", 0);
    playerInfos.Clear();
    json.GetObjectArray("PlayerInfos", &playerInfos);
}
