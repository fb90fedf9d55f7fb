// The delayed values of a unit's bars on the program clock: single drains and whole updates,
// the first update, a heal, a definition without delayed bars and a clock that wraps between two
// updates; the portrait chosen by health; the relation colour through the unit's interface state.
#include "Game/Entity/Unit/UnitUserInterface.h"

#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitFloatModifierType.h"
#include "Game/Entity/Unit/UnitMiniMapPortraitDef.h"
#include "Game/Entity/Unit/UnitRelationColors.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeUnitAttributeSources.h"
#include "Support/FakeWorldClient.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTestClock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
// A share of the bar's total maximum drained per second: at 0.5, a bar of 1000 loses 50 in 100 ms.
constexpr float kUiTestDrainRate = 0.5f;

// Puts one hero on a controlled clock with a known drain rate. The rate lives in the global world
// constants, so the destructor puts the saved value back for the tests that run later.
class UnitUserInterfaceTest : public FenUnitWorld
{
protected:
    UnitUserInterfaceTest()
        : savedRate(g_worldConst->userInterface.delayPercentageChangeRate)
    {
        // The initializer list has already saved the old rate; overwriting it earlier would save
        // the test's rate instead.
        g_worldConst->userInterface.delayPercentageChangeRate = kUiTestDrainRate;
        hero = CreateUnit("Hero_Marrowind", 3);
        delayedDef.hasDelayedBarPercentages = true;
    }

    ~UnitUserInterfaceTest() override { g_worldConst->userInterface.delayPercentageChangeRate = savedRate; }

    float MaxHitPoints() const { return hero->IUnit()->damage.MaxHitPoints(); }
    void SetHitPoints(float value) { hero->IUnit()->damage.SetCurrentHitPoints(value, false); }

    ScopedTestClock clock;
    float savedRate;
    Entity* hero = nullptr;
    UnitUserInterfaceDef delayedDef;
};
} // namespace

TEST(UnitUserInterfaceDrainTest, EachDrainTakesWhatTheBudgetAllows)
{
    struct Case
    {
        const char* name;
        float delayed;
        float maximum;
        float current;
        float budget;
        float expectedDelayed;
        float expectedLeft;
    };
    // In the first row the loss is 40 but the budget 30, so the delayed value stops at 20 and
    // nothing is left. In the second the loss is only 5, and 25 of the budget passes on. A gain
    // costs no budget.
    const Case cases[] = {
        {"a shield that fell from 50 to 10 with 30 to drain", 50.0f, 100.0f, 10.0f, 30.0f, 20.0f, 0.0f},
        {"a small loss leaves the rest of the budget", 50.0f, 100.0f, 45.0f, 30.0f, 45.0f, 25.0f},
        {"no shield has no delayed value", 40.0f, 0.0f, 0.0f, 30.0f, 0.0f, 30.0f},
        {"a gain shows at once", 10.0f, 100.0f, 60.0f, 30.0f, 60.0f, 30.0f},
        {"no budget leaves the loss standing", 50.0f, 100.0f, 10.0f, 0.0f, 10.0f, 0.0f},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // DrainShield changes this value in place and returns the rest of the budget, so it needs
        // a copy of the constant row.
        float delayed = each.delayed;
        EXPECT_FLOAT_EQ(UnitUserInterface::DrainShield(delayed, each.maximum, each.current, each.budget),
                        each.expectedLeft);
        EXPECT_FLOAT_EQ(delayed, each.expectedDelayed);
    }
}

TEST_F(UnitUserInterfaceTest, TheFirstUpdateCatchesUpThenALossDrainsAtTheRateOfTheBarsMaximum)
{
    ASSERT_NE(hero, nullptr);
    UnitUserInterface& ui = hero->IUnit()->ui;
    const float maximum = MaxHitPoints();
    ASSERT_GT(maximum, 100.0f);
    // Without shields the bar's total is the hit points alone, which is why the drain below can be
    // worked out from maximum.
    EXPECT_FLOAT_EQ(ui.GetBarTotalMaximum(), maximum);
    EXPECT_FLOAT_EQ(ui.DelayedHitPoints(), 0.0f);

    // The delayed value starts at 0 and jumps to the full health in one step, with no time passed
    // on the clock.
    ui.UpdateDelayedBars();
    EXPECT_FLOAT_EQ(ui.DelayedHitPoints(), maximum);

    SetHitPoints(maximum - 100.0f);
    ui.UpdateDelayedBars(); // the same millisecond: nothing moves
    EXPECT_FLOAT_EQ(ui.DelayedHitPoints(), maximum);
    clock.Advance(100);
    ui.UpdateDelayedBars();
    const float drained = maximum * kUiTestDrainRate * 0.1f;
    // The delayed value does not fall below the current health, so the formula holds only while
    // the drain is smaller than the loss of 100.
    ASSERT_LT(drained, 100.0f);
    EXPECT_NEAR(ui.DelayedHitPoints(), maximum - drained, 0.01f);

    // A heal above the delayed value lifts it at the next update.
    SetHitPoints(maximum);
    // One millisecond allows a budget of just 0.05% of the bar, so reaching the maximum shows that
    // a rise is not limited by the rate.
    clock.Advance(1);
    ui.UpdateDelayedBars();
    EXPECT_FLOAT_EQ(ui.DelayedHitPoints(), maximum);
}

TEST_F(UnitUserInterfaceTest, AMillisecondClockThatWrapsBetweenTwoUpdatesStillDrains)
{
    ASSERT_NE(hero, nullptr);
    UnitUserInterface ui(hero, delayedDef);
    const float maximum = MaxHitPoints();
    // The clock starts at 1000000; this brings it 100 ms before its wrap.
    clock.Advance(UINT32_MAX - 1000000u - 99u);
    // This update catches up and fixes the starting time just before the wrap.
    ui.UpdateDelayedBars();
    SetHitPoints(maximum - 100.0f);
    // The clock passes its wrap after 100 ms and reads 50. The expected drain is still that of 150
    // ms, as unsigned 32-bit subtraction gives across the wrap.
    clock.Advance(150);
    ui.UpdateDelayedBars();
    EXPECT_NEAR(ui.DelayedHitPoints(), maximum - maximum * kUiTestDrainRate * 0.15f, 0.01f);
}

TEST_F(UnitUserInterfaceTest, ShieldsDrainBeforeHealthAndADefinitionWithoutDelayedBarsNeverMoves)
{
    ASSERT_NE(hero, nullptr);
    UnitUserInterface ui(hero, delayedDef);
    UnitUserInterfaceDef plainDef;
    UnitUserInterface plain(hero, plainDef);
    // The shields come from buffs, as in a match: the state is rebuilt from them. The hero keeps
    // its own health.
    const UnitDefenceValues defence = GetUnitAttributeSources().DefenceValues(*hero->IUnit());
    FakeUnitAttributeSources buffs;
    buffs.defence = defence;
    // The maximum stays at 100 even when the current shield is 0. With a maximum of 0 the delayed
    // shield would vanish at once and use none of the budget.
    const auto giveShields = [&](float current) {
        buffs.buffModifiers.clear();
        buffs.AddBuffModifier(hero, UnitFloatModifierType::MaxShieldAllDamageTypesAdditive, 100.0f);
        buffs.AddBuffModifier(hero, UnitFloatModifierType::CurrentShieldAllDamageTypesAdditive, current);
        hero->IUnit()->attributes.RecalculateModifierState();
    };
    giveShields(100.0f);
    const float maximum = MaxHitPoints();
    ui.UpdateDelayedBars();
    plain.UpdateDelayedBars();
    EXPECT_FLOAT_EQ(ui.DelayedShieldAllDamageTypes(), 100.0f);
    EXPECT_FLOAT_EQ(ui.DelayedShieldMagicDamage(), 0.0f);

    // The whole budget of 10% of the bar goes to the shield's loss before health sees any.
    giveShields(0.0f);
    // Health is lowered together with the shield, so its unchanged delayed value below proves the
    // order and not merely a lack of damage.
    SetHitPoints(maximum - 50.0f);
    // The bar's total includes the shield's maximum. With 800 hit points the budget is 900 * 0.5 *
    // 0.2 = 90, which leaves 10 of the delayed shield and nothing for health.
    const float budget = (maximum + 100.0f) * kUiTestDrainRate * 0.2f;
    ASSERT_LT(budget, 100.0f);
    clock.Advance(200);
    ui.UpdateDelayedBars();
    plain.UpdateDelayedBars();
    EXPECT_NEAR(ui.DelayedShieldAllDamageTypes(), 100.0f - budget, 0.01f);
    EXPECT_FLOAT_EQ(ui.DelayedHitPoints(), maximum);
    EXPECT_FLOAT_EQ(plain.DelayedHitPoints(), 0.0f);
    EXPECT_FLOAT_EQ(plain.DelayedShieldAllDamageTypes(), 0.0f);
}

TEST(UnitUserInterfacePortraitTest, TheFirstThresholdNotBelowTheHealthElseTheLast)
{
    UnitUserInterfaceDef::MiniMapDef::Portraits portraits;
    EXPECT_EQ(UnitUserInterface::FindPortrait(portraits, 0.5f), nullptr);
    // Thresholds go in ascending order because the first match wins: health 0.4 passes over 0.25
    // and takes 0.5.
    for (float threshold : {0.25f, 0.5f, 1.0f})
    {
        UnitMiniMapPortraitDef portrait;
        portrait.maxHealthPercentageThreshold = threshold;
        portraits.PushBack(portrait);
    }
    EXPECT_EQ(UnitUserInterface::FindPortrait(portraits, 0.4f), &portraits[1]);
    EXPECT_EQ(UnitUserInterface::FindPortrait(portraits, 1.0f), &portraits[2]);
    EXPECT_EQ(UnitUserInterface::FindPortrait(portraits, 0.0f), &portraits[0]);
    // With the last threshold at 0.8 no entry reaches a health of 1.0, so the search falls back to
    // the last one instead of giving null.
    portraits[2].maxHealthPercentageThreshold = 0.8f;
    EXPECT_EQ(UnitUserInterface::FindPortrait(portraits, 1.0f), &portraits[2]);
}

TEST_F(UnitUserInterfaceTest, APortraitWithoutABrushGivesNoIconReported)
{
    ASSERT_NE(hero, nullptr);
    UnitUserInterfaceDef def;
    def.miniMap.iconType = UnitUserInterfaceDef::MiniMapIconType::DynamicPortrait;
    // Neither brush is named, so a portrait is found but has no icon to give.
    UnitMiniMapPortraitDef portrait;
    portrait.maxHealthPercentageThreshold = 1.0f;
    def.miniMap.portraits.PushBack(portrait);
    UnitUserInterface ui(hero, def);
    OutputCapture capture;
    EXPECT_EQ(ui.GetMiniMapIcon(), nullptr);
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(capture.Asserts().empty());
    EXPECT_EQ(capture.Asserts().back(), "portraitIcon != NULL");
}

TEST_F(UnitUserInterfaceTest, TheRelationColourIsWhiteWithoutAClientAndTheRelationsWithOne)
{
    UnitRelationColors colors;
    colors.enemyWaveMinion = Color(1.0f, 0.0f, 0.0f, 1.0f);
    Entity* minion = CreateUnit("Minion_Fenguard", -1, 1);
    ASSERT_NE(minion, nullptr);
    EXPECT_EQ(Color::ToArgb32(minion->IUnit()->ui.GetRelationColor(colors)), 0xFFFFFFFFu);

    FakeWorldClient client;
    // The client's team is 0 while the minion was created with 1, which makes it an enemy.
    client.activePlayerIndex = 3;
    client.activeTeamIndex = 0;
    world.SetWorldClient(&client, nullptr);
    // Compares addresses: the result must be the entry in colors itself, not an equal copy.
    EXPECT_EQ(&minion->IUnit()->ui.GetRelationColor(colors), &colors.enemyWaveMinion);
    // The client is local and is destroyed before the fixture's world, so the world must let go of
    // it first.
    world.SetWorldClient(nullptr, nullptr);
}
