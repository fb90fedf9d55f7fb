// Styled panels and labels on the window test bed: clicks made of a press and a release inside,
// cancelled by a release elsewhere, one per mouse button; a panel that ignores the mouse letting
// clicks and the cursor through; the underlay's state; a label's text from its definition or its
// callback, its colours with and without a colour callback, and whether it takes the mouse; the
// simple-card panel's card.
#include "Game/Window/Screen/ScreenPanel.h"

#include "Core/Window/WindowDefSet.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/Screen/LabelStyleDef.h"
#include "Game/Window/Screen/ScreenColorCallback.h"
#include "Game/Window/Screen/ScreenInfoCardCallback.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenTextCallback.h"
#include "Game/Window/Screen/SimpleCardScreenPanel.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingWindow.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScreenTestBed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A panel that logs its clicks, with its flags set as a derived panel sets them.
class ClickedPanel : public ScreenPanel
{
public:
    // The log is held by reference, so the vector must outlive the panel. Two panels may share one
    // log, since each entry begins with the name of the window that was clicked.
    ClickedPanel(const char* name_, std::vector<std::string>& clicks_)
        : ScreenPanel(name_)
        , clicks(clicks_)
    {
    }
    // An entry is the window's name, a colon and the button, so a left click on the window "Panel"
    // logs "Panel:Left". The tests compare whole logs, which checks the number and order of clicks
    // as well as their target.
    void OnMouseClicked(MouseButton button) override { clicks.push_back(std::string(Name()) + ":" + ToString(button)); }
    void SetIgnoresMouse(bool flag) { ignoresMouse = flag; }
    void SetUnderlayFollowsInteractionState(bool flag) { underlayFollowsInteractionState = flag; }

private:
    std::vector<std::string>& clicks;
};

// A panel's definition file placing it at (100, 100, 300, 200) with the brush "Panel".
std::vector<std::string> PanelFile(int32_t left = 100)
{
    // The margins give the left and top edges and the size gives the rest: left 100 plus width 200
    // is right 300, top 100 plus height 100 is bottom 200.
    return {"layout", "\tanchors 1, 1, 0, 0", "\tmargins " + std::to_string(left) + ", 100, 0, 0", "\tsize 200, 100",
            "underlay \"Panel\""};
}

class ScreenPanelTest : public ::testing::Test
{
protected:
    // The definition file is written and registered before LoadAllDefs, the call that reads it. A
    // test body therefore starts with the panel already placed and attached to the root.
    ScreenPanelTest()
    {
        bed.bed.WriteWindowFile("TestPanel", PanelFile());
        panel.RegisterDef(bed.bed.Registrations(), "TestPanel");
        bed.bed.LoadAllDefs();
        bed.bed.Attach(panel);
    }

    // Presses and releases enter at the root and not at the panel, so the root's own search for
    // the window at the point decides who is told. A point outside the panel is thus a real miss.
    void Press(MouseButton button, const Point& at) { bed.bed.Root().HandleMouseButtonPressed(Event(button, at)); }
    void Release(MouseButton button, const Point& at) { bed.bed.Root().HandleMouseButtonReleased(Event(button, at)); }
    static MouseButtonEvent Event(MouseButton button, const Point& at)
    {
        MouseButtonEvent event;
        event.button = button;
        event.cursorX = at.x;
        event.cursorY = at.y;
        return event;
    }

    OutputCapture output;
    // Declared before the panel that refers to it, so it is built first and destroyed after the
    // panel.
    std::vector<std::string> clicks;
    ClickedPanel panel{"Panel", clicks};
    // Declared last, so the bed is destroyed first, while the panel attached to its root still
    // exists. The brush name in the list is the one the definition's underlay names.
    ScreenTestBed bed{{"Panel"}};
};
} // namespace

TEST_F(ScreenPanelTest, AClickIsAPressAndAReleaseInsideAndAReleaseElsewhereCancelsIt)
{
    EXPECT_EQ(Rect(100, 100, 300, 200), panel.Area());
    struct Step
    {
        bool isPress;
        MouseButton button;
        Point at;
    };
    struct Case
    {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> clicks;
    };
    // The panel spans 100 to 300 across and 100 to 200 down. The second inside point is 140 to the
    // right of the first and 40 below it, so a click counted there shows that the distance between
    // press and release does not matter.
    const Point inside(150, 150);
    const Point alsoInside(290, 190);
    const Point outside(50, 50);
    // The rows run one after another on the same panel, so whatever a row leaves pressed would
    // carry into the next. Each row therefore releases every button that it presses.
    const Case cases[] = {
        {"press inside, release outside", {{true, MouseButton::Left, inside}, {false, MouseButton::Left, outside}}, {}},
        {"out and back: press and release inside, far apart",
         {{true, MouseButton::Left, inside}, {false, MouseButton::Left, alsoInside}},
         {"Panel:Left"}},
        {"a release outside cancels, and the next release inside is no click",
         {{true, MouseButton::Left, inside}, {false, MouseButton::Left, outside}, {false, MouseButton::Left, inside}},
         {}},
        {"two buttons: one click each, in release order",
         {{true, MouseButton::Left, inside},
          {true, MouseButton::Right, inside},
          {false, MouseButton::Right, inside},
          {false, MouseButton::Left, alsoInside}},
         {"Panel:Right", "Panel:Left"}},
        {"a press outside and a release inside",
         {{true, MouseButton::Left, outside}, {false, MouseButton::Left, inside}},
         {}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        // This empties the log and nothing else: the panel's own record of pressed buttons is not
        // reset between rows.
        clicks.clear();
        for (const Step& step : each.steps)
        {
            if (step.isPress)
                Press(step.button, step.at);
            else
                Release(step.button, step.at);
        }
        // The whole list is compared, so an extra click fails the row just as a missing one does.
        EXPECT_EQ(each.clicks, clicks);
    }
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(ScreenPanelTest, APanelThatIgnoresTheMouseLetsTheClickAndTheCursorThroughToTheWindowBehind)
{
    // A local window added to the fixture's root, which outlives it, so it has to be removed again
    // before the test ends.
    ClickedPanel cover{"Cover", clicks};
    cover.SetIgnoresMouse(true);
    bed.bed.Root().AddChild(cover);
    // The cover gets exactly the panel's area and was added after it, so it lies in front at the
    // tested point. Its flag alone then decides which of the two windows is found.
    cover.SetArea(panel.Area());
    const Point inside(150, 150);
    EXPECT_EQ(&panel, bed.bed.Root().FindWindowUnderCursor(inside, bed.bed.Root()));
    EXPECT_TRUE(bed.bed.Click(MouseButton::Left, inside));
    EXPECT_EQ((std::vector<std::string>{"Panel:Left"}), clicks);

    // The same windows, point and button with the flag turned off. Now the cover gets the click,
    // which proves that it really lay in front during the first half.
    cover.SetIgnoresMouse(false);
    clicks.clear();
    EXPECT_EQ(&cover, bed.bed.Root().FindWindowUnderCursor(inside, bed.bed.Root()));
    bed.bed.Click(MouseButton::Left, inside);
    EXPECT_EQ((std::vector<std::string>{"Cover:Left"}), clicks);
    bed.bed.Root().RemoveChild(cover);
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(ScreenPanelTest, TheUnderlayIsDrawnEnabledOrDisabledOrInTheInteractionStateWhenItFollowsIt)
{
    // The panel keeps using this local for its enabled state, so the pointer is taken back at the
    // end of the test, before the callback goes out of scope.
    TestFlagCallback enabled{true};
    panel.SetEnabledCallback(&enabled);
    panel.SetAlpha(0.5f);
    struct Case
    {
        const char* what;
        bool followsState;
        bool isEnabled;
        Point cursor;
        BrushState state;
    };
    // The first and third rows have the same cursor and enabled state and differ in the flag
    // alone: Normal without following, CursorOver with it. Being disabled wins over the cursor in
    // both modes, as the second and last rows show.
    const Case cases[] = {
        {"enabled", false, true, Point(150, 150), BrushState::Normal},
        {"disabled", false, false, Point(150, 150), BrushState::Disabled},
        {"following, under the cursor", true, true, Point(150, 150), BrushState::CursorOver},
        {"following, away from the cursor", true, true, Point(10, 10), BrushState::Normal},
        {"following, disabled", true, false, Point(150, 150), BrushState::Disabled},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        panel.SetUnderlayFollowsInteractionState(each.followsState);
        // The installed callback stays the same and only its answer changes, so the panel has to
        // ask it again for the frame rendered below.
        enabled.answer = each.isEnabled;
        bed.Render(each.cursor);
        const std::vector<RecordingPainter::DrawnBrush> drawn = bed.painter.BrushesOf("Panel");
        // An assertion that ends the test, because the lines below index the first brush and would
        // read past an empty list.
        ASSERT_EQ(1u, drawn.size());
        EXPECT_EQ(Rect(100, 100, 300, 200), drawn[0].rect);
        EXPECT_EQ(static_cast<int32_t>(each.state), drawn[0].state);
        // The alpha of 0.5 set on the panel has to arrive in the colour the brush is drawn with,
        // in every state.
        EXPECT_EQ(0.5f, drawn[0].color.a);
        EXPECT_EQ(2, drawn[0].mode);
    }
    panel.SetEnabledCallback(nullptr);
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST(ScreenPanelDefTest, APanelThatDrawsNoUnderlayOfItsOwnHasNoUnderlayKey)
{
    ScreenPanelDef def;
    // A default definition writes its underlay key. Without this check the empty result below
    // could also come from a definition that writes nothing at all.
    EXPECT_NE(std::string::npos, RoundTrip::Write(RoundTrip::Form::Text, def).find("underlay"));
    // The two flags take out the underlay key and the layout block. With both set the written text
    // is empty, so a plain panel definition has no other key.
    def.omitUnderlayKey = true;
    def.isLayoutSetByCode = true;
    EXPECT_EQ("", RoundTrip::Write(RoundTrip::Form::Text, def));
}

namespace
{
class FixedText : public ScreenTextCallback
{
public:
    // The copy is bounded by the capacity and ends with a zero, so a longer text is cut and does
    // not overrun the buffer. The default text has 17 characters and needs a capacity of at least
    // 18 to arrive whole.
    void FillText(const Window&, char* buffer, int32_t capacity) const override
    {
        std::snprintf(buffer, static_cast<size_t>(capacity), "%s", text.c_str());
    }
    std::string text = "From the callback";
};

class FixedColor : public ScreenColorCallback
{
public:
    // The blue is opaque on purpose of the comparison: when the label has alpha 0.5, a drawn alpha
    // of 0.5 can then come only from the label and not from this callback.
    void FillColor(const Window&, Color& color) const override { color = Color(0.0f, 0.0f, 1.0f, 1.0f); }
};

// Fills nothing and counts nothing. The label test needs just an installed card callback, because
// its presence is what makes the label take the mouse.
class CountingCard : public ScreenInfoCardCallback
{
public:
    void FillGameInfoCard(Window&, GameInfoCard&, const Point&) override {}
};

class ScreenLabelTest : public ::testing::Test
{
protected:
    // Writes the style library and the label's file but does not load them. Each test calls
    // LoadAllDefs itself, which leaves room to install a callback or replace the file before the
    // definition is read.
    ScreenLabelTest()
    {
        strings.LoadTable({{"Label_Hello", "Hello"}});
        std::vector<std::string> style{"styleCount 1", "style", "\tid \"Title\""};
        // Colours in the files are hexadecimal with the alpha first, so ff00ff00 is opaque green.
        // The disabled colour below, ffff0000, is opaque red, and the colour test tells the two
        // states apart by them.
        const std::vector<std::string> font = ScreenTestBed::FontLines("\t", "font", "ff00ff00");
        style.insert(style.end(), font.begin(), font.end());
        style.push_back("\ttextColorWhenDisabled ffff0000");
        bed.WriteLibrary(ScreenStyleComponentType::Label, style);
        bed.bed.WriteWindowFile("TestLabel", {"layout", "\tanchors 1, 1, 0, 0", "\tmargins 10, 10, 0, 0",
                                              "\tsize 100, 20", "style \"Title\"", "text \"Label_Hello\""});
        label.RegisterDef(bed.bed.Registrations(), "TestLabel");
        bed.bed.Attach(label);
    }

    // The one text the frame drew.
    PaintText DrawnText()
    {
        bed.Render();
        // The ASSERT macros need a function that returns void, so this check cannot stop here. The
        // return line guards the empty case itself and hands back a default text.
        EXPECT_EQ(1u, bed.painter.texts.size());
        return bed.painter.texts.empty() ? PaintText() : bed.painter.texts[0];
    }

    OutputCapture output;
    ScopedStringSystem strings;
    ScreenLabel label{"Label"};
    ScreenTestBed bed{{}};
};
} // namespace

TEST_F(ScreenLabelTest, TheTextComesFromTheDefinitionUntilACallbackIsInstalled)
{
    bed.bed.LoadAllDefs();
    EXPECT_EQ("Hello", DrawnText().text);
    FixedText callback;
    // No definition is read again after this: installing the callback is enough to change the next
    // frame's text.
    label.SetTextCallback(&callback);
    EXPECT_EQ("From the callback", DrawnText().text);
    // With the callback in place the definition has no "text" key.
    EXPECT_EQ(std::string::npos, RoundTrip::Write(RoundTrip::Form::Text, label.GetDef()).find("text"));
    // Removing the callback brings "Hello" back, so the definition's text was kept while the
    // callback hid it. It also takes the pointer away before the local callback is gone.
    label.SetTextCallback(nullptr);
    EXPECT_EQ("Hello", DrawnText().text);
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(ScreenLabelTest, ALabelWithItsCallbackInstalledBeforeTheReadLeavesTheTextKeyUnread)
{
    // Replaces the file from the fixture's constructor with one that has no "text" line. This
    // works because nothing has been loaded yet.
    bed.bed.WriteWindowFile(
        "TestLabel", {"layout", "\tanchors 1, 1, 0, 0", "\tmargins 10, 10, 0, 0", "\tsize 100, 20", "style \"Title\""});
    FixedText callback;
    // Has to come before LoadAllDefs, since the read itself leaves out the text key when a
    // callback is present. The clean output at the end shows that the absent key was not reported.
    label.SetTextCallback(&callback);
    bed.bed.LoadAllDefs();
    EXPECT_EQ("From the callback", DrawnText().text);
    // The layout in the shortened file still places the label: 10 plus 100 across is 110, and 10
    // plus 20 down is 30.
    EXPECT_EQ(Rect(10, 10, 110, 30), label.Area());
    label.SetTextCallback(nullptr);
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(ScreenLabelTest, TheColourIsTheFontsOrTheDisabledOneAtTheAlphaUnlessACallbackDecides)
{
    bed.bed.LoadAllDefs();
    TestFlagCallback enabled{true};
    label.SetEnabledCallback(&enabled);
    label.SetAlpha(0.5f);
    FixedColor blue;
    struct Case
    {
        const char* what;
        bool isEnabled;
        const ScreenColorCallback* callback;
        Color color;
    };
    // The font's, the disabled and the callback's colours are all opaque, yet each row expects
    // alpha 0.5, so the label's alpha applies to whichever colour was chosen. The last row shows
    // that a callback also replaces the disabled colour.
    const Case cases[] = {
        {"enabled: the font style's colour", true, nullptr, Color(0.0f, 1.0f, 0.0f, 0.5f)},
        {"disabled: the style's disabled colour", false, nullptr, Color(1.0f, 0.0f, 0.0f, 0.5f)},
        {"enabled with a callback", true, &blue, Color(0.0f, 0.0f, 1.0f, 0.5f)},
        {"disabled with a callback", false, &blue, Color(0.0f, 0.0f, 1.0f, 0.5f)},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        enabled.answer = each.isEnabled;
        // The first two rows pass null, which means no callback, so the style's colours are used.
        label.SetTextColorCallback(each.callback);
        const PaintText text = DrawnText();
        EXPECT_TRUE(text.params.hasColor);
        EXPECT_EQ(each.color.r, text.params.color.r);
        EXPECT_EQ(each.color.g, text.params.color.g);
        EXPECT_EQ(each.color.b, text.params.color.b);
        EXPECT_EQ(each.color.a, text.params.color.a);
    }
    label.SetEnabledCallback(nullptr);
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(ScreenLabelTest, ALabelTakesTheMouseOnlyWithAnInfoCardCallback)
{
    bed.bed.LoadAllDefs();
    std::vector<std::string> clicks;
    ClickedPanel behind{"Behind", clicks};
    bed.bed.Root().AddChild(behind);
    // The label was attached before the other panel and would lie behind it. Taking it out and
    // adding it again puts it in front, so the first lookup passes through the label and does not
    // merely miss it.
    bed.bed.Root().RemoveChild(label);
    bed.bed.Root().AddChild(label);
    behind.SetArea(Rect(0, 0, 200, 200));
    // Inside both windows: the label covers (10, 10, 110, 30) and the panel (0, 0, 200, 200).
    const Point onLabel(20, 20);
    EXPECT_EQ(&behind, bed.bed.Root().FindWindowUnderCursor(onLabel, bed.bed.Root()));
    bed.bed.Click(MouseButton::Left, onLabel);
    EXPECT_EQ((std::vector<std::string>{"Behind:Left"}), clicks);

    CountingCard card;
    label.SetInfoCardCallback(&card);
    EXPECT_EQ(&label, bed.bed.Root().FindWindowUnderCursor(onLabel, bed.bed.Root()));
    // The card callback and the panel behind are locals, while the label and the root belong to
    // the fixture, so both links are undone before the test ends.
    label.SetInfoCardCallback(nullptr);
    bed.bed.Root().RemoveChild(behind);
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST(SimpleCardScreenPanelTest, TheCardOfTheDefinitionIsAnchoredBelowThePanel)
{
    OutputCapture output;
    ScopedStringSystem strings;
    SimpleCardScreenPanel panel{"CardPanel"};
    ScreenTestBed bed{{"Panel"}};
    GameInfoCard card;
    strings.LoadTable({{"Card_Name", "Shield"}, {"Card_Desc", "Blocks a blow"}});
    std::vector<std::string> lines = PanelFile();
    // The card block is appended to the common panel lines, after the underlay. The tabs make the
    // three keys part of the block.
    lines.insert(lines.end(), {"simpleCardDef", "\ticon \"\"", "\tname \"Card_Name\"", "\tdesc \"Card_Desc\""});
    bed.bed.WriteWindowFile("TestPanel", lines);
    panel.RegisterDef(bed.bed.Registrations(), "TestPanel");
    bed.bed.Attach(panel);
    bed.bed.LoadAllDefs();
    // The definition keeps the string's id and not the text it stands for.
    EXPECT_STREQ("Card_Desc", panel.GetDef().simpleCardDef.desc.GetId());
    // The card is filled between this call and EndRenderToNull, and the anchor is read before the
    // end call as well.
    card.GetRenderer().BeginRenderToNull(1.0f, 1.0f);
    panel.FillGameInfoCard(card, Point(150, 150));
    EXPECT_EQ(GameInfoCardAnchorType::Bottom, card.GetRenderer().GetAnchorType());
    // The anchor is the panel's whole area, not the cursor point (150, 150) passed in the fill
    // call.
    EXPECT_EQ(panel.Area(), card.GetRenderer().GetAnchorArea());
    card.GetRenderer().EndRenderToNull();
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}
