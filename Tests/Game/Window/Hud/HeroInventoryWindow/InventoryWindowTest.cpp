// The inventory window on a client of the Highmoor match: its children in order, the shop button's
// press, active state and glow (ended by an owned item, re-armed by a reset, refused with a glow
// callback), the recall button's ability, the tips it answers and the range under the cursor.
#include "Game/Window/Hud/HeroInventoryWindow/InventoryWindow.h"

#include "Core/Window/WindowFlagCallback.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Render/UserInterfaceAbilityDecals.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/UseAbilityButtonSharedDef.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/World/World.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Checks the inventory window for a seated hero, using small test types that count calls or give a
// fixed answer. Shop toggles and range draws end in counters, and a callback that says yes to each
// glow question shows how a button treats its own flag. The fixture sets the button areas by hand,
// so tips and cursor points can be compared with known rectangles. Items are created in a world
// reached through SharedHighmoorWorld, so Give notes each one and the destructor releases them.
class ShopCountingHud : public Hud
{
public:
    using Hud::Hud;
    void ToggleShop() override { ++shopToggles; }
    int32_t shopToggles = 0;
};

class CountingDecals : public UserInterfaceAbilityDecals
{
public:
    // The only override that counts. The queries below find no terrain, plane or unit and leave
    // their Vector3 unwritten, so a draw cannot come from a cursor hit.
    void DrawBillboard(UserInterfaceBillboardType, float, float, float, float, float, const Color&) override
    {
        ++draws;
    }
    UserInterfaceBillboardType ArcBillboardType(float) override { return UserInterfaceBillboardType::AbilityRange; }
    bool RayCastTerrain(Vector3&) override { return false; }
    bool CursorOnPlane(Vector3&, float) override { return false; }
    Entity* GetUnderCursorUnit() override { return nullptr; }
    bool IsSphereInMainView(const Circle&) override { return true; }
    int32_t draws = 0;
};

// While set on a button this decides the glow in place of the button's flag, whatever window asks.
class AlwaysGlows final : public WindowFlagCallback
{
public:
    bool Answer(const Window&) const override { return true; }
};

class InventoryWindowTest : public HighmoorHeroInputs
{
protected:
    InventoryWindowTest()
    {
        SeatHero();
        client.SetActivePlayer(3, false);
        inventory.GetToggleShopWindowButton().SetArea(Rect(400, 900, 440, 940));
        inventory.GetUseRecallButton().SetArea(Rect(450, 900, 490, 940));
        // Buttons are 36 wide on a step of 40: button 0 covers x 0 to 36, button 1 covers 40 to
        // 76, with a gap of 4 between.
        for (int32_t i = 0; i < ItemBar::kButtonCount; ++i)
            inventory.GetItemBar().GetButton(i).SetArea(Rect(i * 40, 900, i * 40 + 36, 936));
    }

    ~InventoryWindowTest() override
    {
        // Items are released under the same kind of scope that Give creates them in, and before
        // the active player is dropped.
        World::RandModifiableScope simulating(SharedHighmoorWorld::Get());
        for (Entity* item : given)
            player->IPlayer()->items.ReleaseInventoryItem(item);
        client.SetActivePlayer(-1, false);
    }

    // Returns null when the item cannot be created. A null is not noted, so the destructor
    // releases only real items; callers must check the result.
    Entity* Give(const char* name, int32_t slot)
    {
        EntityDefId id;
        id.SetName(name);
        World::RandModifiableScope simulating(SharedHighmoorWorld::Get());
        Entity* item = player->IPlayer()->items.CreateItem(IItemDef::ProxyItemOf(id), slot, -1.0f);
        if (item != nullptr)
            given.push_back(item);
        return item;
    }

    ShopCountingHud hud{&client};
    UseAbilityButtonSharedDef look;
    // Built from the hud and the look, so it has to be declared after both.
    InventoryWindow inventory{hud, look};
    std::vector<Entity*> given;
};
} // namespace

TEST_F(InventoryWindowTest, ItHoldsTheItemBarGoldShopAndRecallInOrder)
{
    std::vector<std::string> names;
    // Comparing the whole list of names fixes the number of children as well as their order.
    for (const Window* child : inventory.Children())
        names.push_back(child->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"ItemBar", "goldSummaryWindow", "ToggleShopWindowButton",
                                               "UseHeroAbilityButton"}));
    UseHeroAbilityButton& recall = inventory.GetUseRecallButton();
    EXPECT_EQ(recall.GetAbilityContext(), AbilityContext::Recall);
    EXPECT_EQ(recall.GetAbility(), player->IPlayer()->avatar.Hero()->IUnit()->abilities.RecallAbility());
    EXPECT_EQ(&inventory.GetItemBar().Owner(), &hud);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(InventoryWindowTest, TheShopButtonTogglesTheShopAndIsActiveOnlyWithAPlayer)
{
    ToggleShopWindowButton& shop = inventory.GetToggleShopWindowButton();
    inventory.OnShopButtonPressed(shop);
    EXPECT_EQ(hud.shopToggles, 1);
    // The expectation comes from the player's own range query, so the check holds whether or not
    // the hero stands near a shop.
    const bool inRange = player->IPlayer()->items.CreateShopRangeQuery().IsInRange();
    EXPECT_EQ(shop.IsActive(), inRange) << "the hero's shop range decides";
    client.SetActivePlayer(-1, false);
    EXPECT_FALSE(shop.IsActive()) << "no active player";
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());

    // Asked of another button, both report and do nothing.
    inventory.OnShopButtonPressed(inventory.GetUseRecallButton());
    EXPECT_FALSE(inventory.IsShopButtonActive(inventory.GetUseRecallButton()));
    EXPECT_EQ(hud.shopToggles, 1);
    // One failed assert for each of the two calls, the press and the active query, while the
    // toggle count stays at 1.
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"false", "false"}));
}

TEST_F(InventoryWindowTest, TheShopButtonGlowsUntilAnItemIsOwnedAndAgainAfterAReset)
{
    ToggleShopWindowButton& shop = inventory.GetToggleShopWindowButton();
    EXPECT_TRUE(shop.IsGlowing()) << "from the start";
    // The call clears the flag only if an item is owned, so with nothing given yet the glow must
    // survive it.
    shop.EndGlowOnceAnItemIsOwned();
    EXPECT_TRUE(shop.IsGlowing()) << "an empty inventory";
    ASSERT_NE(Give("Item_IronBlade", 2), nullptr);
    shop.EndGlowOnceAnItemIsOwned();
    EXPECT_FALSE(shop.IsGlowing()) << "cleared before the drawing";
    // Reset sets the flag without looking at the inventory, so the glow returns although the blade
    // is still there and lasts until the next ownership check.
    inventory.Reset();
    EXPECT_TRUE(shop.IsGlowing()) << "re-armed";
    shop.EndGlowOnceAnItemIsOwned();
    EXPECT_FALSE(shop.IsGlowing()) << "the item is still owned";
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());

    // A button whose glow its callback answers refuses a flag, with a report naming it.
    AlwaysGlows glows;
    shop.SetGlowCallback(&glows);
    // A capture of its own, started just before the reset, so that the count below covers only
    // what this reset reports.
    OutputCapture reports;
    inventory.Reset();
    // The callback is removed before the glow is read; otherwise IsGlowing would give its constant
    // true instead of the flag, which was false before the reset. It also must not stay set once
    // the local object is gone.
    shop.SetGlowCallback(nullptr);
    EXPECT_FALSE(shop.IsGlowing()) << "the flag unchanged";
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_NE(reports.Errors()[0].find("Attempted to manually change shouldGlow for ToggleShopWindowButton, when it "
                                       "has a glowCallback set"),
              std::string::npos)
        << reports.Errors()[0];
}

TEST_F(InventoryWindowTest, TipsPointAtTheShopAndRecallButtons)
{
    struct Case
    {
        UiTipType tip;
        bool answered;
        Rect area;
        const Window* window;
    };
    const Case cases[] = {
        {UiTipType::HudOpenShopButton, true, Rect(400, 900, 440, 940), &inventory.GetToggleShopWindowButton()},
        {UiTipType::HudRecall, true, Rect(450, 900, 490, 940), &inventory.GetUseRecallButton()},
        {UiTipType::HudPassiveAbility, false, Rect(), nullptr},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.tip));
        // A fresh query for each case, so an answer to one tip cannot carry over to the next. The
        // last case must leave it with an empty area and no window.
        UiTipHighlightAreaQuery query(each.tip);
        inventory.FillUiTipHighlightArea(query);
        EXPECT_EQ(query.HasHighlightArea(), each.answered);
        EXPECT_EQ(query.HighlightArea(), each.area);
        EXPECT_EQ(query.AnsweringWindow(), each.window);
    }
}

TEST_F(InventoryWindowTest, AnEmptySlotOrNoButtonDrawsNoRange)
{
    CountingDecals decals;
    // The first point lies in button 0, x 0 to 36 and y 900 to 936, whose slot holds no item. The
    // second, at y 100, is above the whole row of buttons.
    for (const Point& cursor : {Point(10, 910), Point(300, 100)})
        inventory.RenderAbilityRangeUnderCursor(decals, cursor);
    EXPECT_EQ(decals.draws, 0);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}
