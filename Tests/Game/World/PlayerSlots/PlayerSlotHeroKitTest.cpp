/*
 * Checks the hero kit of a player slot: how it is read from text, how its points are added up, and
 * how it is converted from and to other kit types. A kit has nine attribute points and four gear
 * places, and a gear keeps its place through each conversion. The gear tests share a fixture that
 * supplies the items and the goods which give them a cost. Conversions into a kit start from one
 * that already holds values, which shows that old content is replaced.
 */
#include "Game/World/PlayerSlots/PlayerSlotHeroKit.h"

#include "Game/ServiceRecords/HeroKit.h"
#include "Game/World/Const/OfflineHeroKit.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/LobbyHeroes.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
}

TEST(PlayerSlotHeroKitTest, AWrongGearCountIsReportedAndKeepsTheGear)
{
    PlayerSlotHeroKit kit;
    kit._gearDefIds[0].SetName("Item-HeroGear-Lantern");
    std::string data = RoundTrip::Lines({"attributePointCount 9"});
    for (int32_t i = 0; i < 9; ++i)
        data += RoundTrip::Lines({"attributePoint 1"});
    // The nine points before this are valid and are kept, hence the total of 9 below. The count of
    // 5 does not match the four places, so none of the names "a" to "e" reaches the kit.
    data += RoundTrip::Lines({"gearCount 5", "gear \"a\"", "gear \"b\"", "gear \"c\"", "gear \"d\"", "gear \"e\""});
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, data, kit);
    EXPECT_EQ(Strings{"gearCount does not have correct count. 5 specified but 4 required."}, result.errors);
    EXPECT_STREQ("Item-HeroGear-Lantern", kit._gearDefIds[0].GetName());
    EXPECT_TRUE(kit._gearDefIds[1].IsEmpty());
    EXPECT_EQ(9, kit.AttributePointTotal());
}

TEST(PlayerSlotHeroKitTest, ThePointTotalOfAnyKitStaysInRange)
{
    PlayerSlotHeroKit kit;
    for (int32_t i = 0; i < PlayerSlotHeroKit::kAttributePointCount; ++i)
        kit._attributePoints[i] = INT32_MAX;
    // The true sum is nine times INT32_MAX, so the total has to stop at the limit instead of
    // wrapping round. The second half checks the same at the lower limit.
    EXPECT_EQ(INT32_MAX, kit.AttributePointTotal());
    kit._attributePoints[0] = INT32_MIN;
    for (int32_t i = 1; i < PlayerSlotHeroKit::kAttributePointCount; ++i)
        kit._attributePoints[i] = INT32_MIN;
    EXPECT_EQ(INT32_MIN, kit.AttributePointTotal());
}

namespace
{
// Two gear items with their goods: a lantern of 2 points and a cloak of 3.
class PlayerSlotHeroKitGearTest : public testing::Test
{
protected:
    // The goods are named without the "Item-" that the item names below begin with, so a kit has
    // to get from one name to the other to find a cost.
    PlayerSlotHeroKitGearTest()
    {
        for (const auto& [name, cost] : {std::pair{"HeroGear-Lantern", 2}, std::pair{"HeroGear-Cloak", 3}})
        {
            GoodDef& good = heroes.Constants().goods.good.PushBack();
            good.goodType = Qor::GoodType::HeroGear;
            good.goodName = name;
            good.heroGear.pointCost = cost;
        }
    }

    LobbyHeroes heroes{{}, {"Item-HeroGear-Lantern", "Item-HeroGear-Cloak"}};
};

// An empty place gives "", so the list has four entries and a comparison also checks the position
// of each gear.
Strings GearNames(const PlayerSlotHeroKit& kit)
{
    Strings names;
    for (int32_t i = 0; i < PlayerSlotHeroKit::kGearCount; ++i)
        names.emplace_back(kit._gearDefIds[i].GetName());
    return names;
}
}

TEST_F(PlayerSlotHeroKitGearTest, AKitGoesToTheOnlineServiceAndBackByGoodNames)
{
    OutputCapture capture;
    PlayerSlotHeroKit kit;
    // The points are 0 to 8, each different from the others, so the value 8 at index 8 shows that
    // the order is kept.
    for (int32_t i = 0; i < PlayerSlotHeroKit::kAttributePointCount; ++i)
        kit._attributePoints[i] = i;
    kit._gearDefIds[0].SetName("Item-HeroGear-Cloak");
    kit._gearDefIds[2].SetName("Item-HeroGear-Lantern");
    // The cloak costs 3 and the lantern 2. The empty places 1 and 3 add nothing and report
    // nothing.
    EXPECT_EQ(5, kit.GearPointTotal());

    Qor::HeroKit qorKit;
    kit.ToQorHeroKit(qorKit);
    ASSERT_EQ(9, qorKit.attributePoints.Count());
    EXPECT_EQ(8, qorKit.attributePoints[8]);
    Strings names;
    for (const DynamicString& name : qorKit.gearNames)
        names.emplace_back(static_cast<const char*>(name));
    // Empty places are sent as empty names. Without them the lantern would move from place 2 to
    // place 1 on the way back.
    EXPECT_EQ(Strings({"HeroGear-Cloak", "", "HeroGear-Lantern", ""}), names);

    PlayerSlotHeroKit back;
    // Place 1 is empty in the kit that was sent, so the conversion has to clear this lantern.
    back._gearDefIds[1].SetName("Item-HeroGear-Lantern");
    back.FromQorHeroKit(qorKit);
    EXPECT_EQ(GearNames(kit), GearNames(back));
    EXPECT_EQ(kit.AttributePointTotal(), back.AttributePointTotal());
    EXPECT_TRUE(capture.IsClean());

    // A gear that is no item of a good costs nothing, after the report.
    PlayerSlotHeroKit unknown;
    unknown._gearDefIds[3].SetName("Item_IronBlade");
    EXPECT_EQ(0, unknown.GearPointTotal());
    // Two checks fail in turn, first the one on the name's prefix and then the one on the good
    // that was looked up.
    EXPECT_EQ(Strings({"StringFind(entityName, entityNamePrefix) == entityName", "goodDef != NULL"}),
              capture.Asserts());
}

TEST_F(PlayerSlotHeroKitGearTest, ListsLongerThanTheKitAreReportedAndCutToItsPlaces)
{
    OutputCapture capture;
    OfflineHeroKit offline;
    // Ten points for nine places: the last one is dropped with a single assert. The fifth gear
    // name, the cloak, goes the same way.
    for (int32_t i = 0; i < 10; ++i)
        offline.attributePoint.PushBack(1);
    for (const char* name : {"Item-HeroGear-Lantern", "", "", "", "Item-HeroGear-Cloak"})
        offline.gearName.PushBack() = name;
    PlayerSlotHeroKit kit;
    // The 5 must be overwritten, not added to. Nine points of 1 give 9, while adding would give
    // 14.
    kit._attributePoints[0] = 5;
    kit.FromHeroKit(offline);
    EXPECT_EQ(9, kit.AttributePointTotal());
    EXPECT_EQ(Strings({"Item-HeroGear-Lantern", "", "", ""}), GearNames(kit));
    EXPECT_EQ(Strings({"_attributePoints.IsIndexValid(pointIndex)", "_gearDefIds.IsIndexValid(gearIndex)"}),
              capture.Asserts());

    // A shorter list leaves the other places empty.
    OfflineHeroKit shorter;
    shorter.attributePoint.PushBack(2);
    // The kit still holds nine points of 1 and a lantern from the conversion before. A total of 2
    // shows that the eight places without a new value were set to zero.
    kit.FromHeroKit(shorter);
    EXPECT_EQ(2, kit.AttributePointTotal());
    EXPECT_EQ(Strings({"", "", "", ""}), GearNames(kit));
}
