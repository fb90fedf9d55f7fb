/*
 * Reads a game report with its nested players and statistics; of the single values only the game
 * id is required.
 */
#include "Game/Qor/RestModels/QorRestGameReport.h"

#include "Game/Qor/QorRestJsonObject.h"

void QorRestGameReport::ReadJson(const QorRestJsonObject& json)
{
    gameId = json.GetInt64("GameId");
    worldGameModeId.Clear();
    worldGameModeId.Append(json.GetOptionalString("WorldGameModeId"));
    startTime = json.GetOptionalDateTime("StartTime");
    isFinished = json.GetOptionalBool("IsFinished");
    winningTeam = json.GetOptionalInt("WinningTeam", 0);
    duration = json.GetOptionalFloat("Duration", 0.0f);
    // Emptied before the fill, so that no player of an earlier report remains.
    players.Clear();
    json.GetObjectArray("Players", &players);
    statistics.Clear();
    json.GetObjectArray("Statistics", &statistics);
}
