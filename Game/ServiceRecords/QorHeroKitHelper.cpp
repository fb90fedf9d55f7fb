#include "Game/ServiceRecords/QorHeroKitHelper.h"

#include "Game/World/WorldConst.h"

#include <algorithm>

bool QorHeroKitHelper::ClampAttributePoints(const DynamicVector<int32_t>& source, int32_t maxTotalPoints,
                                            DynamicVector<int32_t>& destination)
{
    destination.Clear();
    int32_t budget = std::max(maxTotalPoints, 0);
    bool cut = false;
    for (const int32_t asked : source)
    {
        const int32_t points = std::max(asked, 0);
        const int32_t kept = std::min(points, budget);
        cut = cut || kept != asked;
        destination.PushBack(kept);
        budget -= kept;
    }
    return cut;
}

bool QorHeroKitHelper::LimitToBudgets(Qor::HeroKit& kit, int32_t attributeBudget, int32_t gearBudget)
{
    DynamicVector<int32_t> points;
    bool cut = ClampAttributePoints(kit.attributePoints, attributeBudget, points);
    kit.attributePoints = points;

    int32_t gearLeft = gearBudget;
    for (DynamicString& gearName : kit.gearNames)
    {
        if (gearName.IsEmpty())
            continue;
        const GoodDef* good =
            g_worldConst != nullptr ? g_worldConst->goods.FindGood(Qor::GoodType::HeroGear, gearName) : nullptr;
        const int32_t cost = good != nullptr ? good->heroGear.pointCost : 0;
        if (good != nullptr && cost >= 0 && cost <= gearLeft)
        {
            gearLeft -= cost;
            continue;
        }
        gearName.Clear();
        cut = true;
    }
    return cut;
}
