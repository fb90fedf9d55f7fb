// The shop's recipe views hear the game signals once the shop connects them: a reload of the
// entity definitions rebuilds the recipe tree of the selected item, a change of the inventory
// clears a selection whose slot holds no item (here, in the front end, there is no player), and a
// reset empties the tree, the pages, the guide index and the selected slot.
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Window/Hud/ShopWindow/ShopWindow.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"
#include "Support/ShippedScreenLibrary.h"
#include "Support/ShippedShopDefinition.h"

#include <gtest/gtest.h>

namespace
{
class ShopWindowSignalsTest : public ItemMatch
{
protected:
    ShopWindowSignalsTest()
    {
        library.Load(systems.Data());
        EXPECT_TRUE(ReadShippedShopDefinition(shop));
        shop.ConnectSlots();
    }
    ~ShopWindowSignalsTest() override
    {
        shop.DisconnectSlots();
        library.Teardown();
    }

    GameSlots slots;
    ScopedGlobal<GameSlots> slotsGlobal{g_gameSlots, &slots};
    ShippedScreenLibrary library;
    ShopWindow shop{nullptr, ShopWindowContext::FrontEnd};
};
} // namespace

TEST_F(ShopWindowSignalsTest, TheConnectedViewsRebuildOnTheDefinitionsAndTheInventory)
{
    OutputCapture capture;
    ItemPrerequisitesWindow& tree = shop.GetItemPrerequisitesWindow();
    shop.SelectItem(Item("T_Target"), 3, -1);
    EXPECT_EQ(tree.Nodes().Count(), 4) << "the target, its two components and the second one's";
    EXPECT_EQ(shop.GetOwnedItemsPanel().SelectedSlot(), 3);

    DynamicVector<EntityDefId>& components = const_cast<IItemDef*>(Item("T_B")->IItem()->Def())->itemPrerequisites.ids;
    const EntityDefId removed = components.PopBack();
    SendGameSignal(GameSignal(GameSignalType::EntityDefsLoaded));
    EXPECT_EQ(tree.Nodes().Count(), 3) << "rebuilt from the reloaded definitions";
    components.PushBack(removed);

    GameSignal inventory(GameSignalType::PlayerItemsChanged);
    inventory.itemsChangedKind = 1;
    SendGameSignal(inventory);
    EXPECT_EQ(shop.GetSelectedProxyItem(), nullptr) << "no player holds an item at the selected slot";
    EXPECT_EQ(tree.Nodes().Count(), 0);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());

    shop.SelectItem(Item("T_Target"), 2, -1);
    shop.GetFutureItemsWindow().SetPageIndex(1);
    shop.GetItemHintsWindow().SetGuideIndex(2);
    shop.Reset();
    EXPECT_EQ(tree.RootItem(), nullptr);
    EXPECT_EQ(tree.Nodes().Count(), 0);
    EXPECT_EQ(tree.SelectedIndex(), -1);
    EXPECT_EQ(shop.GetFutureItemsWindow().PageIndex(), 0);
    EXPECT_EQ(shop.GetItemHintsWindow().GuideIndex(), 0);
    EXPECT_EQ(shop.GetOwnedItemsPanel().SelectedSlot(), -1);
}
