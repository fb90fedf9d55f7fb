// The ping buttons: a press arms the cursor with the button's ping type, a button shows active
// exactly while the cursor is armed with its type whatever armed it, neither once the cursor
// leaves its ping state, and without a client a press is reported and arms nothing.
#include "Game/Window/Hud/MiniMapWindow/PingButtonsPanel.h"

#include "Core/Window/WindowRenderContext.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/UserInterface/CursorAction/CursorActionState.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/WorldConst.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/InfoCardTestBed.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// The panel reads its state from the client's cursor, so the tests change the cursor action and
// then ask the buttons. The destructor brings the cursor back to its default state, whichever
// state a test ended in.
class PingButtonsPanelTest : public HighmoorHeroInputs
{
protected:
    PingButtonsPanelTest() { SeatHero(); }
    ~PingButtonsPanelTest() override { client.GetCursorAction().CancelToDefaultState(); }

    // Which buttons show active: alert, retreat.
    std::vector<bool> Active() { return {panel.GetAlertButton().IsActive(), panel.GetRetreatButton().IsActive()}; }
    // Asks the cursor's current state directly, apart from the buttons. A state that is not a
    // ping, such as rest or attack, answers Invalid.
    WorldPingType ArmedType() { return client.GetCursorAction().GetCurrentState()->GetPingType(); }

    Hud hud{&client};
    PingButtonsPanel panel{hud};
};

TEST_F(PingButtonsPanelTest, TheButtonsAreNamedAndBoundToTheirPingsAndKeys)
{
    EXPECT_STREQ(panel.Name(), "PingButtonsPanel");
    EXPECT_STREQ(panel.GetAlertButton().Name(), "alertButton");
    EXPECT_STREQ(panel.GetRetreatButton().Name(), "retreatButton");
    EXPECT_EQ(panel.GetAlertButton().PingType(), WorldPingType::Alert);
    EXPECT_EQ(panel.GetRetreatButton().PingType(), WorldPingType::Retreat);
    EXPECT_EQ(panel.GetAlertButton().InputId(), GameInputId::ToggleAlertPing);
    EXPECT_EQ(panel.GetRetreatButton().InputId(), GameInputId::ToggleRetreatPing);
    EXPECT_EQ(panel.GetAlertButton().Parent(), &panel);
    EXPECT_EQ(panel.GetRetreatButton().Parent(), &panel);
}

// The steps run on one cursor, and each starts from the state the one before it left, so their
// order matters. Retreat is pressed while alert is still armed, which shows that one press
// replaces the other without a cancel between them.
TEST_F(PingButtonsPanelTest, AButtonIsActiveWhileTheCursorIsArmedWithItsTypeWhateverArmedIt)
{
    struct Step
    {
        const char* what;
        // The actions capture by reference and run only in the loop below, while the panel and the
        // action are still alive.
        std::function<void()> act;
        WorldPingType armed;
        std::vector<bool> active;
    };
    CursorAction& action = client.GetCursorAction();
    const Step steps[] = {
        {"at rest", [] {}, WorldPingType::Invalid, {false, false}},
        {"alert pressed",
         [&] { panel.OnButtonPressed(panel.GetAlertButton(), ButtonPressType::Left); },
         WorldPingType::Alert,
         {true, false}},
        {"then retreat pressed",
         [&] { panel.OnButtonPressed(panel.GetRetreatButton(), ButtonPressType::Left); },
         WorldPingType::Retreat,
         {false, true}},
        {"cancelled", [&] { action.CancelToDefaultState(); }, WorldPingType::Invalid, {false, false}},
        {"armed by the alert key",
         [&] { action.EnterPingState(WorldPingType::Alert); },
         WorldPingType::Alert,
         {true, false}},
        {"another ping type",
         [&] { action.EnterPingState(WorldPingType::Danger); },
         WorldPingType::Danger,
         {false, false}},
        {"another action", [&] { action.EnterAttackState(); }, WorldPingType::Invalid, {false, false}},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.act();
        // The cursor and the buttons are checked separately, so a failure tells whether the arming
        // or the display went wrong.
        EXPECT_EQ(ArmedType(), step.armed);
        EXPECT_EQ(Active(), step.active);
    }
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(PingButtonsPanelTest, WithoutAClientAPressIsReportedAndNothingIsActive)
{
    Hud noClient(nullptr);
    PingButtonsPanel alone(noClient);
    alone.OnButtonPressed(alone.GetAlertButton(), ButtonPressType::Left);
    // Exactly one report is expected, so this test does not ask for a clean capture. The fixture's
    // own hud and client exist beside this one and must not be affected.
    EXPECT_EQ(capture.Asserts().size(), 1u);
    EXPECT_FALSE(alone.GetAlertButton().IsActive());
    EXPECT_FALSE(alone.GetRetreatButton().IsActive());
    EXPECT_EQ(ArmedType(), WorldPingType::Invalid) << "the other client's cursor is left alone";
}
TEST_F(PingButtonsPanelTest, TheCardIsThePingsNameWithTheButtonsIconThenItsDescription)
{
    InfoCardTestBed bed{{"PingIcon"}};
    // LabelFormat would turn the name into "Retreat:", while the title is expected as plain
    // "Retreat".
    bed.strings.LoadTable({{"LabelFormat", "{0}:"}, {"RetreatName", "Retreat"}, {"RetreatDesc", "Fall back now"}});
    // The table is indexed by the ping type's number, and this is a reference into the global
    // constants; the copy below is what makes restoring it possible.
    WorldPingChatData& data =
        g_worldConst->userInterface.worldPingChatDatas[static_cast<int32_t>(WorldPingType::Retreat)];
    const WorldPingChatData kept = data;
    data.name = StringId("RetreatName");
    data.desc = StringId("RetreatDesc");
    PingButton& button = panel.GetRetreatButton();
    button.GetDef().icon.SetName("PingIcon");
    button.SetArea(Rect(1700, 900, 1730, 930));
    GameInfoCard card;
    bed.recording.Start(bed.bed.Root().Area());
    WindowRenderContext context;
    context.painter = &bed.recording.painter;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    // The card is filled between BeginRenderToWindow and EndRenderToWindow, and all of it within
    // the painter's Start and Finish. The texts and brushes are read only after that.
    renderer.BeginRenderToWindow(1.0f, 1.0f, Rect(0, 0, 600, 800), context);
    button.FillGameInfoCard(card, Point(1710, 910));
    EXPECT_EQ(renderer.GetAnchorType(), GameInfoCardAnchorType::MainViewBottomRight);
    // The card is anchored to the button's whole area, not to the cursor point passed in.
    EXPECT_EQ(renderer.GetAnchorArea(), button.Area());
    renderer.EndRenderToWindow();
    bed.recording.Finish();
    // Restored before the ASSERT below, which would leave the test at once and let the changed
    // name and description reach later tests.
    data = kept;
    const std::vector<std::string> texts = bed.recording.TextStrings();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Retreat");
    EXPECT_EQ(texts[1], "Fall back now");
    EXPECT_EQ(bed.recording.BrushesOf("PingIcon").size(), 1u) << "the title's icon is the button's";

    // A button may carry an Invalid ping type. It then has no name or description to show and must
    // leave the card as it was, with its anchor still Invalid.
    PingButton unarmed("noPing", hud, WorldPingType::Invalid, GameInputId::ToggleAlertPing);
    GameInfoCard empty;
    unarmed.FillGameInfoCard(empty, Point(0, 0));
    EXPECT_EQ(empty.GetRenderer().GetAnchorType(), GameInfoCardAnchorType::Invalid) << "no ping type, no card";
}
} // namespace
