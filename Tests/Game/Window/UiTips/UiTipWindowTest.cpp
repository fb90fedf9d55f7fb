/*
 * Puts a tip window through its life on a 1000 by 800 screen: shown, faded in, dismissed, faded
 * out, hidden. The fixture writes a small definition, loads it and gives the window two area
 * providers; the tests then click, press keys, advance a test clock and call Update, which is what
 * moves a fade on. Showing a tip asks the providers in turn for the area to highlight, and
 * dimming, outline, arrow and text underlay are laid out from the answer. Captured output, sounds
 * and brushes are compared with what was expected.
 */
#include "Game/Window/UiTips/UiTipWindow.h"

#include "Core/Window/Button.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/UiTips/UiTipHighlightAreaProvider.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/WorldClient/WorldClientPause.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPainter.h"
#include "Support/RecordingSoundSystem.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedTestClock.h"
#include "Support/WindowTestBed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr int32_t kScreenWidth = 1000;
constexpr int32_t kScreenHeight = 800;
// The one clickable tip of the fixture definition, which grows its answered area by 5 pixels.
constexpr UiTipType kClickableTip = UiTipType::HudOpenShopButton;
constexpr UiTipType kDismissedTip = UiTipType::HudRecall;

// A root of the window tree that answers the tips it is given with one area.
class AreaProvider : public UiTipHighlightAreaProvider
{
public:
    // Counts the question before deciding whether to answer, so a provider that was asked and
    // declined can be told from one that was never reached. Declining means leaving the query
    // untouched.
    void FindUiTipHighlightArea(UiTipHighlightAreaQuery& query) override
    {
        ++askedCount;
        if (answers)
            query.SetHighlightArea(area, target);
    }

    Rect area;
    const Window* target = nullptr;
    bool answers = true;
    int32_t askedCount = 0;
};

class CountingButton : public Button
{
public:
    explicit CountingButton(const Rect& rect)
        : Button("CountingButton")
    {
        SetArea(rect);
    }
    void OnPressed(ButtonPressType /*pressType*/) override { ++pressCount; }

    int32_t pressCount = 0;
};

// Builds one look, with a tab for each level of nesting. Negative margins push an edge outwards:
// outline margins of -2 turn a highlight of 100, 100, 200, 150 into an outline of 98, 98, 202,
// 152. The geometry tests depend on these numbers, so a change here changes their expected
// rectangles.
std::vector<std::string> RenderDataLines(const char* label)
{
    return {label,
            "\thighlightOutlineMargins -2, -2, -2, -2",
            "\thighlightOutlineBrush \"Outline\"",
            "\tarrows",
            "\t\tTop",
            "\t\t\tlayout",
            "\t\t\t\tanchors 0, 1, 0, 0",
            "\t\t\t\tmargins 0, -30, 0, 0",
            "\t\t\t\tsize 20, 20",
            "\t\t\tanimation \"\"",
            "\t\t\tanimationLoopCount 1",
            "\t\tBottom",
            "\t\t\tlayout",
            "\t\t\t\tanchors 0, 0, 0, 1",
            "\t\t\t\tmargins 0, 0, 0, -30",
            "\t\t\t\tsize 20, 20",
            "\t\t\tanimation \"\"",
            "\t\t\tanimationLoopCount 1",
            "\ttextUnderlay \"Underlay\"",
            "\ttextUnderlayLayout",
            "\t\tanchors 0, 0, 0, 0",
            "\t\tmargins 0, 0, 0, 0",
            "\t\tsize 300, 100",
            "\ttextLayout",
            "\t\tanchors 1, 1, 1, 1",
            "\t\tmargins 0, 0, 0, 0",
            "\t\tsize 0, 0",
            "\ttextFont",
            "\t\tfontId \"\"",
            "\t\tfontStyle",
            "\t\t\ttextDefaultColor ffffffff",
            "\t\t\tdropShadowDefaultColor ff000000",
            "\t\t\touterGlowDefaultColor ff000000",
            "\t\t\talign \"Center\"",
            "\t\t\tmultiLine \"EnabledWithWordWrap\"",
            "\t\t\tisClipped false"};
}

// The fixture definition with the fades given: both looks alike (the outline 2 pixels outside the
// highlight, 20 x 20 arrows 30 pixels beyond the outline, a 300 x 100 underlay in the middle of the
// screen), every tip dismissed by a click except kClickableTip, which grows its answered area by 5.
std::vector<std::string> DefinitionLines(const char* fadeInDuration, const char* fadeOutDuration)
{
    std::vector<std::string> lines = {"fillColor 80000000", std::string("fadeInDuration ") + fadeInDuration,
                                      std::string("fadeOutDuration ") + fadeOutDuration, "fadeInSound \"TipIn\"",
                                      "fadeOutSound \"TipOut\""};
    for (const char* label : {"clickableRenderData", "notClickableRenderData"})
    {
        const std::vector<std::string> looks = RenderDataLines(label);
        lines.insert(lines.end(), looks.begin(), looks.end());
    }
    lines.push_back("tipDefs");
    for (int32_t i = 0; i < kUiTipTypeCount; ++i)
    {
        const UiTipType tip = static_cast<UiTipType>(i);
        lines.push_back(std::string("\t") + ToString(tip));
        lines.push_back(tip == kClickableTip ? "\t\tisClickable true" : "\t\tisClickable false");
        lines.push_back(tip == kClickableTip ? "\t\tadjustMargins -5, -5, -5, -5" : "\t\tadjustMargins 0, 0, 0, 0");
        lines.push_back("\t\ttext \"\"");
    }
    return lines;
}

// A tip window over the whole screen of a test bed, its definition the fixture's; the front end
// answers no query unless a test says so, the HUD answers each with its area.
class UiTipWindowTest : public testing::Test
{
protected:
    UiTipWindowTest()
    {
        // The front end is first in line, so it has to decline for the HUD to be asked. The third
        // slot stays null, and a query that nobody answers has to get past it.
        frontEnd.answers = false;
        window.SetHighlightAreaProviders(&frontEnd, &hud, nullptr);
    }

    // The window file has to be written and the definition registered before LoadAllDefs reads
    // them. Durations are in seconds while the clock advances in milliseconds, so "0.3" takes 300.
    void Load(const char* fadeInDuration, const char* fadeOutDuration)
    {
        const std::vector<std::string> lines = DefinitionLines(fadeInDuration, fadeOutDuration);
        bed.WriteWindowFile(UiTipsDef::kSetName, lines);
        window.RegisterDef(bed.Registrations());
        bed.LoadAllDefs();
    }

    // Shown, and past a fade-in of no length.
    void ShowFullyAt(UiTipType tip, const Rect& area)
    {
        // ShowTip asks for the area at once, so the HUD's answer must be in place first. One
        // Update then ends the fade-in, which holds for a definition loaded with a fade-in of "0";
        // a longer one would still be running.
        hud.area = area;
        window.ShowTip(tip);
        window.Update();
    }

    // Keeps the captured lines that begin with the pause message, in the order printed. Searching
    // backwards from position 0 can match at the very start alone, so this is a prefix check.
    std::vector<std::string> PausePrints() const
    {
        std::vector<std::string> prints;
        for (const std::string& line : capture.PrintedLines())
        {
            if (line.rfind("IsServerPaused changed", 0) == 0)
                prints.push_back(line);
        }
        return prints;
    }

    // Members are destroyed in reverse order of declaration: the recorder outlives the global that
    // points to it, the client outlives the window that was given its address, and the bed goes
    // first, while the windows attached to it still exist.
    OutputCapture capture;
    ScopedTestClock clock;
    RecordingSoundSystem sounds;
    ScopedGlobal<SoundSystem> soundsGlobal{g_soundSystem, &sounds};
    FakeMatchClient client;
    AreaProvider frontEnd{};
    AreaProvider hud{};
    UiTipWindow window{&client};
    CountingButton button{Rect(100, 100, 200, 150)};
    WindowTestBed bed{kScreenWidth, kScreenHeight};
};
} // namespace

// A case needs its own window and bed because a definition carries one pair of durations. A
// fade-in of "0.5" reaches alpha 0.5 after 250 milliseconds, and a negative duration behaves as
// one of no length.
TEST_F(UiTipWindowTest, FadesRunOnTheProgramClockAndReleasesAreSwallowedWhileFadingIn)
{
    struct Case
    {
        const char* fadeIn;
        const char* fadeOut;
        // Milliseconds from the show until the tip is at full alpha, and from the dismissal until it is gone.
        uint32_t fadeInMilliseconds;
        uint32_t fadeOutMilliseconds;
    };
    const Case cases[] = {{"0", "0", 0, 0}, {"0.5", "0.2", 500, 200}, {"-1", "0.4", 0, 400}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.fadeIn) + " / " + c.fadeOut);
        UiTipWindow tips(&client);
        tips.SetHighlightAreaProviders(nullptr, &hud, nullptr);
        hud.area = Rect(100, 100, 200, 150);
        WindowTestBed tipBed{kScreenWidth, kScreenHeight};
        tipBed.WriteWindowFile(UiTipsDef::kSetName, DefinitionLines(c.fadeIn, c.fadeOut));
        tips.RegisterDef(tipBed.Registrations());
        tipBed.LoadAllDefs();
        tipBed.Attach(tips);
        sounds.played.clear();

        tips.ShowTip(kDismissedTip);
        // The tip is visible at once but starts at alpha 0 even with a fade-in of no length; it
        // takes an Update to reach full alpha. The first sound belongs to the show, the second to
        // the dismissal.
        EXPECT_TRUE(tips.IsVisible());
        EXPECT_EQ(0.0f, tips.Alpha());
        EXPECT_EQ(1u, sounds.played.size());
        if (c.fadeInMilliseconds > 0)
        {
            clock.Advance(c.fadeInMilliseconds / 2);
            tips.Update();
            EXPECT_NEAR(0.5f, tips.Alpha(), 0.01f);
            // The click is reported as handled although it does nothing: a release during the
            // fade-in must not dismiss a tip the player has hardly seen.
            EXPECT_TRUE(tipBed.Click(MouseButton::Left, Point(600, 600)));
            EXPECT_FALSE(tips.IsFadingOut());
            // A millisecond past the end, which the float clock may otherwise miss by a hair.
            clock.Advance(c.fadeInMilliseconds - c.fadeInMilliseconds / 2 + 1);
        }
        tips.Update();
        EXPECT_EQ(1.0f, tips.Alpha());
        EXPECT_FALSE(tips.IsFadingIn());

        EXPECT_TRUE(tipBed.Click(MouseButton::Left, Point(600, 600)));
        EXPECT_TRUE(tips.IsFadingOut());
        EXPECT_EQ(2u, sounds.played.size());
        if (c.fadeOutMilliseconds > 0)
        {
            clock.Advance(c.fadeOutMilliseconds / 2);
            tips.Update();
            EXPECT_NEAR(0.5f, tips.Alpha(), 0.01f);
            EXPECT_TRUE(tips.IsVisible());
            clock.Advance(c.fadeOutMilliseconds - c.fadeOutMilliseconds / 2 + 1);
        }
        // Hiding happens in Update, so even a fade-out of no length needs this call before the tip
        // is invisible and the current tip is Invalid.
        tips.Update();
        EXPECT_FALSE(tips.IsVisible());
        EXPECT_EQ(UiTipType::Invalid, tips.CurrentTip());
    }
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture.Reports());
}

TEST_F(UiTipWindowTest, AClickableTipLetsTheHighlightedButtonBePressedAndTrapsClicksElsewhere)
{
    Load("0", "0");
    bed.Attach(button);
    bed.Attach(window);
    ShowFullyAt(kClickableTip, button.Area());
    EXPECT_TRUE(window.IsCurrentTipClickable());
    // The answered area grown by the tip's margins.
    EXPECT_EQ(Rect(95, 95, 205, 155), window.HighlightArea());
    // Ignoring the mouse inside the highlight is how a click gets through the window to the
    // button. Outside it the window keeps the click, and for a clickable tip that does not end the
    // tip either.
    EXPECT_TRUE(window.IgnoresMouse(Point(150, 120)));
    EXPECT_FALSE(window.IgnoresMouse(Point(300, 300)));

    EXPECT_TRUE(bed.Click(MouseButton::Left, Point(600, 600)));
    EXPECT_EQ(0, button.pressCount);
    EXPECT_FALSE(window.IsFadingOut());

    // Pressing the highlighted control also starts the fade-out, so no separate dismissal is
    // needed.
    bed.Click(MouseButton::Left, Point(150, 120));
    EXPECT_EQ(1, button.pressCount);
    EXPECT_TRUE(window.IsFadingOut());
    window.Update();
    EXPECT_FALSE(window.IsVisible());
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture.Reports());
}

TEST_F(UiTipWindowTest, ATipToDismissTakesEveryClickAndTheHighlightedButtonGetsNone)
{
    Load("0", "0");
    bed.Attach(button);
    bed.Attach(window);
    ShowFullyAt(kDismissedTip, button.Area());
    EXPECT_FALSE(window.IsCurrentTipClickable());
    EXPECT_TRUE(bed.Click(MouseButton::Left, Point(150, 120)));
    EXPECT_EQ(0, button.pressCount);
    EXPECT_TRUE(window.IsFadingOut());
}

TEST_F(UiTipWindowTest, KeysAreTrappedOnlyWhileATipShows)
{
    Load("0", "0");
    bed.Attach(window);
    EXPECT_FALSE(bed.PressKey(KeyboardKey::Escape));
    ShowFullyAt(kDismissedTip, Rect(100, 100, 200, 150));
    EXPECT_TRUE(bed.PressKey(KeyboardKey::Escape));
    window.HideNow();
    EXPECT_FALSE(bed.PressKey(KeyboardKey::Escape));
}

TEST_F(UiTipWindowTest, ATutorialMatchIsPausedWhileATipMustBeDismissedAndAlwaysResumedWhenItHides)
{
    Load("0", "0.3");
    bed.Attach(window);
    client.isSetup = true;
    client.setupParams.SetupType = WorldClientSetupType::Tutorial;
    client.setupParams.TutorialType = Qor::TutorialType::PracticeSiege;

    ShowFullyAt(kDismissedTip, Rect(100, 100, 200, 150));
    EXPECT_TRUE(client.GetPause().IsServerPaused());
    // The pause lasts through the fade-out: at 150 of 300 milliseconds the match is still stopped,
    // and it resumes when the window hides, not when the click arrives.
    bed.Click(MouseButton::Left, Point(600, 600));
    clock.Advance(150);
    window.Update();
    EXPECT_TRUE(client.GetPause().IsServerPaused());
    clock.Advance(150);
    window.Update();
    EXPECT_FALSE(client.GetPause().IsServerPaused());

    // A clickable tip leaves the match running, and hiding lifts a pause that another set.
    ShowFullyAt(kClickableTip, Rect(100, 100, 200, 150));
    EXPECT_FALSE(client.GetPause().IsServerPaused());
    client.GetPause().SetServerPaused(true);
    window.HideNow();
    EXPECT_FALSE(client.GetPause().IsServerPaused());
    // The first pair comes from the dismissed tip, the second from the pause set by hand and the
    // HideNow that lifts it. The clickable tip adds no line.
    EXPECT_EQ((std::vector<std::string>{"IsServerPaused changed : Paused.", "IsServerPaused changed : Unpaused.",
                                        "IsServerPaused changed : Paused.", "IsServerPaused changed : Unpaused."}),
              PausePrints());
}

TEST_F(UiTipWindowTest, OutsideATutorialTheMatchIsNeverPaused)
{
    Load("0", "0");
    bed.Attach(window);
    for (const WorldClientSetupType type : {WorldClientSetupType::JoinGame, WorldClientSetupType::TryHero})
    {
        client.isSetup = true;
        client.setupParams.SetupType = type;
        ShowFullyAt(kDismissedTip, Rect(100, 100, 200, 150));
        EXPECT_FALSE(client.GetPause().IsServerPaused());
        window.HideNow();
    }
    // A tutorial set-up that has been torn down is no tutorial match either.
    client.isSetup = false;
    // The type now says tutorial while the flag says not set up, so looking at the type alone
    // would pause the match here.
    client.setupParams.SetupType = WorldClientSetupType::Tutorial;
    ShowFullyAt(kDismissedTip, Rect(100, 100, 200, 150));
    EXPECT_FALSE(client.GetPause().IsServerPaused());
    // Catches a pause that was set and lifted again between the checks above, which the state
    // alone would not show.
    EXPECT_TRUE(PausePrints().empty());
}

TEST_F(UiTipWindowTest, TheScreenIsDimmedAroundTheHighlightAndTheArrowStandsOnTheSideWithMoreRoom)
{
    Load("0", "0");
    bed.Attach(window);
    struct Case
    {
        Rect highlight;
        UiTipArrowAnchor side;
        Rect arrow;
    };
    // The outline is the highlight grown by 2; the arrows are centred on it, 30 pixels beyond.
    const Case cases[] = {
        {Rect(100, 100, 200, 150), UiTipArrowAnchor::Bottom, Rect(140, 162, 160, 182)},
        {Rect(100, 600, 200, 650), UiTipArrowAnchor::Top, Rect(140, 568, 160, 588)},
    };
    for (const Case& c : cases)
    {
        ShowFullyAt(kDismissedTip, c.highlight);
        const Rect& h = c.highlight;
        // The four rectangles tile the screen round the highlight: full-height columns left and
        // right, and strips above and below between them. They do not overlap, so nothing is
        // dimmed twice, and they start at the highlight, not at the wider outline.
        const UiTipWindow::DimmingRects& dimming = window.GetDimmingRects();
        EXPECT_EQ(Rect(0, 0, h.left, kScreenHeight), dimming[0]);
        EXPECT_EQ(Rect(h.left, 0, h.right, h.top), dimming[1]);
        EXPECT_EQ(Rect(h.right, 0, kScreenWidth, kScreenHeight), dimming[2]);
        EXPECT_EQ(Rect(h.left, h.bottom, h.right, kScreenHeight), dimming[3]);
        // The highlight 100, 100, 200, 150 has 100 pixels above it and 650 below, so the arrow
        // goes below. The 30 pixels reach to its far edge: outline bottom 152 plus 30 gives 182,
        // and a height of 20 puts its top at 162.
        const UiTipWindow::Placement placement = window.Place();
        EXPECT_EQ(c.side, placement.side);
        EXPECT_EQ(Rect(h.left - 2, h.top - 2, h.right + 2, h.bottom + 2), placement.outline);
        EXPECT_EQ(c.arrow, placement.arrow);
        // Far from the middle of the screen, the underlay stays there.
        EXPECT_EQ(Rect(350, 350, 650, 450), placement.underlay);
        window.HideNow();
    }
}

TEST_F(UiTipWindowTest, AnUnderlayOverTheOutlineMovesBesideTheArrowWhenThereIsRoomElseOnlySideways)
{
    Load("0", "0");
    bed.Attach(window);
    RecordingPainter painter({"Outline", "Underlay"});
    struct Case
    {
        Rect highlight;
        Rect outline;
        Rect underlay;
    };
    // The centred underlay, 350 to 650 by 350 to 450, overlaps all three outlines. In the first
    // case the arrow ends at 402 + 30 = 432, which becomes the underlay's top. In the second the
    // arrow stands above with its top at 68, where an underlay 100 high does not fit. In the third
    // 902 + 300 would pass the screen's edge at 1000, so the left edge stops at 700.
    const Case cases[] = {
        // Room below the arrow: the underlay goes under it, then right off the outline.
        {Rect(400, 300, 600, 400), Rect(398, 298, 602, 402), Rect(602, 432, 902, 532)},
        // A tall control leaves no room above the arrow: the underlay only moves right.
        {Rect(400, 100, 600, 760), Rect(398, 98, 602, 762), Rect(602, 350, 902, 450)},
        // As far right as the screen allows.
        {Rect(300, 300, 900, 400), Rect(298, 298, 902, 402), Rect(700, 432, 1000, 532)},
    };
    for (const Case& c : cases)
    {
        ShowFullyAt(kDismissedTip, c.highlight);
        EXPECT_EQ(c.underlay, window.Place().underlay);
        painter.Start(Rect(0, 0, kScreenWidth, kScreenHeight));
        WindowRenderContext context;
        context.painter = &painter.painter;
        context.layoutScale = 1.0f;
        window.OnRender(context);
        painter.Finish();
        const std::vector<RecordingPainter::DrawnBrush> outlines = painter.BrushesOf("Outline");
        const std::vector<RecordingPainter::DrawnBrush> underlays = painter.BrushesOf("Underlay");
        ASSERT_EQ(1u, outlines.size());
        ASSERT_EQ(1u, underlays.size());
        EXPECT_EQ(c.outline, outlines[0].rect);
        EXPECT_EQ(c.underlay, underlays[0].rect);
        EXPECT_EQ(1.0f, underlays[0].color.a);
        window.HideNow();
    }
}

TEST_F(UiTipWindowTest, AnUnansweredQueryIsReportedAndTheLastHighlightKept)
{
    Load("0", "0");
    bed.Attach(window);
    ShowFullyAt(kDismissedTip, Rect(100, 100, 200, 150));
    // There is one question per show: the Update inside ShowFullyAt does not ask again.
    EXPECT_EQ(1, frontEnd.askedCount);
    EXPECT_EQ(1, hud.askedCount);
    window.HideNow();

    hud.answers = false;
    // Shown without the helper, because the report comes from ShowTip itself. HideNow left the old
    // area in place, and a failed query does not overwrite it.
    window.ShowTip(UiTipType::HudNightIndicator);
    EXPECT_EQ((std::vector<std::string>{"No Highlight Area found for UiTip : HudNightIndicator"}), capture.Errors());
    EXPECT_EQ(Rect(100, 100, 200, 150), window.HighlightArea());
}

TEST_F(UiTipWindowTest, TheFirstAnswerWinsAndItsWindowIsTheTargetWhileTheTipShows)
{
    Load("0", "0");
    bed.Attach(button);
    bed.Attach(window);
    frontEnd.answers = true;
    frontEnd.area = Rect(10, 10, 20, 20);
    frontEnd.target = &button;
    hud.area = Rect(500, 500, 600, 600);
    window.ShowTip(kDismissedTip);
    EXPECT_EQ(0, hud.askedCount);
    EXPECT_EQ(Rect(10, 10, 20, 20), window.HighlightArea());
    EXPECT_EQ(&button, window.HighlightTarget());
    // Hiding drops the target, so the window keeps no pointer to a control that may be gone by the
    // next tip.
    window.HideNow();
    EXPECT_EQ(nullptr, window.HighlightTarget());

    // The query guards the same rule itself: a second answer trips its assertion and is ignored,
    // leaving the first area.
    UiTipHighlightAreaQuery query(kDismissedTip);
    query.SetHighlightArea(Rect(1, 2, 3, 4));
    query.SetHighlightArea(Rect(5, 6, 7, 8));
    EXPECT_EQ(Rect(1, 2, 3, 4), query.HighlightArea());
    EXPECT_EQ((std::vector<std::string>{"!_hasHighlightArea"}), capture.Asserts());
}

TEST_F(UiTipWindowTest, TheShippedDefinitionHasATextForEveryTip)
{
    bed.UseShippedWindowFile(UiTipsDef::kSetName);
    window.RegisterDef(bed.Registrations());
    bed.LoadAllDefs();
    const UiTipsDef& def = window.GetDef();
    EXPECT_GT(def.fadeInDuration, 0.0f);
    EXPECT_GT(def.fillColor.a, 0.0f);
    // The text id is derived from the tip's name, for instance UiTip_HudRecall, so a new tip type
    // without such a text fails here.
    for (int32_t i = 0; i < kUiTipTypeCount; ++i)
        EXPECT_EQ(std::string("UiTip_") + ToString(static_cast<UiTipType>(i)), def.tipDefs[i].text.GetId());
    EXPECT_TRUE(def.clickableRenderData.textUnderlayLayout.isValid);
    EXPECT_EQ(6, def.notClickableRenderData.Arrow(UiTipArrowAnchor::Bottom).animationLoopCount);
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture.Reports());
}
