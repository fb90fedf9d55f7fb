// The ability use window on a client of the Highmoor skirmish: hidden while the hero uses nothing
// or only its attack, shown with the bar and the name for a recall, hidden in cinematic mode even then,
// shown with the debug tools' test progress and text in the HUD test state 4, and a use without a
// progress drawing nothing though the window counts as shown.
#include "Game/Window/Hud/AbilityUseWindow.h"

#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/Hud.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedGlobal.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// 200 wide and 20 high, as 300 - 100 and 220 - 200. The bar widths expected below are shares of
// that 200.
const Rect kWindowArea(100, 200, 300, 220);

// Gives each test a seated hero, an active player and a window whose only visible parts are the
// fill, the overlay over the missing share and the name. Abilities are put in use by setting their
// flag directly, so no ability has to run.
class AbilityUseWindowTest : public HighmoorHeroInputs
{
protected:
    // The skirmish, whose heroes have their recall.
    static void SetUpTestSuite()
    {
        // The world is started once for the suite and shared by its tests, so whatever a test
        // changes on the player's abilities has to be undone.
        SharedHighmoorWorld::Start("Client", "Highmoor_Skirmish");
        player = AddHeroPlayer(SharedHighmoorWorld::Get(), 3, 0);
    }

    AbilityUseWindowTest()
    {
        // Seating comes first, because the hero pointer is read from the player's avatar two lines
        // further down.
        SeatHero();
        client.SetActivePlayer(3, false);
        hero = player->IPlayer()->avatar.Hero();
        window.SetArea(kWindowArea);
        AbilityUseWindowDef& def = window.GetDef();
        def.barRenderData.barLayout = WholeAreaLayout();
        def.barRenderData.hasTeamBrushes = false;
        def.barRenderData.barBrushes.underlay.SetName("Fill");
        // What the use has still to go covers the fill from the far end.
        def.barRenderData.barMissingOverlay.SetName("Missing");
        // The remaining brush groups and the bar's own text are switched off, so the recorded
        // texts hold the name alone and the recorded bar has no extra pieces.
        def.barRenderData.hasLaggedAndBonusBrushes = false;
        def.barRenderData.hasDesiredExpenditureBrushes = false;
        def.barRenderData.hasText = false;
        def.abilityNameLayout = WholeAreaLayout();
    }

    // Clears the use flags of the abilities passed to Use. They live in the shared world, so a
    // flag left set would make the next test start with an ability in use.
    ~AbilityUseWindowTest() override
    {
        for (Entity* ability : used)
            ability->IAbility()->useState.isUsingAbility = false;
        client.SetActivePlayer(-1, false);
    }

    void Use(Entity* ability)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, but it does keep a
        // null ability from being dereferenced and remembered.
        ASSERT_NE(ability, nullptr);
        ability->IAbility()->useState.isUsingAbility = true;
        used.push_back(ability);
    }

    // Calls OnRender directly without asking IsVisible, so what gets drawn is decided by the
    // render step alone.
    void Render()
    {
        recording.Start();
        WindowRenderContext context;
        context.painter = &recording.painter;
        window.OnRender(context);
        recording.Finish();
    }

    // Members are destroyed in reverse order, so each ScopedGlobal goes before the object whose
    // address it was given.
    GameSettings settings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    Debug debug;
    ScopedGlobal<Debug> debugGlobal{g_debug, &debug};
    Hud hud{&client};
    // Refers to the window inside the Hud, so it has to be declared after hud.
    AbilityUseWindow& window = hud.GetAbilityUseWindow();
    Entity* hero = nullptr;
    std::vector<Entity*> used;
    // These names must match the brush names set in the constructor, or BrushesOf finds nothing.
    RecordingPainter recording{{"Fill", "Missing"}};
};
} // namespace

TEST_F(AbilityUseWindowTest, OnlyTheUseOfASpecialAnItemOrTheRecallShowsIt)
{
    EXPECT_STREQ(window.Name(), "AbilityUseWindow");
    EXPECT_FALSE(window.IsVisible()) << "nothing in use";
    Entity* attack = hero->IUnit()->abilities.AttackAbility();
    Use(attack);
    EXPECT_FALSE(window.IsVisible()) << "an attack";
    EXPECT_EQ(window.ShownAbility(), nullptr);
    // Ends the attack by hand, so that the recall is the one use left for the window to pick.
    attack->IAbility()->useState.isUsingAbility = false;
    Entity* recall = hero->IUnit()->abilities.RecallAbility();
    Use(recall);
    EXPECT_TRUE(window.IsVisible()) << "the recall";
    EXPECT_EQ(window.ShownAbility(), recall);
    // The recall is still flagged as in use here, so the window can only be hiding for lack of a
    // hero.
    client.SetActivePlayer(-1, false);
    client.heroUnit = nullptr;
    EXPECT_FALSE(window.IsVisible()) << "without an active hero";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(AbilityUseWindowTest, TheRecallsProgressFillsTheBarUnderItsName)
{
    Entity* recall = hero->IUnit()->abilities.RecallAbility();
    Use(recall);
    recall->IAbility()->useState.useProgress.progress = 0.5f;
    float fraction = -1.0f;
    // The expected width is built from the ability's own answer, not from the 0.5 set above. The
    // check for more than 0 makes sure that part of the bar is really done.
    ASSERT_TRUE(recall->IAbility()->UseProgressQuery(fraction));
    ASSERT_GT(fraction, 0.0f);
    Render();
    ASSERT_EQ(recording.BrushesOf("Fill").size(), 1u);
    EXPECT_EQ(recording.BrushesOf("Fill")[0].rect, kWindowArea);
    const std::vector<RecordingPainter::DrawnBrush> missing = recording.BrushesOf("Missing");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].rect.right, kWindowArea.right);
    // The overlay ends at the right edge and is as wide as the unfinished share: a fraction of 0.5
    // would give 0.5 * 200 = 100. One pixel of tolerance allows for rounding.
    EXPECT_NEAR(missing[0].rect.right - missing[0].rect.left, (1.0f - fraction) * 200.0f, 1.0f);
    EXPECT_EQ(recording.TextStrings(), std::vector<std::string>{recall->IAbility()->Def()->ui.name.GetText()});
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(AbilityUseWindowTest, CinematicModeHidesItEvenDuringTheRecall)
{
    Use(hero->IUnit()->abilities.RecallAbility());
    settings.cinematicModeEnabled.SetValue(true);
    EXPECT_FALSE(window.IsVisible());
    debug.GetHudTestState().Set(DebugHudTestState::kAbilityUseBar);
    EXPECT_FALSE(window.IsVisible()) << "nor the test state";
    // With the mode off again, the same recall and test state show the window, which proves the
    // mode alone was hiding it.
    settings.cinematicModeEnabled.SetValue(false);
    EXPECT_TRUE(window.IsVisible());
}

TEST_F(AbilityUseWindowTest, TheHudTestStateFourShowsTheTestProgressAndText)
{
    client.SetActivePlayer(-1, false);
    client.heroUnit = nullptr;
    DebugHudTestState& state = debug.GetHudTestState();
    state.testProgress = 0.25f;
    state.testText.Append("Testing the bar");
    // Progress and text are already set, yet neither of these states may show the window: the
    // state's value decides.
    for (const int32_t value : {DebugHudTestState::kNone, DebugHudTestState::kGameOverWindow})
    {
        state.Set(value);
        EXPECT_FALSE(window.IsVisible()) << value;
    }
    state.Set(DebugHudTestState::kAbilityUseBar);
    EXPECT_TRUE(window.IsVisible()) << "without any hero";
    Render();
    const std::vector<RecordingPainter::DrawnBrush> missing = recording.BrushesOf("Missing");
    ASSERT_EQ(missing.size(), 1u);
    // A progress of 0.25 leaves 0.75 * 200 = 150 pixels covered.
    EXPECT_EQ(missing[0].rect.right - missing[0].rect.left, 150) << "a quarter done";
    EXPECT_EQ(recording.TextStrings(), std::vector<std::string>{"Testing the bar"});
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(AbilityUseWindowTest, AUseWithoutAProgressDrawsNothingThatFrame)
{
    // A special whose use shows no progress (no stop time to measure it against).
    Entity* special = nullptr;
    // Takes the first of five slots whose ability exists and answers the progress query with
    // false. It stops as soon as one is found.
    for (int32_t slot = 0; slot < 5 && special == nullptr; ++slot)
    {
        Entity* ability = hero->IUnit()->abilities.SpecialAbility(slot);
        float fraction = 0.0f;
        if (ability != nullptr && !ability->IAbility()->UseProgressQuery(fraction))
            special = ability;
    }
    ASSERT_NE(special, nullptr) << "the hero has an instant special";
    Use(special);
    // Visibility depends on the use and not on its progress, so the window is visible here and
    // still records neither brush nor text below.
    EXPECT_TRUE(window.IsVisible());
    Render();
    EXPECT_TRUE(recording.drawnBrushes.empty());
    EXPECT_TRUE(recording.texts.empty());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}
