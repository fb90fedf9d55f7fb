// The styled toggle box on the screen test bed, read back from the recording painter: every press
// type toggling it with its notification order, the knob at once without animation, the slide over
// frames and its reversal, a track narrower than the knob, a state text too narrow beside the knob,
// the label, a negative animation time, and the simple card only for a box that has one.
#include "Game/Window/Screen/ScreenToggleBox.h"

#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/Screen/ScreenToggleBoxCallback.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScreenTestBed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Builds the lines of a one-style library whose id "Switch" matches the style named by
// ToggleBoxFile. `animationTime` goes into the style as text, unchecked, so a test can write "-1"
// as easily as "0.25". `isAnimated` is a setting of its own: a style can hold a time above zero
// and still not slide. The expected rectangles below rest on the knob width of 20 and the
// adjustment of 2 and 3.
std::vector<std::string> ToggleBoxStyleFile(bool isAnimated, const char* animationTime)
{
    std::vector<std::string> lines{"styleCount 1",      "style",
                                   "\tid \"Switch\"",   "\tonIcon \"On\"",
                                   "\toffIcon \"Off\"", "\tsliderIcon \"Knob\"",
                                   "\tsliderWidth 20",  "\tunderlaySizeAdjust 2, 3"};
    const std::vector<std::string> font = ScreenTestBed::FontLines("\t", "font");
    lines.insert(lines.end(), font.begin(), font.end());
    const std::vector<std::string> rest{"\ttextColorWhenDisabled ff808080",
                                        "\ttextColorWhenOn ff00ff00",
                                        "\ttextColorWhenOff ffff0000",
                                        "\ttextWhenOn \"Toggle_On\"",
                                        "\ttextWhenOff \"Toggle_Off\"",
                                        std::string("\tisAnimated ") + (isAnimated ? "true" : "false"),
                                        std::string("\tanimationTime ") + animationTime};
    lines.insert(lines.end(), rest.begin(), rest.end());
    const std::vector<std::string> labelFont = ScreenTestBed::FontLines("\t", "labelFont");
    lines.insert(lines.end(), labelFont.begin(), labelFont.end());
    return lines;
}

// A toggle box at (100, 100, 100 + width, 124) in the "Switch" style, with a label 50 wide when
// asked.
std::vector<std::string> ToggleBoxFile(int32_t width, bool hasLabel, bool hasCard = false)
{
    // The left and top margins fix the corner at (100, 100), so `width` alone moves the right
    // edge: 200 gives 300, 15 gives 115.
    std::vector<std::string> lines{"layout", "\tanchors 1, 1, 0, 0", "\tmargins 100, 100, 0, 0",
                                   "\tsize " + std::to_string(width) + ", 24", "style \"Switch\""};
    if (hasLabel)
    {
        lines.emplace_back("labelText \"Toggle_Label\"");
        lines.emplace_back("labelWidth 50");
    }
    // The card reuses string ids that Load already puts in the table, so it needs no entries of
    // its own. The test of the anchored card reads "Toggle_On" back from `desc`.
    if (hasCard)
        lines.insert(lines.end(), {"simpleCardDef", "\ticon \"\"", "\tname \"Toggle_Label\"", "\tdesc \"Toggle_On\""});
    return lines;
}

// Writes to the same log as ToggleLogCallback, so the order of the two notifications can be read
// from one list. The entry holds IsOn() as seen inside the notification, which shows that the
// state has changed before the box is told.
class LoggingToggleBox : public ScreenToggleBox
{
public:
    explicit LoggingToggleBox(std::vector<std::string>& log_)
        : ScreenToggleBox("Toggle")
        , log(log_)
    {
    }
    void OnToggled() override { log.push_back(std::string("toggled ") + (IsOn() ? "on" : "off")); }
    std::vector<std::string>& log;
};

class ToggleLogCallback : public ScreenToggleBoxCallback
{
public:
    explicit ToggleLogCallback(std::vector<std::string>& log_)
        : log(log_)
    {
    }
    // Reads the state from the box passed in, so the entry also proves that the callback is handed
    // a box already in its new state.
    void OnToggled(ScreenToggleBox& toggleBox) override
    {
        log.push_back(std::string("callback ") + (toggleBox.IsOn() ? "on" : "off"));
    }
    std::vector<std::string>& log;
};

// Holds one toggle box and its test bed. Nothing is registered or attached until a test calls
// Load, so a test can first set flags on the box, as the one for the anchored card does.
class ScreenToggleBoxTest : public ::testing::Test
{
protected:
    // Writes the style and window files before LoadAllDefs reads them, and sets the label flag
    // before the definition is registered, so that the box and its file agree about the label. It
    // registers and attaches the box, so it is called once per test; a later change of layout goes
    // through RereadWindowFile instead.
    void Load(bool isAnimated, const char* animationTime, int32_t width = 200, bool hasLabel = false,
              bool hasCard = false)
    {
        strings.LoadTable({{"Toggle_On", "On"}, {"Toggle_Off", "Off"}, {"Toggle_Label", "Sound"}});
        bed.WriteLibrary(ScreenStyleComponentType::ToggleBox, ToggleBoxStyleFile(isAnimated, animationTime));
        bed.bed.WriteWindowFile("TestToggle", ToggleBoxFile(width, hasLabel, hasCard));
        toggle.SetHasLabel(hasLabel);
        toggle.RegisterDef(bed.bed.Registrations(), "TestToggle");
        toggle.SetToggledCallback(&callback);
        bed.bed.Attach(toggle);
        bed.bed.LoadAllDefs();
    }
    // The point lies outside the box, which starts at (100, 100). `seconds` is the time the slide
    // moves on in this frame; 0 lays out and paints the box without advancing it.
    void Frame(float seconds) { bed.Render(Point(-1, -1), false, seconds); }
    // Gives the names of the brushes painted in the last frame, in the fixed order On, Off, Knob.
    // It says nothing about the order of painting, and a brush painted twice is still listed once.
    std::vector<std::string> Drawn() const
    {
        std::vector<std::string> names;
        for (const char* name : {"On", "Off", "Knob"})
            if (!bed.painter.BrushesOf(name).empty())
                names.emplace_back(name);
        return names;
    }

    OutputCapture output;
    ScopedStringSystem strings;
    // Declared before the callback and the box because both keep a reference to it: members are
    // built in this order and destroyed in reverse, so the log outlives its two writers.
    std::vector<std::string> log;
    ToggleLogCallback callback{log};
    LoggingToggleBox toggle{log};
    ScreenTestBed bed{{"On", "Off", "Knob"}};
};
} // namespace

TEST_F(ScreenToggleBoxTest, EveryPressTypeTogglesThenTellsTheBoxAndThenTheCallback)
{
    Load(false, "0");
    bed.bed.Click(MouseButton::Left, Point(150, 110));
    bed.bed.Click(MouseButton::Right, Point(150, 110));
    bed.bed.Click(MouseButton::Middle, Point(150, 110));
    // The fourth press needs no position. After an even number of presses the box is off again, as
    // it began.
    toggle.PressButton(ButtonPressType::Enter);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ((std::vector<std::string>{"toggled on", "callback on", "toggled off", "callback off", "toggled on",
                                        "callback on", "toggled off", "callback off"}),
              log);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenToggleBoxTest, WithoutAnimationTheKnobAndTheTextChangeAtOnce)
{
    // The time is above zero on purpose: only the isAnimated flag keeps the knob from sliding
    // here.
    Load(false, "0.25");
    Frame(0.1f);
    // Off: the knob at the left end, the off icon right of its centre, the text beside the knob.
    EXPECT_EQ(Rect(100, 100, 120, 124), toggle.KnobRect());
    // The left edge is the knob's centre, 100 + 20 / 2 = 110. The other edges are the box's moved
    // in by the adjustment: 300 - 2, 100 + 3 and 124 - 3.
    EXPECT_EQ(Rect(110, 103, 298, 121), toggle.OffRect());
    EXPECT_EQ((std::vector<std::string>{"Off", "Knob"}), Drawn());
    ASSERT_EQ((std::vector<std::string>{"Off"}), bed.painter.TextStrings());
    // The text starts at the knob's right edge, 120, not at its centre as the icon does, so the
    // knob doesn't cover it. The painter keeps fractional edges, which are cut to whole numbers
    // for the comparison.
    EXPECT_EQ(Rect(120, 103, 298, 119), Rect(static_cast<int32_t>(bed.painter.texts[0].rect.left),
                                             static_cast<int32_t>(bed.painter.texts[0].rect.top),
                                             static_cast<int32_t>(bed.painter.texts[0].rect.right),
                                             static_cast<int32_t>(bed.painter.texts[0].rect.bottom)));
    // Red is the style's colour for the off text, and green, checked further down, the one for the
    // on text.
    EXPECT_EQ(1.0f, bed.painter.texts[0].params.color.r);

    toggle.PressButton(ButtonPressType::Left);
    // Zero straight after the press, before any frame has run: no slide was started.
    EXPECT_EQ(0.0f, toggle.AnimationRemaining());
    Frame(0.1f);
    EXPECT_EQ(Rect(280, 100, 300, 124), toggle.KnobRect());
    // The mirror image of the off icon: it runs from 100 + 2 to the knob's centre, 280 + 10 = 290.
    EXPECT_EQ(Rect(102, 103, 290, 121), toggle.OnRect());
    EXPECT_EQ((std::vector<std::string>{"On", "Knob"}), Drawn());
    ASSERT_EQ((std::vector<std::string>{"On"}), bed.painter.TextStrings());
    EXPECT_EQ(280.0f, bed.painter.texts[0].rect.right);
    EXPECT_EQ(1.0f, bed.painter.texts[0].params.color.g);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenToggleBoxTest, TheKnobSlidesOverTheFramesAndTheTextShowsOnlyAtRest)
{
    Load(true, "0.25");
    toggle.PressButton(ButtonPressType::Left);
    // Travel 180: the knob starts 60 %, 20 % and 0 % of it away from the right end.
    const int32_t expectedOffsets[] = {108, 36, 0};
    // After 0.1 s, 0.15 of 0.25 s is left, or 60 % of the travel of 200 - 20 = 180, so the knob's
    // right edge is at 300 - 108 = 192. The next frame leaves 0.05 s and puts it at 264. The third
    // would pass the end, so the remaining time stops at zero and the edge at 300.
    for (int32_t frame = 0; frame < 3; ++frame)
    {
        Frame(0.1f);
        // One pixel of tolerance allows for rounding a fractional position to whole pixels.
        EXPECT_NEAR(300 - expectedOffsets[frame], toggle.KnobRect().right, 1) << frame;
        EXPECT_EQ(20, toggle.KnobRect().right - toggle.KnobRect().left) << frame;
        // While the knob is under way both icons show, one on each side, and neither state text
        // does. The third frame is already at rest and is checked after the loop.
        if (frame < 2)
        {
            EXPECT_EQ((std::vector<std::string>{"On", "Off", "Knob"}), Drawn()) << frame;
            EXPECT_TRUE(bed.painter.TextStrings().empty()) << frame;
        }
    }
    EXPECT_EQ(0.0f, toggle.AnimationRemaining());
    EXPECT_EQ((std::vector<std::string>{"On", "Knob"}), Drawn());
    EXPECT_EQ((std::vector<std::string>{"On"}), bed.painter.TextStrings());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenToggleBoxTest, ASecondPressDuringTheSlideTurnsTheKnobBackFromWhereItIs)
{
    Load(true, "0.25");
    toggle.PressButton(ButtonPressType::Left);
    Frame(0.1f);
    // About 172 here: 60 % of the travel, 108, short of the resting place at 280.
    const int32_t left = toggle.KnobRect().left;
    toggle.PressButton(ButtonPressType::Left);
    EXPECT_FALSE(toggle.IsOn());
    // The time already spent becomes the time left: 0.25 - 0.15 = 0.1. Starting again from the
    // full 0.25 would make the knob jump to the right end.
    EXPECT_NEAR(0.1f, toggle.AnimationRemaining(), 1e-6f);
    // Off now, 0.1 of 0.25 away from the left end: where the knob was.
    Frame(0.0f);
    // Measured from the other end now: 0.1 / 0.25 of 180 is 72, and 100 + 72 = 172, the same place
    // as before the press.
    EXPECT_NEAR(left, toggle.KnobRect().left, 1);
    // The first of these frames uses up the 0.1 s that is left, give or take float rounding; the
    // second makes sure that the knob has come to rest.
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(Rect(100, 100, 120, 124), toggle.KnobRect());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenToggleBoxTest, ANarrowTrackIsAllKnobAndANarrowStateTextStandsOverTheKnob)
{
    // The expected knob and text for one track width. At 30 the off icon ends at 128 and the knob
    // at 120, which leaves the 8 pixels; the text takes the knob's 20 instead.
    struct Case
    {
        int32_t width;
        Rect knob;
        Rect text;
    };
    // 15 wide: the knob fills the track. 30 wide: the off text would be 8 wide beside the knob.
    for (const Case& each : {Case{15, Rect(100, 100, 115, 124), Rect(100, 100, 115, 122)},
                             Case{30, Rect(100, 100, 120, 124), Rect(100, 100, 120, 122)}})
    {
        // Only the first case finds the box without a parent and loads everything. The second
        // rewrites the window file and rereads it, which also shows that a new width reaches a box
        // already attached.
        if (toggle.Parent() == nullptr)
        {
            Load(false, "0", each.width);
        }
        else
        {
            bed.bed.WriteWindowFile("TestToggle", ToggleBoxFile(each.width, false));
            bed.bed.RereadWindowFile("TestToggle");
        }
        Frame(0.0f);
        EXPECT_EQ(each.knob, toggle.KnobRect()) << each.width;
        ASSERT_EQ(1u, bed.painter.texts.size()) << each.width;
        const PaintText& text = bed.painter.texts[0];
        EXPECT_EQ(each.text, Rect(static_cast<int32_t>(text.rect.left), static_cast<int32_t>(text.rect.top),
                                  static_cast<int32_t>(text.rect.right), static_cast<int32_t>(text.rect.bottom)))
            << each.width;
    }
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(ScreenToggleBoxTest, TheLabelStandsLeftOfTheTrack)
{
    Load(false, "0", 200, true);
    Frame(0.0f);
    // The label takes the first 50 pixels of the box, so the track, and with it the resting knob,
    // starts at 150 instead of 100.
    EXPECT_EQ(Rect(150, 100, 170, 124), toggle.KnobRect());
    ASSERT_EQ((std::vector<std::string>{"Sound", "Off"}), bed.painter.TextStrings());
    EXPECT_EQ(100.0f, bed.painter.texts[0].rect.left);
    EXPECT_EQ(150.0f, bed.painter.texts[0].rect.right);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenToggleBoxTest, ANegativeAnimationTimeIsReportedOncePerReadAndDoesNotSlide)
{
    Load(true, "-1");
    toggle.PressButton(ButtonPressType::Left);
    // A negative time counts as no animation: the knob is at its end at once and no negative
    // remainder is left.
    EXPECT_EQ(0.0f, toggle.AnimationRemaining());
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(Rect(280, 100, 300, 124), toggle.KnobRect());
    // One report for a press and two frames, compared by the text of the asserted condition, so
    // rewording that condition changes this test too. Rereading the library allows one more
    // report, hence two below.
    EXPECT_EQ((std::vector<std::string>{"style.ToggleBox().animationTime >= 0.f"}), output.Asserts());
    bed.RereadLibrary(ScreenStyleComponentType::ToggleBox);
    Frame(0.1f);
    EXPECT_EQ(2u, output.Asserts().size());
}

TEST_F(ScreenToggleBoxTest, ABoxWithoutASimpleCardAddsNothingToTheCard)
{
    Load(false, "0");
    GameInfoCard card;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    // An anchor type is set although the box has no card. Finding a different type and area in the
    // renderer afterwards shows that filling the card left the anchor alone.
    toggle.SetSimpleCardAnchorType(GameInfoCardAnchorType::Bottom);
    renderer.BeginRenderToNull(1.0f, 1.0f);
    toggle.FillGameInfoCard(card, Point(150, 110));
    EXPECT_NE(GameInfoCardAnchorType::Bottom, renderer.GetAnchorType());
    EXPECT_NE(toggle.Area(), renderer.GetAnchorArea());
    renderer.EndRenderToNull();
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(ScreenToggleBoxTest, TheSimpleCardIsAnchoredAtTheBoxByItsAnchorType)
{
    // The flag comes before Load, since Load registers the definition and reads the window file
    // that holds the simpleCardDef block.
    toggle.SetHasSimpleCardDef(true);
    toggle.SetSimpleCardAnchorType(GameInfoCardAnchorType::Bottom);
    Load(false, "0", 200, true, true);
    EXPECT_STREQ("Toggle_On", toggle.GetDef().simpleCardDef.desc.GetId());
    GameInfoCard card;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.BeginRenderToNull(1.0f, 1.0f);
    toggle.FillGameInfoCard(card, Point(150, 110));
    EXPECT_EQ(GameInfoCardAnchorType::Bottom, renderer.GetAnchorType());
    EXPECT_EQ(toggle.Area(), renderer.GetAnchorArea());
    renderer.EndRenderToNull();
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}
