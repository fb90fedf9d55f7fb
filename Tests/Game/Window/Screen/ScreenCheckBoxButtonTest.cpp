// The styled check box on the screen test bed, read back from the recording painter: the toggle
// with its notification order, the press types it takes, no sounds, the icon of each state, the
// caption only with a text id, and the outlines of icon and caption.
#include "Game/Window/Screen/ScreenCheckBoxButton.h"

#include "Core/Window/WindowDebugHook.h"
#include "Game/Window/Screen/ScreenCheckBoxCallback.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScreenTestBed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The icon fills a square of 20 at the left edge and the text's left margin is 26, which leaves a
// gap of 6. On a box at (100, 100, 300, 120) the icon is (100, 100, 120, 120) and the caption
// (126, 100, 300, 120).
std::vector<std::string> CheckBoxStyleFile()
{
    std::vector<std::string> lines{"styleCount 1",
                                   "style",
                                   "\tid \"Tick\"",
                                   "\ticonWhenChecked \"Checked\"",
                                   "\ticonWhenUnchecked \"Unchecked\"",
                                   "\ticonLayout",
                                   "\t\tanchors 1, 1, 0, 0",
                                   "\t\tmargins 0, 0, 0, 0",
                                   "\t\tsize 20, 20",
                                   "\ttextLayout",
                                   "\t\tanchors 1, 1, 1, 1",
                                   "\t\tmargins 26, 0, 0, 0",
                                   "\t\tsize 0, 0"};
    const std::vector<std::string> font = ScreenTestBed::FontLines("\t", "textFont");
    lines.insert(lines.end(), font.begin(), font.end());
    return lines;
}

// A check box at (100, 100, 300, 120) in the "Tick" style.
std::vector<std::string> CheckBoxFile(const char* text)
{
    // The text id is put between quotes, so an empty argument gives the line text "" and not a
    // missing key.
    return {"layout",         "\tanchors 1, 1, 0, 0", "\tmargins 100, 100, 0, 0",
            "\tsize 200, 20", "style \"Tick\"",       std::string("text \"") + text + "\""};
}

// Writes its own notification into a log that is shared with the callback below, so that one list
// holds the order of both.
class RecordingCheckBox : public ScreenCheckBoxButton
{
public:
    explicit RecordingCheckBox(std::vector<std::string>& log_)
        : ScreenCheckBoxButton("CheckBox")
        , log(log_)
    {
    }
    // Reads the state inside the notification, so the entry also proves that the box had already
    // toggled when it was told.
    void OnCheckedChanged() override { log.push_back(std::string("changed ") + (IsChecked() ? "on" : "off")); }

    std::vector<std::string>& log;
};

// Its entries start with another word than those of the check box, which keeps the two sources
// apart in the shared log.
class CheckBoxLogCallback : public ScreenCheckBoxCallback
{
public:
    explicit CheckBoxLogCallback(std::vector<std::string>& log_)
        : log(log_)
    {
    }
    void OnCheckedChanged(ScreenCheckBoxButton& checkBox) override
    {
        log.push_back(std::string("callback ") + (checkBox.IsChecked() ? "on" : "off"));
    }

    std::vector<std::string>& log;
};

// An empty override is enough here; the test needs nothing from the hook but its outline switch.
class CheckBoxOutlineHook : public WindowDebugHook
{
public:
    void OnChildrenChanged(Window&) override {}
};

// Keeps the check box, the callback and their common log together. A test starts by calling Load
// with the text id it wants.
class ScreenCheckBoxButtonTest : public ::testing::Test
{
protected:
    // The files are written and the definition registered before LoadAllDefs reads them. The
    // string table is filled in either case, so a missing caption comes from the empty id and not
    // from a missing text.
    void Load(const char* text)
    {
        strings.LoadTable({{"CheckBox_Text", "Remember me"}});
        bed.WriteLibrary(ScreenStyleComponentType::CheckBox, CheckBoxStyleFile());
        bed.bed.WriteWindowFile("TestCheckBox", CheckBoxFile(text));
        checkBox.RegisterDef(bed.bed.Registrations(), "TestCheckBox");
        checkBox.SetCheckedChangedCallback(&callback);
        bed.bed.Attach(checkBox);
        bed.bed.LoadAllDefs();
    }

    OutputCapture output;
    ScopedStringSystem strings;
    // Declared above the callback and the check box because both hold a reference to it and must
    // not outlive it.
    std::vector<std::string> log;
    CheckBoxLogCallback callback{log};
    RecordingCheckBox checkBox{log};
    ScreenTestBed bed{{"Checked", "Unchecked"}, {"hover", "press"}};
};
} // namespace

// Two clicks cover both directions of the toggle, and the single log shows who was told first.
TEST_F(ScreenCheckBoxButtonTest, EachPressTogglesThenTellsTheCheckBoxAndThenTheCallback)
{
    Load("CheckBox_Text");
    bed.bed.Click(MouseButton::Left, Point(110, 110));
    EXPECT_TRUE(checkBox.IsChecked());
    bed.bed.Click(MouseButton::Left, Point(110, 110));
    EXPECT_FALSE(checkBox.IsChecked());
    // Four entries for two clicks: one pair per click, the check box ahead of the callback, both
    // seeing the new state.
    EXPECT_EQ((std::vector<std::string>{"changed on", "callback on", "changed off", "callback off"}), log);

    // Only Enter and the left button press it, and it plays nothing.
    bed.bed.Click(MouseButton::Right, Point(110, 110));
    bed.bed.Click(MouseButton::Middle, Point(110, 110));
    // Still the four entries of the two left clicks, so the right and the middle click caused no
    // notification.
    EXPECT_EQ(4u, log.size());
    // Pressed directly and not through the mouse. The box was off after the second click, so this
    // turns it on.
    checkBox.PressButton(ButtonPressType::Enter);
    EXPECT_TRUE(checkBox.IsChecked());
    // Covers every press of the test, as the list of sounds was not cleared in between.
    EXPECT_TRUE(bed.sound.played.empty());
    EXPECT_TRUE(output.IsClean());
}

// Follows one check box through three frames: unchecked, checked, and checked with outlines.
TEST_F(ScreenCheckBoxButtonTest, TheIconShowsTheStateAndTheCaptionStandsBesideIt)
{
    Load("CheckBox_Text");
    bed.Render();
    ASSERT_EQ(1u, bed.painter.BrushesOf("Unchecked").size());
    EXPECT_EQ(Rect(100, 100, 120, 120), bed.painter.BrushesOf("Unchecked")[0].rect);
    EXPECT_TRUE(bed.painter.BrushesOf("Checked").empty());
    EXPECT_EQ((std::vector<std::string>{"Remember me"}), bed.painter.TextStrings());
    // The left edge at 100 plus the text margin of 26.
    EXPECT_EQ(126.0f, bed.painter.texts[0].rect.left);
    // Sets the state from code, without a press; the next frame must swap one icon for the other
    // and not draw both.
    checkBox.SetChecked(true);
    bed.Render();
    EXPECT_EQ(1u, bed.painter.BrushesOf("Checked").size());
    EXPECT_TRUE(bed.painter.BrushesOf("Unchecked").empty());

    // Outlined: the icon in red, then the caption in green.
    CheckBoxOutlineHook hook;
    hook.outlineEnabled = true;
    // The hook is a local object, so it is taken off again right after the one frame that needs
    // it.
    checkBox.SetDebugHook(&hook);
    bed.Render();
    checkBox.SetDebugHook(nullptr);
    // At least two borders, as further ones may follow. The checks below index the first two and
    // rely on their order, the icon's before the caption's.
    ASSERT_LE(2u, bed.painter.drawnBorders.size());
    EXPECT_EQ(Rect(100, 100, 120, 120), bed.painter.drawnBorders[0].rect);
    EXPECT_EQ(1.0f, bed.painter.drawnBorders[0].color.r);
    // The outline covers the whole text area up to the box's right edge at 300, not just the width
    // of the words.
    EXPECT_EQ(Rect(126, 100, 300, 120), bed.painter.drawnBorders[1].rect);
    EXPECT_EQ(0.5f, bed.painter.drawnBorders[1].color.g);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenCheckBoxButtonTest, WithoutATextIdOnlyTheIconIsDrawn)
{
    // The empty id goes through the same loading as a real one; the icon must still be drawn and
    // no empty text queued.
    Load("");
    bed.Render();
    EXPECT_EQ(1u, bed.painter.BrushesOf("Unchecked").size());
    EXPECT_TRUE(bed.painter.TextStrings().empty());
    EXPECT_TRUE(output.IsClean());
}
