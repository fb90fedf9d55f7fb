// The hero bottom bar on a client of the Highmoor match: its children in order around the one
// look of its ability buttons, the end caps by the display setting, the step only while shown, the
// reset at a client's teardown, and the tips it passes on in order until one is answered.
#include "Game/Window/Hud/HeroBottomBar/HeroBottomBar.h"

#include "Game/Core/GameSettings.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The Hud takes the base class's client and is a member, so it is built before the constructor
// body seats the hero and destroyed before the client.
class HeroBottomBarTest : public HighmoorHeroInputs
{
protected:
    HeroBottomBarTest()
    {
        SeatHero();
        client.SetActivePlayer(3, false);
    }

    // Runs while hud and bar still exist, since a destructor's body comes before its members are
    // destroyed; -1 stands for no active player.
    ~HeroBottomBarTest() override { client.SetActivePlayer(-1, false); }

    GameSettings settings;
    // Declared after settings, whose address it takes, and before hud, so the HUD is both built
    // and destroyed while this guard is in place.
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    Hud hud{&client};
    // A reference into hud, so it has to stay declared after it.
    HeroBottomBar& bar = hud.GetHeroBottomBar();
};

// Lists direct children only, in child order, so one comparison catches a missing, an extra and a
// moved child alike.
std::vector<std::string> ChildNames(const Window& window)
{
    std::vector<std::string> names;
    for (const Window* child : window.Children())
        names.push_back(child->Name());
    return names;
}
} // namespace

TEST_F(HeroBottomBarTest, ItHoldsItsPiecesInOrderAndHandsThemOneButtonLook)
{
    EXPECT_STREQ(bar.Name(), "HeroBottomBar");
    EXPECT_FALSE(bar.TrapsMouseInput());
    EXPECT_EQ(ChildNames(bar),
              (std::vector<std::string>{"QuickGlyphPurchasePanel", "ActiveBuffsWindow", "bottomBarUnderlayPanel",
                                        "BottomBarEndCap", "BottomBarEndCap", "HeroHealthAndResourceWindow",
                                        "HeroAbilityBar", "InventoryWindow"}));
    // Both end caps carry the same name, so the list above cannot tell left from right; the
    // addresses can.
    EXPECT_EQ(bar.Children()[3], &bar.GetLeftEndCap());
    EXPECT_EQ(bar.Children()[4], &bar.GetRightEndCap());
    // Addresses are compared, not contents: the ability button and the recall button must point at
    // the bar's own definition, and an equal copy would fail.
    EXPECT_EQ(bar.GetAbilityBar().GetHeroButton(0).GetSharedDef(), &bar.GetUseAbilityButtonCommonDef());
    EXPECT_EQ(bar.GetInventoryWindow().GetUseRecallButton().GetSharedDef(), &bar.GetUseAbilityButtonCommonDef());
    EXPECT_EQ(&hud.GetItemBar(), &bar.GetInventoryWindow().GetItemBar());
    EXPECT_EQ(bar.Parent(), &hud.GetFramePanel());
    // The two answers are compared with each other rather than with a fixed value, so the check
    // holds whichever answer the panel gives for 0.
    EXPECT_TRUE(hud.CanToggleQuickGlyphPurchasePanel(0) == bar.GetQuickGlyphPurchasePanel().CanBeToggled(0))
        << "the HUD's glyph toggles reach the bar's panel";
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(HeroBottomBarTest, TheEndCapsFollowTheDisplaySettingAndNothingElseDoes)
{
    EXPECT_TRUE(bar.GetLeftEndCap().IsVisible());
    EXPECT_TRUE(bar.GetRightEndCap().IsVisible());
    // There is no Update between this change and the checks, so the caps have to follow the
    // setting without waiting for a step.
    settings.showBottomBarEndCaps.SetValue(false);
    EXPECT_FALSE(bar.GetLeftEndCap().IsVisible());
    EXPECT_FALSE(bar.GetRightEndCap().IsVisible());
    EXPECT_TRUE(bar.GetAbilityBar().IsVisible()) << "the rest of the bar is unaffected";
    EXPECT_TRUE(bar.GetInventoryWindow().IsVisible());
    // The setting is on again before the last check, so the false answer there can only come from
    // the window not being an end cap.
    settings.showBottomBarEndCaps.SetValue(true);
    EXPECT_FALSE(bar.IsEndCapVisible(bar.GetAbilityBar())) << "no other window is an end cap";
}

TEST_F(HeroBottomBarTest, ItsStepRunsOnlyWhileItShows)
{
    QuickGlyphPurchasePanel& glyphs = bar.GetQuickGlyphPurchasePanel();
    bar.SetVisible(false);
    glyphs.Open(0);
    // Read after Open, so that whatever opening does to the slide is not mistaken for a step of
    // the hidden bar.
    const float glyphBefore = glyphs.Slide().Elapsed();
    bar.Update(0.1f);
    EXPECT_EQ(glyphs.Slide().Elapsed(), glyphBefore) << "hidden: no slide";
    bar.SetVisible(true);
    bar.Update(0.1f);
    // Only a change is asked for, not an amount; how far one step of 0.1 moves the slide is left
    // open.
    EXPECT_NE(glyphs.Slide().Elapsed(), glyphBefore) << "shown: the glyph panel slides";
}

TEST_F(HeroBottomBarTest, AResetClosesTheGlyphPanelReArmsTheShopGlowAndHidesTheLevelUpRows)
{
    ToggleShopWindowButton& shop = bar.GetInventoryWindow().GetToggleShopWindowButton();
    // The glow and both panels are first put in the opposite of the state expected after the
    // reset, else the checks would pass with no reset at all.
    shop.SetGlowing(false);
    bar.GetQuickGlyphPurchasePanel().SetVisible(true);
    bar.GetAbilityBar().GetIncreaseAbilityLevelsPanel().SetVisible(true);
    // Called on the HUD and not on the bar, so the way from the HUD down to the bar is covered
    // too.
    hud.OnWorldClientTeardown();
    EXPECT_TRUE(shop.IsGlowing());
    EXPECT_FALSE(bar.GetQuickGlyphPurchasePanel().IsVisible());
    EXPECT_FALSE(bar.GetAbilityBar().GetIncreaseAbilityLevelsPanel().IsVisible());
    // The rows whose definitions were never read stay where they are, and the glow is set without
    // a refusal.
    EXPECT_TRUE(capture.Errors().empty()) << testing::PrintToString(capture.Errors());
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(HeroBottomBarTest, TipsGoToTheInventoryThenTheAbilityBarThenTheGlyphPanelUntilOneAnswers)
{
    bar.GetInventoryWindow().GetToggleShopWindowButton().SetArea(Rect(1300, 1000, 1348, 1040));
    bar.GetAbilityBar().GetPassiveButton().SetArea(Rect(914, 1000, 962, 1048));
    struct Case
    {
        UiTipType tip;
        // The window expected to answer, or null for a tip that no window here answers.
        const Window* window;
    };
    const Case cases[] = {
        {UiTipType::HudOpenShopButton, &bar.GetInventoryWindow().GetToggleShopWindowButton()},
        {UiTipType::HudPassiveAbility, &bar.GetAbilityBar().GetPassiveButton()},
        {UiTipType::HudSiegeQuestItemIcon, &bar.GetAbilityBar().GetQuestItemPanel().GetUseItemButton()},
        {UiTipType::HudGlyphAbilityPurchaseBasePanel, &bar.GetQuickGlyphPurchasePanel().ButtonsPanel()},
        {UiTipType::HudGlyphAbilityUpgradePanel, &bar.GetQuickGlyphPurchasePanel().ButtonsPanel()},
        {UiTipType::GameOverRewardPoints, nullptr},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.tip));
        // Each case needs a fresh query, because one that has been answered is not passed on any
        // further.
        UiTipHighlightAreaQuery query(each.tip);
        hud.FindUiTipHighlightArea(query);
        EXPECT_EQ(query.AnsweringWindow(), each.window);
        EXPECT_EQ(query.HasHighlightArea(), each.window != nullptr);
    }
    // A query already answered is passed to no child.
    UiTipHighlightAreaQuery answered(UiTipType::HudPassiveAbility);
    // The ability bar would answer this tip, as the table above shows, so finding the HUD and its
    // rectangle unchanged proves that the bar stopped early.
    answered.SetHighlightArea(Rect(1, 2, 3, 4), &hud);
    bar.FillUiTipHighlightArea(answered);
    EXPECT_EQ(answered.AnsweringWindow(), &hud);
    EXPECT_EQ(answered.HighlightArea(), Rect(1, 2, 3, 4));
}

TEST_F(HeroBottomBarTest, ItsSlotsIncludeTheQuestItemPanelsWatchingPickUps)
{
    bar.ConnectSlots();
    HeroAbilityBar& abilityBar = bar.GetAbilityBar();
    for (const HeroQuestItemPanel* panel : {&abilityBar.GetQuestItemPanel(), &abilityBar.GetQuestRewardItemPanel()})
    {
        const GameSlot::WatchedSignals& watched = panel->GetWatchedSignals();
        // Equality with a one-element list means the panel watches this signal and no other.
        EXPECT_EQ(std::vector<GameSignalType>(watched.Begin(), watched.End()),
                  std::vector<GameSignalType>{GameSignalType::PlayerItemsChanged});
    }
    bar.DisconnectSlots();
    EXPECT_FALSE(abilityBar.GetQuestItemPanel().IsInGameSlots());
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(HeroBottomBarTest, TheRangeUnderAPointIsThatOfALearnedActiveAbilitysButton)
{
    Entity* hero = client.heroUnit;
    int32_t slot = 0;
    Entity* aimed = nullptr;
    // Finds the first special that is aimed at a point. The increment still runs after a find: a
    // match in slot 2 leaves the loop with slot at 3, which is why it is stepped back below.
    for (; slot < HeroAbilityBar::kHeroButtonCount && aimed == nullptr; ++slot)
    {
        Entity* ability = hero->IUnit()->abilities.SpecialAbility(slot);
        if (ability != nullptr && ability->IAbility()->HasActiveAction() &&
            ability->IAbility()->ActiveTargettingType() == WorldActionTargetingType::PointTarget)
            aimed = ability;
    }
    ASSERT_NE(aimed, nullptr);
    --slot;
    // The level belongs to the hero's ability, not to this fixture, so it is kept here and put
    // back at the end. Level 0 already counts as learned, -1 does not.
    const int32_t keptLevel = aimed->IAbility()->internalLevel;
    aimed->IAbility()->internalLevel = 0;
    HeroAbilityBar& abilityBar = bar.GetAbilityBar();
    // Covers 100 to 148 across and 900 to 948 down, so the point (120, 920) lies on this button.
    abilityBar.GetHeroButton(slot).SetArea(Rect(100, 900, 148, 948));
    const AbilityRangeIndicatorParams learned = bar.AbilityRangeParamsUnderPoint(Point(120, 920));
    EXPECT_EQ(learned.ability, aimed);
    EXPECT_EQ(learned.level, 0);
    EXPECT_EQ(learned.decalType, aimed->IAbility()->Def()->activeActionUiDecal.decalType);
    EXPECT_GE(learned.range, 0.0f);

    // Not learned, no button under the point, or a passive ability: empty parameters.
    aimed->IAbility()->internalLevel = -1;
    abilityBar.GetPassiveButton().SetArea(Rect(200, 900, 248, 948));
    // In order: the aimed ability's button, now not learned; no button; and the passive button,
    // which spans 200 to 248 across.
    for (const Point& point : {Point(120, 920), Point(10, 10), Point(220, 920)})
    {
        const AbilityRangeIndicatorParams empty = bar.AbilityRangeParamsUnderPoint(point);
        EXPECT_TRUE(empty.IsEmpty());
        // Empty parameters hold -1 for level and range, which keeps them apart from a learned
        // ability at level 0 or with a range of 0.
        EXPECT_EQ(empty.level, -1);
        EXPECT_EQ(empty.range, -1.0f);
    }
    aimed->IAbility()->internalLevel = keptLevel;
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}
