/*
 * Writes each announcement as one log line starting with "Match chat". It keeps no state, so the
 * calls may come in any order.
 */
#include "Game/WorldClient/WorldClientLineLog.h"

#include "Core/Utility/Output.h"

void WorldClientLineLog::ShowSurrenderVoteStarted(int32_t teamIndex, int32_t playerIndexOnTeam)
{
    OUTPUT_PRINT("Match chat : surrender vote started { TeamIndex:%d , PlayerIndexOnTeam:%d }", teamIndex,
                 playerIndexOnTeam);
}

void WorldClientLineLog::ShowSurrenderVoteFinished(int32_t teamIndex, bool didSucceed, int32_t yesCount,
                                                   int32_t noCount)
{
    OUTPUT_PRINT("Match chat : surrender vote finished { TeamIndex:%d , DidSucceed:%s , Yes:%d , No:%d }", teamIndex,
                 didSucceed ? "true" : "false", yesCount, noCount);
}

void WorldClientLineLog::ShowMatchMessage(const char* text)
{
    // The text is an argument and not the format, so a percent sign in it is printed as it stands.
    OUTPUT_PRINT("Match chat : %s", text);
}

void WorldClientLineLog::ShowPlayerChat(int32_t senderPlayerIndex, SendChatDestination destination, const char* text)
{
    // The destination is logged by name, the sender only by index.
    OUTPUT_PRINT("Match chat { PlayerIndex:%d , Destination:%s } : %s", senderPlayerIndex, ToString(destination), text);
}
