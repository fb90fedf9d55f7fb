/*
 * Formats a game's reward points and duration limits as one line of text, returned by value.
 */
#include "Game/Qor/GameRewardInfoText.h"

#include "Game/ServiceRecords/GameRewardInfo.h"

FixedString<256> GameRewardInfoText(const Qor::GameRewardInfo& info)
{
    // Five ints of at most 11 characters and 42 characters of fixed text make at most 97, well
    // within 256.
    return FixedString<256>("{ Win:%d , Loss:%d , OverTime:%d (%d - %d seconds) }", info.rewardPointsFromWin,
                            info.rewardPointsFromLoss, info.rewardPointsFromOverTime, info.minGameDuration,
                            info.maxGameDuration);
}
