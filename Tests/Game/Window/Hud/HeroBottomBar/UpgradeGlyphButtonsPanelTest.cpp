// The glyph upgrade row on a world of test glyphs: it opens for a glyph point, its button for an
// empty slot animates and opens the purchase panel in base mode, the one for a fully upgraded glyph
// cannot and is disabled, a press during the opening slide does nothing, the row makes way while the
// purchase panel shows, and a game mode without glyphs never opens it.
#include "Game/Window/Hud/HeroBottomBar/UpgradeGlyphButtonsPanel.h"

#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/HeroBottomBar/QuickGlyphPurchasePanel.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeWorldScript.h"
#include "Support/FenUnitWorld.h"
#include "Support/ItemDefText.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTestClock.h"
#include "Support/ShippedWorldConst.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Drives the glyph button row and the purchase panel together on a two-glyph world, handing both
// windows their time through Update. The fixture gives the hero one unspent point and puts T_Top,
// the end of the chain, in slot 1, so slot 0 is empty and slot 1 has nothing to upgrade to. The
// row holds a pointer to the purchase panel. Tests change the state by presses, by the script's
// glyph switch or by the point count, and most checks of a row or panel that opens or closes
// follow a Settle.
std::string UpgradeGlyphsText()
{
    // The link is written at both ends. T_Top gets no futureItems, which is what leaves its slot
    // without an upgrade.
    std::vector<ItemDefText> glyphs(2);
    glyphs[0].name = "T_Base";
    glyphs[0].futureItems = {"T_Top"};
    glyphs[1].name = "T_Top";
    glyphs[1].prerequisites = {"T_Base"};
    for (ItemDefText& glyph : glyphs)
    {
        glyph.itemType = "Glyph";
        glyph.glyphType = "Mobility";
    }
    return EntityFileText(glyphs);
}

class UpgradeGlyphButtonsPanelTest : public FenUnitWorld
{
protected:
    UpgradeGlyphButtonsPanelTest()
        : FenUnitWorld(UpgradeGlyphsText())
    {
        LoadShippedWorldConst(systems);
        // The fixture keeps this pointer so that a test can flip glyphsEnabled on the running
        // world; it never deletes the script itself.
        script = new FakeWorldScript;
        world.ReplaceScript(script);
        player = AddPlayer(2, 0);
        ItemMatch::GiveHero(world, player);
        hero = player->IPlayer()->avatar.Hero();
        hero->IUnit()->experience.SetUnspentGlyphPoints(1);
        client.world = &world;
        client.isGameStarted = true;
        client.activeTeamIndex = 0;
        client.heroUnit = hero;
        client.SetActivePlayer(2, false);
        EntityDefId top;
        top.SetName("T_Top");
        // Slot 1 gets the glyph and slot 0 stays empty, which the first test relies on for its two
        // buttons.
        player->IPlayer()->items.CreateItem(IItemDef::ProxyItemOf(top), 1, -1.0f);

        WindowLayout filled;
        filled.isValid = true;
        filled.anchors = WindowAnchors(WindowAnchors::Sides::All);
        row.GetPanelDef().animationDuration = 0.2f;
        row.GetPanelDef().buttonsPanelOpenLayout = filled;
        row.SetArea(Rect(0, 800, 200, 860));
        QuickGlyphPurchasePanelDef& purchase = purchasePanel.GetPanelDef();
        purchase.animationDuration = 0.2f;
        purchase.purchasePanelOpenLayouts.PushBack(filled);
        purchasePanel.SetArea(Rect(0, 500, 300, 700));
        row.SetQuickGlyphPurchasePanel(&purchasePanel);
    }

    // The body runs before the members and the base are destroyed, so the active player is dropped
    // while the client and the world still exist.
    ~UpgradeGlyphButtonsPanelTest() override { client.SetActivePlayer(-1, false); }

    // Three steps of 0.1 s make 0.3 s, enough to finish either 0.2 s slide. The row goes first in
    // each step, so it sees the purchase panel as the previous step left it.
    void Settle()
    {
        for (int32_t i = 0; i < 3; ++i)
        {
            row.Update(0.1f);
            purchasePanel.Update(0.1f);
        }
    }

    ScopedTestClock clock;
    OutputCapture capture;
    FakeWorldScript* script = nullptr;
    Entity* player = nullptr;
    Entity* hero = nullptr;
    FakeMatchClient client;
    // Declared after the client and before the row: members are destroyed in reverse order, so the
    // row goes before the panel it points to, and both go before the client.
    QuickGlyphPurchasePanel purchasePanel{&client};
    UpgradeGlyphButtonsPanel row{&client};
};
} // namespace

TEST_F(UpgradeGlyphButtonsPanelTest, AnEmptySlotsButtonOpensThePurchasePanelAndTheRowMakesWay)
{
    // A step of no length opens the row without advancing the slide, so the button is still
    // opening for the early press below.
    row.Update(0.0f);
    EXPECT_TRUE(row.IsVisible()) << "a glyph point";
    UpgradeGlyphButton& empty = row.GetButton(0);
    UpgradeGlyphButton& full = row.GetButton(1);
    EXPECT_TRUE(empty.CanUpgrade());
    EXPECT_TRUE(empty.IsEnabled());
    EXPECT_FALSE(full.CanUpgrade()) << "the top glyph has no upgrade";
    EXPECT_FALSE(full.IsEnabled());
    EXPECT_TRUE(empty.IsOpening());

    empty.OnPressed(ButtonPressType::Left);
    EXPECT_FALSE(purchasePanel.IsVisible()) << "not during the opening slide";
    Settle();
    EXPECT_FALSE(empty.IsOpening());
    // The expected time is the slide's length, not the 0.3 s that Settle ran, so the third step
    // must not move it.
    EXPECT_FLOAT_EQ(empty.UpgradeableSinceTime(), 0.2f);
    full.OnPressed(ButtonPressType::Left);
    EXPECT_FALSE(purchasePanel.IsVisible()) << "nothing to buy for the top glyph";
    empty.OnPressed(ButtonPressType::Left);
    EXPECT_TRUE(purchasePanel.IsVisible());
    EXPECT_EQ(purchasePanel.EditedSlot(), 0);
    EXPECT_TRUE(purchasePanel.IsBaseMode());
    Settle();
    EXPECT_FALSE(row.IsVisible()) << "closed while the purchase panel shows";
    // Nothing was bought, so the hero still has the point that brings the row back.
    purchasePanel.Close(0);
    Settle();
    EXPECT_FALSE(purchasePanel.IsVisible());
    EXPECT_TRUE(row.IsVisible()) << "back while points remain";
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(UpgradeGlyphButtonsPanelTest, AGameModeWithoutGlyphsNeverOpensTheRow)
{
    // Five points rule out a lack of points as the reason the row stays closed; the second half
    // swaps the two conditions.
    script->glyphsEnabled = false;
    hero->IUnit()->experience.SetUnspentGlyphPoints(5);
    Settle();
    EXPECT_FALSE(row.IsVisible());
    script->glyphsEnabled = true;
    hero->IUnit()->experience.SetUnspentGlyphPoints(0);
    Settle();
    EXPECT_FALSE(row.IsVisible()) << "no point";
}
