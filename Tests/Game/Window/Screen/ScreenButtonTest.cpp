// Styled buttons on the window test bed, read back from the recording painter and the recording
// sound system: the hover sound's edge (enter, stay, leave, a disabled button, an active one with
// its sounds off), the press sound, the pressed offsets, active and disabled colours and underlays,
// the glow's frame on the program clock for two buttons at once, the toggle button's active look,
// the caption's scale by language, and its simple card or its owner's card.
#include "Game/Window/Screen/ScreenButton.h"

#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Render/Brush/BrushAnimationSystem.h"
#include "Game/Core/GameSettings.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/Screen/ScreenInfoCardCallback.h"
#include "Game/Window/Screen/ScreenToggleButton.h"
#include "Support/BrushAnimationFiles.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingWindow.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedTestClock.h"
#include "Support/ScreenTestBed.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The one button style "Tab", every key given.
std::vector<std::string> ButtonStyleFile()
{
    // The numbers of this style reappear in the expected rectangles. With all four anchors at 1
    // and size 0 a part stretches between its margins, so the glow on a (100, 100, 300, 140)
    // button is (102, 102, 298, 138). The icon is anchored left and top with its own size and
    // lands on (104, 104, 114, 114). The three pressed offsets differ, so a part moved by another
    // part's offset shows up in its rectangle.
    std::vector<std::string> lines{"styleCount 1",
                                   "style",
                                   "\tid \"Tab\"",
                                   "\tunderlay \"Under\"",
                                   "\tunderlayWhenActive \"UnderActive\"",
                                   "\tglowOverlayLayout",
                                   "\t\tanchors 1, 1, 1, 1",
                                   "\t\tmargins 2, 2, 2, 2",
                                   "\t\tsize 0, 0",
                                   "\tglowOverlay \"Glow\"",
                                   "\ticonLayout",
                                   "\t\tanchors 1, 1, 0, 0",
                                   "\t\tmargins 4, 4, 0, 0",
                                   "\t\tsize 10, 10",
                                   "\ttextLayout",
                                   "\t\tanchors 1, 1, 1, 1",
                                   "\t\tmargins 20, 0, 0, 0",
                                   "\t\tsize 0, 0",
                                   "\tunderlayOffsetWhenPressed 0, 1",
                                   "\ticonOffsetWhenPressed 0, 2",
                                   "\ttextOffsetWhenPressed 3, 0"};
    // The font's lines come from the test bed and sit inside the style block, hence the one-tab
    // indent that matches the keys around them.
    const std::vector<std::string> font = ScreenTestBed::FontLines("\t", "font");
    lines.insert(lines.end(), font.begin(), font.end());
    // Colours are written as alpha, red, green, blue in hex. Text and shadow differ in each state:
    // the disabled text is half red and the active one half green, so a mix-up of the two shows in
    // a single channel.
    lines.insert(lines.end(),
                 {"\ttextColor ffffffff", "\ttextColorWhenDisabled ff800000", "\ttextColorWhenActive ff008000",
                  "\tdropShadowColor ff000000", "\tdropShadowColorWhenDisabled ff000080",
                  "\tdropShadowColorWhenActive ff008080", "\thoverSound \"hover\"", "\tpressedSound \"press\""});
    return lines;
}

// A button's definition at (100, 100, 300, 140) in the "Tab" style.
std::vector<std::string> ButtonFile(const std::vector<std::string>& more = {})
{
    // Margins 100, 100 with size 200, 40 give the rectangle (100, 100, 300, 140). Lines passed in
    // by a test go at the end, after the keys given here, so they add keys to the definition and
    // leave these alone.
    std::vector<std::string> lines{
        "layout",        "\tanchors 1, 1, 0, 0", "\tmargins 100, 100, 0, 0", "\tsize 200, 40",
        "style \"Tab\"", "icon \"Icon\"",        "text \"Button_Text\""};
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// The constructor writes the files and wires the button up but loads nothing. A test calls
// LoadAllDefs itself, which lets it first rewrite "TestButton" or register a further button.
class ScreenButtonTest : public ::testing::Test
{
protected:
    // The style library and the window file are written here, so both exist by the time a test
    // loads the definitions.
    ScreenButtonTest()
    {
        strings.LoadTable({{"Button_Text", "Play"}, {"Button_Active", "Playing"}});
        bed.WriteLibrary(ScreenStyleComponentType::Button, ButtonStyleFile());
        bed.bed.WriteWindowFile("TestButton", ButtonFile());
        // The name must match the window file written above; it ties the button's definition to
        // that file.
        button.RegisterDef(bed.bed.Registrations(), "TestButton");
        // The button gets the address of the flag object, so a test changes the state later by
        // setting the flag's answer, without touching the button again.
        button.SetEnabledCallback(&enabled);
        button.SetActiveCallback(&active);
        bed.bed.Attach(button);
    }
    // The button lets go of both flag objects before any member is destroyed, as this body runs
    // ahead of the members' own destructors.
    ~ScreenButtonTest() override
    {
        button.SetEnabledCallback(nullptr);
        button.SetActiveCallback(nullptr);
    }

    // Counts over everything recorded since the list was last cleared. A test that does not clear
    // it therefore sees a running total, as the hover test does.
    size_t Played(const char* name) const
    {
        size_t count = 0;
        for (size_t i = 0; i < bed.sound.played.size(); ++i)
            count += std::string(bed.sound.PlayedName(i)) == name ? 1 : 0;
        return count;
    }
    // Expects the brush to have been drawn exactly once in the last frame. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value; when nothing was drawn,
    // a default record is returned and the caller's comparisons go on from there.
    RecordingPainter::DrawnBrush Drawn(const char* brush) const
    {
        const std::vector<RecordingPainter::DrawnBrush> drawn = bed.painter.BrushesOf(brush);
        EXPECT_EQ(1u, drawn.size()) << brush;
        return drawn.empty() ? RecordingPainter::DrawnBrush() : drawn[0];
    }

    // Members are destroyed in reverse order: the bed goes first, then the button, then the two
    // flags the button was pointed at, and the captured output last. Keep the flags above the
    // button and the button above the bed.
    OutputCapture output;
    ScopedStringSystem strings;
    TestFlagCallback enabled{true};
    TestFlagCallback active{false};
    ScreenButton button{"Button"};
    // The first list names the brushes and the second the sounds. "Glow" is not among the brushes;
    // the glow test sets it up as an animation.
    ScreenTestBed bed{{"Under", "UnderActive", "Icon"}, {"hover", "press"}};
    // This point lies within both the button and its caption's area but right of the icon, which
    // ends at x 114. The other point lies left of and above the button.
    const Point inside{150, 120};
    const Point outside{10, 10};
};
} // namespace

// Runs one button through a sequence of frames, so a step depends on what the earlier ones left
// behind and the order of the table matters.
TEST_F(ScreenButtonTest, TheHoverSoundPlaysOnTheCursorsWayOntoAnEnabledButtonOnly)
{
    bed.bed.LoadAllDefs();
    struct Step
    {
        const char* what;
        Point cursor;
        bool isEnabled;
        bool isActive;
        bool soundsWhenActive;
        // The total since the start of the test, not the count of this step, because the recorded
        // list is not cleared between steps.
        size_t hovers;
    };
    // The total rises from 1 to 2 at the second entry and stays 2 when the cursor comes onto the
    // disabled button. Enabling the button under the resting cursor adds nothing, since the entry
    // was used up while it was disabled. An active button counts the entry as well (3) unless its
    // sounds are switched off.
    const Step steps[] = {
        {"enter", inside, true, false, true, 1},
        {"stay", inside, true, false, true, 1},
        {"leave", outside, true, false, true, 1},
        {"enter again", inside, true, false, true, 2},
        {"leave", outside, true, false, true, 2},
        {"enter disabled", inside, false, false, true, 2},
        {"enabled under the resting cursor: the edge was taken", inside, true, false, true, 2},
        {"leave", outside, true, false, true, 2},
        {"enter active", inside, true, true, true, 3},
        {"leave", outside, true, true, true, 3},
        {"enter active with the sounds off when active", inside, true, true, false, 3},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        // Both flags and the sound switch are set ahead of the frame, because the hover sound is
        // decided while the frame is rendered.
        enabled.answer = step.isEnabled;
        active.answer = step.isActive;
        button.SetSoundsWhenActive(step.soundsWhenActive);
        bed.Render(step.cursor);
        EXPECT_EQ(step.hovers, Played("hover"));
    }
    // Hovering, with no click in the whole sequence, must not have started the other sound of the
    // style.
    EXPECT_EQ(0u, Played("press"));
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

// The first three cases leave the press sound enabled and vary the active state and its switch;
// the last turns off the press sound itself on an inactive button.
TEST_F(ScreenButtonTest, APressPlaysThePressSoundUnlessSilencedOrActiveWithTheSoundsOff)
{
    bed.bed.LoadAllDefs();
    struct Case
    {
        const char* what;
        bool isActive;
        bool soundsWhenActive;
        bool pressedSoundEnabled;
        size_t presses;
    };
    const Case cases[] = {
        {"plain", false, true, true, 1},
        {"active", true, true, true, 1},
        {"active with the sounds off when active", true, false, true, 0},
        {"the press sound off", false, true, false, 0},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        // Emptied for each case, so the expected number is that of a single click and not a total.
        bed.sound.played.clear();
        active.answer = each.isActive;
        button.SetSoundsWhenActive(each.soundsWhenActive);
        button.SetPressedSoundEnabled(each.pressedSoundEnabled);
        bed.bed.Click(MouseButton::Left, inside);
        EXPECT_EQ(each.presses, Played("press"));
    }
    // Right and middle clicks do not press a styled button.
    bed.sound.played.clear();
    // The last case left the press sound off. Without turning it back on, the zero expected below
    // would hold for any mouse button and prove nothing.
    button.SetPressedSoundEnabled(true);
    active.answer = false;
    bed.bed.Click(MouseButton::Right, inside);
    bed.bed.Click(MouseButton::Middle, inside);
    EXPECT_EQ(0u, Played("press"));
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

// Draws the same hovered button released and then pressed, and compares the two frames part by
// part with the offsets of the style.
TEST_F(ScreenButtonTest, PressedMovesUnderlayIconAndCaptionByTheirOwnOffsetsInOneBatch)
{
    bed.bed.LoadAllDefs();
    // The second argument says whether the mouse button is held during the frame. The cursor is on
    // the button in both frames, so the difference between them comes from the press.
    bed.Render(inside, false);
    EXPECT_EQ(Rect(100, 100, 300, 140), Drawn("Under").rect);
    EXPECT_EQ(Rect(104, 104, 114, 114), Drawn("Icon").rect);
    EXPECT_EQ(static_cast<int32_t>(BrushState::CursorOver), Drawn("Under").state);
    // An ASSERT, since the lines below index the first text and must not run on an empty list.
    ASSERT_EQ(1u, bed.painter.texts.size());
    EXPECT_EQ("Play", bed.painter.texts[0].text);
    // The button's left edge at 100 plus the text layout's left margin of 20.
    EXPECT_EQ(120.0f, bed.painter.texts[0].rect.left);

    bed.Render(inside, true);
    // The underlay moves by (0, 1), so top and bottom go from 100 and 140 to 101 and 141. The icon
    // moves by (0, 2), from 104 to 106, measured from its place at rest and not on top of the
    // underlay's offset.
    EXPECT_EQ(Rect(100, 101, 300, 141), Drawn("Under").rect);
    EXPECT_EQ(Rect(104, 106, 114, 116), Drawn("Icon").rect);
    EXPECT_EQ(static_cast<int32_t>(BrushState::Pressed), Drawn("Icon").state);
    ASSERT_EQ(1u, bed.painter.texts.size());
    // The caption moves sideways by 3, from 120 to 123, and keeps its top at 100, which shows that
    // it took neither of the vertical offsets.
    EXPECT_EQ(123.0f, bed.painter.texts[0].rect.left);
    EXPECT_EQ(100.0f, bed.painter.texts[0].rect.top);
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

// Two choices are tested apart: the underlay follows the active flag whatever the enabled flag
// says, while the colours look at the enabled flag first.
TEST_F(ScreenButtonTest, DisabledWinsOverActiveForTheColoursButNotForTheUnderlay)
{
    bed.bed.LoadAllDefs();
    // Half alpha tells what the button's alpha reaches: it is expected on the underlay and the
    // text, while the drop shadow keeps its own alpha of 1.
    button.SetAlpha(0.5f);
    struct Case
    {
        const char* what;
        bool isEnabled;
        bool isActive;
        const char* underlay;
        Color text;
        Color shadow;
    };
    // The hex value 80 in the style is 128 of 255, about 0.502. Comparing with 0.5 would fail at
    // the tolerance used below.
    const float half = 128.0f / 255.0f;
    // The last row is the deciding one: with both flags against each other the active underlay is
    // drawn under text and shadow in the disabled colours.
    const Case cases[] = {
        {"plain", true, false, "Under", Color(1.0f, 1.0f, 1.0f, 0.5f), Color(0.0f, 0.0f, 0.0f, 1.0f)},
        {"active", true, true, "UnderActive", Color(0.0f, half, 0.0f, 0.5f), Color(0.0f, half, half, 1.0f)},
        {"disabled", false, false, "Under", Color(half, 0.0f, 0.0f, 0.5f), Color(0.0f, 0.0f, half, 1.0f)},
        {"disabled and active", false, true, "UnderActive", Color(half, 0.0f, 0.0f, 0.5f),
         Color(0.0f, 0.0f, half, 1.0f)},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        enabled.answer = each.isEnabled;
        active.answer = each.isActive;
        bed.Render(outside);
        EXPECT_EQ(0.5f, Drawn(each.underlay).color.a);
        ASSERT_EQ(1u, bed.painter.texts.size());
        const PaintTextParams& params = bed.painter.texts[0].params;
        // The colours in the text's parameters count only when these two flags are set, so they
        // are checked before the values.
        ASSERT_TRUE(params.hasColor && params.hasDropShadowColor);
        EXPECT_NEAR(each.text.r, params.color.r, 1e-6f);
        EXPECT_NEAR(each.text.g, params.color.g, 1e-6f);
        EXPECT_NEAR(each.text.a, params.color.a, 1e-6f);
        EXPECT_NEAR(each.shadow.g, params.dropShadowColor.g, 1e-6f);
        EXPECT_NEAR(each.shadow.b, params.dropShadowColor.b, 1e-6f);
        EXPECT_NEAR(each.shadow.a, params.dropShadowColor.a, 1e-6f);
    }
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

// The toggle button shares the fixture's style, rectangle and active flag, and its definition adds
// an icon and a caption for the active state.
TEST_F(ScreenButtonTest, AToggleButtonShowsItsActiveIconAndCaptionWhileActive)
{
    ScreenToggleButton toggle{"Toggle"};
    toggle.SetActiveCallback(&active);
    bed.bed.WriteWindowFile("TestToggle",
                            ButtonFile({"iconWhenActive \"UnderActive\"", "textWhenActive \"Button_Active\""}));
    toggle.RegisterDef(bed.bed.Registrations(), "TestToggle");
    // The fixture's button would draw the same icon and caption in the same place; with both in
    // the tree the checks for exactly one would fail.
    bed.bed.Root().RemoveChild(button);
    bed.bed.Root().AddChild(toggle);
    bed.bed.LoadAllDefs();
    bed.Render(outside);
    ASSERT_EQ(1u, bed.painter.texts.size());
    EXPECT_EQ("Play", bed.painter.texts[0].text);
    EXPECT_EQ(Rect(104, 104, 114, 114), Drawn("Icon").rect);
    // The toggle was given this flag's address, so the next frame picks up the change with nothing
    // reloaded.
    active.answer = true;
    bed.Render(outside);
    ASSERT_EQ(1u, bed.painter.texts.size());
    EXPECT_EQ("Playing", bed.painter.texts[0].text);
    // The active underlay and the active icon are one brush here.
    EXPECT_EQ(2u, bed.painter.BrushesOf("UnderActive").size());
    // The toggle is a local and is destroyed before the fixture's root window, so it is taken out
    // of the tree while both still exist.
    bed.bed.Root().RemoveChild(toggle);
    toggle.SetActiveCallback(nullptr);
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

// Changes the language of a running button and follows the scale from frame to frame, counting the
// warnings on the way.
TEST_F(ScreenButtonTest, TheCaptionScalesForEveryLanguageButEnglishAndABadNameWarnsOnce)
{
    GameSettings settings;
    // The settings are a local object published through the global pointer for the length of this
    // test, which is where the button finds the language.
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    button.SetHasNonEnglishFontScaling(true);
    // Rewrites the file of the constructor under the same name. This works because nothing has
    // been loaded yet.
    bed.bed.WriteWindowFile("TestButton", ButtonFile({"nonEnglishFontScaling 0.8"}));
    bed.bed.LoadAllDefs();
    struct Case
    {
        const char* language;
        float scale;
    };
    // The unknown name comes last and expects the scale of English, 1.0, so it must also undo any
    // scale kept from the German case.
    for (const Case& each : {Case{"German", 0.8f}, Case{"English", 1.0f}, Case{"Klingon", 1.0f}})
    {
        SCOPED_TRACE(each.language);
        settings.language.SetValue(SettingString(each.language));
        // Three frames with one setting: a warning given per frame would appear three times in the
        // list checked below.
        for (int frame = 0; frame < 3; ++frame)
        {
            bed.Render(outside);
            ASSERT_EQ(1u, bed.painter.texts.size());
            EXPECT_EQ(each.scale, bed.painter.texts[0].scale);
        }
        EXPECT_EQ(each.scale, button.TextScale());
    }
    // Other output may have been printed as well, so the prints are narrowed to those about the
    // language setting before they are compared.
    std::vector<std::string> warnings;
    for (const std::string& print : output.Prints())
        if (print.find("language setting") != std::string::npos)
            warnings.push_back(print);
    EXPECT_EQ((std::vector<std::string>{
                  "*** WARNING *** Failed to parse language setting (Klingon). Falling back to English.\n"}),
              warnings);
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

// Two buttons of one definition glow at the same time, one through its own switch and one through
// a callback, and must show the same frame of the animation.
TEST_F(ScreenButtonTest, GlowingButtonsDrawTheGlowsFrameOfTheProgramClockAboveTheirChildren)
{
    ScopedTestClock clock;
    // The animation's texture has to exist as a file, but its content does not matter here.
    bed.bed.Data().Write("Texture/sheet.tga", "not read by the fake textures");
    WriteBrushAnimation(bed.bed.Data(), "Glow", BrushAnimationText().Text());
    WriteBrushAnimationManifest(bed.bed.Data(), {"Glow"});
    BrushAnimationSystem animations;
    ScopedGlobal<BrushAnimationSystem> animationsGlobal{g_brushAnimationSystem, &animations};
    // Setup comes after the animation and its manifest are written and after the global is in
    // place, as it works from those files.
    animations.Setup();
    // Moves the clock off its start before anything is drawn, so that the program's time and the
    // time since the glow began are two different values.
    clock.Advance(170);
    // A second button made later, in the same style, over the first.
    ScreenButton later{"Later"};
    later.RegisterDef(bed.bed.Registrations(), "TestButton");
    bed.bed.LoadAllDefs();
    // Added after the fixture's button, hence drawn after it, on the same rectangle.
    bed.bed.Root().AddChild(later);

    bed.Render(outside);
    // With no glow, each brush drawn must be an underlay or an icon, so taking those two counts
    // from the total leaves zero.
    EXPECT_EQ(0u, bed.painter.drawnBrushes.size() - bed.painter.BrushesOf("Under").size() -
                      bed.painter.BrushesOf("Icon").size());
    button.SetGlowing(true);
    TestFlagCallback glows{true};
    later.SetGlowCallback(&glows);
    clock.Advance(200);
    bed.Render(outside);
    // The expected frame is looked up from the clock's present time, the same for both buttons,
    // and not from the moment either began to glow.
    const Brush* frame = BrushAnimationId("Glow").GetFrameBrush(clock.Seconds());
    ASSERT_NE(nullptr, frame);
    // Guards the test itself: if the clock stood on the first frame, a glow stuck there would pass
    // unnoticed.
    EXPECT_NE(frame, BrushAnimationId("Glow").GetFrameBrush(0.0f));
    // Gathers the rectangles in drawing order. Both are the button's area drawn in by the glow
    // layout's margins of 2: 100 + 2, 100 + 2, 300 - 2, 140 - 2.
    std::vector<Rect> glowRects;
    for (const RecordingPainter::DrawnBrush& drawn : bed.painter.drawnBrushes)
        if (drawn.brush == frame)
            glowRects.push_back(drawn.rect);
    EXPECT_EQ((std::vector<Rect>{Rect(102, 102, 298, 138), Rect(102, 102, 298, 138)}), glowRects);
    // The glow is the last thing each button draws.
    EXPECT_EQ(frame, bed.painter.drawnBrushes.back().brush);

    // The flag was declared after the button and is destroyed before it, so the button must drop
    // the pointer first.
    later.SetGlowCallback(nullptr);
    animations.Teardown();
    bed.bed.Root().RemoveChild(later);
    // The registrations belong to the fixture and outlive the second button, whose definition is
    // among them, so they are emptied while that button still exists.
    bed.bed.Registrations().UnregisterAll();
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

// Fills a card twice from the same button, first from the definition and then with a callback set,
// and tells the source by the anchor.
TEST_F(ScreenButtonTest, TheInfoCardCallbackWinsOverTheSimpleCardOfTheDefinition)
{
    // The table is loaded again with the card's texts beside the button's caption.
    strings.LoadTable({{"Button_Text", "Play"}, {"Card_Name", "Play"}, {"Card_Desc", "Starts a match"}});
    // The anchor type is chosen in code, while the card's icon, name and description come from the
    // definition below.
    button.SetSimpleCard(GameInfoCardAnchorType::TopRight);
    bed.bed.WriteWindowFile(
        "TestButton", ButtonFile({"simpleCardDef", "\ticon \"\"", "\tname \"Card_Name\"", "\tdesc \"Card_Desc\""}));
    bed.bed.LoadAllDefs();
    GameInfoCard card;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    // The renderer is asked for its anchor between this call and the matching end, after the
    // button has filled the card.
    renderer.BeginRenderToNull(1.0f, 1.0f);
    button.FillGameInfoCard(card, inside);
    EXPECT_EQ(GameInfoCardAnchorType::TopRight, renderer.GetAnchorType());
    EXPECT_EQ(button.Area(), renderer.GetAnchorArea());
    renderer.EndRenderToNull();

    // Sets nothing but an anchor, of a type other than the simple card's TopRight, so the type
    // alone tells which of the two filled the card.
    struct AnchorOnly : ScreenInfoCardCallback
    {
        void FillGameInfoCard(Window& window, GameInfoCard& filled, const Point&) override
        {
            filled.SetAnchor(GameInfoCardAnchorType::Top, window.Area());
        }
    } callback;
    // The simple card stays configured, so the Top anchor below shows that the callback takes
    // precedence and not that it filled a gap.
    button.SetInfoCardCallback(&callback);
    renderer.BeginRenderToNull(1.0f, 1.0f);
    button.FillGameInfoCard(card, inside);
    EXPECT_EQ(GameInfoCardAnchorType::Top, renderer.GetAnchorType());
    renderer.EndRenderToNull();
    // The callback is a local of this test and the button a member of the fixture, so the button
    // must forget it before the test returns.
    button.SetInfoCardCallback(nullptr);
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}
