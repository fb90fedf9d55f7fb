// The commands that change what a player owns: buying, selling, undoing, rearranging item buttons,
// dropping the quest item and raising an ability's level, each for the issuing player only.
#include "Game/Command/Type/ChangeItemSlotButtonCommand.h"
#include "Game/Command/Type/DropQuestItemsCommand.h"
#include "Game/Command/Type/PurchaseItemCommand.h"
#include "Game/Command/Type/SellItemCommand.h"
#include "Game/Command/Type/UndoLastShopTransactionCommand.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Support/FenWorldPackage.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The helpers build commands that name the fixture's player, and Execute runs them as seat 2. A
// test changes the named player and keeps the issuer to see what a foreign command does.
class ShopCommandsTest : public ItemMatch
{
protected:
    // The issuing seat for each command run through Execute, whichever player the command names.
    static constexpr int32_t kPlayerIndex = 2;

    // Without a buyer the command names the issuer's own player; passing another one makes a
    // foreign purchase.
    PurchaseItemCommand Purchase(const char* name, Entity* buyer = nullptr)
    {
        PurchaseItemCommand command;
        command.playerId.id = (buyer != nullptr ? buyer : player)->GetId();
        command.itemDefId.SetName(name);
        return command;
    }
    SellItemCommand Sell(Entity* item)
    {
        SellItemCommand command;
        command.playerId.id = player->GetId();
        command.itemId.id = item->GetId();
        return command;
    }
    UndoLastShopTransactionCommand Undo()
    {
        UndoLastShopTransactionCommand command;
        command.playerId.id = player->GetId();
        return command;
    }
    // Executes as the issuing seat at a tick: a command may create units.
    void Execute(Command& command, World& target)
    {
        World::RandModifiableScope simulating(target);
        command.Execute(target, kPlayerIndex);
    }
    void Execute(Command& command) { Execute(command, world); }

    // The world's event log lines from here to LogLines.
    void OpenEventLog()
    {
        OutputCapture capture;
        // ASSERT_TRUE needs a function that returns void. A failure leaves this helper, not the
        // test that called it.
        ASSERT_TRUE(world.OpenEventLog(logPath.c_str(), false));
    }
    // The lines written since OpenEventLog that contain text; the world is torn down.
    Strings LogLines(const std::string& text)
    {
        {
            OutputCapture capture;
            // The world goes down before the file is read, so that the log is complete. Nothing
            // may use the world afterwards, which makes LogLines the last step of a test.
            world.TeardownState();
            world.Teardown();
        }
        Strings lines;
        const std::string log = ReadWholeFile(logPath);
        for (size_t start = 0, end = 0; start < log.size(); start = end + 1)
        {
            end = log.find('\n', start);
            const std::string line = log.substr(start, end - start);
            if (line.find(text) != std::string::npos)
                lines.push_back(line);
            // The last line may lack a newline. Without this break, end + 1 would wrap from npos
            // to 0 and the loop would start over.
            if (end == std::string::npos)
                break;
        }
        return lines;
    }

    // Declared before logPath, whose initializer reads the folder's path; members are built in
    // this order.
    ScopedTempFolder folder;
    std::string logPath = folder.Path() + "/events.log";
};
} // namespace

// With 25 gold the first sword costs 20 and leaves 5, so the second is refused. The log line
// repeats those numbers: price 20, assets 5, one already owned. The name that is no item writes no
// such line, which is why exactly one is expected.
TEST_F(ShopCommandsTest, APurchaseBuysWhatTheQueryAllowsAndWritesWhatARefusedOneSaw)
{
    SetGold(25.0f);
    OpenEventLog();
    PurchaseItemCommand unknown = Purchase("Minion_Fenguard");
    Execute(unknown);
    PurchaseItemCommand sword = Purchase("T_Sword");
    Execute(sword);
    EXPECT_NE(Items().FindItem(Item("T_Sword")), nullptr);
    EXPECT_EQ(Gold(), 5.0f);
    PurchaseItemCommand unaffordable = Purchase("T_Sword");
    Execute(unaffordable);
    EXPECT_EQ(Items().inventoryItems.CountItemsOfDef(Item("T_Sword")), 1);
    EXPECT_EQ(Gold(), 5.0f);
    EXPECT_EQ(LogLines("Purchase failed"),
              Strings{"[0] Purchase failed { NeedSlot:true , AlreadyOwnedCount:1 , Own:-1(true) , Slot:1 , "
                      "InRange:true , Price:20.000000 , Assets:5.000000 , ArePreMet:true"});
}

TEST_F(ShopCommandsTest, ThePurchaseSaleAndUndoOfAnotherPlayerAreRefusedByTheControlCheck)
{
    Entity* rival = AddPlayer(3, 1);
    GiveHero(world, rival);
    rival->IPlayer()->economy.AddAssets(EconomyReason::DebugCheatIncome, Assets(100.0f));
    Entity* rivalSword = rival->IPlayer()->items.CreateItem(Item("T_Sword"), 0, -1.0f);
    // A sale entered by hand, so that the rival has something to undo. If the foreign undo went
    // through, the rival's gold and the transaction count would change.
    PlayerShopTransaction& sale = rival->IPlayer()->shopTransactionHistory.NewTransaction();
    sale.isPurchase = false;
    sale.AddItemLost(Item("T_Unique"), 1);
    sale.assetsDelta = Assets(5.0f);
    OutputCapture capture;
    PurchaseItemCommand purchase = Purchase("T_Sword", rival);
    Execute(purchase);
    UndoLastShopTransactionCommand undo = Undo();
    undo.playerId.id = rival->GetId();
    Execute(undo);
    EXPECT_EQ(rival->IPlayer()->economy.GetGold(), 100.0f);
    EXPECT_EQ(rival->IPlayer()->shopTransactionHistory.Transactions().Count(), 1);
    // One print for each of the two refused commands.
    EXPECT_EQ(capture.Prints().size(), 2u);

    // The issuer's own sale of the rival's item reaches the sale query, which refuses it.
    SetGold(0.0f);
    // Names the issuer's own player, so it passes the control check that stopped the other two;
    // the item is what does not belong to it.
    SellItemCommand sell = Sell(rivalSword);
    Execute(sell);
    EXPECT_EQ(rival->IPlayer()->items.FindItem(Item("T_Sword")), rivalSword);
    EXPECT_EQ(Gold(), 0.0f);
    EXPECT_TRUE(capture.IsClean());
}

// The refund is measured and not assumed: the undo has to take back exactly what the sale gave,
// down to 0 gold, and return the item to its old slot.
TEST_F(ShopCommandsTest, ASaleAndItsUndoMoveGoldAndTheItemBothWays)
{
    Entity* sword = Give("T_Sword");
    const int32_t slot = Items().FindItemSlot(sword);
    SetGold(0.0f);
    SellItemCommand sale = Sell(sword);
    Execute(sale);
    EXPECT_EQ(Items().FindItem(Item("T_Sword")), nullptr);
    const float refund = Gold();
    EXPECT_GT(refund, 0.0f);
    UndoLastShopTransactionCommand undo = Undo();
    Execute(undo);
    EXPECT_EQ(Gold(), 0.0f);
    // Looked up again by definition, because the pointer from before the sale need not be the item
    // the undo brings back.
    EXPECT_EQ(Items().FindItemSlot(Items().FindItem(Item("T_Sword"))), slot);
    // Nothing is left to undo.
    Execute(undo);
    EXPECT_NE(Items().FindItem(Item("T_Sword")), nullptr);
}

// Each command runs first for the rival, then for the issuer. The rival keeps button 0 on item
// index 0 and its quest item; the issuer's button 0 takes over index 3 and its quest item is gone.
TEST_F(ShopCommandsTest, ButtonsAndQuestItemsChangeOnlyForTheIssuingPlayer)
{
    Entity* rival = AddPlayer(3, 1);
    GiveHero(world, rival);
    for (Entity* each : {player, rival})
        each->IPlayer()->items.CreateItem(Item("T_Quest"), 0, -1.0f);
    ChangeItemSlotButtonCommand change;
    change.itemType = ItemType::Inventory;
    change.sourceButton = 3;
    change.destinationButton = 0;
    DropQuestItemsCommand drop;
    OutputCapture capture;
    for (Entity* named : {rival, player})
    {
        change.playerId.id = named->GetId();
        drop.playerId.id = named->GetId();
        Execute(change);
        Execute(drop);
    }
    EXPECT_EQ(rival->IPlayer()->items.inventoryItems.Button(0).itemIndex, 0);
    EXPECT_NE(rival->IPlayer()->items.questItems.ItemAt(0), nullptr);
    EXPECT_EQ(Items().inventoryItems.Button(0).itemIndex, 3);
    EXPECT_EQ(Items().questItems.ItemAt(0), nullptr);
    // Both prints come from the rival's round, one for each command; the issuer's round adds none.
    ASSERT_EQ(capture.Prints().size(), 2u);
    EXPECT_NE(capture.Prints()[0].find("Entity is not valid for player:2 to control"), std::string::npos);
}

TEST_F(ShopCommandsTest, BuyingSellingAndUndoingShippedItemsOnTwoWorldsKeepsThemEqual)
{
    StartMatch(other, kSeed);
    other.ReplaceScript(new FakeWorldScript);
    Entity* otherPlayer = AddPlayer(other, kPlayerIndex, 0);
    GiveHero(other, otherPlayer);
    for (Entity* each : {player, otherPlayer})
        each->IPlayer()->economy.AddAssets(EconomyReason::DebugCheatIncome, Assets(2000.0f));
    // The ids in a command are taken from the first world, so this works only while the same ids
    // name the same entities in both. That is why the second world is set up with the same seat,
    // hero and gold.
    const auto both = [&](Command& command) {
        Execute(command, world);
        Execute(command, other);
    };
    const char* purchases[] = {"Item_IronBlade", "Item_ThornGuard", "Item_Warblade"};
    for (int32_t tick = 0; tick < 12; ++tick)
    {
        // Ticks 1 to 3 buy the blade, the guard and the warblade in turn. The undo at tick 5 takes
        // back the last purchase, the warblade, and tick 7 sells the blade, which leaves the
        // guard.
        if (tick >= 1 && tick <= 3)
        {
            PurchaseItemCommand buy = Purchase(purchases[tick - 1]);
            both(buy);
        }
        if (tick == 5)
        {
            UndoLastShopTransactionCommand undo = Undo();
            both(undo);
        }
        if (tick == 7)
        {
            SellItemCommand sale = Sell(Items().FindItem(Item("Item_IronBlade")));
            both(sale);
        }
        ASSERT_TRUE(RunTickInBothWorlds(tick));
    }
    EXPECT_EQ(Items().FindItem(Item("Item_IronBlade")), nullptr);
    EXPECT_NE(Items().FindItem(Item("Item_ThornGuard")), nullptr);
    EXPECT_EQ(Items().FindItem(Item("Item_Warblade")), nullptr);
    // Three purchases less the undone one, plus the sale.
    EXPECT_EQ(player->IPlayer()->shopTransactionHistory.Transactions().Count(), 3);
}
