// The core button through the root window's routing on the window test bed: mouse presses and
// releases on and off it, press types switched off, Enter with and without the focus, a disabled
// button.
#include "Core/Window/Button.h"

#include "Core/Window/ButtonPressedCallback.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/ScopedWindowChildren.h"
#include "Core/Window/WindowFocusController.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingWindow.h"
#include "Support/WindowTestBed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Drives a button on a panel and checks each press from two sides: the vector that the button's
// own override fills, and the "name:type" strings that the recording callback collects. The
// fixture wires panel, button, callback and bed before each test, so a test starts with a callback
// already set. Mouse tests send their events through the bed or the root window, while the Enter
// and direct-press tests call the button itself.
class TestButton : public Button
{
public:
    explicit TestButton(std::vector<ButtonPressType>& presses_)
        : Button("button")
        , presses(presses_)
    {
    }
    // The base version is not called, yet the callback still hears of the same press, so the
    // button does not depend on this method to reach its callback.
    void OnPressed(ButtonPressType pressType) override { presses.push_back(pressType); }
    void SetPressesOnReleaseAnywhere(bool flag) { pressesOnReleaseAnywhere = flag; }

private:
    std::vector<ButtonPressType>& presses;
};

class RecordingPressedCallback : public ButtonPressedCallback
{
public:
    void OnButtonPressed(Button& button, ButtonPressType pressType) override
    {
        pressed.push_back(std::string(button.Name()) + ":" + ToString(pressType));
    }
    std::vector<std::string> pressed;
};

// Members are destroyed in reverse order of declaration: the bed goes before the windows attached
// to it, panelChildren before the button and panel it ties together, and the vectors after the
// windows that hold references to them. Keep this order when adding members.
class ButtonTest : public ::testing::Test
{
protected:
    ButtonTest()
    {
        panel.SetArea(Rect(0, 0, 100, 100));
        panel.CreateFocusController(true);
        // The button covers 10 to 50 on both axes, so (20, 20) and (30, 30) hit it while (80, 80)
        // hits the panel alone.
        button.SetArea(Rect(10, 10, 50, 50));
        panelChildren.Add(button);
        bed.Attach(panel);
        button.SetPressedCallback(&callback);
    }

    void Click(MouseButton which, const Point& down, const Point& up) { bed.Click(which, down, up); }

    OutputCapture output;
    std::vector<std::string> log;
    RecordingWindow panel{"panel", log};
    std::vector<ButtonPressType> presses;
    TestButton button{presses};
    ScopedWindowChildren panelChildren{panel};
    RecordingPressedCallback callback;
    TestFlagCallback disabled{false};
    WindowTestBed bed{100, 100};
    // Initialised from bed, so it has to be declared after it.
    RootWindow& root = bed.Root();
};

TEST_F(ButtonTest, APressAndReleaseOnTheButtonPressesItOnce)
{
    Click(MouseButton::Left, Point(20, 20), Point(30, 30));
    EXPECT_EQ((std::vector<ButtonPressType>{ButtonPressType::Left}), presses);
    EXPECT_EQ((std::vector<std::string>{"button:Left"}), callback.pressed);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ButtonTest, EachMouseButtonPressesItsTypeAndTheExtraButtonsNone)
{
    struct Case
    {
        MouseButton button;
        std::vector<ButtonPressType> expected;
    };
    const Case cases[] = {
        {MouseButton::Right, {ButtonPressType::Right}},
        {MouseButton::Middle, {ButtonPressType::Middle}},
        {MouseButton::Extra0, {}},
        {MouseButton::Extra1, {}},
    };
    for (const Case& row : cases)
    {
        // Presses pile up across rows; without this the Middle row would compare against Right and
        // Middle.
        presses.clear();
        Click(row.button, Point(20, 20), Point(20, 20));
        EXPECT_EQ(row.expected, presses) << ToString(row.button);
    }
}

TEST_F(ButtonTest, AReleaseOffTheButtonPressesOnlyWhenItPressesOnReleaseAnywhere)
{
    Click(MouseButton::Left, Point(20, 20), Point(80, 80));
    EXPECT_TRUE(presses.empty());
    button.SetPressesOnReleaseAnywhere(true);
    Click(MouseButton::Left, Point(20, 20), Point(80, 80));
    EXPECT_EQ((std::vector<ButtonPressType>{ButtonPressType::Left}), presses);
    presses.clear();
    Click(MouseButton::Left, Point(20, 20), Point(20, 20));
    EXPECT_EQ((std::vector<ButtonPressType>{ButtonPressType::Left}), presses) << "the release over it took the flag";
    presses.clear();
    // The flag is still on, but it loosens only where the release may land: the press itself must
    // have hit the button.
    Click(MouseButton::Left, Point(80, 80), Point(20, 20));
    EXPECT_TRUE(presses.empty()) << "pressed elsewhere";
}

TEST_F(ButtonTest, APressTypeSwitchedOffIsStillTrappedButCallsNothing)
{
    button.DisablePressType(ButtonPressType::Right);
    root.HandleMouseButtonPressed(TestButtonEvent(MouseButton::Right, 20, 20));
    // Switching a type off stops the calls, not the routing, so the release is still reported as
    // handled.
    EXPECT_TRUE(root.HandleMouseButtonReleased(TestButtonEvent(MouseButton::Right, 20, 20)));
    EXPECT_TRUE(presses.empty());
    EXPECT_TRUE(callback.pressed.empty());
    button.EnablePressType(ButtonPressType::Right);
    // The first call switches the type back on; the second finds it on already and raises the
    // single assert expected below.
    button.EnablePressType(ButtonPressType::Right);
    EXPECT_EQ((std::vector<std::string>{"enabledPressTypes.At(pressType) == false"}), output.Asserts());
}

TEST_F(ButtonTest, ADisabledButtonSwallowsTheReleaseOverItAndPressesNothing)
{
    button.SetEnabledCallback(&disabled);
    // Press and release differ here: the press is not trapped, the release is.
    EXPECT_FALSE(root.HandleMouseButtonPressed(TestButtonEvent(MouseButton::Left, 20, 20)));
    EXPECT_TRUE(root.HandleMouseButtonReleased(TestButtonEvent(MouseButton::Left, 20, 20)));
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ((std::vector<std::string>{}), RecordingWindow::WindowsThatGot(log, "OnMouseButtonReleased"))
        << "trapped before the panel";
    // The flag is declared after the button and so destroyed before it; the pointer is cleared
    // while both still exist.
    button.SetEnabledCallback(nullptr);
}

TEST_F(ButtonTest, EnterPressesOnlyWithTheFocusAndNoModifiers)
{
    struct Case
    {
        const char* what;
        bool focused;
        InputModifiers modifiers;
        bool expectTrapped;
        std::vector<ButtonPressType> expectedPresses;
    };
    const Case cases[] = {
        {"focused", true, InputModifiers::None, true, {ButtonPressType::Enter}},
        {"with Shift", true, InputModifiers::Shift, false, {}},
        {"without the focus", false, InputModifiers::None, false, {}},
    };
    for (const Case& row : cases)
    {
        presses.clear();
        root.ActivateFocusController(panel);
        // Hiding the panel is how a row takes the focus from the button, so the last row leaves it
        // hidden and it must be shown again after the loop.
        panel.SetVisible(row.focused);
        EXPECT_EQ(row.expectTrapped, button.OnKeyPressed(TestKeyEvent(KeyboardKey::Enter, row.modifiers))) << row.what;
        EXPECT_EQ(row.expectedPresses, presses) << row.what;
    }
    panel.SetVisible(true);
    EXPECT_FALSE(button.OnKeyPressed(TestKeyEvent(KeyboardKey::Tab, InputModifiers::None)))
        << "the focus controller's keys are not the button's";
    button.DisablePressType(ButtonPressType::Enter);
    presses.clear();
    // As with the mouse, a switched-off type is still trapped: the key returns true but nothing is
    // recorded.
    EXPECT_TRUE(button.OnKeyPressed(TestKeyEvent(KeyboardKey::Enter, InputModifiers::None)));
    EXPECT_TRUE(presses.empty());
}

TEST_F(ButtonTest, PressingADisabledButtonWarnsAndStillPresses)
{
    button.SetEnabledCallback(&disabled);
    // The bed's data folder notes its set-up.
    const size_t printedBefore = output.PrintedLines().size();
    button.PressButton(ButtonPressType::Left);
    EXPECT_EQ((std::vector<ButtonPressType>{ButtonPressType::Left}), presses);
    ASSERT_EQ(printedBefore + 1, output.PrintedLines().size());
    EXPECT_EQ("PressButton not valid if !IsEnabled : button", output.PrintedLines().back());
    // The count is one past the last press type, so the index check reports it.
    button.PressButton(static_cast<ButtonPressType>(kButtonPressTypeCount));
    EXPECT_EQ((std::vector<std::string>{"IsIndexValid(i)"}), output.Asserts());
    button.SetEnabledCallback(nullptr);
}

TEST_F(ButtonTest, ASecondPressedCallbackOrNoneIsReported)
{
    RecordingPressedCallback other;
    button.SetPressedCallback(&other);
    // Null fails both checks, because a callback is still set and the new one is missing; with the
    // one message from the call before, that makes three.
    button.SetPressedCallback(nullptr);
    EXPECT_EQ(
        (std::vector<std::string>{"pressedCallback == NULL", "pressedCallback == NULL", "_pressedCallback != NULL"}),
        output.Asserts());
}
} // namespace
