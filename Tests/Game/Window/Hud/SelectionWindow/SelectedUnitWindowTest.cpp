// The selected unit window in the HUD of a client of the Highmoor match: what shows for an enemy
// hero whose owner holds a glyph, an item and a quest reward (with the reward's time bar, also run
// out), for a structure (no slots), without a selection, in cinematic mode and without a client
// world; the bars chosen by the unit's resources (Health never alone, -1 never looked up); the
// cards of a glyph, an item and the portrait; the buffs window's signals.
#include "Game/Window/Hud/SelectionWindow/SelectedUnitWindow.h"

#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Unit/UnitTrait.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/WorldClient/WorldClientSelection.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/InfoCardTestBed.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScopedGlobal.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// 336 by 124 pixels, set on the window by hand. The expected rectangles and the card points for
// its slots are reckoned from this corner.
const Rect kSelectionArea(1500, 700, 1836, 824);

// A slot of 24 by 24 pixels, placed by its margins from the window's top left corner. With left 8
// it covers x 1508 to 1532 and y 790 to 814 in kSelectionArea.
WindowLayout SlotLayout(int32_t left)
{
    WindowLayout layout = WholeAreaLayout();
    layout.anchors = WindowAnchors(WindowAnchors::FromFlags(true, true, false, false));
    layout.margins.left = left;
    layout.margins.top = 90;
    layout.size = Point(24, 24);
    return layout;
}

// The world and the enemy player are shared by all tests of the suite, while the HUD, its settings
// and the recording bed are made anew for each. Whatever a test changes in the shared part (the
// tick, item icons, a unit's resource list) must be put back by the destructor, or the next test
// starts from the leftovers.
class SelectedUnitWindowTest : public HighmoorHeroInputs
{
protected:
    // Hides the base's static function of the same name, so gtest calls only this one and the
    // base's must be called by hand, before the enemy is added.
    static void SetUpTestSuite()
    {
        HighmoorHeroInputs::SetUpTestSuite();
        enemy = AddHeroPlayer(SharedHighmoorWorld::Get(), 7, 1);
        // The three items end up in three different containers of the enemy: glyphItems,
        // inventoryItems and questRewardItems, from which the constructor fetches them again for
        // each test.
        RunAsSimulation(SharedHighmoorWorld::Get(), [&] {
            for (const char* name : {"Item_GlyphOfMending", "Item_IronBlade", "Item_HillCrown"})
            {
                EntityDefId id;
                id.SetName(name);
                enemy->IPlayer()->items.CreateItem(IItemDef::ProxyItemOf(id), 0, -1.0f);
            }
        });
    }

    SelectedUnitWindowTest()
    {
        SeatHero();
        client.SetActivePlayer(3, false);
        window.SetArea(kSelectionArea);
        SelectedUnitWindowDef& def = window.GetWindowDef();
        def.underlay = BrushId("Underlay");
        def.glyphUnderlay = BrushId("GlyphSlot");
        def.itemUnderlay = BrushId("ItemSlot");
        // Slots repeat every 28 pixels, which leaves gaps of 4. The glyph slots start at 8 and 36,
        // the eight item slots at 70 up to 266; the last ends at 290, clear of the reward at 302.
        for (int32_t i = 0; i < 2; ++i)
            def.glyphLayouts.PushBack(SlotLayout(8 + 28 * i));
        for (int32_t i = 0; i < 8; ++i)
            def.itemLayouts.PushBack(SlotLayout(70 + 28 * i));
        def.questRewardItemLayout = SlotLayout(302);
        def.questRewardItemDurationBarLayout = SlotLayout(302);
        // The bar keeps the left edge and width of the reward's icon but starts 2 pixels below it,
        // as the icon ends at 90 + 24 = 114.
        def.questRewardItemDurationBarLayout.margins.top = 116;
        def.questRewardItemDurationBarLayout.size = Point(24, 3);
        def.questRewardItemDurationBarColor = Color(1.0f, 0.5f, 0.0f, 1.0f);
        enemyHero = enemy->IPlayer()->avatar.Hero();
        glyph = enemy->IPlayer()->items.glyphItems.GetItemAtButton(0);
        item = enemy->IPlayer()->items.inventoryItems.GetItemAtButton(0);
        reward = enemy->IPlayer()->items.questRewardItems.ItemAt(0);
        // The icons are saved before SetIcon replaces them. A missing item is passed over here,
        // because gtest's ASSERT macros cannot be used in a constructor; the first test asserts
        // that all three exist.
        for (Entity* each : {glyph, item, reward})
            if (each != nullptr)
                keptIcons.emplace_back(each, each->IItem()->Def()->icon);
        SetIcon(glyph, "GlyphIcon");
        SetIcon(item, "ItemIcon");
        SetIcon(reward, "RewardIcon");
        // The cards' texts are the shipped ones.
        std::vector<std::pair<std::string, std::string>> texts = ShippedEnglishStrings();
        texts.emplace_back("LabelFormat", "{0}:");
        bed.strings.LoadTable(texts);
    }

    ~SelectedUnitWindowTest() override
    {
        // The members are destroyed only after this body, so the HUD still exists while icons,
        // resources, tick, selection and active player are reset.
        for (auto& [each, icon] : keptIcons)
            const_cast<IItemDef*>(each->IItem()->Def())->icon = icon;
        // Set only if the test called SetResources; otherwise there is nothing to restore.
        if (resources != nullptr)
            *resources = savedResources;
        World().SetTick(keptTick);
        client.GetSelection().Deselect();
        client.SetActivePlayer(-1, false);
        client.heroUnit = nullptr;
        client.activePlayerIndex = -1;
    }

    // The leading :: is needed, since inside the class the name World means this method and not
    // the type.
    static ::World& World() { return SharedHighmoorWorld::Get(); }

    // The window's own test brushes and the attribute icons of the unit card.
    static std::vector<std::string> CardBrushes()
    {
        // Static because it supplies the argument for the bed member's initializer, which runs
        // before the constructor's body.
        std::vector<std::string> names = {"GlyphSlot", "ItemSlot",   "GlyphIcon",
                                          "ItemIcon",  "RewardIcon", "HeroWide_Marrowind"};
        for (int32_t type = 0; type < kUnitAttributeTypeCount; ++type)
            names.push_back(std::string("Hud_Stat_") + ToString(static_cast<UnitAttributeType>(type)));
        return names;
    }

    // Writes to the item's definition, not to the item, so each item of that definition gets the
    // icon until the destructor restores it. Null is ignored.
    void SetIcon(Entity* each, const char* name)
    {
        if (each != nullptr)
            const_cast<IItemDef*>(each->IItem()->Def())->icon = BrushId(name);
    }

    // The selected unit's definition lists these resources until the test ends.
    void SetResources(Entity* unit, std::initializer_list<AbilityResourceType> types)
    {
        // Only the first call saves the list. Saving on each call would store the previous case's
        // types instead of the original ones. The pointer also stays with the first unit, so a
        // test must pass the same unit each time.
        if (resources == nullptr)
        {
            resources = &const_cast<UnitAbilitiesDef&>(unit->IUnit()->abilities.Def()).resources;
            savedResources = *resources;
        }
        resources->Clear();
        for (AbilityResourceType type : types)
            resources->PushBack().type = type;
    }

    Entity* FindStructure() const
    {
        // Takes the first match in the world's unit order and gives null if there is none, so the
        // caller has to check.
        for (Entity* unit : World().Entities().Units())
            if (UnitHasTrait(unit, UnitTrait::Structure) && !UnitHasTrait(unit, UnitTrait::Hero))
                return unit;
        return nullptr;
    }

    void Draw()
    {
        // Start drops the previous recording: tests draw several times and still expect exactly
        // one rectangle.
        bed.recording.Start(bed.bed.Root().Area());
        WindowRenderContext context;
        context.painter = &bed.recording.painter;
        // OnRender is called directly, with no look at IsVisible. An empty recording without a
        // selection therefore shows that the window itself draws nothing, not that it was skipped.
        window.OnRender(context);
        bed.recording.Finish();
    }

    // Gives the rectangles in drawing order, so comparing the result with a vector of one also
    // checks that the brush was drawn only once.
    std::vector<Rect> RectsOf(const char* brush) const
    {
        std::vector<Rect> rects;
        for (const RecordingPainter::DrawnBrush& each : bed.recording.BrushesOf(brush))
            rects.push_back(each.rect);
        return rects;
    }

    // The anchor of the card the window (or its portrait) fills at the point, and whether it has
    // a title.
    std::pair<GameInfoCardAnchorType, Rect> CardAt(Window& target, const Point& point)
    {
        GameInfoCard card;
        bed.recording.Start(bed.bed.Root().Area());
        WindowRenderContext context;
        context.painter = &bed.recording.painter;
        GameInfoCardRenderer& renderer = card.GetRenderer();
        renderer.BeginRenderToWindow(1.0f, 1.0f, Rect(0, 0, 600, 800), context);
        target.FillGameInfoCard(card, point);
        // Copied before the rendering ends and the local card is gone. If the target fills
        // nothing, the type stays Invalid, which the tests read as no card.
        const auto anchor = std::make_pair(renderer.GetAnchorType(), renderer.GetAnchorArea());
        renderer.EndRenderToWindow();
        bed.recording.Finish();
        return anchor;
    }

    static inline Entity* enemy = nullptr;
    // Initialized before the constructor's body and thus before a test can move the tick of the
    // shared world.
    int32_t keptTick = World().GetTick();
    Entity* enemyHero = nullptr;
    Entity* glyph = nullptr;
    Entity* item = nullptr;
    Entity* reward = nullptr;
    std::vector<std::pair<Entity*, BrushId>> keptIcons;
    FixedVector<UnitAbilityResource, UnitAbilitiesDef::kMaxResourceCount>* resources = nullptr;
    FixedVector<UnitAbilityResource, UnitAbilitiesDef::kMaxResourceCount> savedResources;
    GameSettings gameSettings;
    // Members are built in this order and destroyed in reverse, so g_gameSettings points to live
    // settings for the whole life of the HUD. Keep this above hud.
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &gameSettings};
    InfoCardTestBed bed{CardBrushes()};
    Hud hud{&client};
    // Refers to a window inside hud and so must stay declared after it.
    SelectedUnitWindow& window = hud.GetSelectedUnitWindow();
};
} // namespace

TEST_F(SelectedUnitWindowTest, AnEnemyHeroShowsItsOwnersGlyphItemAndRewardWithTheRewardsTimeLeft)
{
    ASSERT_NE(glyph, nullptr);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(reward, nullptr);
    client.GetSelection().SetSelectedUnit(enemyHero);
    EXPECT_TRUE(window.IsVisible());
    EXPECT_TRUE(window.GetHealthBar().IsVisible());
    EXPECT_TRUE(window.GetBuffsWindow().IsVisible());
    Draw();
    const int32_t left = kSelectionArea.left;
    const int32_t top = kSelectionArea.top + 90;
    EXPECT_EQ(RectsOf("Underlay"), std::vector<Rect>{kSelectionArea});
    EXPECT_EQ(RectsOf("GlyphIcon"), std::vector<Rect>{Rect(left + 8, top, left + 32, top + 24)});
    // The enemy holds one glyph, so the second slot, at 8 + 28 = 36, shows the empty look. The
    // vector of one also shows that a filled slot draws its icon without this underlay.
    EXPECT_EQ(RectsOf("GlyphSlot"), std::vector<Rect>{Rect(left + 36, top, left + 60, top + 24)});
    EXPECT_EQ(RectsOf("ItemIcon"), std::vector<Rect>{Rect(left + 70, top, left + 94, top + 24)});
    EXPECT_EQ(RectsOf("ItemSlot").size(), 7u) << "the seven empty inventory slots";
    EXPECT_EQ(RectsOf("RewardIcon"), std::vector<Rect>{Rect(left + 302, top, left + 326, top + 24)});
    // The reward's time bar is the only plain rectangle the window draws; the rest are brushes.
    ASSERT_EQ(bed.recording.drawnRects.size(), 1u);
    EXPECT_EQ(bed.recording.drawnRects[0].rect,
              Rect(left + 302, kSelectionArea.top + 116, left + 326, kSelectionArea.top + 119))
        << "the whole lifetime left";

    // Three quarters of the 180 s lifetime later a quarter is left, truncated to whole pixels.
    World().SetTick(World().GetTick() + 13500);
    Draw();
    ASSERT_EQ(bed.recording.drawnRects.size(), 1u);
    // 13500 ticks are 135 s at 100 ticks a second. With 45 of 180 s left, the bar of 24 pixels is
    // 24 * 45 / 180 = 6 wide.
    EXPECT_EQ(bed.recording.drawnRects[0].rect.right - bed.recording.drawnRects[0].rect.left, 6);
    // Now 23500 ticks have passed, more than the lifetime's 18000. The time left must stop at
    // zero, or the rectangle's right edge would fall left of its left edge; it is still drawn,
    // with no width.
    World().SetTick(World().GetTick() + 10000);
    Draw();
    ASSERT_EQ(bed.recording.drawnRects.size(), 1u);
    EXPECT_EQ(bed.recording.drawnRects[0].rect.right, bed.recording.drawnRects[0].rect.left) << "run out: no width";
    // The message is evaluated only when the check fails, so Reports()[0] is never read from an
    // empty list.
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(SelectedUnitWindowTest, TheGlyphAndItemSlotsGiveTheirItemsCardsAndThePortraitTheUnits)
{
    client.GetSelection().SetSelectedUnit(enemyHero);
    const int32_t left = kSelectionArea.left;
    const int32_t top = kSelectionArea.top + 90;
    EXPECT_EQ(CardAt(window, Point(left + 8, top)).first, GameInfoCardAnchorType::MainViewBottomLeft) << "the glyph";
    // The item's slot spans 70 to 94 across and 24 down, with right and bottom edges excluded: 93
    // and 23 still hit it, 94 misses.
    EXPECT_EQ(CardAt(window, Point(left + 93, top + 23)).first, GameInfoCardAnchorType::MainViewBottomLeft)
        << "the item, at its last pixel";
    EXPECT_EQ(CardAt(window, Point(left + 94, top)).first, GameInfoCardAnchorType::Invalid) << "an empty slot";
    EXPECT_EQ(CardAt(window, Point(left + 310, top + 4)).first, GameInfoCardAnchorType::Invalid)
        << "the quest reward has no card";

    SelectedUnitPortraitPanel& portrait = window.GetPortraitPanel();
    portrait.SetArea(Rect(1508, 708, 1584, 784));
    // The portrait's card must be anchored to the portrait's own area, so type and area are
    // compared together.
    EXPECT_EQ(CardAt(portrait, Point(1510, 710)),
              std::make_pair(GameInfoCardAnchorType::MainViewBottomLeft, portrait.Area()));
    client.GetSelection().Deselect();
    // The areas and points are the same as before, so only the missing selection can take the
    // cards away.
    EXPECT_EQ(CardAt(portrait, Point(1510, 710)).first, GameInfoCardAnchorType::Invalid);
    EXPECT_EQ(CardAt(window, Point(left + 8, top)).first, GameInfoCardAnchorType::Invalid);
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(SelectedUnitWindowTest, AStructureShowsNoSlotsAndNothingShowsWithoutASelectionOrInCinematicMode)
{
    Entity* structure = FindStructure();
    ASSERT_NE(structure, nullptr);
    client.GetSelection().SetSelectedUnit(structure);
    EXPECT_TRUE(window.IsVisible());
    Draw();
    EXPECT_EQ(RectsOf("Underlay").size(), 1u);
    EXPECT_TRUE(RectsOf("GlyphSlot").empty());
    EXPECT_TRUE(RectsOf("ItemSlot").empty());
    EXPECT_TRUE(bed.recording.drawnRects.empty());
    // The point lies inside the first item slot (70 to 94 across, 90 to 114 down), where the enemy
    // hero's item would have a card.
    EXPECT_EQ(CardAt(window, Point(kSelectionArea.left + 80, kSelectionArea.top + 95)).first,
              GameInfoCardAnchorType::Invalid);

    // The structure stays selected, so the mode alone has to hide the window, its buffs and its
    // health bar.
    gameSettings.cinematicModeEnabled.SetValue(true);
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (Window* part : {static_cast<Window*>(&window), static_cast<Window*>(&window.GetBuffsWindow()),
                         static_cast<Window*>(&window.GetHealthBar())})
        EXPECT_FALSE(part->IsVisible()) << part->Name();
    // Switched off again so that the next check is about the selection alone.
    gameSettings.cinematicModeEnabled.SetValue(false);

    client.GetSelection().Deselect();
    EXPECT_FALSE(window.IsVisible());
    Draw();
    EXPECT_TRUE(bed.recording.drawnBrushes.empty());

    // A HUD without a client world reads nothing.
    Hud alone(nullptr);
    // Selected again in client, so a null unit in the other HUD comes from its having no client
    // world and not from an empty selection.
    client.GetSelection().SetSelectedUnit(structure);
    EXPECT_EQ(alone.GetSelectedUnitWindow().SelectedUnit(), nullptr);
    EXPECT_FALSE(alone.GetSelectedUnitWindow().IsVisible());
    EXPECT_EQ(CardAt(alone.GetSelectedUnitWindow().GetPortraitPanel(), Point(0, 0)).first,
              GameInfoCardAnchorType::Invalid);
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}

TEST_F(SelectedUnitWindowTest, TheUnitsResourcesChooseTheBarsAndAnUnknownTypeIsNeverLookedUp)
{
    using Type = AbilityResourceType;
    client.GetSelection().SetSelectedUnit(enemyHero);
    SelectedUnitWindowDef& def = window.GetWindowDef();
    // Gives the entry's address, so the cases compare which look a bar uses and not merely an
    // equal one. The type is used as an index, so Type::Invalid, being -1, must not be passed;
    // such cases write nullptr.
    const auto single = [&](Type type) {
        return &def.singleResourceBarRenderDatas.entries[static_cast<int32_t>(type)];
    };
    const auto pair = [&](Type type) { return &def.doubleResourceBarRenderDatas.entries[static_cast<int32_t>(type)]; };
    struct Case
    {
        const char* name;
        // Filling cases by aggregate initialization keeps the arrays behind these lists alive as
        // long as cases itself. Giving Case a constructor would end that.
        std::initializer_list<Type> types;
        // Visible: single, double 0, double 1; and the looks of those shown.
        bool shown[3];
        CompositeBarRenderData* looks[3];
    };
    // The number of entries picks single or double bars, and an invalid entry still counts:
    // Invalid with Mana makes two, so Mana gets the second double bar and the first stays hidden,
    // while Invalid alone would use the single bar, which then does not show.
    const Case cases[] = {
        {"one resource: the single bar",
         {Type::Energy},
         {true, false, false},
         {single(Type::Energy), nullptr, nullptr}},
        {"two: the double bars",
         {Type::Mana, Type::Rage},
         {false, true, true},
         {nullptr, pair(Type::Mana), pair(Type::Rage)}},
        {"Health alone gets no bar", {Type::Health}, {false, false, false}, {nullptr, nullptr, nullptr}},
        {"none", {}, {false, false, false}, {nullptr, nullptr, nullptr}},
        {"a slot of type -1", {Type::Invalid}, {false, false, false}, {nullptr, nullptr, nullptr}},
        {"-1 beside a resource",
         {Type::Invalid, Type::Mana},
         {false, false, true},
         {nullptr, nullptr, pair(Type::Mana)}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        SetResources(enemyHero, each.types);
        // In the same order as shown and looks in Case: single, double 0, double 1.
        SelectedUnitStatusBar* bars[3] = {&window.GetSingleResourceBar(), &window.GetDoubleResourceBar(0),
                                          &window.GetDoubleResourceBar(1)};
        for (int32_t i = 0; i < 3; ++i)
        {
            SCOPED_TRACE(bars[i]->Name());
            EXPECT_EQ(bars[i]->IsVisible(), each.shown[i]);
            // A hidden bar's look is left unchecked here; the case of an invalid type is asked for
            // separately after the loop.
            if (each.shown[i])
            {
                EXPECT_EQ(bars[i]->RenderDataOrNull(), each.looks[i]);
            }
        }
        // The health bar has its own look and unit in every case, whatever resources are listed.
        EXPECT_EQ(window.GetHealthBar().RenderDataOrNull(), &def.healthBarRenderData);
        EXPECT_EQ(window.GetHealthBar().Unit(), enemyHero);
    }
    SetResources(enemyHero, {Type::Invalid});
    EXPECT_EQ(window.GetSingleResourceBar().RenderDataOrNull(), nullptr) << "no look outside the table";
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(SelectedUnitWindowTest, TheBuffsFollowTheSelectionOnItsTwoSignals)
{
    SelectedUnitActiveBuffsWindow& buffs = window.GetBuffsWindow();
    client.GetSelection().SetSelectedUnit(enemyHero);
    // The unit is right before any signal arrives, and it is null after Deselect below without
    // one, so it is read from the selection and not stored by OnSignal.
    EXPECT_EQ(buffs.GetBuffUnit(), enemyHero);
    buffs.OnSignal(GameSignal(GameSignalType::SelectedUnitChanged));
    buffs.OnSignal(GameSignal(GameSignalType::SelectedUnitBuffsChanged));
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
    // The check just above found no reports after the two watched signals, so the single assert
    // expected next can come only from this one.
    buffs.OnSignal(GameSignal(GameSignalType::ActiveHeroBuffsChanged));
    ASSERT_EQ(capture.Asserts().size(), 1u) << "a signal it does not watch";
    client.GetSelection().Deselect();
    EXPECT_EQ(buffs.GetBuffUnit(), nullptr);
}
