// The top bar team panel: which of its centre panel and end caps show for each top bar setting
// (and a number outside the table), the end caps only where the left one does not start right of
// the allied team window, none of them keeping clicks, and a panel without team windows that
// neither reads nor writes the team keys.
#include "Game/Window/Hud/TopBar/HudTopBarTeamPanel.h"

#include "Game/Core/GameSettings.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
// A top bar of the test's own, with or without team windows; its left end cap at the left edge
// of a 1000-pixel bar, the allied team window 300 pixels wide from the left edge.
class TopBarUnderTest final : public HudTopBarTeamPanel
{
public:
    // The withTeams member takes its value before the body runs, and the body branches on it. It
    // is not yet set while the base constructor runs, so HasTeamStatusWindows() can only answer
    // from the body on.
    explicit TopBarUnderTest(bool withTeams_)
        : HudTopBarTeamPanel("TopBarUnderTest", nullptr)
        , withTeams(withTeams_)
    {
        // Without team windows neither is set up nor added as a child, yet both getters still hand
        // them out; the round trip test reads and writes their definitions through them in either
        // case.
        if (withTeams)
        {
            TeamStatusWindowDef& allied = GetAlliedTeamStatusWindow().GetDef();
            allied.layout.isValid = true;
            allied.layout.anchors = WindowAnchors(WindowAnchors::Sides::TopLeft);
            // Anchored top left with this width, the window ends at x = 300 of the bar. The end
            // cap test compares with that edge, so a change here has to be carried over to its 300
            // and 301.
            allied.layout.size = Point(300, 80);
            GetAlliedTeamStatusWindow().Setup(MaxTeamMemberCount(), false);
            GetEnemyTeamStatusWindow().Setup(MaxTeamMemberCount(), false);
            AddChild(GetAlliedTeamStatusWindow());
            AddChild(GetEnemyTeamStatusWindow());
        }
        for (ScreenPanel* part : {&GetCenterPanel(), &GetLeftEndCap(), &GetRightEndCap()})
        {
            part->GetDef().layout.isValid = true;
            part->GetDef().layout.anchors = WindowAnchors(WindowAnchors::Sides::TopLeft);
            part->GetDef().layout.size = Point(100, 40);
        }
        // Replaces the top left anchors the loop has just given. The end caps are children of the
        // centre panel, so with that panel stretched over the bar a left margin of 300 puts the
        // left cap at x = 300 of the bar itself.
        GetCenterPanel().GetDef().layout.anchors = WindowAnchors(WindowAnchors::Sides::All);
    }

    bool HasTeamStatusWindows() const override { return withTeams; }
    int32_t MaxTeamMemberCount() const override { return 2; }

    // The margin is only a value in the definition; the SetArea after it lays the windows out, so
    // a test calls this before it asks for an area or for visibility. A second call passes the
    // same rectangle and still counts on the new margin being applied.
    void MoveLeftEndCap(int32_t left)
    {
        GetLeftEndCap().GetDef().layout.margins.left = left;
        SetArea(Rect(0, 0, 1000, 80));
    }

private:
    // Decides both what the constructor sets up and what HasTeamStatusWindows() answers, so the
    // two agree.
    bool withTeams;
};

// Collects the first word of each line that starts at the left margin, in the order written; lines
// indented with a tab belong to nested values and are left out. A line without a space or carriage
// return is taken whole, since substr then gets npos as its length.
std::vector<std::string> TopBarDefKeys(const std::string& text)
{
    std::vector<std::string> keys;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty() && line[0] != '\t' && line[0] != '\r')
            keys.push_back(line.substr(0, line.find_first_of(" \r")));
    return keys;
}

class HudTopBarTeamPanelTest : public testing::Test
{
protected:
    // Which of the centre panel and both end caps show.
    std::vector<bool> Parts(TopBarUnderTest& bar) const
    {
        // Centre, left cap, right cap: the expected lists in the tests follow this order, so
        // {true, false, false} is the centre panel alone.
        return {bar.GetCenterPanel().IsVisible(), bar.GetLeftEndCap().IsVisible(), bar.GetRightEndCap().IsVisible()};
    }

    // Declared before the scope that points the global at it: members are destroyed in reverse
    // order, so the scope ends while the settings still exist.
    GameSettings settings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
};
} // namespace

TEST_F(HudTopBarTeamPanelTest, ThePartsShowByTheSettingAndNoneOfThemKeepsClicks)
{
    OutputCapture capture;
    TopBarUnderTest bar(true);
    // At margin 0 the left cap starts well left of the allied window's edge at 300, so position
    // hides nothing and the setting alone decides.
    bar.MoveLeftEndCap(0);
    struct Case
    {
        int32_t setting;
        HudTopBarRenderBehaviour behaviour;
        std::vector<bool> parts;
    };
    // The settings 0 to 2 are the table; 3 and -2 lie just past its end and before its start. Both
    // hide the same parts as HideAllUnderlays, and the check at the end wants no report from them
    // either.
    const Case cases[] = {
        {0, HudTopBarRenderBehaviour::Full, {true, true, true}},
        {1, HudTopBarRenderBehaviour::HideEndCaps, {true, false, false}},
        {2, HudTopBarRenderBehaviour::HideAllUnderlays, {false, false, false}},
        {3, HudTopBarRenderBehaviour::Invalid, {false, false, false}},
        {-2, HudTopBarRenderBehaviour::Invalid, {false, false, false}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.setting);
        // The bar is not laid out again between the cases, so visibility has to follow the setting
        // at the moment it is asked for.
        settings.topBarRenderBehaviour.SetValue(each.setting);
        EXPECT_EQ(HudTopBarTeamPanel::CurrentRenderBehaviour(), each.behaviour);
        EXPECT_EQ(Parts(bar), each.parts);
        EXPECT_TRUE(bar.GetAlliedTeamStatusWindow().IsVisible()) << "the team windows ignore the setting";
        EXPECT_TRUE(bar.GetEnemyTeamStatusWindow().IsVisible());
    }
    EXPECT_FALSE(bar.IsPartVisible(bar.GetAlliedTeamStatusWindow())) << "not a part";
    EXPECT_FALSE(bar.TrapsMouseInput());
    for (ScreenPanel* part : {&bar.GetCenterPanel(), &bar.GetLeftEndCap(), &bar.GetRightEndCap()})
        EXPECT_FALSE(part->TrapsMouseInput()) << part->Name();
    EXPECT_EQ(bar.GetLeftEndCap().Parent(), &bar.GetCenterPanel());
    EXPECT_EQ(bar.GetRightEndCap().Parent(), &bar.GetCenterPanel());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(HudTopBarTeamPanelTest, TheEndCapsShowOnlyWhileTheLeftOneStartsNoFurtherRightThanTheAlliedWindow)
{
    OutputCapture capture;
    TopBarUnderTest bar(true);
    // This setting shows all three parts, so a cap that is missing below is missing because of its
    // position.
    settings.topBarRenderBehaviour.SetValue(0);
    bar.MoveLeftEndCap(300);
    ASSERT_EQ(bar.GetAlliedTeamStatusWindow().Area().right, 300);
    EXPECT_EQ(Parts(bar), (std::vector<bool>{true, true, true})) << "at the allied window's right edge";
    // One pixel on, 301 is greater than 300 and both caps go, the right one too although only the
    // left one moved. The centre panel does not depend on the position.
    bar.MoveLeftEndCap(301);
    EXPECT_EQ(Parts(bar), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(HudTopBarTeamPanelTest, APanelWithoutTeamWindowsNeitherReadsNorWritesTheTeamKeys)
{
    for (const RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        for (const bool withTeams : {false, true})
        {
            SCOPED_TRACE(withTeams);
            TopBarUnderTest written(withTeams);
            written.GetTopBarDef().underlay = BrushId("TopBarUnderlay");
            written.GetCenterPanel().GetDef().underlay = BrushId("Centre");
            // This stride and the enemy decoration are set even when the panel has no team
            // windows, so a writer that ignored HasTeamStatusWindows() would put them into the
            // data and be noticed.
            written.GetMemberDefHolder().memberDef.stride = Point(70, 0);
            written.GetEnemyTeamStatusWindow().GetDef().decorationIcon = BrushId("EnemyDecoration");
            const std::string data = RoundTrip::Write(form, written.GetTopBarDef());
            // Only the text form can be split into lines of keys; the other forms are checked by
            // what is read back.
            if (form == RoundTrip::Form::Text)
            {
                // The vectors are compared in order: five keys for each panel, then the three team
                // keys after them, eight in all, when it has team windows.
                std::vector<std::string> expected = {"layout", "underlay", "centerPanel", "leftEndCap", "rightEndCap"};
                if (withTeams)
                    expected.insert(expected.end(),
                                    {"teamStatusWindowSharedDef", "alliedTeamStatusWindow", "enemyTeamStatusWindow"});
                EXPECT_EQ(TopBarDefKeys(data), expected);
            }
            // A fresh panel with the same choice of team windows, so the values found below can
            // only have come from the data.
            TopBarUnderTest read(withTeams);
            const RoundTrip::ReadResult result = RoundTrip::Read(form, data, read.GetTopBarDef());
            EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors);
            EXPECT_TRUE(result.consumedAll);
            EXPECT_STREQ(read.GetTopBarDef().underlay.GetName(), "TopBarUnderlay");
            EXPECT_STREQ(read.GetCenterPanel().GetDef().underlay.GetName(), "Centre");
            EXPECT_EQ(read.GetMemberDefHolder().memberDef.stride, withTeams ? Point(70, 0) : Point());
            EXPECT_STREQ(read.GetEnemyTeamStatusWindow().GetDef().decorationIcon.GetName(),
                         withTeams ? "EnemyDecoration" : "");
        }
    }
}
