// The focus ring of a window: Tab and Shift+Tab with wrapping, skipping what cannot take the
// focus, Escape, children leaving, and a controller without the navigation keys.
#include "Core/Window/WindowFocusController.h"

#include "Support/OutputCapture.h"
#include "Support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The ring runs in the order the children are added: a, b, c. The first one to join has the focus
// until a test moves it.
class WindowFocusControllerTest : public ::testing::Test
{
protected:
    explicit WindowFocusControllerTest(bool handlesNavigationKeys = true)
    {
        // The controller exists and each child is focusable before AddChild, which is when a child
        // joins the ring.
        owner.CreateFocusController(handlesNavigationKeys);
        for (RecordingWindow* child : {&a, &b, &c})
        {
            child->focusable = true;
            owner.AddChild(*child);
        }
        log.clear();
    }

    WindowFocusController& Controller() { return *owner.FocusController(); }
    // Focuses the child without the notifications showing in the log.
    void Focus(Window& child)
    {
        Controller().SetFocusedChild(&child, true);
        log.clear();
    }

    OutputCapture output;
    std::vector<std::string> log;
    RecordingWindow owner{"owner", log};
    RecordingWindow a{"a", log};
    RecordingWindow b{"b", log};
    RecordingWindow c{"c", log};
    // Destroyed before the windows that point to it, so each test that sets it takes it off again
    // at its end.
    TestFlagCallback disabled{false};
};

TEST_F(WindowFocusControllerTest, TabAndShiftTabMoveAroundTheRingAndWrap)
{
    struct Step
    {
        InputModifiers modifiers;
        Window* expected;
    };
    // From b, Tab goes to c and wraps to a, and Shift wraps back to c. Shift together with other
    // keys still goes back, to b, while Ctrl alone goes forward, to c.
    Focus(b);
    const Step steps[] = {
        {InputModifiers::None, &c},         {InputModifiers::None, &a}, {InputModifiers::Shift, &c},
        {InputModifiers::CtrlShiftAlt, &b}, {InputModifiers::Ctrl, &c},
    };
    for (const Step& step : steps)
    {
        EXPECT_TRUE(Controller().HandleInputEvent(TestKeyEvent(KeyboardKey::Tab, step.modifiers)));
        EXPECT_EQ(step.expected, Controller().FocusedChild());
    }
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WindowFocusControllerTest, TabSendsTheLostAndGainedNotifications)
{
    Focus(a);
    Controller().HandleInputEvent(TestKeyEvent(KeyboardKey::Tab));
    EXPECT_EQ((std::vector<std::string>{"a:OnFocusLost(accept)", "b:OnFocusGained"}), log);
}

TEST_F(WindowFocusControllerTest, TabSkipsAChildThatCannotTakeTheFocusNow)
{
    Focus(a);
    b.SetEnabledCallback(&disabled);
    EXPECT_TRUE(Controller().HandleInputEvent(TestKeyEvent(KeyboardKey::Tab)));
    EXPECT_EQ(&c, Controller().FocusedChild());
    b.SetEnabledCallback(nullptr);
}

TEST_F(WindowFocusControllerTest, WithEveryChildDisabledTabAnswersFalseAndTellsNobody)
{
    Focus(a);
    // Children are enabled only while their parent is, so one callback on the owner rules out the
    // whole ring. Tab then finds no candidate, answers false and leaves the index at 0.
    owner.SetEnabledCallback(&disabled);
    EXPECT_FALSE(Controller().HandleInputEvent(TestKeyEvent(KeyboardKey::Tab)));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(0, Controller().FocusedIndex());
    owner.SetEnabledCallback(nullptr);
}

TEST_F(WindowFocusControllerTest, EscapeReturnsTheFocusToTheFirstChildAndGoesOn)
{
    Focus(c);
    // False although the focus moved: Escape stays unhandled so that others can still act on it.
    // The loss is marked as cleared, not as accept, and a second Escape finds a focused already
    // and sends nothing.
    EXPECT_FALSE(Controller().HandleInputEvent(TestKeyEvent(KeyboardKey::Escape)));
    EXPECT_EQ((std::vector<std::string>{"c:OnFocusLost(cleared)", "a:OnFocusGained"}), log);
    log.clear();
    EXPECT_FALSE(Controller().HandleInputEvent(TestKeyEvent(KeyboardKey::Escape)));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(Controller().HandleInputEvent(TestKeyEvent(KeyboardKey::Enter)));
}

TEST_F(WindowFocusControllerTest, AfterTheFocusedChildLeavesTheIndexWrapsOntoTheRest)
{
    Focus(c);
    owner.RemoveChild(c);
    EXPECT_EQ((std::vector<Window*>{&a, &b}),
              std::vector<Window*>(Controller().FocusChildren().begin(), Controller().FocusChildren().end()));
    EXPECT_EQ(nullptr, c.ParentFocusController());
    // The index was 2 and two children remain, so it wraps to 0, which is a.
    EXPECT_EQ(&a, Controller().FocusedChild());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WindowFocusControllerTest, SettingAChildThatCannotTakeTheFocusIsReportedAndSetAnyway)
{
    c.SetVisible(false);
    log.clear();
    // The index is stored in spite of the report. FocusedChild answers null while the child is
    // hidden and gives it again once it is shown, without another call to set it.
    Controller().SetFocusedChild(&c, true);
    EXPECT_EQ((std::vector<std::string>{"child->IsFocusableNow()"}), output.Asserts());
    EXPECT_EQ(2, Controller().FocusedIndex());
    EXPECT_EQ(nullptr, Controller().FocusedChild());
    c.SetVisible(true);
    EXPECT_EQ(&c, Controller().FocusedChild());
}

class WindowFocusControllerWithoutKeysTest : public WindowFocusControllerTest
{
protected:
    WindowFocusControllerWithoutKeysTest()
        : WindowFocusControllerTest(false)
    {
    }
};

// With the navigation keys off both keys answer false, and b keeps the focus without any
// notification.
TEST_F(WindowFocusControllerWithoutKeysTest, TabAndEscapeAreLeftAlone)
{
    Focus(b);
    EXPECT_FALSE(Controller().HandleInputEvent(TestKeyEvent(KeyboardKey::Tab)));
    EXPECT_FALSE(Controller().HandleInputEvent(TestKeyEvent(KeyboardKey::Escape)));
    EXPECT_EQ(&b, Controller().FocusedChild());
    EXPECT_TRUE(log.empty());
}
} // namespace
