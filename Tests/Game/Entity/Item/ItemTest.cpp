/*
 * Checks the state of a single item in a running match: its level, age, stacks, checksum and the
 * context in which its values are evaluated. The tests create items for the player, mostly through
 * Give, and drive time by setting the world's tick. Where a call should be refused, they check
 * both the reported message and that the state is still valid afterwards.
 */
#include "Game/Entity/Item/IItem.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class ItemTest : public ItemMatch
{
protected:
    // Creates the item directly in the world because the test has to choose the external level
    // itself. The slot is looked up for each call, so a free one must exist.
    Entity* CreateAtLevel(const char* name, int32_t externalLevel)
    {
        Entity* proxy = Item(name);
        return world.Entities().CreateItem(proxy, player, Items().FindFreeSlot(proxy), externalLevel);
    }
};
}

TEST_F(ItemTest, AnExternalLevelOutsideTheItemsLevelsIsReportedAndBecomesZero)
{
    struct Case
    {
        int32_t externalLevel;
        int32_t level;
        Strings errors;
    };
    // Levels 3 and 4 are accepted, while 5 and -1 fall outside and become 0. The %d in the
    // messages stands for the item's id, which is known only once the item exists.
    const Case cases[] = {
        {3, 3, {}},
        {4, 4, {}},
        {5,
         0,
         {"Item T_External:%d created with Invalid Level 5. ItemLevelSource = ExternalLevel \n externalLevel = 5"}},
        {-1,
         0,
         {"Item T_External:%d created with Invalid Level -1. ItemLevelSource = ExternalLevel \n externalLevel = -1"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.externalLevel);
        // The level is reported while the item is being created, so the capture has to be in place
        // before that.
        OutputCapture capture;
        Entity* item = CreateAtLevel("T_External", each.externalLevel);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->IItem()->Level(), each.level);
        Strings expected;
        for (const std::string& error : each.errors)
        {
            char text[256];
            std::snprintf(text, sizeof(text), error.c_str(), item->GetId());
            expected.push_back(text);
        }
        EXPECT_EQ(capture.Errors(), expected);
        // Gives the slot back, so the next case starts with the same free slots.
        Items().ReleaseInventoryItem(item);
    }
}

// Tick 1000 is read as 10 seconds, so a tick lasts a hundredth of a second. The reward lives 30
// seconds: at tick 3000, 20 have passed, which leaves 10, or a third.
TEST_F(ItemTest, AQuestRewardAgesFromItsCreationTimeAndNeverGoesBelowZero)
{
    world.SetTick(1000);
    Entity* reward = Give("T_Reward");
    ASSERT_NE(reward, nullptr);
    const IItem& item = *reward->IItem();
    EXPECT_FLOAT_EQ(item.CreationTime(), 10.0f);
    EXPECT_FLOAT_EQ(item.QuestRewardTimeRemaining(), 30.0f);
    world.SetTick(3000);
    EXPECT_FLOAT_EQ(item.QuestRewardTimeRemaining(), 10.0f);
    EXPECT_NEAR(item.QuestRewardPercentageRemaining(), 1.0f / 3.0f, 1e-6f);
    // At tick 4000 the 30 seconds are exactly used up. At 9000 the reward is 80 seconds old, and
    // the remainder would be -50 without the lower limit.
    for (int32_t tick : {4000, 9000})
    {
        world.SetTick(tick);
        EXPECT_EQ(item.QuestRewardTimeRemaining(), 0.0f);
        EXPECT_EQ(item.QuestRewardPercentageRemaining(), 0.0f);
    }
}

TEST_F(ItemTest, AConsumableLosesOneStackPerUseAndAUseWithoutStacksIsReported)
{
    Entity* potion = Give("T_Potion");
    ASSERT_NE(potion, nullptr);
    IItem& item = *potion->IItem();
    EXPECT_EQ(item.StackCount(), 1);
    item.OnAbilityUsed(item.Ability());
    EXPECT_EQ(item.StackCount(), 0);
    // Opened only after the first use, so the one expected error belongs to the use with no stacks
    // left, which also leaves the count at 0.
    OutputCapture capture;
    item.OnAbilityUsed(item.Ability());
    EXPECT_EQ(item.StackCount(), 0);
    EXPECT_EQ(capture.Errors(), Strings{"Consumable item was used when it didn't have stacks. Item: T_Potion:" +
                                        std::to_string(potion->GetId())});

    // A non-consumable is not used up.
    Entity* sword = Give("T_Sword");
    sword->IItem()->OnAbilityUsed(nullptr);
    EXPECT_EQ(sword->IItem()->StackCount(), 1);
}

TEST_F(ItemTest, ANegativeStackCountIsRefused)
{
    Entity* potion = Give("T_Potion");
    // The capture covers both calls, so the single error shows that 4 was accepted without a
    // report and only -1 was refused. The refused call leaves the 4 in place.
    OutputCapture capture;
    potion->IItem()->SetStackCount(4);
    potion->IItem()->SetStackCount(-1);
    EXPECT_EQ(potion->IItem()->StackCount(), 4);
    EXPECT_EQ(capture.Errors(),
              Strings{"Invalid new stackCount for consumable item: T_Potion:" + std::to_string(potion->GetId())});
}

TEST_F(ItemTest, TheChecksumSumsTheOwnerTheStacksTheLevelTheTimeAndTheDropOffState)
{
    world.SetTick(200);
    Entity* reward = Give("T_Reward");
    int32_t checksum = 0;
    reward->IItem()->GetChecksum(checksum);
    // The terms are the owner's id, 1 stack, level 0, the hash of the creation time (tick 200 is
    // 2.0 seconds) and the drop-off state's -1 and 1. The sum is unsigned so that -1 wraps around
    // in a defined way.
    const uint32_t expected =
        static_cast<uint32_t>(player->GetId()) + 1u + 0u + ComputeFletcher32(2.0f) + static_cast<uint32_t>(-1) + 1u;
    EXPECT_EQ(static_cast<uint32_t>(checksum), expected);
}

TEST_F(ItemTest, AValueContextEvaluatesTheItemForAUnitAtTheItemsLevel)
{
    Entity* sword = Give("T_Sword");
    const WorldActionParams params = sword->IItem()->BuildValueContext(Hero());
    EXPECT_EQ(params.world, &world);
    EXPECT_EQ(params.currentSpawner, Hero());
    EXPECT_EQ(params.level, 0);
    EXPECT_EQ(params.ownershipUnitOwnership.playerIndex, 2);
    // The params built for the hero are passed on to the definition, which reads its modifier at
    // level 0 and gives 7.
    EXPECT_EQ(sword->IItem()->Def()->ModifierValue(UnitFloatModifierType::AttackPowerAdditive, params), 7.0f);
    // Without a unit there is no owner to take over, so the player and team index are both -1.
    const WorldActionParams without = sword->IItem()->BuildValueContext(nullptr);
    EXPECT_EQ(without.ownershipUnitOwnership.playerIndex, -1);
    EXPECT_EQ(without.ownershipUnitOwnership.teamIndex, -1);
}
