// The quick glyph purchase panel on a world of test glyphs: its buttons made anew from the ordered
// base glyphs when a game starts and placed on the grid, toggling the other slot closing it and
// opening it again in that slot's mode, Escape and releases inside and outside the grid, a
// purchase with its two sounds and its command for the edited slot, and a refused one.
#include "Game/Window/Hud/HeroBottomBar/QuickGlyphPurchasePanel.h"

#include "Core/Input/KeyboardKey.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/Window/Hud/HeroBottomBar/GlyphButton.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/UiTips/UiTipSystem.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientSetupParams.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeSoundSystem.h"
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
// In button order. With four to a row, six glyphs reach into a second row.
const char* const kBaseGlyphs[] = {"T_Base1", "T_Base2", "T_Base3", "T_Base4", "T_Base5", "T_Base6"};

// Writes the definitions of six base glyphs and one upgrade. Only T_Base1 has an upgrade, and the
// two are linked both ways, through futureItems and prerequisites, so a slot holding T_Base1 opens
// the panel in upgrade mode.
std::string QuickGlyphsText()
{
    std::vector<ItemDefText> glyphs;
    for (const char* name : kBaseGlyphs)
    {
        ItemDefText glyph;
        glyph.name = name;
        glyph.itemType = "Glyph";
        glyph.glyphType = "Mobility";
        glyphs.push_back(glyph);
    }
    glyphs[0].futureItems = {"T_Upgrade1"};
    ItemDefText upgrade;
    upgrade.name = "T_Upgrade1";
    upgrade.itemType = "Glyph";
    upgrade.glyphType = "Mobility";
    upgrade.prerequisites = {"T_Base1"};
    glyphs.push_back(upgrade);
    return EntityFileText(glyphs);
}

// A valid layout that takes up the parent's whole area, so the expected places follow from the
// panel's area alone.
WindowLayout Filled()
{
    WindowLayout layout;
    layout.isValid = true;
    layout.anchors = WindowAnchors(WindowAnchors::Sides::All);
    return layout;
}

// A hero with glyph points and two glyph slots to edit, a client that records commands and sounds,
// and a panel with a simple grid. Tests open the panel and then move it on by hand with Update or
// Settle.
class QuickGlyphPurchasePanelTest : public FenUnitWorld
{
protected:
    QuickGlyphPurchasePanelTest()
        : FenUnitWorld(QuickGlyphsText())
        , previousSounds(g_soundSystem)
    {
        g_soundSystem = &sounds;
        LoadShippedWorldConst(systems);
        world.ReplaceScript(new FakeWorldScript);
        player = AddPlayer(2, 0);
        ItemMatch::GiveHero(world, player);
        hero = player->IPlayer()->avatar.Hero();
        // Enough points for a purchase; the tests of a refusal set the count to 0 themselves.
        hero->IUnit()->experience.SetUnspentGlyphPoints(3);
        client.world = &world;
        client.isGameStarted = true;
        client.activeTeamIndex = 0;
        client.heroUnit = hero;
        client.SetActivePlayer(2, false);
        client.SetInputFeedbackSystem(&feedback);

        // The list belongs to the global constants, so it is kept here and put back by the
        // destructor.
        savedOrder = g_worldConst->item.orderedBaseGlyphs.ids;
        DynamicVector<EntityDefId>& order = g_worldConst->item.orderedBaseGlyphs.ids;
        order.Clear();
        for (const char* name : kBaseGlyphs)
            order.PushBack(Id(name));

        QuickGlyphPurchasePanelDef& def = panel.GetPanelDef();
        def.animationDuration = 0.2f;
        // One place per glyph slot, 0 and 1, in each mode. All are the same, so the slot makes no
        // difference to the expected areas unless a test changes them.
        for (QuickGlyphPurchasePanelDef::OpenLayouts* layouts :
             {&def.purchasePanelOpenLayouts, &def.upgradePanelOpenLayouts})
        {
            layouts->PushBack(Filled());
            layouts->PushBack(Filled());
        }
        def.closedVerticalOffset = 30;
        // The button in column c and row r starts at (5 + 50c, 6 + 60r) from the panel's corner
        // and is 40 pixels square.
        GlyphButtonSharedDef& grid = def.glyphButtonSharedDef;
        grid.maxGlyphsPerRow = 4;
        grid.topLeftBegin = Point(5, 6);
        grid.stride = Point(50, 60);
        grid.size = Point(40, 40);
        panel.BaseGlyphsPanel().GetDef().layout = Filled();
        panel.UpgradeGlyphsPanel().GetDef().layout = Filled();
        panel.SetArea(Rect(100, 200, 400, 400));
        // Comes last, since the buttons are made from the ordered list at this signal; later
        // changes to the list need another one.
        panel.OnSignal(GameSignal(GameSignalType::GameStarted));
    }

    // Undoes the changes to globals and the client's links before the members they point to are
    // destroyed.
    ~QuickGlyphPurchasePanelTest() override
    {
        g_worldConst->item.orderedBaseGlyphs.ids = savedOrder;
        client.SetInputFeedbackSystem(nullptr);
        client.SetActivePlayer(-1, false);
        g_soundSystem = previousSounds;
    }

    static EntityDefId Id(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return id;
    }
    // Puts the glyph straight into the player's item slot, without a purchase, a command or a
    // spent point.
    Entity* GiveGlyph(const char* name, int32_t slot)
    {
        return player->IPlayer()->items.CreateItem(IItemDef::ProxyItemOf(Id(name)), slot, -1.0f);
    }
    // Whole slides.
    void Settle()
    {
        // 0.4 s in all, twice the slide's 0.2 s: enough for the panel to close and then open again
        // for a pending slot. A longer animationDuration would need more steps.
        for (int32_t i = 0; i < 4; ++i)
            panel.Update(0.1f);
    }
    static MouseButtonEvent LeftAt(int32_t x, int32_t y)
    {
        MouseButtonEvent event;
        event.button = MouseButton::Left;
        event.cursorX = x;
        event.cursorY = y;
        return event;
    }

    FakeSoundSystem sounds;
    SoundSystem* previousSounds;
    ScopedTestClock clock;
    OutputCapture capture;
    Entity* player = nullptr;
    Entity* hero = nullptr;
    // Declared before the feedback system and the panel, which take its address when they are
    // built, and so destroyed after them.
    FakeMatchClient client;
    InputFeedbackSystem feedback{&client};
    DynamicVector<EntityDefId> savedOrder;
    QuickGlyphPurchasePanel panel{&client};
};
} // namespace

TEST_F(QuickGlyphPurchasePanelTest, AGameStartMakesTheButtonsAnewOnTheGrid)
{
    ASSERT_EQ(panel.BaseButtons().Count(), 6);
    // Two upgrade buttons are made even though the test glyphs hold a single upgrade; they get
    // their glyphs only when the panel opens in upgrade mode.
    ASSERT_EQ(panel.UpgradeButtons().Count(), 2);
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(panel.BaseButtons()[i]->Glyph(), IItemDef::ProxyItemOf(Id(kBaseGlyphs[i])));
    // Four a row: the sixth sits in row 1, column 1, of the grid the open panel places.
    panel.Open(1);
    Settle();
    EXPECT_EQ(panel.BaseButtons()[5]->Area(), Rect(100 + 5 + 50, 200 + 6 + 60, 100 + 5 + 50 + 40, 200 + 6 + 60 + 40));
    EXPECT_EQ(panel.BaseButtons()[3]->Area().top, 206) << "the fourth still in row 0";
    EXPECT_FALSE(panel.UpgradeButtons()[0]->HasGlyph());

    // A name with no definition keeps its place in the list: its button is made, but empty and
    // disabled, so button i still stands for entry i.
    g_worldConst->item.orderedBaseGlyphs.ids.PushBack(Id("T_NoSuchGlyph"));
    panel.OnSignal(GameSignal(GameSignalType::GameStarted));
    ASSERT_EQ(panel.BaseButtons().Count(), 7) << "made anew, not added to";
    EXPECT_FALSE(panel.BaseButtons()[6]->HasGlyph());
    EXPECT_FALSE(panel.BaseButtons()[6]->IsEnabled());
    EXPECT_EQ(capture.Errors().size(), 1u) << "the name without definition, once";
    // The windows' children are counted too, so old buttons left behind in the parent would show
    // up here.
    EXPECT_EQ(panel.BaseGlyphsPanel().ChildCount(), 7);
    EXPECT_EQ(panel.UpgradeGlyphsPanel().ChildCount(), 2);
}

TEST_F(QuickGlyphPurchasePanelTest, TogglingTheOtherSlotClosesAndOpensInThatSlotsMode)
{
    // Slot 0 now holds a glyph and slot 1 is empty, which makes slot 0 open in upgrade mode and
    // slot 1 in base mode.
    ASSERT_NE(GiveGlyph("T_Base1", 0), nullptr);
    ASSERT_TRUE(panel.CanBeToggled(1)) << "an empty slot and a glyph point";
    panel.Toggle(1);
    EXPECT_TRUE(panel.IsVisible());
    Settle();
    EXPECT_EQ(panel.EditedSlot(), 1);
    EXPECT_TRUE(panel.IsBaseMode());
    EXPECT_TRUE(panel.BaseGlyphsPanel().IsVisible());
    EXPECT_FALSE(panel.UpgradeGlyphsPanel().IsVisible());

    ASSERT_TRUE(panel.CanBeToggled(0)) << "its glyph has an upgrade the player can buy";
    // The panel is open for slot 1, so slot 0 is only noted as pending while it closes. The edited
    // slot and the mode change once it has closed, and the same Settle then carries it open again.
    panel.Toggle(0);
    EXPECT_EQ(panel.PendingSlot(), 0);
    EXPECT_TRUE(panel.IsVisible()) << "closing";
    Settle();
    EXPECT_TRUE(panel.IsVisible()) << "open again";
    EXPECT_EQ(panel.EditedSlot(), 0);
    EXPECT_FALSE(panel.IsBaseMode());
    EXPECT_TRUE(panel.UpgradeGlyphsPanel().IsVisible());
    EXPECT_EQ(panel.UpgradeButtons()[0]->Glyph(), IItemDef::ProxyItemOf(Id("T_Upgrade1")));
    EXPECT_FALSE(panel.UpgradeButtons()[1]->HasGlyph()) << "one upgrade: the second button stays empty";

    // Toggling the slot being edited leaves nothing pending, so the panel stays closed and no slot
    // is edited.
    panel.Toggle(0);
    Settle();
    EXPECT_FALSE(panel.IsVisible()) << "the same slot closes it for good";
    EXPECT_EQ(panel.EditedSlot(), -1);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    hero->IUnit()->experience.SetUnspentGlyphPoints(0);
    EXPECT_FALSE(panel.CanBeToggled(1)) << "no point for the empty slot";
}

TEST_F(QuickGlyphPurchasePanelTest, EscapeOrAReleaseOutsideTheGridClosesIt)
{
    panel.Open(1);
    // (10, 10) lies outside the panel's area, which starts at (100, 200), but a release during the
    // slide is neither taken nor acted on.
    EXPECT_FALSE(panel.OnMouseButtonReleasedAnywhere(LeftAt(10, 10))) << "not while it opens";
    Settle();
    EXPECT_FALSE(panel.OnMouseButtonReleasedAnywhere(LeftAt(150, 250))) << "inside the grid";
    EXPECT_TRUE(panel.Slide().IsOpen());
    // True tells the caller that the release has been used; the slide turns towards closed at
    // once, while the panel is hidden only after it.
    EXPECT_TRUE(panel.OnMouseButtonReleasedAnywhere(LeftAt(10, 10)));
    EXPECT_FALSE(panel.Slide().IsOpen());
    Settle();
    EXPECT_FALSE(panel.IsVisible());

    panel.Open(1);
    Settle();
    WindowKeyEvent escape;
    escape.keyEvent.key = KeyboardKey::Escape;
    WindowKeyEvent other;
    other.keyEvent.key = KeyboardKey::A;
    // Another key is left for others to handle and does not close the panel.
    EXPECT_FALSE(panel.OnKeyPressedAnywhere(other));
    EXPECT_TRUE(panel.OnKeyPressedAnywhere(escape));
    Settle();
    EXPECT_FALSE(panel.IsVisible());
    // Escape leaves no pending slot, so the end of the slide does not open the panel again.
    EXPECT_EQ(panel.PendingSlot(), -1);
}

TEST_F(QuickGlyphPurchasePanelTest, APurchasePlaysBothSoundsSendsTheCommandAndCloses)
{
    panel.Open(1);
    // The handler is called during the opening slide; the panel has to ignore it, or a quick click
    // would buy a glyph from a button still moving.
    panel.BaseButtons()[1]->OnPressed(ButtonPressType::Left);
    EXPECT_TRUE(client.sentCommands.empty()) << "nothing mid-slide";
    Settle();
    panel.BaseButtons()[1]->OnPressed(ButtonPressType::Left);
    EXPECT_EQ(client.sounds2d.size(), 2u) << "the purchase sound and the voice line";
    ASSERT_EQ(client.sentCommands.size(), 1u);
    EXPECT_EQ(client.sentCommands[0].id, CommandId::PurchaseItem);
    const std::vector<RecordingArchive::Entry>& fields = client.sentCommands[0].fields;
    // Without this flag a command lacking the field would pass, as the loop would simply check
    // nothing.
    bool slotFound = false;
    for (const RecordingArchive::Entry& field : fields)
        if (field.label == "itemSlotIndex")
        {
            slotFound = true;
            EXPECT_EQ(field.value, "1") << "the player's item slot of glyph slot 1";
        }
    EXPECT_TRUE(slotFound);
    EXPECT_FALSE(panel.Slide().IsOpen()) << "closed";

    // Refused: no glyph point left; nothing sent and the player hears why.
    hero->IUnit()->experience.SetUnspentGlyphPoints(0);
    client.sentCommands.clear();
    client.sounds2d.clear();
    // Lets the closing slide of the purchase finish, so that the next opening starts from a closed
    // panel.
    Settle();
    // Open does not ask CanBeToggled, which would refuse an empty slot without a point, so the
    // panel opens and the refusal comes from the purchase itself.
    panel.Open(1);
    Settle();
    panel.BaseButtons()[2]->OnPressed(ButtonPressType::Left);
    EXPECT_TRUE(client.sentCommands.empty());
    EXPECT_TRUE(client.sounds2d.empty());
    EXPECT_NE(feedback.GetLastId(), InputFeedbackId::Invalid);
}

TEST_F(QuickGlyphPurchasePanelTest, AShortListOfOpenPlacesTakesItsFirstAndAnEmptyOneMovesNothing)
{
    QuickGlyphPurchasePanelDef& def = panel.GetPanelDef();
    def.purchasePanelOpenLayouts.Clear();
    WindowLayout inset = Filled();
    // Ten pixels from the left tell this place from the filled one: 100 + 10 = 110.
    inset.margins.left = 10;
    def.purchasePanelOpenLayouts.PushBack(inset);
    // Slot 1 would be the second entry of a list that has just one, so the first entry is used
    // instead of reading past the end.
    panel.Open(1);
    Settle();
    EXPECT_EQ(panel.ButtonsPanel().Area(), Rect(110, 200, 400, 400)) << "slot 1 on the first place";
    panel.Close(1);
    Settle();
    // With no place at all the buttons panel keeps its last area, so the margin of 10 is still
    // there although slot 0 is opened now.
    def.purchasePanelOpenLayouts.Clear();
    panel.Open(0);
    Settle();
    EXPECT_EQ(panel.ButtonsPanel().Area(), Rect(110, 200, 400, 400)) << "where it was";
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(QuickGlyphPurchasePanelTest, TheHudsToggleAsksThePanelThenTogglesIt)
{
    Hud hud{&client};
    hud.SetQuickGlyphPurchasePanel(nullptr);
    EXPECT_FALSE(hud.CanToggleQuickGlyphPurchasePanel(1)) << "no panel";
    hud.SetQuickGlyphPurchasePanel(&panel);
    ASSERT_TRUE(hud.CanToggleQuickGlyphPurchasePanel(1));
    hud.ToggleQuickGlyphPurchasePanel(1);
    // IsOpen gives the direction the slide was last sent in, so it is true before any Update. The
    // second toggle therefore finds the panel open and closes it mid-slide.
    EXPECT_TRUE(panel.Slide().IsOpen());
    EXPECT_EQ(panel.EditedSlot(), 1);
    hud.ToggleQuickGlyphPurchasePanel(1);
    EXPECT_FALSE(panel.Slide().IsOpen());
    hud.SetQuickGlyphPurchasePanel(nullptr);
}

TEST_F(QuickGlyphPurchasePanelTest, ATutorialsTipsAreAskedOnceThePanelHasSlidWhollyOpen)
{
    // The tip system reads the client's setup, so the tutorial is set up before the tips are asked
    // for.
    client.isSetup = true;
    client.setupParams.SetupType = WorldClientSetupType::Tutorial;
    client.setupParams.TutorialType = Qor::TutorialType::PracticeSiege;
    UiTipSystem tips(&client);
    panel.SetUiTipSystem(&tips);
    panel.Open(1);
    // Half of the 0.2 s slide; the second 0.1 s ends it, and the tip is asked for at that end, not
    // when the panel is opened.
    panel.Update(0.1f);
    EXPECT_EQ(tips.GetFlow().Count(), 0) << "not while it slides";
    panel.Update(0.1f);
    ASSERT_EQ(tips.GetFlow().Count(), 1);
    // PopNext takes the tip out of the flow, so the zero after Settle shows that further updates
    // of an open panel do not ask again.
    EXPECT_EQ(tips.GetFlow().PopNext(), UiTipType::HudGlyphAbilityPurchaseBasePanel) << "an empty slot: base glyphs";
    Settle();
    EXPECT_EQ(tips.GetFlow().Count(), 0) << "once an opening";

    // T_Base1 has an upgrade, so toggling slot 0 reopens the panel in upgrade mode, and this new
    // arrival asks for the other tip.
    ASSERT_NE(GiveGlyph("T_Base1", 0), nullptr);
    panel.Toggle(0);
    Settle();
    ASSERT_FALSE(panel.IsBaseMode());
    ASSERT_EQ(tips.GetFlow().Count(), 1) << "closed, then open for slot 0";
    EXPECT_EQ(tips.GetFlow().PopNext(), UiTipType::HudGlyphAbilityUpgradePanel);
    // The panel outlives the local tip system, so it has to let go of it first. The last toggle
    // then runs without one.
    panel.SetUiTipSystem(nullptr);
    panel.Toggle(0);
    Settle();
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}
