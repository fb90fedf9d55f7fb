// Rules that hold an online-service hero kit to what a player may bring: how many attribute points
// and which gear fit the budgets of the player's account level.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/ServiceRecords/HeroKit.h"

#include <cstdint>

class QorHeroKitHelper
{
public:
    // Copies the points in order into destination, each cut to the budget still left; the budget
    // starts at maxTotalPoints and falls by each source value (never below 0). A negative point,
    // which only a hostile peer sends, is taken as 0: it neither subtracts from the kit nor frees
    // budget for the points after it. True when anything was cut, that is when the source total
    // exceeds maxTotalPoints or a point was negative.
    static bool ClampAttributePoints(const DynamicVector<int32_t>& source, int32_t maxTotalPoints,
                                     DynamicVector<int32_t>& destination);
    // Cuts kit to the budgets: the attribute points as ClampAttributePoints; a gear name stays only
    // when it names a hero-gear good whose point cost fits in the gear budget that remains (which
    // then falls by it), else it becomes the empty name. True when it cut anything.
    static bool LimitToBudgets(Qor::HeroKit& kit, int32_t attributeBudget, int32_t gearBudget);
};
