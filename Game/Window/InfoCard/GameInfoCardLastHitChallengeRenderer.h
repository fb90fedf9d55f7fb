// The cards of the last-hit challenge: how a total score is made up, what one unit kind is worth,
// and what a bonus kind is. Unit kinds and bonus values come from the world constants' challenge
// section, the texts from the card definition. Every value is a whole number in colour Info.
// Allocates nothing once the renderer's buffers have grown.
#pragma once

#include <cstdint>

class GameInfoCardRenderer;
struct LastHitChallengeScore;

class GameInfoCardLastHitChallengeRenderer
{
public:
    // The kill counts beyond the constants' unit kinds are not read.
    static GameInfoCardRenderer& RenderTotalScore(GameInfoCardRenderer& renderer, const LastHitChallengeScore& score);
    // unitIndex: 0..3; another is reported and adds nothing.
    static GameInfoCardRenderer& RenderUnitScore(GameInfoCardRenderer& renderer, int32_t unitIndex, int32_t unitsKilled,
                                                 int32_t unitsSpawned);
    // bonusType: a LastHitChallengeBonusPointType; -1 adds nothing, one outside 0..2 is reported.
    static GameInfoCardRenderer& RenderBonusPoint(GameInfoCardRenderer& renderer, int32_t bonusType);
};
