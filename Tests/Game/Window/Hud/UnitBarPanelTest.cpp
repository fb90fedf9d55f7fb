// The unit bar panel: nothing without a unit, the bar of its kind drawn over its area, and the
// selected unit window's record for a live and a dead unit.
#include "Game/Window/Hud/UnitBarPanel.h"

#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Death/UnitDeath.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/UserInterface/CompositeBar.h"
#include "Game/UserInterface/CompositeBarRenderData.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPainter.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

namespace
{
// A panel whose owner names the unit and a look with a fill brush of its own.
class OwnedUnitBarPanel : public UnitBarPanel
{
public:
    // The look is filled so that a drawn bar leaves one thing to count: the Fill underlay over the
    // whole area, with no text beside it.
    OwnedUnitBarPanel(int32_t kind)
        : UnitBarPanel("healthBar", kind)
    {
        look.barLayout = WholeAreaLayout();
        look.hasTeamBrushes = false;
        look.barBrushes.underlay.SetName("Fill");
        look.hasText = false;
    }

    const Entity* Unit() const override { return unit; }
    CompositeBarRenderData& BarRenderData() override { return look; }

    // Not owned; the tests point it at an entity of the client world. While it is null the panel
    // is one without a unit, the state the first test draws.
    const Entity* unit = nullptr;
    CompositeBarRenderData look;
};

class UnitBarPanelTest : public ClientAbilityUnitWorld
{
protected:
    Entity* ClientUnit(const char* name)
    {
        CreateUnitParams params(Proxy(name), Vector3(), Matrix33());
        // Lasts until the method returns, so it still covers the CreateUnit call in the return
        // statement.
        World::RandModifiableScope simulating(client);
        return client.Entities().CreateUnit(params);
    }

    void Render(UnitBarPanel& panel)
    {
        // Each call records one frame by itself. The kinds in the second test share this recorder
        // and each expects exactly one fill, so nothing of the frame before may remain.
        recording.Start();
        WindowRenderContext context;
        context.painter = &recording.painter;
        panel.OnRender(context);
        recording.Finish();
    }

    // The name has to match the underlay set in OwnedUnitBarPanel, as the tests look the drawn
    // fills up by it.
    RecordingPainter recording{{"Fill"}};
};
} // namespace

TEST_F(UnitBarPanelTest, WithoutAUnitNothingIsDrawnNotEvenAnEmptyBar)
{
    OutputCapture output;
    OwnedUnitBarPanel panel(UnitBarPanel::kHealthBar);
    // A real area, so that an empty recording is due to the missing unit and not to a panel
    // without size.
    panel.SetArea(Rect(0, 0, 80, 8));
    Render(panel);
    EXPECT_TRUE(recording.drawnBrushes.empty());
    EXPECT_TRUE(recording.texts.empty());
    // The record is built from the panel's area and look alone; FillBarRecord has to leave it as
    // it was when Unit() is null.
    CompositeBar untouched(panel.Area(), panel.look);
    panel.FillBarRecord(untouched);
    EXPECT_FALSE(untouched.showText) << "nothing is set without a unit";
    EXPECT_TRUE(output.IsClean()) << testing::PrintToString(output.Asserts());
}

TEST_F(UnitBarPanelTest, TheBarOfItsKindIsDrawnOverThePanel)
{
    Entity* caster = ClientUnit("Test_TwoSets");
    ASSERT_NE(caster, nullptr);
    // Slot 1 is the one the second resource bar shows, as the table in the next test has it; it
    // gets its points before any bar is drawn.
    caster->IUnit()->abilities.SetResourcePointsAtSlot(1, 25.0f);
    for (const int32_t kind :
         {UnitBarPanel::kHealthBar, UnitBarPanel::kFirstResourceBar, UnitBarPanel::kSecondResourceBar})
    {
        SCOPED_TRACE(kind);
        OutputCapture output;
        OwnedUnitBarPanel panel(kind);
        panel.SetArea(Rect(10, 10, 90, 18));
        panel.unit = caster;
        Render(panel);
        const std::vector<RecordingPainter::DrawnBrush> fills = recording.BrushesOf("Fill");
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].rect, Rect(10, 10, 90, 18));
        EXPECT_TRUE(output.IsClean()) << testing::PrintToString(output.Asserts());
    }
}

TEST_F(UnitBarPanelTest, TheSelectedUnitsRecordShowsItsRestoreRateOnlyWhileItLives)
{
    Entity* minion = ClientUnit("Test_TwoSets");
    ASSERT_NE(minion, nullptr);
    struct Case
    {
        int32_t kind;
        FloatFormat textNumberFormat;
        int32_t resourceIndex;
    };
    // The two resource bars share a number format and differ in their slot, 0 and 1; the health
    // bar has a format of its own and no slot.
    const Case cases[] = {{UnitBarPanel::kHealthBar, FloatFormat::Roof, 0},
                          {UnitBarPanel::kFirstResourceBar, FloatFormat::Floor, 0},
                          {UnitBarPanel::kSecondResourceBar, FloatFormat::Floor, 1}};
    // Living first: the minion is shared by both rounds and its death is not undone, so the order
    // cannot be turned round.
    for (const bool isDead : {false, true})
    {
        if (isDead)
        {
            // Ends with this block, so the records below are filled outside the scope.
            World::RandModifiableScope simulating(client);
            minion->IUnit()->death.MakeDeadByType(DeathType::LifetimeExpired);
        }
        for (const Case& each : cases)
        {
            SCOPED_TRACE(testing::Message() << each.kind << (isDead ? " dead" : " alive"));
            OwnedUnitBarPanel panel(each.kind);
            panel.unit = minion;
            CompositeBar bar(Rect(0, 0, 80, 8), panel.look);
            // A mark that no bar writes, since the resource bars set 0 or 1. If it is still 7
            // afterwards the slot was not touched, which a start value of 0 could not tell from a
            // written 0.
            bar.resourceIndex = 7;
            panel.FillBarRecord(bar);
            EXPECT_TRUE(bar.showText);
            EXPECT_EQ(bar.textFormat, CompositeBarTextFormatType::ValueAndMax);
            EXPECT_EQ(bar.textNumberFormat, each.textNumberFormat);
            // Death switches off only this flag; the text and both restore rate formats are filled
            // in for a dead unit as well.
            EXPECT_EQ(bar.showRestoreRate, !isDead);
            EXPECT_EQ(bar.restoreRateFormat, CompositeBarTextFormatType::Value);
            EXPECT_EQ(bar.restoreRateNumberFormat, FloatFormat::RoundOneDecimalWithSign);
            EXPECT_EQ(bar.resourceIndex, each.kind == UnitBarPanel::kHealthBar ? 7 : each.resourceIndex)
                << "the health bar leaves the slot alone";
        }
    }
}
