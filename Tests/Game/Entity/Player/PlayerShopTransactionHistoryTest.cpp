// The shop transaction history: what purchases and sales record, undoing them all or nothing, the
// range rule that clears the history, and its archive.
#include "Game/Entity/Player/PlayerShopTransactionHistory.h"

#include "Game/Entity/Unit/IUnit.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The tests buy and sell through the player's items, which record the transactions, and then read
// or undo them through the player's history. AddNumbered and some of the tests write entries
// straight into the history with NewTransaction instead.
class PlayerShopTransactionHistoryTest : public ItemMatch
{
protected:
    PlayerShopTransactionHistory& History() { return player->IPlayer()->shopTransactionHistory; }
    // The slot is asked for first and passed on as it comes, even the -1 of an inventory without
    // room. The result is PurchaseItem's own, so callers assert it before they look at the
    // history.
    bool Buy(const char* name) { return Items().PurchaseItem(Item(name), Items().FindFreeSlot(Item(name))); }
    // Looks the item up afresh by its def, so it also finds one that an undo has put back. With
    // several of a kind it answers for just one of them.
    int32_t SlotOf(const char* name) { return Items().FindItemSlot(Items().FindItem(Item(name))); }
    void MoveHeroTo(float x, float z)
    {
        // Copies the whole basis and changes the position alone, so the hero keeps its facing; the
        // height is set to 0.
        Basis basis = Hero()->IUnit()->basis.Basis();
        basis.position = Vector3(x, 0.0f, z);
        Hero()->IUnit()->basis.SetBasis(basis, true);
    }
    // Every non-consumable inventory slot holds a sword.
    void FillInventory()
    {
        // -1 means no free slot. The loop ends because each sword given takes up one more slot.
        while (Items().FindFreeSlot(Item("T_Sword")) != -1)
            Give("T_Sword");
    }
    // A transaction of index as its gold, so that the order is visible.
    static void AddNumbered(PlayerShopTransactionHistory& history, int32_t count)
    {
        // The first entry carries 0 gold and the last one count - 1.
        for (int32_t i = 0; i < count; ++i)
            history.NewTransaction().assetsDelta = Assets(static_cast<float>(i));
    }
};
} // namespace

TEST_F(PlayerShopTransactionHistoryTest, TheNewestIsFirstAndTheTwentyFirstPushesOutTheOldest)
{
    // The entries carry 0 to 20 gold in order of creation. With room for 20, the one with 0 is
    // dropped, index 0 holds 20 and the last index, 19, holds 1.
    AddNumbered(History(), 21);
    ASSERT_EQ(History().Transactions().Count(), PlayerShopTransactionHistory::kMaxTransactions);
    EXPECT_EQ(History().Transactions()[0].assetsDelta.GetGold(), 20.0f);
    EXPECT_EQ(History().Transactions()[19].assetsDelta.GetGold(), 1.0f);
}

TEST_F(PlayerShopTransactionHistoryTest, IncompleteLostEntriesAreRefusedAndASixthIsTheLast)
{
    PlayerShopTransaction transaction;
    OutputCapture capture;
    // A missing item and a slot of -1 break the same precondition, so these two calls give the
    // first two asserts and add nothing.
    transaction.AddItemLost(nullptr, 2);
    transaction.AddItemLost(Item("T_A"), -1);
    // Slots 0 to 5 fill the six places, slot 0 being a valid one. The call with 6 finds the list
    // full and gives the third assert.
    for (int32_t i = 0; i < 7; ++i)
        transaction.AddItemLost(Item("T_A"), i);
    EXPECT_EQ(transaction.itemsLost.Count(), PlayerShopTransaction::kMaxItemsLost);
    EXPECT_EQ(capture.Asserts(), (Strings{"proxyItem != NULL && slotIndex != -1",
                                          "proxyItem != NULL && slotIndex != -1", "_itemsLost.CanPushBack()"}));
}

TEST_F(PlayerShopTransactionHistoryTest, UndoingAPurchaseReturnsTheConsumedPrerequisitesToTheirSlotsAndThePrice)
{
    Give("T_Sword");
    Give("T_A");
    Give("T_Sword");
    Give("T_B");
    const int32_t aSlot = SlotOf("T_A");
    const int32_t bSlot = SlotOf("T_B");
    // 600 gold leaves 100 after the purchase, so the target costs 500 with both prerequisites
    // already held, and the undo has to pay back exactly that.
    SetGold(600.0f);
    ASSERT_TRUE(Buy("T_Target"));
    EXPECT_EQ(Gold(), 100.0f);
    // This refers to an entry inside the history, which the undo below removes, so it is read
    // before the undo and not after.
    const PlayerShopTransaction& bought = History().Transactions()[0];
    EXPECT_TRUE(bought.isPurchase);
    EXPECT_EQ(bought.itemsLost.Count(), 2);
    // The target sits in the slot T_A gave up. The undo therefore has to take the target out
    // before T_A can return there.
    EXPECT_EQ(bought.itemGained.slotIndex, aSlot);
    ASSERT_TRUE(History().HasUndoableTransaction());

    History().UndoLastTransaction();
    EXPECT_EQ(Gold(), 600.0f);
    EXPECT_EQ(Items().FindItem(Item("T_Target")), nullptr);
    EXPECT_EQ(SlotOf("T_A"), aSlot);
    EXPECT_EQ(SlotOf("T_B"), bSlot);
    EXPECT_EQ(History().Transactions().Count(), 0);
}

TEST_F(PlayerShopTransactionHistoryTest, ASaleIsUndoneByPayingTheRefundBackForTheItemInItsSlot)
{
    Entity* sword = Give("T_Sword");
    const int32_t slot = Items().FindItemSlot(sword);
    // From zero gold, the 20 of the sale is the whole balance, which is exactly enough to pay the
    // refund back.
    SetGold(0.0f);
    ASSERT_TRUE(Items().SellItem(sword, true));
    EXPECT_EQ(Gold(), 20.0f);
    EXPECT_FALSE(History().Transactions()[0].isPurchase);
    History().UndoLastTransaction();
    EXPECT_EQ(Gold(), 0.0f);
    EXPECT_EQ(SlotOf("T_Sword"), slot);
}

TEST_F(PlayerShopTransactionHistoryTest, NewerTransactionsThatCannotBeUndoneAreDiscardedOnTheWay)
{
    SetGold(100.0f);
    ASSERT_TRUE(Buy("T_Sword"));
    // A sale that gave nothing up cannot be taken back.
    PlayerShopTransaction& sale = History().NewTransaction();
    // The entry is filled in before the next purchase, which puts a newer one in front and moves
    // this one to index 1.
    sale.isPurchase = false;
    sale.assetsDelta = Assets(5.0f);
    ASSERT_TRUE(Buy("T_Boots"));
    Entity* boots = Items().FindItem(Item("T_Boots"));
    {
        // Moved to another slot, the boots are no longer the purchase's.
        const int32_t freeSlot = Items().FindFreeSlot(boots);
        // The free slot was asked for while the boots still held theirs, so it has to be a
        // different one. Asked for after the removal, it could be the old slot again.
        Items().inventoryItems.RemoveItem(boots);
        Items().inventoryItems.SetItem(boots, freeSlot);
    }
    EXPECT_FALSE(History().Transactions()[0].CanUndo(player));
    EXPECT_FALSE(History().Transactions()[1].CanUndo(player));
    // Indices 0 and 1 cannot be undone, so the undo reaches the sword at index 2 and drops the two
    // before it, which leaves the history empty.
    History().UndoLastTransaction();
    EXPECT_EQ(History().Transactions().Count(), 0);
    EXPECT_EQ(Items().FindItem(Item("T_Sword")), nullptr);
    EXPECT_EQ(Items().FindItem(Item("T_Boots")), boots);
    // The sword's price came back, the boots stay paid for, and the sale's 5 gold was not taken:
    // 100 less 50 for the boots.
    EXPECT_EQ(Gold(), 50.0f);
}

TEST_F(PlayerShopTransactionHistoryTest, UndoingAStackedPurchaseTakesOnlyItsStacks)
{
    Give("T_Triple")->IItem()->SetStackCount(2);
    SetGold(90.0f);
    ASSERT_TRUE(Buy("T_Triple"));
    Entity* triple = Items().FindItem(Item("T_Triple"));
    // The purchase joined the stack already held, 2 + 3 = 5, so the undo has to take 3 off and
    // leave the item itself in place.
    EXPECT_EQ(triple->IItem()->StackCount(), 5);
    History().UndoLastTransaction();
    EXPECT_EQ(Items().FindItem(Item("T_Triple")), triple);
    EXPECT_EQ(triple->IItem()->StackCount(), 2);
    EXPECT_EQ(Gold(), 90.0f);
}

TEST_F(PlayerShopTransactionHistoryTest, ALostItemWhoseSlotWasTakenReturnsToAnotherFreeSlot)
{
    Entity* sword = Give("T_Sword");
    const int32_t slot = Items().FindItemSlot(sword);
    SetGold(0.0f);
    ASSERT_TRUE(Items().SellItem(sword, true));
    // The recorded slot is now occupied while others are free. The slot is thus a preference of
    // the undo, not a condition for it.
    Entity* unique = Give("T_Unique", slot);
    OutputCapture capture;
    History().UndoLastTransaction();
    EXPECT_TRUE(capture.Asserts().empty());
    EXPECT_EQ(Items().FindItemSlot(unique), slot);
    EXPECT_NE(Items().FindItem(Item("T_Sword")), nullptr);
    EXPECT_EQ(Gold(), 0.0f);
}

TEST_F(PlayerShopTransactionHistoryTest, AnUndoWithoutRoomOrWithoutTheRefundIsRefusedAndChangesNothing)
{
    Entity* sword = Give("T_Sword");
    SetGold(0.0f);
    ASSERT_TRUE(Items().SellItem(sword, true));
    FillInventory();
    // The entity count would give away a sword that was created before the lack of room was
    // noticed and then left behind.
    const int32_t entityCount = world.Entities().EntityCount();
    const int32_t swordCount = Items().inventoryItems.CountItemsOfDef(Item("T_Sword"));
    OutputCapture capture;
    History().UndoLastTransaction();
    EXPECT_EQ(world.Entities().EntityCount(), entityCount);
    EXPECT_EQ(Items().inventoryItems.CountItemsOfDef(Item("T_Sword")), swordCount);
    EXPECT_EQ(Gold(), 20.0f);
    // The refused transaction stays in the history, so the same sale can be tried again below.
    EXPECT_EQ(History().Transactions().Count(), 1);

    // Room again, but the refund is spent.
    Items().ReleaseInventoryItem(Items().FindItem(Item("T_Sword")));
    // One gold short of the 20 that the sale paid.
    SetGold(19.0f);
    History().UndoLastTransaction();
    EXPECT_EQ(Gold(), 19.0f);
    EXPECT_EQ(Items().inventoryItems.CountItemsOfDef(Item("T_Sword")), swordCount - 1);
    EXPECT_TRUE(capture.Asserts().empty());
    // Exactly the refund is enough: the gold drops to 0 and the sword fills the slot released
    // above.
    SetGold(20.0f);
    History().UndoLastTransaction();
    EXPECT_EQ(Gold(), 0.0f);
    EXPECT_EQ(Items().inventoryItems.CountItemsOfDef(Item("T_Sword")), swordCount);
}

TEST_F(PlayerShopTransactionHistoryTest, LeavingTheShopAtTick150ClearsTheHistoryAtTick200)
{
    SetGold(100.0f);
    ASSERT_TRUE(Buy("T_Sword"));
    world.SetTick(100);
    while (world.GetTick() <= 200)
    {
        // Kept before RunTick moves the world's tick on, so the checks below speak of the tick
        // just run. The hero leaves before tick 150 runs, yet the purchase is still recorded after
        // tick 199.
        const int32_t tick = world.GetTick();
        if (tick == 150)
            MoveHeroTo(500.0f, 500.0f);
        RunTick(world);
        if (tick == 100)
        {
            EXPECT_TRUE(History().WasInRangeOfShop());
        }
        if (tick == 199)
        {
            EXPECT_EQ(History().Transactions().Count(), 1);
        }
    }
    EXPECT_EQ(History().Transactions().Count(), 0);
    EXPECT_FALSE(History().WasInRangeOfShop());
    // Clearing also takes back the request and the range flag, so a later purchase starts afresh.
    EXPECT_FALSE(History().ShouldClearTransactions());
}

TEST_F(PlayerShopTransactionHistoryTest, WithoutAnUndoableTransactionTheRangeIsNotLookedAt)
{
    // With no lost item this sale cannot be undone, so the flag stays false although the hero
    // stands at the shop. The purchase below turns it true without any move.
    PlayerShopTransaction& sale = History().NewTransaction();
    sale.isPurchase = false;
    History().UpdateShopRange();
    EXPECT_FALSE(History().WasInRangeOfShop());
    SetGold(100.0f);
    ASSERT_TRUE(Buy("T_Sword"));
    History().UpdateShopRange();
    EXPECT_TRUE(History().WasInRangeOfShop());
}

TEST_F(PlayerShopTransactionHistoryTest, DamageToTheHeroClearsTheHistoryAtTheNextPass)
{
    SetGold(100.0f);
    ASSERT_TRUE(Buy("T_Sword"));
    DamageInfo info;
    info.damageType = DamageType::Physical;
    PendingDamage hit;
    hit.SetDamage(info, 10.0f, world);
    {
        World::RandModifiableScope simulating(world);
        Hero()->IUnit()->damage.ApplyDamageWithDodge(hit);
    }
    // The hit only asks for the clearing; the transactions go when the next tick runs.
    EXPECT_TRUE(History().ShouldClearTransactions());
    RunTick(world);
    EXPECT_EQ(History().Transactions().Count(), 0);
}

TEST_F(PlayerShopTransactionHistoryTest, TwentyTransactionsOfSixLostItemsRoundTripInEveryFormWithOneChecksum)
{
    for (int32_t i = 0; i < PlayerShopTransactionHistory::kMaxTransactions; ++i)
    {
        PlayerShopTransaction& transaction = History().NewTransaction();
        transaction.SetItemGained(Item("T_Triple"), 3, i % 8);
        for (int32_t lost = 0; lost < PlayerShopTransaction::kMaxItemsLost; ++lost)
            transaction.AddItemLost(Item(lost % 2 == 0 ? "T_A" : "T_B"), lost);
        transaction.assetsDelta = Assets(12.5f + static_cast<float>(i));
    }
    // This 21st entry pushes out the one made for i = 0. Index 0 is now a sale without lost items,
    // index 1 is i = 19 and index 19 is i = 1, whose lost item 5 is odd and so T_B.
    History().NewTransaction().isPurchase = false;
    int32_t expected = 0;
    History().GetChecksum(expected);
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        PlayerShopTransactionHistory read(player);
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, History()), read);
        EXPECT_TRUE(result.IsClean());
        EXPECT_TRUE(result.consumedAll);
        int32_t checksum = 0;
        read.GetChecksum(checksum);
        EXPECT_EQ(checksum, expected);
        ASSERT_EQ(read.Transactions().Count(), PlayerShopTransactionHistory::kMaxTransactions);
        EXPECT_EQ(read.Transactions()[19].itemsLost[5].proxyItem, Item("T_B"));
        EXPECT_FALSE(read.Transactions()[0].isPurchase);
        EXPECT_TRUE(read.Transactions()[1].isPurchase);
    }
}

TEST_F(PlayerShopTransactionHistoryTest, CountsAboveTheirBoundsAreRefusedAndReadNothing)
{
    History().NewTransaction().AddItemLost(Item("T_A"), 0);
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, History());
    const auto replaced = [&text](const std::string& from, const std::string& to) {
        std::string copy = text;
        const size_t at = copy.find(from);
        // An ASSERT needs a function returning void, and this lambda returns a string. A missing
        // line is therefore reported here and the text goes back unchanged.
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? copy : copy.replace(at, from.size(), to);
    };
    struct Case
    {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {replaced("shopTransactionCount 1", "shopTransactionCount 21"),
         "shopTransactionCount exceeds the maximum allowed. 21 requested but only 20 allowed."},
        {replaced("itemsLostCount 1", "itemsLostCount 7"),
         "itemsLostCount exceeds the maximum allowed. 7 requested but only 6 allowed."},
    };
    for (const Case& each : cases)
    {
        PlayerShopTransactionHistory read(player);
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, each.text, read);
        ASSERT_FALSE(result.errors.empty());
        EXPECT_EQ(result.errors[0], each.error);
        // Either outcome passes: no transaction at all, or one without lost items. The count is
        // tested first so that an empty list is not indexed.
        const bool readNoLostItem = read.Transactions().Count() == 0 || read.Transactions()[0].itemsLost.Count() == 0;
        EXPECT_TRUE(readNoLostItem);
    }
}

TEST_F(PlayerShopTransactionHistoryTest, ASaleReadFromAStateIsUndoneAlikeInBothWorlds)
{
    world.SetTick(50);
    Entity* sword = Give("T_Sword");
    SetGold(0.0f);
    ASSERT_TRUE(Items().SellItem(sword, true));
    ASSERT_TRUE(CopyServerStateToClient());
    Entity* otherPlayer = other.Entities().FindPlayerAtIndex(2);
    // The undo is called by hand in both worlds, since one made in a single world would set their
    // checksums apart.
    for (Entity* each : {player, otherPlayer})
    {
        ASSERT_TRUE(each->IPlayer()->shopTransactionHistory.HasUndoableTransaction());
        each->IPlayer()->shopTransactionHistory.UndoLastTransaction();
    }
    EXPECT_EQ(otherPlayer->IPlayer()->economy.GetGold(), 0.0f);
    EXPECT_TRUE(HaveEqualChecksums(other, world, FullParams()));
    // Running on from the tick of the sale brings out differences that the checksum right after
    // the undo does not show yet.
    for (int32_t tick = 50; tick < 56; ++tick)
        ASSERT_TRUE(RunTickInBothWorlds(tick));
}
