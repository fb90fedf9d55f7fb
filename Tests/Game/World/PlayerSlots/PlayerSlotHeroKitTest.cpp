#include "Game/World/PlayerSlots/PlayerSlotHeroKit.h"

#include "Support/ArchiveRoundTrip.h"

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
    EXPECT_EQ(INT32_MAX, kit.AttributePointTotal());
    kit._attributePoints[0] = INT32_MIN;
    for (int32_t i = 1; i < PlayerSlotHeroKit::kAttributePointCount; ++i)
        kit._attributePoints[i] = INT32_MIN;
    EXPECT_EQ(INT32_MIN, kit.AttributePointTotal());
}
