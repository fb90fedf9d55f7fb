// The panel controller (one of up to ten panels shown, its button active, the buttons wired) and
// the multi-layout panel (a layout and an underlay chosen by index from its definition's list).
#include "Game/Window/Screen/ScreenPanelController.h"

#include "Game/Window/Screen/MultiLayoutScreenPanel.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ScreenTestBed.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A panel that counts its visibility notifications.
class CountedPanel : public Window
{
public:
    CountedPanel()
        : Window("Panel")
    {
    }
    // Hiding and showing again ends in the state it began in, so only a count of the notifications
    // can reveal it.
    void OnVisibleChanged() override { ++changes; }
    int changes = 0;
};

class ScreenPanelControllerTest : public ::testing::Test
{
protected:
    ScreenPanelControllerTest()
    {
        // The third panel and button are left out on purpose of the set-up: tests use them as a
        // pair the controller does not know.
        for (int32_t i = 0; i < 2; ++i)
            controller.AddPanel(panels[i], buttons[i]);
    }
    // The controller is the last member and is destroyed before the buttons. Clearing the
    // callbacks here, while it still exists, leaves no button holding one that leads to a
    // destroyed controller.
    ~ScreenPanelControllerTest() override
    {
        for (ScreenButton& button : buttons)
            button.SetActiveCallback(nullptr);
    }

    OutputCapture output;
    ScreenTestBed bed{{}};
    CountedPanel panels[3];
    ScreenButton buttons[3] = {ScreenButton("First"), ScreenButton("Second"), ScreenButton("Third")};
    ScreenPanelController controller;
};
} // namespace

TEST_F(ScreenPanelControllerTest, APressedButtonShowsItsPanelAloneAndIsTheActiveOne)
{
    EXPECT_FALSE(panels[0].IsVisible());
    EXPECT_FALSE(panels[1].IsVisible());
    // Adding panels shows none of them; the index stays -1 until a button is pressed or ShowPanel
    // is called.
    EXPECT_EQ(-1, controller.ShownIndex());
    buttons[1].PressButton(ButtonPressType::Left);
    EXPECT_EQ(1, controller.ShownIndex());
    EXPECT_TRUE(panels[1].IsVisible());
    EXPECT_TRUE(buttons[1].IsActive());
    EXPECT_FALSE(buttons[0].IsActive());
    // An Enter press switches panels just as a left click does, and the panel shown before is
    // hidden with its button made inactive.
    buttons[0].PressButton(ButtonPressType::Enter);
    EXPECT_TRUE(panels[0].IsVisible());
    EXPECT_FALSE(panels[1].IsVisible());
    EXPECT_TRUE(buttons[0].IsActive());
    EXPECT_FALSE(buttons[1].IsActive());
    EXPECT_EQ(1, controller.FindPanelIndex(panels[1]));
    EXPECT_EQ(-1, controller.FindPanelIndex(panels[2]));
    EXPECT_EQ(-1, controller.FindButtonIndex(buttons[2]));
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(ScreenPanelControllerTest, PressingTheShownPanelsButtonHidesAndShowsItAgain)
{
    buttons[0].PressButton(ButtonPressType::Left);
    // Taken after the first press, because showing the panel that time is already a change of its
    // own.
    const int before = panels[0].changes;
    buttons[0].PressButton(ButtonPressType::Left);
    // One notification for hiding and one for showing: a second press on the same button is not
    // ignored.
    EXPECT_EQ(before + 2, panels[0].changes);
    EXPECT_TRUE(panels[0].IsVisible());
    EXPECT_TRUE(buttons[0].IsActive());
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(ScreenPanelControllerTest, TheEleventhPanelAndAButtonOnTwoControllersAreReported)
{
    std::vector<std::unique_ptr<CountedPanel>> more;
    std::vector<std::unique_ptr<ScreenButton>> moreButtons;
    // Starts from the two panels the fixture added and fills the controller exactly to its limit,
    // which must pass without a report.
    for (int32_t i = controller.PanelCount(); i < ScreenPanelController::kMaxPanelCount; ++i)
    {
        more.push_back(std::make_unique<CountedPanel>());
        moreButtons.push_back(std::make_unique<ScreenButton>("More"));
        controller.AddPanel(*more.back(), *moreButtons.back());
    }
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
    // One past the limit: reported, and the count stays where it was, so the extra panel is not
    // taken in.
    controller.AddPanel(panels[2], buttons[2]);
    EXPECT_EQ((std::vector<std::string>{"entries.CanPushBack()"}), output.Asserts());
    EXPECT_EQ(ScreenPanelController::kMaxPanelCount, controller.PanelCount());
    // These buttons are locals that the fixture's destructor does not know, so their callbacks are
    // cleared here.
    for (std::unique_ptr<ScreenButton>& button : moreButtons)
        button->SetActiveCallback(nullptr);

    // Drops the report just checked, so that the next comparison sees only what the second
    // controller causes.
    output.Clear();
    ScreenPanelController other;
    // The panel is free but the button already carries the fixture controller's callback, and it
    // is the button that is reported.
    other.AddPanel(panels[2], buttons[0]);
    EXPECT_EQ((std::vector<std::string>{"pressedCallback == NULL"}), output.Asserts());
    // The second controller is a local and ends with this test, before the fixture's destructor
    // runs, so the shared button's callback is cleared while both controllers exist.
    buttons[0].SetActiveCallback(nullptr);
}

TEST_F(ScreenPanelControllerTest, AControllerThatDoesNotWireButtonsLeavesTheirPressesToTheOwner)
{
    // With false the controller leaves the button's callback alone, so the press below changes
    // nothing in it.
    ScreenPanelController unwired(false);
    unwired.AddPanel(panels[2], buttons[2]);
    buttons[2].PressButton(ButtonPressType::Left);
    EXPECT_EQ(-1, unwired.ShownIndex());
    // Called by the owner, it still marks the button active: only the reaction to presses is left
    // out, not the upkeep of the buttons' state.
    unwired.ShowPanel(0);
    EXPECT_TRUE(buttons[2].IsActive());
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

namespace
{
// Two layouts: a strip along the top with "Top", a strip along the bottom with "Bottom".
std::vector<std::string> TwoLayouts()
{
    // Anchors run left, top, right, bottom. On a screen of 400 by 300 the first gives (0, 0, 400,
    // 50); the second hangs from the bottom edge, so its top is 300 - 30 = 270.
    return {"layoutDataCount 2",
            "data",
            "\tlayout",
            "\t\tanchors 1, 1, 1, 0",
            "\t\tmargins 0, 0, 0, 0",
            "\t\tsize 0, 50",
            "\tunderlay \"Top\"",
            "data",
            "\tlayout",
            "\t\tanchors 1, 0, 1, 1",
            "\t\tmargins 0, 0, 0, 0",
            "\t\tsize 0, 30",
            "\tunderlay \"Bottom\""};
}

class MultiLayoutScreenPanelTest : public ::testing::Test
{
protected:
    OutputCapture output;
    MultiLayoutScreenPanel panel{"HudFrame"};
    ScreenTestBed bed{{"Top", "Bottom"}, {}, 400, 300};
};
} // namespace

TEST_F(MultiLayoutScreenPanelTest, TheChosenLayoutPlacesThePanelAndPicksItsUnderlay)
{
    bed.bed.WriteWindowFile("TestFrame", TwoLayouts());
    panel.RegisterDef(bed.bed.Registrations(), "TestFrame");
    bed.bed.Attach(panel);
    bed.bed.LoadAllDefs();
    EXPECT_EQ(Rect(0, 0, 400, 50), panel.Area());
    bed.Render();
    EXPECT_EQ(1u, bed.painter.BrushesOf("Top").size());
    EXPECT_TRUE(bed.painter.BrushesOf("Bottom").empty());
    panel.layoutIndex = 1;
    // Changing the index does not move the panel by itself; the layout has to be applied again.
    panel.ApplyCurrentLayout();
    EXPECT_EQ(Rect(0, 270, 400, 300), panel.Area());
    bed.Render();
    EXPECT_EQ(1u, bed.painter.BrushesOf("Bottom").size());
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);

    // Index 3 of two: reported, and the first entry's layout and underlay.
    panel.layoutIndex = 3;
    // Setting the resolution to the size it already has makes the panel lay itself out again, this
    // time with the index out of range.
    bed.bed.SetResolution(400, 300);
    EXPECT_EQ(Rect(0, 0, 400, 50), panel.Area());
    bed.Render();
    EXPECT_EQ(1u, bed.painter.BrushesOf("Top").size());
    // Exactly one report, although the layout and the underlay were both needed with the bad
    // index.
    EXPECT_EQ((std::vector<std::string>{"false"}), output.Asserts());
}

TEST_F(MultiLayoutScreenPanelTest, AnEmptyListGivesNoLayoutAndNoUnderlay)
{
    bed.bed.WriteWindowFile("TestFrame", {"layoutDataCount 0"});
    panel.RegisterDef(bed.bed.Registrations(), "TestFrame");
    // An area no layout would give, set before attaching, so that an unchanged area shows the
    // empty list was left without effect.
    panel.SetArea(Rect(5, 5, 10, 10));
    bed.bed.Attach(panel);
    bed.bed.LoadAllDefs();
    EXPECT_FALSE(panel.CurrentLayout().isValid);
    EXPECT_EQ(Rect(5, 5, 10, 10), panel.Area());
    EXPECT_EQ(nullptr, panel.UnderlayBrush());
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST(MultiLayoutScreenPanelDefTest, TheListRoundTripsAndACountBeyondTheFileIsRefused)
{
    MultiLayoutScreenPanelDef source;
    for (const char* underlay : {"Top", "Bottom", "Left"})
    {
        // The reference is into the list and is used up before the next PushBack.
        MultiLayoutData& data = source.layouts.PushBack();
        data.layout.isValid = true;
        data.layout.size = Point(7, 9);
        data.underlay.SetName(underlay);
    }
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        std::string data = RoundTrip::Write(form, source);
        MultiLayoutScreenPanelDef read;
        // The undamaged data must read back without errors first, so the refusal below can only
        // come from the changed count.
        EXPECT_TRUE(RoundTrip::Read(form, data, read).IsClean());
        ASSERT_EQ(3, read.layouts.Count());
        EXPECT_STREQ("Left", read.layouts[2].underlay.GetName());
        EXPECT_EQ(Point(7, 9), read.layouts[2].layout.size);

        if (form == RoundTrip::Form::Binary)
            data[2] = static_cast<char>(0x7f);
        else
            data.replace(data.find("layoutDataCount 3"), 17, "layoutDataCount 900000");
        // The 17 characters replaced are the whole of "layoutDataCount 3". A fresh definition then
        // reads the data: it must report an error and keep no entries, not even the three that are
        // really there.
        MultiLayoutScreenPanelDef refused;
        EXPECT_FALSE(RoundTrip::Read(form, data, refused).errors.empty());
        EXPECT_EQ(0, refused.layouts.Count());
    }
}
