// The hero ability bar on a client of the Highmoor match: its seven buttons bound to the hero's
// abilities and shown through the bar's callbacks, the order in which a point finds a button's
// ability, glyph drops, the sources it looks up, the level bars by the ability's level source, the
// level-up rows hidden at once and following the client the HUD is given, and the areas it gives
// the UI tips.
#include "Game/Window/Hud/HeroBottomBar/HeroAbilityBar.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/UseAbilityButtonSharedDef.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using SentCommand = FakeMatchClient::SentCommand;

// Lays the buttons out in one row so that a column number stands for a button: 0 to 3 are the hero
// buttons, 4 is the passive, 5 and 6 are the glyph buttons. The tests move single buttons from
// there to build overlaps.
class HeroAbilityBarTest : public HighmoorHeroInputs
{
protected:
    HeroAbilityBarTest()
    {
        SeatHero();
        client.SetActivePlayer(3, false);
        // Read after SeatHero; the tests also use this pointer to put client.heroUnit back after
        // setting it to null.
        hero = player->IPlayer()->avatar.Hero();
        // Five buttons in a row, 60 pixels apart, then the two glyph buttons.
        for (int32_t i = 0; i < HeroAbilityBar::kHeroButtonCount; ++i)
            bar.GetHeroButton(i).SetArea(ButtonArea(i));
        bar.GetPassiveButton().SetArea(ButtonArea(4));
        for (int32_t i = 0; i < HeroAbilityBar::kGlyphButtonCount; ++i)
            bar.GetGlyphButton(i).SetArea(ButtonArea(5 + i));
    }

    ~HeroAbilityBarTest() override { client.SetActivePlayer(-1, false); }

    // A button is 48 pixels square with a gap of 12 to the next: column 2 spans x 220 to 268 and
    // column 3 starts at 280.
    static Rect ButtonArea(int32_t column) { return Rect(100 + 60 * column, 900, 148 + 60 * column, 948); }
    // Half a button in from the left and top edges: 100 + 24 and 900 + 24.
    static Point Centre(int32_t column) { return Point(124 + 60 * column, 924); }

    // Asks the unit directly and not the bar, so that expected values do not depend on the code
    // under test.
    Entity* Special(int32_t slot) const { return hero->IUnit()->abilities.SpecialAbility(slot); }

    // Gives the bar's two level-up rows open places and areas, the first a slide of half a second.
    static void PlaceUpgradeRows(HeroAbilityBar& target)
    {
        IncreaseAbilityLevelsPanel& levelUps = target.GetIncreaseAbilityLevelsPanel();
        UpgradeGlyphButtonsPanel& glyphUpgrades = target.GetUpgradeGlyphButtonsPanel();
        for (WindowLayout* open :
             {&levelUps.GetPanelDef().buttonsPanelOpenLayout, &glyphUpgrades.GetPanelDef().buttonsPanelOpenLayout})
        {
            open->isValid = true;
            open->anchors = WindowAnchors(WindowAnchors::Sides::All);
        }
        // Much longer than the 0.01 second updates the tests make, so an animated close would
        // still be running when the test looks for it.
        levelUps.GetPanelDef().animationDuration = 0.5f;
        levelUps.SetArea(Rect(0, 800, 400, 860));
        glyphUpgrades.SetArea(Rect(400, 800, 520, 860));
    }

    // Writes each command as its id, a label=value pair for each field and a semicolon. One string
    // comparison then checks the number, order and contents of the commands, and an empty string
    // means nothing was sent.
    std::string Sent() const
    {
        std::string text;
        for (const SentCommand& command : client.sentCommands)
        {
            text += std::string(ToString(command.id));
            for (const RecordingArchive::Entry& entry : command.fields)
                text += " " + entry.label + "=" + entry.value;
            text += ";";
        }
        return text;
    }

    // The order of these members matters: the bar is built from hud and look, so both must be
    // declared before it, which also makes them outlive it.
    Hud hud{&client};
    UseAbilityButtonSharedDef look;
    HeroAbilityBar bar{hud, look};
    Entity* hero = nullptr;
};
} // namespace

TEST_F(HeroAbilityBarTest, TheSevenButtonsShowTheHerosAbilitiesThroughTheBar)
{
    ASSERT_NE(hero, nullptr);
    for (int32_t i = 0; i < HeroAbilityBar::kHeroButtonCount; ++i)
    {
        SCOPED_TRACE(i);
        UseHeroAbilityButton& button = bar.GetHeroButton(i);
        EXPECT_STREQ(button.Name(), "UseHeroAbilityButton");
        EXPECT_EQ(button.GetAbilityContext(), AbilityContext::Special);
        EXPECT_EQ(button.GetAbilityIndex(), i);
        // Hero button i shows special slot i. The passive button below uses kPassiveSlot, which
        // has to be slot 4 for the comparison with Special(4) to hold.
        EXPECT_EQ(button.GetAbility(), Special(i));
        EXPECT_STREQ(bar.GetHeroLevelBar(i).Name(), "HeroAbilityLevelBar");
        EXPECT_EQ(bar.GetHeroLevelBar(i).Index(), i);
    }
    EXPECT_EQ(bar.GetPassiveButton().GetAbilityIndex(), HeroAbilityBar::kPassiveSlot);
    EXPECT_EQ(bar.GetPassiveButton().GetAbility(), Special(4));
    for (int32_t i = 0; i < HeroAbilityBar::kGlyphButtonCount; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_STREQ(bar.GetGlyphButton(i).Name(), "UseGlyphAbilityButton");
        EXPECT_EQ(bar.GetGlyphButton(i).GlyphSlotIndex(), i);
        EXPECT_STREQ(bar.GetGlyphLevelBar(i).Name(), "GlyphLevelBar");
        EXPECT_EQ(bar.GetGlyphLevelBar(i).Index(), i);
    }

    // The bar's callbacks: enabled with a hero, shown with a hero once the game has started.
    struct Case
    {
        const char* name;
        bool seated;
        bool started;
        bool enabled;
        bool visible;
    };
    // The middle row tells the two answers apart: before the game starts a button with a hero is
    // enabled but not visible.
    const Case cases[] = {
        {"a hero in a started game", true, true, true, true},
        {"before the game starts", true, false, true, false},
        {"no hero", false, true, false, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Nothing is updated between this change and the checks, so the buttons must ask the
        // client each time instead of keeping an earlier answer.
        client.heroUnit = each.seated ? hero : nullptr;
        client.isGameStarted = each.started;
        // The first and last hero buttons, a glyph button and the passive. The casts are needed
        // because a braced list in a range-based for must have a single element type.
        for (Window* button :
             {static_cast<Window*>(&bar.GetHeroButton(0)), static_cast<Window*>(&bar.GetHeroButton(3)),
              static_cast<Window*>(&bar.GetGlyphButton(1)), static_cast<Window*>(&bar.GetPassiveButton())})
        {
            EXPECT_EQ(button->IsEnabled(), each.enabled);
            EXPECT_EQ(button->IsVisible(), each.visible);
        }
    }
    client.heroUnit = hero;
    client.isGameStarted = true;
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(HeroAbilityBarTest, APointFindsThePassiveThenAHeroButtonThenAGlyphButton)
{
    // Without these two abilities the table would expect null in their rows, and a search that
    // found nothing would pass.
    ASSERT_NE(Special(1), nullptr);
    ASSERT_NE(Special(4), nullptr);
    // Overlaps that only the order decides: the passive over hero button 0, hero button 2 over
    // glyph button 0.
    bar.GetPassiveButton().SetArea(ButtonArea(0));
    bar.GetGlyphButton(0).SetArea(ButtonArea(2));
    const Rect one = ButtonArea(1);
    struct Case
    {
        const char* name;
        Point point;
        Entity* ability;
    };
    // Button 1 spans x 160 to 208 and y 900 to 948. The point (160, 900) hits it; (208, 947) is
    // still within its height, so the miss comes from the right edge alone. Centre(6) does lie on
    // a glyph button, but its slot is empty, so the answer is null just as it is where there is no
    // button.
    const Case cases[] = {
        {"the passive before the hero button under it", Centre(0), Special(4)},
        {"a hero button", Centre(1), Special(1)},
        {"left and top edges inside", Point(one.left, one.top), Special(1)},
        {"right and bottom edges outside", Point(one.right, one.bottom - 1), nullptr},
        {"a hero button before the glyph button under it", Centre(2), Special(2)},
        {"an empty glyph slot", Centre(6), nullptr},
        {"no button", Point(10, 10), nullptr},
        {"an empty quest item slot over the passive", Centre(0), Special(4)},
    };
    // The quest slots are asked first; without items they let the search go on.
    bar.GetQuestItemPanel().SetArea(ButtonArea(0));
    // Both quest panels now lie on column 0 together with the passive and hero button 0, so the
    // cases at Centre(0) have to get past them to reach Special(4).
    bar.GetQuestRewardItemPanel().SetArea(ButtonArea(0));
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(bar.AbilityButtonUnderPoint(each.point), each.ability);
    }

    // A hero button without an ability lets the glyph button under it answer, which is none for
    // an empty slot; the next hero button is not asked.
    bar.GetHeroButton(2).SetAbilitySource(AbilityContext::Special, 7);
    // Button 3 now covers the same place as button 2. If the search went on among the hero
    // buttons, it would answer with Special(3) instead of null.
    bar.GetHeroButton(3).SetArea(ButtonArea(2));
    EXPECT_EQ(bar.AbilityButtonUnderPoint(Centre(2)), nullptr);
    // Without a hero no button has an ability.
    client.heroUnit = nullptr;
    // The same two points gave Special(4) and Special(1) in the table, so only the missing hero
    // explains the null answers.
    EXPECT_EQ(bar.AbilityButtonUnderPoint(Centre(0)), nullptr);
    EXPECT_EQ(bar.AbilityButtonUnderPoint(Centre(1)), nullptr);
    client.heroUnit = hero;
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(HeroAbilityBarTest, AGlyphDropMovesTheGlyphOnlyToTheOtherSlotOfAHero)
{
    struct Case
    {
        const char* name;
        Point point;
        int32_t dragged;
        bool seated;
        std::string sent;
    };
    // The dragged index is the source slot and the glyph button under the point gives the
    // destination: column 5 is slot 0 and column 6 is slot 1. Dragging slot 0 to Centre(6)
    // therefore sends source 0 and destination 1. The same slot, a button of another kind or a
    // missing hero sends no command at all.
    const Case cases[] = {
        {"onto the other slot", Centre(6), 0, true,
         "ChangeItemSlotButton playerId=" + std::to_string(player->GetId()) +
             " itemType=2 sourceButton=0 destinationButton=1;"},
        {"back onto the first", Centre(5), 1, true,
         "ChangeItemSlotButton playerId=" + std::to_string(player->GetId()) +
             " itemType=2 sourceButton=1 destinationButton=0;"},
        {"onto its own slot", Centre(5), 0, true, ""},
        {"onto a hero button", Centre(1), 0, true, ""},
        {"without a hero", Centre(6), 0, false, ""},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Emptied for each case, so that Sent() shows only what this drop caused.
        client.sentCommands.clear();
        client.heroUnit = each.seated ? hero : nullptr;
        bar.DropGlyphOnPoint(each.point, each.dragged);
        EXPECT_EQ(Sent(), each.sent);
    }
    client.heroUnit = hero;
    client.sentCommands.clear();
    client.SetActivePlayer(-1, false);
    // Repeats the first case of the table, which did send a command, this time with no active
    // player.
    bar.DropGlyphOnPoint(Centre(6), 0);
    EXPECT_EQ(Sent(), "") << "no active player";
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(HeroAbilityBarTest, SourcesAndProxiesFindTheHerosAbilities)
{
    const UnitAbilities& abilities = hero->IUnit()->abilities;
    struct Case
    {
        const char* name;
        AbilityContext context;
        int32_t index;
        Entity* ability;
        std::vector<std::string> reports;
    };
    // The first five rows expect the very ability the unit returns for that context. The last four
    // contexts have no source on the bar: each answers null and raises one assert, whose text is
    // "false".
    const Case cases[] = {
        {"attack", AbilityContext::Attack, 0, abilities.AttackAbility(), {}},
        {"special 3", AbilityContext::Special, 3, Special(3), {}},
        {"emote 0", AbilityContext::Emote, 0, abilities.EmoteAbility(0), {}},
        {"recall", AbilityContext::Recall, 0, abilities.RecallAbility(), {}},
        {"spawn", AbilityContext::Spawn, 0, abilities.SpawnAbility(), {}},
        {"item", AbilityContext::Item, 0, nullptr, {"false"}},
        {"capture", AbilityContext::Capture, 0, nullptr, {"false"}},
        {"quest", AbilityContext::Quest, 0, nullptr, {"false"}},
        {"world script", AbilityContext::WorldScript, 0, nullptr, {"false"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // A capture of its own for each case keeps the asserts of one row from counting in the
        // next.
        OutputCapture reports;
        EXPECT_EQ(bar.GetSourceAbility(each.context, each.index), each.ability);
        EXPECT_EQ(reports.Asserts(), each.reports);
    }
    // If the unit had no attack ability, the first row would only have compared null with null.
    ASSERT_NE(abilities.AttackAbility(), nullptr);

    Entity* special = Special(2);
    ASSERT_NE(special, nullptr);
    // A proxy leads back to the ability it was taken from, and a null proxy finds nothing without
    // being an error for the caller.
    EXPECT_EQ(bar.FindHeroAbility(special->IAbility()->Proxy()), special);
    EXPECT_EQ(bar.FindHeroAbility(nullptr), nullptr);
    client.heroUnit = nullptr;
    // The ability and its proxy still exist here. The lookup goes through the client's hero, so it
    // finds nothing once that is gone.
    EXPECT_EQ(bar.FindHeroAbility(special->IAbility()->Proxy()), nullptr) << "no hero";
    EXPECT_EQ(bar.GetSourceAbility(AbilityContext::Special, 2), nullptr);
    client.heroUnit = hero;
}

TEST_F(HeroAbilityBarTest, TheLevelBarsShowOnlyForLearnedAndSetLevels)
{
    Entity* special = Special(1);
    ASSERT_NE(special, nullptr);
    AbilityLevelBar& levelBar = bar.GetHeroLevelBar(1);
    // The definition is const to its users, so the cast lets the test change the level source in
    // place. It belongs to the ability and not to the test, which is why the old value is saved
    // and written back at the end.
    IAbilityDef& def = const_cast<IAbilityDef&>(*special->IAbility()->Def());
    const AbilityLevelSource saved = def.levelSource;
    struct Case
    {
        AbilityLevelSource source;
        bool shown;
        size_t reports;
    };
    // The bar shows for a level the ability keeps itself or takes from the default ability set,
    // and hides without a report for a fixed level or the owner's experience level. The last row
    // is three past the enumerator count, a value the switch of sources cannot know: the bar hides
    // and one assert is raised.
    const Case cases[] = {
        {AbilityLevelSource::Internal, true, 0},
        {AbilityLevelSource::DefaultAbilitySetAbilityLevel, true, 0},
        {AbilityLevelSource::FixedLevel0, false, 0},
        {AbilityLevelSource::OwnerExperienceLevel, false, 0},
        {static_cast<AbilityLevelSource>(kAbilityLevelSourceCount + 3), false, 1},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(static_cast<int32_t>(each.source));
        OutputCapture reports;
        def.levelSource = each.source;
        EXPECT_EQ(levelBar.IsVisible(), each.shown);
        EXPECT_EQ(reports.Asserts().size(), each.reports) << testing::PrintToString(reports.Asserts());
    }
    // The loop uses only EXPECT checks, which do not leave the function on failure, so this line
    // is reached even when a case fails.
    def.levelSource = saved;
}

TEST_F(HeroAbilityBarTest, TheLevelUpRowsHideAtOnce)
{
    IncreaseAbilityLevelsPanel& levelUps = bar.GetIncreaseAbilityLevelsPanel();
    UpgradeGlyphButtonsPanel& glyphUpgrades = bar.GetUpgradeGlyphButtonsPanel();
    PlaceUpgradeRows(bar);
    UnitExperience& experience = hero->IUnit()->experience;
    // The row opens only for a hero with a point to spend. One is refunded only if there is none,
    // and the flag remembers that, so that the point is spent again at the end and the hero keeps
    // its original count.
    const bool refunded = experience.UnspentAbilityPoints() == 0;
    if (refunded)
        experience.RefundAbilityPoint();
    // The row is already visible and counts as open after this first short update, although its
    // slide lasts half a second.
    bar.UpdatePanels(0.01f);
    EXPECT_TRUE(levelUps.IsVisible());
    EXPECT_TRUE(levelUps.Slide().IsOpen());
    // Called while the opening slide has barely begun. Afterwards the slide must be closed and at
    // rest, so hiding may not simply start the animation backwards.
    bar.HideUpgradePanels();
    EXPECT_FALSE(levelUps.IsVisible());
    EXPECT_FALSE(levelUps.Slide().IsOpen());
    EXPECT_FALSE(levelUps.Slide().IsAnimating()) << "no closing slide";
    EXPECT_FALSE(glyphUpgrades.IsVisible());
    if (refunded)
        experience.SpendAbilityPoint();
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(HeroAbilityBarTest, TheLevelUpRowsFollowTheClientTheHudIsGiven)
{
    // A HUD made before its client, as the program's is for a client it shows later.
    Hud later(nullptr);
    // This bar is owned by the new HUD and is not the fixture's bar, so a client can reach its
    // rows only through that HUD.
    HeroAbilityBar& laterBar = later.GetHeroBottomBar().GetAbilityBar();
    PlaceUpgradeRows(laterBar);
    IncreaseAbilityLevelsPanel& levelUps = laterBar.GetIncreaseAbilityLevelsPanel();
    UnitExperience& experience = hero->IUnit()->experience;
    const bool refunded = experience.UnspentAbilityPoints() == 0;
    if (refunded)
        experience.RefundAbilityPoint();
    // The hero already has its point here, so the row stays hidden only for want of a client.
    laterBar.UpdatePanels(0.01f);
    EXPECT_FALSE(levelUps.IsVisible()) << "no client, no hero";
    later.SetWorldClient(&client, nullptr);
    // Both rows must hold the new client as soon as the HUD has it, before any update; the update
    // that follows then opens the row.
    EXPECT_EQ(levelUps.GetWorldClient(), &client);
    EXPECT_EQ(laterBar.GetUpgradeGlyphButtonsPanel().GetWorldClient(), &client);
    laterBar.UpdatePanels(0.01f);
    EXPECT_TRUE(levelUps.IsVisible()) << "the shown client's hero has a point to spend";
    // Taking the client away has to reach the rows too, or they would keep pointing at a client
    // the HUD no longer shows.
    later.SetWorldClient(nullptr, nullptr);
    EXPECT_EQ(levelUps.GetWorldClient(), nullptr);
    EXPECT_EQ(laterBar.GetUpgradeGlyphButtonsPanel().GetWorldClient(), nullptr);
    if (refunded)
        experience.SpendAbilityPoint();
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(HeroAbilityBarTest, TipsPointAtTheButtonsTheyName)
{
    struct Case
    {
        UiTipType tip;
        bool answered;
        Rect area;
        const Window* window;
    };
    // The special abilities tip spans hero buttons 0 to 2, from x 100 to 268, and leaves out
    // button 3, which has the ultimate tip to itself. The glyph tip spans columns 5 and 6, from
    // 400 to 508. An area over several buttons names the bar as its window, a single button names
    // itself. The recall tip is not answered, so its query keeps an empty area and no window.
    const Case cases[] = {
        {UiTipType::HudSpecialAbilities, true, Rect(100, 900, 268, 948), &bar},
        {UiTipType::HudUltimateAbility, true, ButtonArea(3), &bar.GetHeroButton(3)},
        {UiTipType::HudPassiveAbility, true, ButtonArea(4), &bar.GetPassiveButton()},
        {UiTipType::HudGlyphAbilities, true, Rect(400, 900, 508, 948), &bar},
        {UiTipType::HudRecall, false, Rect(), nullptr},
        {UiTipType::HudSiegeQuestItemIcon, true, Rect(700, 900, 748, 948), &bar.GetQuestItemPanel().GetUseItemButton()},
        {UiTipType::HudSiegeQuestRewardItemIcon, true, Rect(700, 900, 748, 948),
         &bar.GetQuestItemPanel().GetUseItemButton()},
    };
    bar.GetQuestItemPanel().GetUseItemButton().SetArea(Rect(700, 900, 748, 948));
    bar.GetQuestRewardItemPanel().GetUseItemButton().SetArea(Rect(760, 900, 808, 948));
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.tip));
        // Each tip needs a new query, because a query accepts a highlight area only once.
        UiTipHighlightAreaQuery query(each.tip);
        bar.FillUiTipHighlightArea(query);
        EXPECT_EQ(query.HasHighlightArea(), each.answered);
        EXPECT_EQ(query.HighlightArea(), each.area);
        EXPECT_EQ(query.AnsweringWindow(), each.window);
    }
    // Checked before the part below, which raises an assert on purpose in the same capture.
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    UiTipHighlightAreaQuery answered(UiTipType::HudPassiveAbility);
    // The query has its answer before the bar sees it. The bar still offers the passive button's
    // area, which raises the one assert expected below, and the first area stays in place.
    answered.SetHighlightArea(Rect(1, 2, 3, 4));
    bar.FillUiTipHighlightArea(answered);
    EXPECT_EQ(answered.HighlightArea(), Rect(1, 2, 3, 4));
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"!_hasHighlightArea"});
}
