// The advanced casting list inside the options dialog with its shipped definition, over the
// shipped heroes, glyphs and items of a shared match, a hero's ability sets laid out by each case:
// the groups by the hero list (held-back heroes and unknown names), the rows (untargeted abilities
// left out, a secondary after its primary, an ability in two sets twice), the heights, the group
// flags and buttons writing the casting preferences at once, and the move-within-range button by
// targeting type.
#include "Core/Window/ListBoxItem.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Input/GameInputPreferences.h"
#include "Game/Input/GameInputs.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/Options/AdvancedCastingAbilityListBox.h"
#include "Game/Window/Options/OptionsDialog.h"
#include "Game/World/Const/HeroConstData.h"
#include "Game/World/WorldConst.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScreenTestBed.h"
#include "Support/SharedHighmoorWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Behavoir = UseAbilityInputCastBehavoir;

// The shared match outlives each case while the cases edit its definitions in place, so the
// fixture copies what it may change before a case runs and writes it back afterwards. A case sets
// up its data first, calls Build, and then works on the finished list.
class AdvancedCastingListTest : public testing::Test
{
protected:
    // The match runs once for the whole suite. The constructor already reads g_worldConst and hero
    // 0's proxy unit, so the match has to exist before the first fixture is made.
    static void SetUpTestSuite() { SharedHighmoorWorld::Start(); }
    static void TearDownTestSuite() { SharedHighmoorWorld::Stop(); }

    // heroDef is bound first because keptSets is copied from it; members are initialised in the
    // order they are declared, not in the order written here.
    AdvancedCastingListTest()
        : heroDef(*g_worldConst->hero.GetHeroDefId(0).GetProxyUnit()->IUnit()->Def())
        , keptSets(heroDef.abilities.abilitySets)
        , keptHeroes(g_worldConst->hero.hero)
    {
        inputs.Setup();
        // The style libraries and the dialog's own file are named, and the dialog's definition
        // registered, before LoadAllDefs runs, so that the load has both the files and the object
        // to fill. Setting the dialog up is left to Build, which gives a case time to alter heroes
        // and abilities first.
        for (int32_t i = 0; i < kScreenStyleComponentTypeCount; ++i)
            screen.bed.UseShippedWindowFile(ScreenLibraryDefName(static_cast<ScreenStyleComponentType>(i)));
        screen.bed.UseShippedWindowFile(OptionsDialogDef::kSetName);
        screen.bed.Registrations().Register(options.GetOptionsDialogDef(), OptionsDialogDef::kSetName);
        screen.bed.LoadAllDefs();
        screen.bed.Attach(options);
        FindAbilities();
    }
    // The shared constants and hero as they were.
    ~AdvancedCastingListTest() override
    {
        // The dialog goes down before the definitions are put back, so that no panel built from
        // them is still up while they change. One case has already called Teardown in its body, so
        // this may be the second call.
        options.Teardown();
        heroDef.abilities.abilitySets = keptSets;
        g_worldConst->hero.hero = keptHeroes;
        for (auto& [def, secondary] : keptSecondaries)
            def->secondaryAbility = secondary;
        for (auto& [def, quick] : keptQuickDefaults)
            def->isQuickCastByDefault = quick;
    }

    // One ability of the shipped heroes of each kind the cases need: slots of hero 0's list.
    void FindAbilities()
    {
        // Slots without a proxy or an ability go into no list, so the lists hold slot numbers and
        // not a running count. With slots 0 and 3 targeted and 1 empty, targeted is {0, 3}.
        for (int32_t slot = 0; slot < heroDef.abilities.abilities.Count(); ++slot)
        {
            Entity* proxy = heroDef.abilities.abilities[slot].GetProxyAbility();
            const IAbility* ability = proxy != nullptr ? proxy->IAbility() : nullptr;
            if (ability == nullptr)
                continue;
            // An ability without an active action counts as untargeted, just like one whose action
            // needs no cursor. The order matters: targeting is asked about only once there is an
            // active action.
            if (!ability->HasActiveAction() || !ability->IsActiveActionCursorTargetted())
            {
                untargeted.push_back(slot);
                continue;
            }
            // Each slot here also goes into exactly one of pointTargeted and otherTargeted, so
            // those two never share a slot and together make up targeted.
            targeted.push_back(slot);
            if (ability->ActiveTargettingType() == WorldActionTargetingType::PointTarget)
                pointTargeted.push_back(slot);
            else
                otherTargeted.push_back(slot);
        }
    }
    const EntityDefId& AbilityAt(int32_t slot) { return heroDef.abilities.abilities[slot]; }
    IAbilityDef& AbilityDefAt(int32_t slot) { return *IAbilityDef::FromDef(AbilityAt(slot).EntityDef()); }
    // Works on the shared definition, so call it before Build and at most once per slot in a case.
    // The destructor writes the saved values back in call order, and a second save of the same
    // slot would hold the altered value and be written last.
    void SetSecondary(int32_t slot, int32_t secondarySlot)
    {
        IAbilityDef& def = AbilityDefAt(slot);
        keptSecondaries.push_back({&def, def.secondaryAbility});
        // A fresh id that is given just the name, so nothing of the former secondary's id is
        // carried over.
        def.secondaryAbility = EntityDefId();
        def.secondaryAbility.SetName(AbilityAt(secondarySlot).GetName());
    }
    // Has the same limits as SetSecondary: before Build, and once per slot, since the saved flags
    // are also restored in call order.
    void SetQuickByDefault(int32_t slot)
    {
        IAbilityDef& def = AbilityDefAt(slot);
        keptQuickDefaults.push_back({&def, def.isQuickCastByDefault});
        def.isQuickCastByDefault = true;
    }
    // Hero 0's ability sets, each the specials of those slots.
    void SetSets(const std::vector<std::vector<int32_t>>& sets)
    {
        // The shipped sets are dropped first, so the group shows only what the case lays out. The
        // specials are slot numbers in the hero's ability list, not ability ids: {{4, 7}, {7}}
        // gives two sets that both point at slot 7. There may be no more than kMaxAbilitySetCount
        // sets.
        heroDef.abilities.abilitySets.Clear();
        for (const std::vector<int32_t>& slots : sets)
        {
            UnitAbilitySetDef set;
            for (int32_t slot : slots)
                set.specials.PushBack(slot);
            heroDef.abilities.abilitySets.PushBack(set);
        }
    }
    void Build() { options.Setup(); }
    AdvancedCastingAbilityListBox& List() { return options.GetAdvancedCastingPanel().GetAbilityListBox(); }
    // The pointer from the list is dereferenced unchecked, so the index must be below ItemCount.
    // Index 0 is the glyphs, 1 the items, and heroes start at 2.
    AdvancedCastingAbilityListBoxGroupPanel& Group(int32_t index) { return *List().GetGroupPanel(index); }
    // Hero 0's group: the first hero's, after the glyphs and the items.
    AdvancedCastingAbilityListBoxGroupPanel& Hero() { return Group(2); }
    // Reads the rows in panel order whether or not the group is expanded, since the panels exist
    // from the build on and expanding only shows them.
    std::vector<std::string> RowNames(AdvancedCastingAbilityListBoxGroupPanel& group)
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < group.AbilityPanelCount(); ++i)
            names.push_back(group.GetAbilityPanel(i).GetAbilityDefId().GetName());
        return names;
    }
    std::string Name(int32_t slot) { return AbilityAt(slot).GetName(); }
    GameInputPreferences& Preferences() { return inputs.GetPreferences(); }
    // Compares with empty lists instead of testing for emptiness, so a failure prints the messages
    // themselves. Cases that provoke a report compare the asserts with the expected text instead.
    void ExpectClean()
    {
        EXPECT_EQ(std::vector<std::string>{}, output.Asserts());
        EXPECT_EQ(std::vector<std::string>{}, output.Errors());
    }

    // A reference into the shared match, not a copy: edits through it are seen by the dialog and
    // would reach later cases if they were not undone.
    IUnitDef& heroDef;
    FixedVector<UnitAbilitySetDef, UnitAbilitiesDef::kMaxAbilitySetCount> keptSets;
    DynamicVector<HeroEntry> keptHeroes;
    std::vector<std::pair<IAbilityDef*, EntityDefId>> keptSecondaries;
    std::vector<std::pair<IAbilityDef*, bool>> keptQuickDefaults;
    // This and the three lists below hold slots of heroDef's ability list in ascending order,
    // filled once by FindAbilities.
    std::vector<int32_t> targeted;
    std::vector<int32_t> pointTargeted;
    std::vector<int32_t> otherTargeted;
    std::vector<int32_t> untargeted;
    OutputCapture output;
    GameInputs inputs{nullptr};
    // Members are destroyed in reverse order, so this holder goes before the inputs whose address
    // it was given, and the dialog and the screen go before both.
    ScopedGlobal<GameInputs> globalInputs{g_gameInputs, &inputs};
    OptionsDialog options;
    ScreenTestBed screen{{}};
};

TEST_F(AdvancedCastingListTest, GlyphsItemsThenOneGroupPerReleasedHeroInListOrder)
{
    // Entry 1 is held back below, so three entries leave a hero on each side of the gap and a
    // wrong order would show.
    ASSERT_GE(g_worldConst->hero.hero.Count(), 3);
    g_worldConst->hero.hero[1].isPreRelease = true;
    Build();
    std::vector<std::string> heroes;
    for (int32_t i = 2; i < List().ItemCount(); ++i)
    {
        EXPECT_EQ(AdvancedCastingGroupType::Hero, Group(i).GetGroupType());
        heroes.push_back(Group(i).GetHeroDefId().GetName());
    }
    std::vector<std::string> expected;
    // Built from the same list by the flag alone, so heroes that ship as pre-release are left out
    // too. With three heroes and only entry 1 flagged, it holds the names of entries 0 and 2.
    for (int32_t i = 0; i < g_worldConst->hero.hero.Count(); ++i)
    {
        if (!g_worldConst->hero.hero[i].isPreRelease)
            expected.push_back(g_worldConst->hero.hero[i].id.GetName());
    }
    EXPECT_EQ(AdvancedCastingGroupType::Glyphs, Group(0).GetGroupType());
    EXPECT_EQ(AdvancedCastingGroupType::Items, Group(1).GetGroupType());
    EXPECT_EQ(expected, heroes);
    EXPECT_EQ(heroes.end(), std::find(heroes.begin(), heroes.end(), g_worldConst->hero.hero[1].id.GetName()));
    // Every listed ability of the shipped glyphs and items is cursor-targeted.
    for (int32_t g = 0; g < 2; ++g)
    {
        for (int32_t i = 0; i < Group(g).AbilityPanelCount(); ++i)
        {
            const IAbility* ability = Group(g).GetAbilityPanel(i).GetAbilityDefId().GetProxyAbility()->IAbility();
            EXPECT_TRUE(ability->HasActiveAction() && ability->IsActiveActionCursorTargetted());
        }
    }
    ExpectClean();
}

TEST_F(AdvancedCastingListTest, AHeroNameOfNoDefinitionIsReportedAndItsGroupIsEmpty)
{
    HeroEntry missing;
    missing.id.SetName("Hero_NoSuchHero");
    g_worldConst->hero.hero.Clear();
    g_worldConst->hero.hero.PushBack(missing);
    Build();
    // Glyphs, items and the one unknown hero make three: the hero still gets a group, but one
    // without rows.
    ASSERT_EQ(3, List().ItemCount());
    EXPECT_EQ(0, Group(2).AbilityPanelCount());
    EXPECT_EQ(-1, List().ItemAt(2)->userValue1);
    // The missing definition raises this assert exactly once. The error naming the id is looked
    // for in the first logged line only, so further errors are allowed.
    EXPECT_EQ(std::vector<std::string>{"hero != NULL"}, output.Asserts());
    const std::vector<std::string> errors = output.Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(std::string::npos, errors[0].find("EntityDefId not found: Hero_NoSuchHero")) << errors[0];
}

TEST_F(AdvancedCastingListTest, RowsFollowTheSetsWithSecondariesAfterTheirPrimaryAndNoUntargetedAbility)
{
    ASSERT_GE(targeted.size(), 3u);
    ASSERT_FALSE(untargeted.empty());
    const int32_t a = targeted[0];
    const int32_t b = targeted[1];
    const int32_t secondary = targeted[2];
    SetSecondary(a, secondary);
    // Slot a brings in its secondary although no set names it, the untargeted slot gives nothing,
    // and b comes once per set. That makes four rows: a at 0, its secondary at 1, b at 2 and again
    // at 3.
    SetSets({{a, untargeted[0], b}, {b}});
    Build();
    EXPECT_EQ((std::vector<std::string>{Name(a), Name(secondary), Name(b), Name(b)}), RowNames(Hero()));
    // The primary's id is what marks a row as a secondary; a row that comes straight from a set
    // has an empty one.
    EXPECT_TRUE(Hero().GetAbilityPanel(1).GetPrimaryAbilityDefId() == AbilityAt(a));
    EXPECT_TRUE(Hero().GetAbilityPanel(0).GetPrimaryAbilityDefId().IsEmpty());

    // A choice made on one of the two rows of the same ability shows on both.
    Hero().GetAbilityPanel(2).GetSmartCastButton().PressButton(ButtonPressType::Left);
    // Row 3 was never pressed. It follows row 2 because the choice is kept per ability in the
    // preferences and not per row.
    EXPECT_TRUE(Hero().GetAbilityPanel(3).GetSmartCastButton().IsActive());
    EXPECT_FALSE(Hero().GetAbilityPanel(3).GetNormalCastButton().IsActive());
    ExpectClean();
}

TEST_F(AdvancedCastingListTest, ASecondaryOfASecondaryIsReportedAndNotListed)
{
    ASSERT_GE(targeted.size(), 3u);
    // A chain of three in which only the first is in a set. The first brings in the second, and
    // the second, being a secondary already, may not bring in the third: the assert is raised once
    // and two rows remain.
    SetSecondary(targeted[0], targeted[1]);
    SetSecondary(targeted[1], targeted[2]);
    SetSets({{targeted[0]}});
    Build();
    EXPECT_EQ((std::vector<std::string>{Name(targeted[0]), Name(targeted[1])}), RowNames(Hero()));
    EXPECT_EQ(std::vector<std::string>{"!primaryAbiltyDefId.IsValid()"}, output.Asserts());
}

TEST_F(AdvancedCastingListTest, ExpandingGrowsByOneRowHeightPerRowAndAGroupWithoutRowsStaysAHeader)
{
    ASSERT_GE(targeted.size(), 2u);
    ASSERT_FALSE(untargeted.empty());
    SetSets({{targeted[0], targeted[1]}});
    // The second hero's group, all its abilities untargeted.
    IUnitDef& secondHero = *g_worldConst->hero.GetHeroDefId(1).GetProxyUnit()->IUnit()->Def();
    // Both are copies, since plain auto drops the reference. The fixture looks after hero 0 only,
    // so this case has to keep and restore the second hero's data itself.
    const auto keptSecondSets = secondHero.abilities.abilitySets;
    const auto keptSecondAbilities = secondHero.abilities.abilities;
    secondHero.abilities.abilities.Clear();
    secondHero.abilities.abilities.PushBack(AbilityAt(untargeted[0]));
    secondHero.abilities.abilitySets.Clear();
    UnitAbilitySetDef set;
    // Slot 0 is the single untargeted ability put in above, so the set is not empty and yet yields
    // no row.
    set.specials.PushBack(0);
    secondHero.abilities.abilitySets.PushBack(set);
    Build();

    const AdvancedCastingAbilityListBoxGroupPanelDef& def = List().GetTemplateGroupPanel().GetGroupPanelDef();
    // With a height of zero the checks below could not tell an expanded group from a collapsed
    // one.
    ASSERT_GT(def.headerHeight, 0);
    ASSERT_GT(def.abilityPanelHeight, 0);
    const float scale = List().LayoutScale();
    // The sum is scaled and cut to a whole number once, not part by part. For a header of 25 and
    // two rows of 25 at scale 1.5, 75 becomes 112, while scaling each part would give 37 three
    // times, or 111.
    auto scaled = [scale](int32_t height) { return static_cast<int32_t>(static_cast<float>(height) * scale); };
    // Kept as a reference so that the height read after the press is the item's new one.
    const ListBoxItem& heroItem = *List().ItemAt(2);
    EXPECT_EQ(scaled(def.headerHeight), heroItem.height);
    EXPECT_FALSE(Hero().GetAbilityPanel(0).IsVisible());
    Hero().GetToggleExpandedButton().PressButton(ButtonPressType::Left);
    EXPECT_TRUE(Hero().GetToggleExpandedButton().IsActive());
    EXPECT_EQ(scaled(def.headerHeight + 2 * def.abilityPanelHeight), heroItem.height);
    EXPECT_TRUE(Hero().GetAbilityPanel(1).IsVisible());
    // The next group has to move down with the growth and start exactly where this one ends.
    EXPECT_EQ(heroItem.top + heroItem.height, List().ItemAt(3)->top);

    AdvancedCastingAbilityListBoxGroupPanel& empty = Group(3);
    EXPECT_EQ(0, empty.AbilityPanelCount());
    // No rows means nothing is added to the header, so the height is the same after the press.
    empty.GetToggleExpandedButton().PressButton(ButtonPressType::Left);
    EXPECT_EQ(scaled(def.headerHeight), List().ItemAt(3)->height);
    // Taken down here because the second hero's data is restored in this body, ahead of the
    // destructor's own teardown.
    options.Teardown();
    secondHero.abilities.abilitySets = keptSecondSets;
    secondHero.abilities.abilities = keptSecondAbilities;
    ExpectClean();
}

TEST_F(AdvancedCastingListTest, TheGroupFlagsFollowEveryChoiceAndTheGroupButtonsWriteThePreferences)
{
    ASSERT_GE(targeted.size(), 2u);
    const int32_t a = targeted[0];
    const int32_t b = targeted[1];
    // Gives the two abilities different defaults, b quick and a not, so that all at default and
    // all quick cannot both be true.
    SetQuickByDefault(b);
    SetSets({{a, b}});
    Build();
    AdvancedCastingAbilityListBoxGroupPanel& hero = Hero();
    EXPECT_TRUE(hero.AreAllDefault());
    EXPECT_FALSE(hero.AreAllQuickCast());
    EXPECT_FALSE(hero.GetResetAllButton().IsEnabled());
    EXPECT_TRUE(hero.GetAbilityPanel(1).GetQuickCastButton().IsActive());

    // Quick chosen for the ability quick cast by default: still every ability at its default.
    hero.GetAbilityPanel(1).GetQuickCastButton().PressButton(ButtonPressType::Left);
    // The choice is stored even though it equals the default. AreAllDefault therefore goes by the
    // resulting behaviour and not by whether a choice exists, and the reset button stays disabled.
    EXPECT_TRUE(Preferences().HasCastBehavoir(AbilityAt(b)));
    EXPECT_TRUE(hero.AreAllDefault());
    EXPECT_FALSE(hero.GetResetAllButton().IsEnabled());

    // Now a is quick against its own default, which turns the default flag off and enables the
    // reset button.
    hero.GetSetAllQuickCastButton().PressButton(ButtonPressType::Left);
    EXPECT_EQ(Behavoir::Quick, Preferences().GetCastBehavoir(AbilityAt(a)));
    EXPECT_TRUE(hero.AreAllQuickCast());
    EXPECT_TRUE(hero.GetSetAllQuickCastButton().IsActive());
    EXPECT_FALSE(hero.AreAllDefault());
    EXPECT_TRUE(hero.GetResetAllButton().IsEnabled());

    hero.GetAbilityPanel(0).GetNormalCastButton().PressButton(ButtonPressType::Left);
    EXPECT_EQ(Behavoir::Normal, Preferences().GetCastBehavoir(AbilityAt(a)));
    // A single row that is not quick is enough to clear the group flag, and the group button
    // follows it without being pressed.
    EXPECT_FALSE(hero.AreAllQuickCast());
    EXPECT_FALSE(hero.GetSetAllQuickCastButton().IsActive());

    // Reset forgets the cast choices only.
    hero.GetAbilityPanel(0).GetSmartCastButton().PressButton(ButtonPressType::Left);
    // Read before the toggle so that the check holds whichever way the preference starts out.
    const bool moveBefore = Preferences().ShouldMoveWithinRange(AbilityAt(a));
    Preferences().ToggleShouldMoveWithinRange(AbilityAt(a));
    hero.GetResetAllButton().PressButton(ButtonPressType::Left);
    EXPECT_FALSE(Preferences().HasCastBehavoir(AbilityAt(a)));
    // Reset also drops the stored choice for b, which had matched its default all along.
    EXPECT_FALSE(Preferences().HasCastBehavoir(AbilityAt(b)));
    EXPECT_EQ(!moveBefore, Preferences().ShouldMoveWithinRange(AbilityAt(a)));
    EXPECT_TRUE(hero.AreAllDefault());
    EXPECT_TRUE(hero.GetAbilityPanel(0).GetNormalCastButton().IsActive());
    ExpectClean();
}

TEST_F(AdvancedCastingListTest, TheMoveWithinRangeButtonIsOnlyForPointTargetsAndTogglesTheChoice)
{
    ASSERT_FALSE(pointTargeted.empty());
    ASSERT_FALSE(otherTargeted.empty());
    // Rows follow the order in the set, so row 0 is the point target and row 1 the other kind.
    SetSets({{pointTargeted[0], otherTargeted[0]}});
    Build();
    AdvancedCastingAbilityListBoxAbilityPanel& point = Hero().GetAbilityPanel(0);
    AdvancedCastingAbilityListBoxAbilityPanel& other = Hero().GetAbilityPanel(1);
    EXPECT_TRUE(point.GetShouldMoveToWithinRangeButton().IsEnabled());
    EXPECT_FALSE(other.GetShouldMoveToWithinRangeButton().IsEnabled());

    // The starting value is read and not assumed; the checks only ask that the preference and the
    // button agree and that both flip with one press.
    const bool before = Preferences().ShouldMoveWithinRange(point.GetAbilityDefId());
    EXPECT_EQ(before, point.GetShouldMoveToWithinRangeButton().IsActive());
    point.GetShouldMoveToWithinRangeButton().PressButton(ButtonPressType::Left);
    EXPECT_EQ(!before, Preferences().ShouldMoveWithinRange(point.GetAbilityDefId()));
    EXPECT_EQ(!before, point.GetShouldMoveToWithinRangeButton().IsActive());
    ExpectClean();
}
} // namespace

namespace
{
TEST_F(AdvancedCastingListTest, ARowWithoutIconOrNameIsLoggedOnceHoweverOftenItIsDrawn)
{
    ASSERT_FALSE(targeted.empty());
    IAbilityDef& def = AbilityDefAt(targeted[0]);
    // The fixture does not keep icons, so the case saves this one and puts it back at its end.
    const BrushId keptIcon = def.ui.abilityBarIcon;
    def.ui.abilityBarIcon = BrushId();
    SetSets({{targeted[0]}});
    Build();
    // The dialog, its page and the group all have to be open for the row to be drawn. The
    // visibility check below makes sure that the two renders really reach the row.
    options.SetVisible(true);
    options.ShowPage(OptionsDialogPage::AdvancedCasting);
    Hero().GetToggleExpandedButton().PressButton(ButtonPressType::Left);
    ASSERT_TRUE(Hero().GetAbilityPanel(0).IsVisible());
    screen.Render();
    screen.Render();
    const std::string line = Name(targeted[0]) + " is missing icon and/or name";
    const std::vector<std::string> printed = output.PrintedLines();
    // Counts whole lines equal to the message: the first render logs it and clears the pending
    // flag, and the second must add nothing.
    EXPECT_EQ(1, std::count(printed.begin(), printed.end(), line)) << testing::PrintToString(printed);
    EXPECT_FALSE(Hero().GetAbilityPanel(0).IsMissingIconLogPending());
    def.ui.abilityBarIcon = keptIcon;
}
} // namespace

namespace
{
TEST_F(AdvancedCastingListTest, ARowsCardIsOnlyOverItsIconOrNameAndASecondaryIsToldItsPrimary)
{
    ASSERT_GE(targeted.size(), 2u);
    const int32_t primary = targeted[0];
    const int32_t secondary = targeted[1];
    SetSecondary(primary, secondary);
    // The secondary's card describes its primary: it has to be told which one that is.
    IAbilityDef& secondaryDef = AbilityDefAt(secondary);
    // Another flag the fixture does not track, so it is kept here and restored by hand.
    const bool keptRedirect = secondaryDef.ui.redirectDescriptionsToPrimaryAbility;
    secondaryDef.ui.redirectDescriptionsToPrimaryAbility = true;
    SetSets({{primary}});
    Build();
    options.SetVisible(true);
    options.ShowPage(OptionsDialogPage::AdvancedCasting);
    Hero().GetToggleExpandedButton().PressButton(ButtonPressType::Left);
    AdvancedCastingAbilityListBoxAbilityPanel& row = Hero().GetAbilityPanel(1);
    ASSERT_TRUE(row.GetPrimaryAbilityDefId() == AbilityAt(primary));
    // Worked out from the row's own layout and scale, so the point used later lies on the icon at
    // any screen size. The check after it rules out an icon of no width.
    const Rect icon = row.GetAbilityPanelDef().iconLayout.CalculateArea(row.Area(), row.LayoutScale());
    ASSERT_LT(icon.left, icon.right);

    GameInfoCard card;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.BeginRenderToNull(1.0f, 1.0f);
    // One pixel in from the right edge and halfway down: for a row from 0 to 400 and from 100 to
    // 140 that is (399, 120). This point goes first, because once the icon has set an anchor the
    // Invalid type could no longer be observed.
    row.FillGameInfoCard(card, Point(row.Area().right - 1, (row.Area().top + row.Area().bottom) / 2));
    EXPECT_EQ(GameInfoCardAnchorType::Invalid, renderer.GetAnchorType()) << "over a button: no card of the row";
    row.FillGameInfoCard(card, Point((icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2));
    EXPECT_EQ(GameInfoCardAnchorType::Bottom, renderer.GetAnchorType());
    // The card is anchored to the whole row even though the cursor is on the icon.
    EXPECT_EQ(row.Area(), renderer.GetAnchorArea());
    renderer.EndRenderToNull();
    secondaryDef.ui.redirectDescriptionsToPrimaryAbility = keptRedirect;
    // The card's text is not read here; the redirect is checked by both fills raising no assert.
    EXPECT_EQ(std::vector<std::string>{}, output.Asserts());
}
} // namespace
