// The styled slider on the screen test bed: the layout of label, inner slider and inner text entry,
// the label's colour, the value and the two children in step both ways (typed texts read by their
// leading number, texts that are no number or no finite number reported and read as 0, bounds in
// either order, equal bounds), a double click back to the default, the callback told of the user's
// changes only, and a negative precision.
#include "Game/Window/Screen/ScreenSlider.h"

#include "Core/Input/KeyboardKey.h"
#include "Core/Window/WindowCharacterEvent.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Game/Window/Screen/ScreenSliderCallback.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedTestClock.h"
#include "Support/ScreenTestBed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A one-style slider library. Its numbers come back in the layout test: 8 is the gap between the
// inner slider and the entry, and 12 is the inner slider's smallest thumb length.
std::vector<std::string> SliderStyleFile()
{
    std::vector<std::string> lines{"styleCount 1", "style", "\tid \"Slide\""};
    const std::vector<std::string> font = ScreenTestBed::FontLines("\t", "labelFont", "ff00ff00");
    lines.insert(lines.end(), font.begin(), font.end());
    const std::vector<std::string> rest{"\ttextEntryMagin 8", "\tunderlay \"Track\"", "\tthumbWidth 12",
                                        "\tthumbUnderlay \"Thumb\"", "\tthumbIcon \"\""};
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

// The inner entry takes its look from the text entry library, not from the slider's, so it needs a
// style of its own. The id "Field" is the name SliderFile puts in the innerTextEntry block.
std::vector<std::string> SliderEntryStyleFile()
{
    return {"styleCount 1",
            "style",
            "\tid \"Field\"",
            "\tunderlay \"\"",
            "\toverlay \"\"",
            "\tfont \"\"",
            "\tselectionAreaFillColor 80406090",
            "\tselectionAreaBorderColor ff6080c0",
            "\ttextMargins 0, 0, 0, 0",
            "\ttextColorWhenNotSelected ffffffff",
            "\ttextColorWhenSelected ffffffff",
            "\thintTextColorWhenNotFocused ff808080",
            "\thintTextColorWhenFocused ff808080",
            "\ttextColorWhenDisabled ff808080",
            "\tcaretBlinkTime 0.5",
            "\tcaretWidth 1",
            "\tcaretColorA ffffffff",
            "\tcaretColorB 00ffffff"};
}

// A slider at (100, 100, 400, 124) in the "Slide" style between the bounds, at its default.
std::vector<std::string> SliderFile(const char* minValue, const char* maxValue, const char* defaultValue, bool hasLabel,
                                    bool hasTextEntry)
{
    std::vector<std::string> lines{"layout", "\tanchors 1, 1, 0, 0", "\tmargins 100, 100, 0, 0", "\tsize 300, 24",
                                   "style \"Slide\""};
    // The label's and the entry's keys are written only when the slider is told to have that part.
    // Load passes the same two flags to the file and to the slider, which keeps them in agreement.
    if (hasLabel)
    {
        lines.emplace_back("labelWidth 60");
        lines.emplace_back("labelText \"Slider_Label\"");
    }
    if (hasTextEntry)
    {
        lines.emplace_back("textEntryWidth 50");
        // The tabbed lines that follow belong to this block, so this "style" names the entry's
        // style and does not replace the slider's "Slide" above.
        lines.emplace_back("innerTextEntry");
        lines.emplace_back("\tstyle \"Field\"");
        lines.emplace_back("\thintText \"\"");
    }
    // The bounds go into the file as given and are not sorted, which lets a test pass 20 as the
    // minimum and 10 as the maximum.
    lines.emplace_back(std::string("minValue ") + minValue);
    lines.emplace_back(std::string("maxValue ") + maxValue);
    lines.emplace_back(std::string("defaultValue ") + defaultValue);
    return lines;
}

class SliderLogCallback : public ScreenSliderCallback
{
public:
    void OnValueChanged(ScreenSlider& slider, bool isDragging) override
    {
        // std::to_string writes a float with six decimals, so a drag to 13 logs "13.000000
        // dragging". The tests build their expected entries with the same function.
        log.push_back(std::to_string(slider.Value()) + (isDragging ? " dragging" : ""));
    }
    void OnDragFinished(ScreenSlider&) override { log.emplace_back("drag finished"); }
    std::vector<std::string> log;
};

// Gives the focus somewhere to go. Type moves it here to make the entry lose it, and that loss is
// what commits the typed text.
class SliderFocusNeighbour : public Window
{
public:
    SliderFocusNeighbour()
        : Window("Other")
    {
    }
    bool IsFocusableEver() const override { return true; }
};

class ScreenSliderTest : public ::testing::Test
{
protected:
    // The body runs before any member is destroyed. The panel is declared after its two children
    // and so is destroyed before them; detaching the children here happens while all three still
    // exist.
    ~ScreenSliderTest() override { panel.RemoveAllChildren(); }

    // Meant to run once per test, as it registers the definition and adds the children. A test
    // that needs other bounds later writes the file again and rereads it.
    void Load(const char* minValue, const char* maxValue, const char* defaultValue, bool hasLabel = true,
              bool hasTextEntry = true)
    {
        strings.LoadTable({{"Slider_Label", "Volume"}});
        bed.WriteLibrary(ScreenStyleComponentType::Slider, SliderStyleFile());
        bed.WriteLibrary(ScreenStyleComponentType::TextEntry, SliderEntryStyleFile());
        bed.bed.WriteWindowFile("TestSlider", SliderFile(minValue, maxValue, defaultValue, hasLabel, hasTextEntry));
        slider.SetHasLabel(hasLabel);
        slider.SetHasTextEntry(hasTextEntry);
        slider.RegisterDef(bed.bed.Registrations(), "TestSlider");
        // Installed before the definitions are loaded, so that a test can tell whether the load
        // itself calls it.
        slider.SetValueChangedCallback(&callback);
        panel.CreateFocusController(true);
        panel.SetArea(Rect(0, 0, 1024, 768));
        panel.AddChild(other);
        panel.AddChild(slider);
        bed.bed.Attach(panel);
        bed.bed.LoadAllDefs();
    }
    // The entry's whole text replaced by typing, then committed as the focus moves on.
    void Type(const std::u16string& text)
    {
        ScreenTextEntry& entry = slider.InnerTextEntry();
        entry.TakeFocus();
        ASSERT_TRUE(entry.HasFocus());
        // Everything is selected and deleted with one Backspace. Typing over the selection would
        // not be enough for an empty text, where no character follows to replace the old one.
        entry.SetSelection(0, entry.TextLength());
        WindowKeyEvent key;
        key.keyEvent.key = KeyboardKey::Backspace;
        key.keyEvent.isDown = true;
        entry.OnKeyPressed(key);
        // Each UTF-16 unit is sent as its own character event, the way typed input arrives,
        // instead of setting the text directly.
        for (char16_t unit : text)
        {
            WindowCharacterEvent typed;
            typed.characterEvent.character = unit;
            entry.OnCharacterTyped(typed);
        }
        other.TakeFocus();
    }
    std::u16string EntryText() { return slider.InnerTextEntry().Text(); }

    OutputCapture output;
    ScopedStringSystem strings;
    ScopedTestClock clock;
    SliderLogCallback callback;
    ScreenSlider slider{"Slider"};
    SliderFocusNeighbour other;
    Window panel{"Panel"};
    ScreenTestBed bed{{"Track", "Thumb"}};
};
} // namespace

TEST_F(ScreenSliderTest, TheLabelTheSliderAndTheEntryShareTheAreaAndTheLabelTakesItsFontsColour)
{
    Load("10", "20", "15");
    ASSERT_EQ(2, slider.ChildCount());
    EXPECT_EQ(&slider.InnerSlider(), slider.Children()[0]);
    EXPECT_STREQ("InnerSlider", slider.InnerSlider().Name());
    EXPECT_STREQ("InnerTextEntry", slider.InnerTextEntry().Name());
    // The area runs from 100 to 400. The label takes 60 on the left, up to 160, and the entry
    // takes 50 on the right, from 350. The gap of 8 before the entry ends the inner slider at 342.
    EXPECT_EQ(Rect(160, 100, 342, 124), slider.InnerSlider().Area());
    EXPECT_EQ(Rect(350, 100, 400, 124), slider.InnerTextEntry().Area());
    EXPECT_EQ(12, slider.InnerSlider().MinThumbLength());
    // Set on the parent and not on the slider, so the alpha of 0.5 checked below has to be passed
    // down to the label.
    panel.SetAlpha(0.5f);
    bed.Render();
    // At least one text and not exactly one, because the entry may draw its own. The label's text
    // has to come first.
    ASSERT_LE(1u, bed.painter.texts.size());
    EXPECT_EQ("Volume", bed.painter.texts[0].text);
    EXPECT_EQ(160.0f, bed.painter.texts[0].rect.right);
    EXPECT_EQ(1.0f, bed.painter.texts[0].params.color.g);
    EXPECT_EQ(0.5f, bed.painter.texts[0].params.color.a);
    ASSERT_EQ(1u, bed.painter.BrushesOf("Track").size());
    EXPECT_EQ(slider.InnerSlider().Area(), bed.painter.BrushesOf("Track")[0].rect);
    EXPECT_EQ(1u, bed.painter.BrushesOf("Thumb").size());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenSliderTest, WithoutLabelAndEntryTheInnerSliderTakesTheWholeArea)
{
    Load("0", "1", "0.5", false, false);
    EXPECT_EQ(1, slider.ChildCount());
    EXPECT_EQ(Rect(100, 100, 400, 124), slider.InnerSlider().Area());
    // The inner slider counts from 0 to 100 whatever the bounds are, so 0.5 between 0 and 1 stands
    // at 50.
    EXPECT_EQ(50, slider.InnerSlider().Value());
    bed.Render();
    EXPECT_TRUE(bed.painter.TextStrings().empty());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenSliderTest, ReadingTheDefinitionSetsTheDefaultAndBothChildrenWithoutTheCallback)
{
    Load("10", "20", "15");
    EXPECT_EQ(15.0f, slider.Value());
    // The value 15 lies 5 above the minimum in a range of 10, which is half way, or 50 of 100.
    EXPECT_EQ(50, slider.InnerSlider().Value());
    EXPECT_EQ(u"15.0", EntryText());
    // The callback was already installed during the load, so an empty log means that setting the
    // default did not call it.
    EXPECT_TRUE(callback.log.empty());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenSliderTest, TypedTextsAreReadByTheirLeadingNumberAndClampedBetweenTheBounds)
{
    struct Case
    {
        const char* minValue;
        const char* maxValue;
        std::u16string typed;
        float value;
        int32_t inner;
        bool reported;
    };
    // A position is the distance from the minimum over the range, times 100: 17.5 gives 7.5 / 10,
    // or 75. With 20 as minimum and 10 as maximum, 25 is clamped to 20, the start, and 5 to 10,
    // the end. Text without a finite number reads as 0 and is then clamped, so "inf" gives 10 and
    // not 20; 1e39 is too large for a float. An empty text also reads as 0, but without a report.
    const Case cases[] = {
        {"10", "20", u"17.5kg", 17.5f, 75, false}, {"10", "20", u"abc", 10.0f, 0, true},
        {"10", "20", u"", 10.0f, 0, false},        {"10", "20", u"  12", 12.0f, 20, false},
        {"10", "20", u"99", 20.0f, 100, false},    {"20", "10", u"25", 20.0f, 0, false},
        {"20", "10", u"5", 10.0f, 100, false},     {"10", "20", u"inf", 10.0f, 0, true},
        {"10", "20", u"nan", 10.0f, 0, true},      {"10", "20", u"1e39", 10.0f, 0, true},
        {"-5", "5", u"-2.5", -2.5f, 25, false},
    };
    bool loaded = false;
    for (const Case& each : cases)
    {
        // Copying unit by unit into a narrow string works here because the typed texts are plain
        // ASCII. The name serves only the failure messages.
        const std::string name = std::string(each.typed.begin(), each.typed.end());
        if (!loaded)
            Load(each.minValue, each.maxValue, "15");
        else
        {
            bed.bed.WriteWindowFile("TestSlider", SliderFile(each.minValue, each.maxValue, "15", true, true));
            // The reread puts the slider back to its default. No row ends at that starting value,
            // so each commit is a real change and has to reach the callback.
            bed.bed.RereadWindowFile("TestSlider");
        }
        loaded = true;
        // Cleared after the load or reread and before typing, so the checks below see only what
        // Type caused.
        output.Clear();
        callback.log.clear();
        Type(each.typed);
        EXPECT_EQ(each.value, slider.Value()) << name;
        EXPECT_EQ(each.inner, slider.InnerSlider().Value()) << name;
        // The entry keeps the text as typed.
        EXPECT_EQ(each.typed, EntryText()) << name;
        EXPECT_EQ(each.reported ? std::vector<std::string>{"Parse(s, FloatFormat::Default)"}
                                : std::vector<std::string>{},
                  output.Asserts())
            << name;
        EXPECT_TRUE(output.Errors().empty()) << name;
        // Exactly one entry without "dragging": a commit tells the callback once, however many
        // characters were typed.
        EXPECT_EQ(std::vector<std::string>{std::to_string(each.value)}, callback.log) << name;
    }
}

TEST_F(ScreenSliderTest, TheInnerSliderSetsTheValueAndTheEntryAndADoubleClickGoesBackToTheDefault)
{
    Load("10", "20", "15");
    // Position 30 of 100 in a range of 10 is 3 above the minimum, hence 13. The second argument
    // marks the change as part of a drag and is passed on to the callback.
    slider.InnerSlider().SetValue(30, true);
    EXPECT_EQ(13.0f, slider.Value());
    EXPECT_EQ(u"13.0", EntryText());
    slider.InnerSlider().SetValue(80, false);
    EXPECT_EQ(18.0f, slider.Value());
    EXPECT_EQ((std::vector<std::string>{std::to_string(13.0f) + " dragging", std::to_string(18.0f)}), callback.log);

    // Two clicks in a moment, each told to the root as the game tells it.
    callback.log.clear();
    MouseButtonEvent click;
    click.button = MouseButton::Left;
    // The point (200, 110) lies on the inner slider, which spans 160 to 342.
    click.cursorX = 200;
    click.cursorY = 110;
    for (int32_t i = 0; i < 2; ++i)
    {
        bed.bed.Click(MouseButton::Left, click.Cursor());
        bed.bed.Root().DetectDoubleClick(click);
    }
    EXPECT_EQ(15.0f, slider.Value());
    EXPECT_EQ(50, slider.InnerSlider().Value());
    EXPECT_EQ(u"15.0", EntryText());
    ASSERT_FALSE(callback.log.empty());
    // The single clicks may move the slider and log values on the way, so only the last entry is
    // compared.
    EXPECT_EQ(std::to_string(15.0f), callback.log.back());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenSliderTest, EqualBoundsHoldTheirValueAtTheSliderStart)
{
    Load("5", "5", "9");
    // The default of 9 lies outside the bounds and is clamped to the one value they allow.
    EXPECT_EQ(5.0f, slider.Value());
    // With a range of 0 the distance over the range would be 0 / 0, so the position is held at the
    // start.
    EXPECT_EQ(0, slider.InnerSlider().Value());
    // Every position stands for the same value here: 5 plus 70 percent of 0 is still 5.
    slider.InnerSlider().SetValue(70, false);
    EXPECT_EQ(5.0f, slider.Value());
    Type(u"3");
    EXPECT_EQ(5.0f, slider.Value());
    EXPECT_EQ(0, slider.InnerSlider().Value());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenSliderTest, ANegativePrecisionIsReportedAndWrittenWithoutDecimals)
{
    Load("10", "20", "15");
    slider.SetTextPrecision(-2);
    slider.SetValue(12.5f);
    // One report for the two calls above together, not one for each.
    EXPECT_EQ((std::vector<std::string>{"textPrecision >= 0"}), output.Asserts());
    // No decimals and no point are written. The tie at 12.5 gives 12 and not 13.
    EXPECT_EQ(u"12", EntryText().substr(0, 2));
    EXPECT_EQ(2u, EntryText().size());
}
