/*
 * Checks the map that ties a player's inventory slots to the buttons showing them. A button holds
 * the index of its slot and a consumable flag, and searches for a free slot go through the buttons
 * in order, so swapping buttons changes which slot is found. The fixture's map has 8 slots, the
 * last 2 consumable, and is filled with items from ItemMatch.
 */
#include "Game/Entity/Player/PlayerItemsSlotMap.h"

#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// An inventory of 8 slots with 2 consumable buttons beside the player's own, filled with items of
// the player; every slot is emptied before the map goes.
class PlayerItemsSlotMapTest : public ItemMatch
{
protected:
    // This body runs before the members and the base class are destroyed, so the map lets go of
    // its items while the match that made them still exists.
    ~PlayerItemsSlotMapTest() override
    {
        for (int32_t slot = 0; slot < 8; ++slot)
            map.RemoveItem(map.ItemAt(slot));
    }

    PlayerItemsSlotMap<8> map{2};
};
}

TEST_F(PlayerItemsSlotMapTest, TheLastButtonsAreConsumableAndEachShowsItsOwnSlot)
{
    for (int32_t button = 0; button < 8; ++button)
    {
        EXPECT_EQ(map.Button(button).itemIndex, button);
        EXPECT_EQ(map.GetButtonFlag(button), button >= 6) << button;
    }
    EXPECT_EQ(map.CountConsumableButtons(), 2);
    EXPECT_TRUE(map.IsSlotConsumable(7));
}

TEST(PlayerItemsSlotMapCountTest, ConsumableCountsAtTheIntLimitsMarkNoneOrEveryButton)
{
    struct Case
    {
        int32_t consumableCount;
        int32_t consumableButtons;
    };
    // The count is held between 0 and the 4 buttons. The extreme values matter because an
    // unchecked 4 - INT32_MIN does not fit in 32 bits.
    const Case cases[] = {{INT32_MIN, 0}, {-1, 0}, {0, 0}, {3, 3}, {4, 4}, {5, 4}, {INT32_MAX, 4}};
    for (const Case& c : cases)
    {
        const PlayerItemsSlotMap<4> map(c.consumableCount);
        EXPECT_EQ(c.consumableButtons, map.CountConsumableButtons()) << c.consumableCount;
        // Buttons are marked from the end, so the last one is marked as soon as the count is above
        // zero.
        EXPECT_EQ(c.consumableButtons > 0, map.GetButtonFlag(3)) << c.consumableCount;
    }
}

TEST_F(PlayerItemsSlotMapTest, AFreeSlotIsTheFirstEmptySlotBehindAButtonOfTheItemsKindInButtonOrder)
{
    Entity* sword = Give("T_Sword");
    Entity* potion = Give("T_Potion");
    EXPECT_EQ(map.FindFreeSlot(sword), 0);
    EXPECT_EQ(map.FindFreeSlot(potion), 6);
    ASSERT_TRUE(map.SetItem(potion, 6));
    // SetItem accepts a sword in a consumable slot; the kind of item matters only to FindFreeSlot.
    // With 6 and 7 taken, the potion finds nothing although slots 0 to 5 are empty.
    ASSERT_TRUE(map.SetItem(Give("T_Sword"), 7));
    EXPECT_EQ(map.FindFreeSlot(potion), -1);
    EXPECT_EQ(map.FindFreeSlot(sword), 0);

    // After swapping buttons 7 and 0, button 0 shows slot 7 and is consumable.
    PlayerItemsSlotMap<8> swapped(2);
    swapped.SwapButtons(7, 0);
    EXPECT_EQ(swapped.Button(0).itemIndex, 7);
    EXPECT_TRUE(swapped.Button(0).isConsumable);
    EXPECT_EQ(swapped.Button(7).itemIndex, 0);
    EXPECT_FALSE(swapped.Button(7).isConsumable);
    // The flag moves along with the slot. The potion is offered slot 7 through button 0, ahead of
    // button 6, and the sword's first ordinary button is now 1.
    EXPECT_EQ(swapped.FindFreeSlot(potion), 7);
    EXPECT_EQ(swapped.FindFreeSlot(sword), 1);

    // A quest item takes the first free slot whatever the buttons' flags.
    PlayerItemsSlotMap<1> quest;
    EXPECT_EQ(quest.FindFreeSlot(Item("T_Quest")), 0);
}

TEST_F(PlayerItemsSlotMapTest, AProxyFindsThePlayersItemOfItsDefinitionAndARealItemOnlyItself)
{
    Entity* held = Give("T_Sword");
    Entity* other = Give("T_Sword");
    ASSERT_TRUE(map.SetItem(held, 3));
    EXPECT_EQ(map.FindItemSlot(Item("T_Sword")), 3);
    EXPECT_EQ(map.FindItem(Item("T_Sword")), held);
    EXPECT_EQ(map.FindItemSlot(held), 3);
    // A real item is matched by identity: the other sword has the same definition but is not in
    // the map, so removing it leaves the held one in place.
    EXPECT_EQ(map.FindItemSlot(other), -1);
    map.RemoveItem(other);
    EXPECT_EQ(map.CountItems(), 1);
    EXPECT_EQ(map.FindButtonOfSlot(3), 3);
    EXPECT_EQ(map.GetItemAtButton(3), held);
    EXPECT_EQ(map.GetItemAtButton(4), nullptr);
}

TEST_F(PlayerItemsSlotMapTest, StacksCountForStackableDefinitionsAndItemsForOthers)
{
    Entity* first = Give("T_Triple");
    Entity* second = Give("T_Triple");
    second->IItem()->SetStackCount(2);
    ASSERT_TRUE(map.SetItem(first, 6));
    ASSERT_TRUE(map.SetItem(second, 7));
    ASSERT_TRUE(map.SetItem(Give("T_Sword"), 0));
    ASSERT_TRUE(map.SetItem(Give("T_Sword"), 1));
    // The untouched stack of 3 and the one set to 2 make 5. Swords do not stack, so each counts as
    // one item.
    EXPECT_EQ(map.CountItemsOfDef(Item("T_Triple")), 5);
    EXPECT_EQ(map.CountItemsOfDef(Item("T_Sword")), 2);
    EXPECT_EQ(map.CountItemsOfDef(Item("T_Potion")), 0);
}

TEST_F(PlayerItemsSlotMapTest, IndicesOutsideTheMapAreReportedAndChangeNothing)
{
    Entity* sword = Give("T_Sword");
    ASSERT_TRUE(map.SetItem(sword, 2));
    int32_t before = 0;
    map.GetChecksum(before);
    OutputCapture capture;
    EXPECT_FALSE(map.SetItem(Give("T_Sword"), 8));
    EXPECT_FALSE(map.SetItem(Give("T_Sword"), -1));
    // Slot 2 is occupied, which is refused by the same condition as an index outside the map.
    EXPECT_FALSE(map.SetItem(Give("T_Sword"), 2));
    map.SwapButtons(-1, 0);
    map.SwapButtons(0, 8);
    map.SwapButtons(3, 3);
    EXPECT_EQ(map.GetItemAtButton(8), nullptr);
    EXPECT_FALSE(map.GetButtonFlag(9));
    int32_t after = 0;
    map.GetChecksum(after);
    // The checksum covers the slot and flag of the buttons, so a swap that had gone through would
    // show here.
    EXPECT_EQ(after, before);
    EXPECT_EQ(map.ItemAt(2), sword);
    EXPECT_EQ(
        capture.Asserts(),
        (Strings{"slotIndex != -1 && items.At(slotIndex) == NULL", "slotIndex != -1 && items.At(slotIndex) == NULL",
                 "slotIndex != -1 && items.At(slotIndex) == NULL", "buttons.IsIndexValid(sourceButton)",
                 "IsIndexValid(i)", "IsIndexValid(i)", "buttons.IsIndexValid(buttonIndex)"}));
}

TEST(PlayerItemsSlotMapChecksumTest, AnEmptyTwoSlotMapSumsToFourAndOneSlotToItsButton)
{
    PlayerItemsSlotMap<2> two;
    int32_t checksum = 0;
    two.GetChecksum(checksum);
    // Slots give 0 + 1, button 0 gives 0 and button 1 gives 1 + 2 x 1 = 3. No button is consumable
    // by default.
    EXPECT_EQ(checksum, 4);
    PlayerItemsSlotMap<8> inventory(2);
    // The variable still holds 4, which the expected sum leaves out: GetChecksum has to start
    // afresh and not add to what it is given.
    inventory.GetChecksum(checksum);
    // Slots 0 + 1 + ... + 7; buttons i + (i + 1) x (i, plus 1 for the last two).
    int32_t expected = 28;
    for (int32_t i = 0; i < 8; ++i)
        expected += i + (i + 1) * (i + (i >= 6 ? 1 : 0));
    EXPECT_EQ(checksum, expected);
}
