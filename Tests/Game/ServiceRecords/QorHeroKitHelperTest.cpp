#include "Game/ServiceRecords/QorHeroKitHelper.h"

#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

DynamicVector<int32_t> Points(const std::vector<int32_t>& values)
{
    DynamicVector<int32_t> points;
    for (const int32_t value : values)
        points.PushBack(value);
    return points;
}

std::vector<int32_t> Values(const DynamicVector<int32_t>& points)
{
    return std::vector<int32_t>(points.begin(), points.end());
}

Strings Names(const Qor::HeroKit& kit)
{
    Strings names;
    for (const DynamicString& name : kit.gearNames)
        names.emplace_back(static_cast<const char*>(name));
    return names;
}
}

TEST(QorHeroKitHelperTest, AttributePointsAreCutToTheBudgetLeftInOrder)
{
    struct Case
    {
        std::vector<int32_t> source;
        int32_t maxTotalPoints;
        std::vector<int32_t> kept;
        bool cut;
    };
    const Case cases[] = {
        {{1, 2, 3}, 10, {1, 2, 3}, false},
        {{1, 2, 3}, 6, {1, 2, 3}, false},
        {{5, 5, 5}, 12, {5, 5, 2}, true},
        {{5, 5, 5, 5}, 10, {5, 5, 0, 0}, true},
        {{3}, 0, {0}, true},
        {{INT32_MAX, 1}, 5, {5, 0}, true},
        {{}, 5, {}, false},
        // A negative point from a peer neither stays nor frees budget for the points after it.
        {{-4, 6, 6}, 8, {0, 6, 2}, true},
        {{INT32_MIN, 9}, 9, {0, 9}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.source) + " within " + std::to_string(c.maxTotalPoints));
        DynamicVector<int32_t> destination = Points({7, 7, 7, 7, 7});
        EXPECT_EQ(c.cut, QorHeroKitHelper::ClampAttributePoints(Points(c.source), c.maxTotalPoints, destination));
        EXPECT_EQ(c.kept, Values(destination));
    }
}

TEST(QorHeroKitHelperTest, GearStaysOnlyWhileItsCostFitsTheGearBudgetLeft)
{
    ScopedWorldSystems systems;
    GoodLibrary& goods = systems.EntitySystems().Constants().goods;
    for (const auto& [name, cost] : {std::pair{"HeroGear-Cheap", 1}, std::pair{"HeroGear-Dear", 3}})
    {
        GoodDef& good = goods.good.PushBack();
        good.goodType = Qor::GoodType::HeroGear;
        good.goodName = name;
        good.heroGear.pointCost = cost;
    }

    OutputCapture capture;
    Qor::HeroKit kit;
    kit.attributePoints = Points({2, 2});
    for (const char* name : {"HeroGear-Dear", "", "HeroGear-Cheap", "HeroGear-Cheap"})
        kit.gearNames.PushBack().Append(name);
    EXPECT_FALSE(QorHeroKitHelper::LimitToBudgets(kit, 4, 5));
    EXPECT_EQ(Strings({"HeroGear-Dear", "", "HeroGear-Cheap", "HeroGear-Cheap"}), Names(kit));
    EXPECT_TRUE(capture.IsClean());

    // The first gear takes the whole budget; the later ones no longer fit, an unknown one never.
    Qor::HeroKit over = kit;
    over.gearNames[1].Append("HeroGear-Missing");
    EXPECT_TRUE(QorHeroKitHelper::LimitToBudgets(over, 4, 3));
    EXPECT_EQ(Strings({"HeroGear-Dear", "", "", ""}), Names(over));
    EXPECT_EQ(std::vector<int32_t>({2, 2}), Values(over.attributePoints));
    EXPECT_EQ(Strings{"Good not found { GoodType:HeroGear , GoodName:HeroGear-Missing }"}, capture.Errors());

    // Points alone can be cut too.
    Qor::HeroKit points = kit;
    EXPECT_TRUE(QorHeroKitHelper::LimitToBudgets(points, 3, 5));
    EXPECT_EQ(std::vector<int32_t>({2, 1}), Values(points.attributePoints));
    EXPECT_EQ(Names(kit), Names(points));
}
