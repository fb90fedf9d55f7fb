// A combo box of rows 20 high whose popup is at most 100 high, on the window test bed with its popup
// on a layer above it, driven by SDL events on the dummy driver through the game's listeners: the
// double click and the wheel stepping the selection with wrap, the popup's height and scroll bar,
// opening and closing by presses and releases, both drop directions, and keys never reaching the
// popup.
#include "Core/Window/ComboBox.h"

#include "Core/Window/ComboBoxSelectionCallback.h"
#include "Core/Window/ListBoxItem.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ScopedTestClock.h"
#include "Support/SdlEventPump.h"
#include "Support/SdlListeningGame.h"
#include "Support/SdlTestEvents.h"
#include "Support/WindowTestBed.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <string>
#include <vector>

namespace
{
class TestComboBox : public ComboBox
{
public:
    explicit TestComboBox(std::vector<std::string>& log_)
        : ComboBox("Combo")
        , log(log_)
    {
    }
    int32_t ScrollBarWidth() const override { return 10; }
    int32_t MinThumbLength() const override { return 0; }
    void RenderScrollBar(const WindowRenderContext&, ScrollBar&) override {}
    WindowMargins GetItemsMargins() const override { return WindowMargins(); }
    int32_t ItemHeight(const ListBoxItem&, int32_t) const override { return 20; }
    void RenderItem(const WindowRenderContext&, ListBoxItem& item, const Rect&) override
    {
        log.push_back("row " + std::to_string(item.data));
    }
    void OnSelectionChanged() override { log.push_back("changed " + std::to_string(Popup().SelectedIndex())); }
    int32_t MaxPopupHeight() const override { return 100; }
    void RenderPopup(const WindowRenderContext&, const Rect&) override { log.push_back("popup"); }

    std::vector<std::string>& log;
};

class ComboLogCallback : public ComboBoxSelectionCallback
{
public:
    explicit ComboLogCallback(std::vector<std::string>& log_)
        : log(log_)
    {
    }
    void OnSelectionChanged(ComboBox& comboBox) override
    {
        log.push_back("callback " + std::to_string(comboBox.Popup().SelectedIndex()));
    }
    std::vector<std::string>& log;
};

class ComboBoxTest : public ::testing::Test
{
protected:
    ComboBoxTest()
    {
        combo.SetSelectionChangedCallback(&callback);
        layer.SetArea(Rect(0, 0, 1024, 768));
        // The wheel reaches the focused window: the combo box takes the focus on a press.
        panel.CreateFocusController(false);
        panel.SetArea(Rect(0, 0, 1024, 768));
        panel.AddChild(combo);
        bed.Attach(panel);
        bed.Attach(layer);
        layer.AddChild(combo.Popup());
        combo.SetArea(Rect(100, 300, 300, 324));
    }
    ~ComboBoxTest() override
    {
        layer.RemoveAllChildren();
        panel.RemoveAllChildren();
    }

    void AddItems(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            combo.Popup().AddItemWithText(("Item " + std::to_string(i)).c_str(), i);
        log.clear();
    }
    void MoveTo(const Point& at)
    {
        SDL_Event event = {};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = at.x;
        event.motion.y = at.y;
        PushSdlEvent(event);
    }
    void Press(const Point& at)
    {
        MoveTo(at);
        PushSdlEvent(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
        PumpSdlEvents(listening.input);
    }
    void Release(const Point& at)
    {
        MoveTo(at);
        PushSdlEvent(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
        PumpSdlEvents(listening.input);
        // A later click is a click of its own, never the second half of a double click.
        clock.Advance(1000);
    }
    void Click(const Point& at)
    {
        Press(at);
        Release(at);
    }
    void DoubleClick(const Point& at)
    {
        MoveTo(at);
        for (int32_t i = 0; i < 2; ++i)
        {
            PushSdlEvent(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, static_cast<uint8_t>(i + 1)));
            PushSdlEvent(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, static_cast<uint8_t>(i + 1)));
        }
        PumpSdlEvents(listening.input);
        clock.Advance(1000);
    }
    void Wheel(const Point& at, int32_t delta)
    {
        MoveTo(at);
        PushSdlEvent(SdlTestWheelEvent(delta, static_cast<float>(delta)));
        PumpSdlEvents(listening.input);
    }

    OutputCapture output;
    ScopedTestClock clock;
    ScopedSdlVideo video;
    std::vector<std::string> log;
    ComboLogCallback callback{log};
    TestComboBox combo{log};
    Window panel{"Panel"};
    Window layer{"Layer"};
    WindowTestBed bed;
    SdlListeningGame listening;
    const Point header{150, 310};
};
} // namespace

TEST_F(ComboBoxTest, ADoubleClickStepsTheSelectionAndWrapsAtTheEnd)
{
    AddItems(4);
    // Its two presses open and close the popup again.
    DoubleClick(header);
    EXPECT_EQ(0, combo.Popup().SelectedIndex());
    EXPECT_FALSE(combo.IsOpen());
    EXPECT_EQ((std::vector<std::string>{"changed 0", "callback 0"}), log);

    combo.Popup().SelectIndex(3);
    log.clear();
    DoubleClick(header);
    EXPECT_EQ(0, combo.Popup().SelectedIndex());
    EXPECT_EQ((std::vector<std::string>{"changed 0", "callback 0"}), log);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ComboBoxTest, TheWheelCyclesAClosedBoxOnlyWhenAskedAndScrollsAnOpenPopup)
{
    AddItems(10);
    combo.Popup().SelectIndex(0);
    // Opened and closed again, and focused.
    Click(header);
    Click(header);
    ASSERT_TRUE(combo.HasFocus());
    Wheel(header, -1);
    EXPECT_EQ(0, combo.Popup().SelectedIndex());

    combo.SetCyclesWithWheel(true);
    Wheel(header, -1);
    EXPECT_EQ(9, combo.Popup().SelectedIndex());
    Wheel(header, 1);
    EXPECT_EQ(0, combo.Popup().SelectedIndex());

    // Open, the wheel toward the user scrolls the list down by a row and leaves the selection.
    Click(header);
    ASSERT_TRUE(combo.IsOpen());
    Wheel(header, -1);
    EXPECT_EQ(20, combo.Popup().GetScrollBar().Value());
    EXPECT_EQ(0, combo.Popup().SelectedIndex());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ComboBoxTest, ThePopupIsAsHighAsItsRowsUpToTheMaximumWithItsScrollBarOnlyThen)
{
    AddItems(3);
    EXPECT_EQ(Rect(100, 324, 300, 384), combo.Popup().Area());
    EXPECT_FALSE(combo.Popup().IsScrollBarShown());
    AddItems(7);
    EXPECT_EQ(Rect(100, 324, 300, 424), combo.Popup().Area());
    EXPECT_TRUE(combo.Popup().IsScrollBarShown());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ComboBoxTest, PressesOpenAndCloseAndAReleaseOutsideBothAreasCloses)
{
    AddItems(3);
    combo.Popup().SelectIndex(1);
    log.clear();
    Click(header);
    EXPECT_TRUE(combo.IsOpen());
    bed.Render(header);
    EXPECT_EQ((std::vector<std::string>{"popup", "row 0", "row 1", "row 2"}), log);
    log.clear();

    // A press while it is open closes it and keeps the selection.
    Click(header);
    EXPECT_FALSE(combo.IsOpen());
    EXPECT_EQ(1, combo.Popup().SelectedIndex());
    EXPECT_TRUE(log.empty());

    // Its release over the combo box keeps it open; a click away from both closes it, and so does
    // a press on the combo box released away from both.
    Click(header);
    EXPECT_TRUE(combo.IsOpen());
    Click(Point(600, 600));
    EXPECT_FALSE(combo.IsOpen());
    Press(header);
    EXPECT_TRUE(combo.IsOpen());
    Release(Point(600, 600));
    EXPECT_FALSE(combo.IsOpen());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ComboBoxTest, AReleaseOnAnItemSelectsItAndClosesThePopup)
{
    AddItems(3);
    Click(header);
    ASSERT_TRUE(combo.IsOpen());
    // The third row: 324 + 40 to 324 + 60.
    Click(Point(150, 370));
    EXPECT_EQ(2, combo.Popup().SelectedIndex());
    EXPECT_FALSE(combo.IsOpen());
    EXPECT_EQ((std::vector<std::string>{"changed 2", "callback 2"}), log);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ComboBoxTest, TheDropDirectionPlacesThePopupBelowOrAboveAndAnotherIsReported)
{
    AddItems(3);
    combo.SetDropDirection(1);
    combo.SetArea(Rect(100, 200, 300, 224));
    EXPECT_EQ(Rect(100, 140, 300, 200), combo.Popup().Area());
    combo.SetDropDirection(0);
    combo.SetArea(Rect(100, 300, 300, 324));
    EXPECT_EQ(Rect(100, 324, 300, 384), combo.Popup().Area());

    combo.SetDropDirection(2);
    combo.SetArea(Rect(0, 0, 200, 24));
    EXPECT_EQ(Rect(100, 324, 300, 384), combo.Popup().Area());
    EXPECT_EQ((std::vector<std::string>{"false"}), output.Asserts());
}

TEST_F(ComboBoxTest, KeysNeverReachTheOpenPopup)
{
    AddItems(3);
    combo.Popup().SelectIndex(0);
    Click(header);
    ASSERT_TRUE(combo.IsOpen());
    EXPECT_FALSE(combo.Popup().IsFocusableEver());
    log.clear();
    MoveTo(Point(150, 330));
    PushSdlEvent(SdlTestKeyEvent(SDL_KEYDOWN, SDLK_DOWN, SDL_SCANCODE_DOWN));
    PushSdlEvent(SdlTestKeyEvent(SDL_KEYUP, SDLK_DOWN, SDL_SCANCODE_DOWN));
    PumpSdlEvents(listening.input);
    EXPECT_EQ(0, combo.Popup().SelectedIndex());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ComboBoxTest, OpeningAPopupWithoutAParentIsReportedAndStillShowsIt)
{
    layer.RemoveChild(combo.Popup());
    combo.Open();
    EXPECT_TRUE(combo.IsOpen());
    EXPECT_EQ((std::vector<std::string>{"listBox.Parent() != NULL"}), output.Asserts());
}
