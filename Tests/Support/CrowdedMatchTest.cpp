#include "Support/CrowdedMatch.h"

#include "Game/World/World.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/UnitPoolRoom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// A case one unit larger than the unit pool holds beside the map's own units is refused, saying so,
// before any unit of it is created and without a report; the same world then sets up the largest
// case that fits, every unit created, and the pool is full.
TEST(CrowdedMatchTest, ACaseTheUnitPoolCannotHoldIsRefusedAndTheLargestThatFitsSetsUp)
{
    ScopedWorldSystems systems;
    World world{"Server"};
    OutputCapture capture;
    world.LoadWorld("Highmoor_Open");
    // The room beside the map's own units, which a started game places.
    ASSERT_EQ(CrowdedMatch::Start(world, 0), "");
    const int32_t mapUnits = world.Entities().Units().Count() - CrowdedMatch::kTowerCount;
    world.TeardownState();
    const int32_t most = UnitPoolRoom() - mapUnits - CrowdedMatch::kTowerCount;
    ASSERT_GT(most, 0);

    const std::string refusal = CrowdedMatch::Start(world, most + 1);
    EXPECT_NE(refusal.find(std::to_string(most + 1 + CrowdedMatch::kTowerCount) + " units asked for"),
              std::string::npos)
        << refusal;
    EXPECT_NE(refusal.find("room for " + std::to_string(most + CrowdedMatch::kTowerCount)), std::string::npos)
        << refusal;
    EXPECT_FALSE(world.IsStateValid());

    EXPECT_EQ(CrowdedMatch::Start(world, most), "");
    EXPECT_TRUE(world.IsStateValid());
    EXPECT_EQ(world.Entities().Units().Count(), mapUnits + most + CrowdedMatch::kTowerCount);
    EXPECT_EQ(UnitPoolRoom(), 0);
    world.TeardownState();
    world.Teardown();
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors())
                                   << testing::PrintToString(capture.Asserts());
}
