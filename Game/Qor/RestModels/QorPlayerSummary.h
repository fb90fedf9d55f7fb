// A player's record with the online service: level, experience, karma, totals, the recent games
// and the heroes with most wins. Shared by the summary responses, the account and the profile.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Qor/RestModels/QorExperienceProgress.h"
#include "Game/Qor/RestModels/QorGameSummary.h"
#include "Game/Qor/RestModels/QorHeroSummary.h"

#include <cstdint>

class QorRestJsonObject;

class QorPlayerSummary
{
public:
    // The numbers, then both lists replaced by the body's; the hero definition ids are dropped,
    // to be rebuilt on their next use.
    void ReadJson(const QorRestJsonObject& json);

    // A full bar (100 of 100) without a next level; an empty one when the level spans less than
    // one point.
    QorExperienceProgress GetExperienceProgress() const;
    // The definitions of the heroes with most wins, in list order; a hero without a hero good
    // has an empty id. Built on the first use after each read.
    const DynamicVector<EntityDefId>& GetMostWinHeroDefIds();

    int32_t level = 0;
    int32_t experience = 0;
    int32_t experienceNeededForCurrentLevel = 0;
    int32_t experienceNeededForNextLevel = 0;
    int32_t karmaLevel = 0;
    int32_t karmaPoints = 0;
    int32_t rewardPoints = 0;
    int32_t totalWins = 0;
    int32_t totalGames = 0;
    int32_t totalGameDisconnects = 0;
    DynamicVector<QorGameSummary> recentGames;
    DynamicVector<QorHeroSummary> mostWinHeroes;

private:
    DynamicVector<EntityDefId> mostWinHeroDefIds;
};
