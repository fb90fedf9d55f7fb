// The root window routing input through the tree: the mouse passes with their traps, the focus
// chain, the wheel, double clicks, the window under the cursor, modal dialogs, the focus-controller
// list and the render walk's clip rectangle.
#include "Core/Window/RootWindow.h"

#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/SettingGroup.h"
#include "Core/Window/CharacterFocusChainFunctor.h"
#include "Core/Window/KeyFocusChainFunctor.h"
#include "Core/Window/WindowDebugHook.h"
#include "Core/Window/WindowFocusController.h"
#include "Core/Window/WindowRenderContext.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingWindow.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/ScopedTestClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{
// What the game's key listener does: the focus chain, then the anywhere pass.
bool PassKey(RootWindow& root, const WindowKeyEvent& event)
{
    KeyFocusChainFunctor functor(event);
    return root.DispatchToFocusChain(functor) || root.HandleKeyPressedAnywhere(event);
}

class RecordingDebugHook : public WindowDebugHook
{
public:
    void OnChildrenChanged(Window& window) override { changed.emplace_back(window.Name()); }
    std::vector<std::string> changed;
};

// A window that runs a test's code from one of its handlers.
class HandlerWindow : public RecordingWindow
{
public:
    using RecordingWindow::RecordingWindow;
    bool OnMouseButtonPressedAnywhere(const MouseButtonEvent& event) override
    {
        if (onPressedAnywhere)
            onPressedAnywhere();
        return RecordingWindow::OnMouseButtonPressedAnywhere(event);
    }
    void OnRender(const WindowRenderContext& context) override
    {
        if (onRender)
            onRender(context);
    }
    std::function<void()> onPressedAnywhere;
    std::function<void(const WindowRenderContext&)> onRender;
};

// root (0, 0, 100, 100) > panel (0, 0, 100, 100) > low (0, 0, 50, 50), high (0, 0, 50, 50), and a
// hidden window beside them.
class RootWindowTest : public ::testing::Test
{
protected:
    RootWindowTest()
    {
        previousRoot = g_rootWindow;
        g_rootWindow = &root;
        root.SetArea(Rect(0, 0, 100, 100));
        panel.AddChild(low);
        panel.AddChild(high);
        panel.AddChild(hidden);
        hidden.SetVisible(false);
        root.AddChild(panel);
        log.clear();
    }
    ~RootWindowTest() override
    {
        for (Window* window : std::initializer_list<Window*>{&low, &high, &hidden})
        {
            if (window->Parent() != nullptr)
                window->Parent()->RemoveChild(*window);
        }
        if (panel.Parent() != nullptr)
            root.RemoveChild(panel);
        root.SetWindowUnderCursor(nullptr);
        g_rootWindow = previousRoot;
    }

    std::vector<std::string> Got(const std::string& operation) const
    {
        return RecordingWindow::WindowsThatGot(log, operation);
    }

    OutputCapture output;
    RootWindow* previousRoot = nullptr;
    RootWindow root;
    std::vector<std::string> log;
    RecordingWindow panel{"panel", log, Rect(0, 0, 100, 100)};
    HandlerWindow low{"low", log, Rect(0, 0, 50, 50)};
    HandlerWindow high{"high", log, Rect(0, 0, 50, 50)};
    RecordingWindow hidden{"hidden", log, Rect(0, 0, 50, 50)};
    TestFlagCallback disabled{false};
};

TEST_F(RootWindowTest, ATrappedPressStopsTheSiblingsBelowAndTheParentButNotTheAnywherePass)
{
    high.traps.insert("OnMouseButtonPressed");
    EXPECT_TRUE(root.HandleMouseButtonPressed(TestButtonEvent(MouseButton::Left, 10, 10)));
    EXPECT_EQ((std::vector<std::string>{"high"}), Got("OnMouseButtonPressed"));
    EXPECT_EQ((std::vector<std::string>{"panel", "high"}), Got("OnMouseButtonPressedBeforeChildren"))
        << "the parent before its children, the top child first, and nothing after the trap";
    EXPECT_EQ((std::vector<std::string>{"hidden", "high", "low", "panel"}), Got("PreviewMouseButtonPressed"));
    EXPECT_EQ((std::vector<std::string>{"hidden", "high", "low", "panel"}), Got("OnMouseButtonPressedAnywhere"));
    EXPECT_TRUE(output.IsClean());
}

TEST_F(RootWindowTest, ATrapBeforeTheChildrenKeepsThemOutOfThePress)
{
    panel.traps.insert("OnMouseButtonPressedBeforeChildren");
    EXPECT_TRUE(root.HandleMouseButtonPressed(TestButtonEvent(MouseButton::Left, 10, 10)));
    EXPECT_TRUE(Got("OnMouseButtonPressed").empty());
    EXPECT_EQ((std::vector<std::string>{"panel"}), Got("OnMouseButtonPressedBeforeChildren"));
}

TEST_F(RootWindowTest, ATrappingPreviewSkipsThePressPass)
{
    low.traps.insert("PreviewMouseButtonPressed");
    EXPECT_TRUE(root.HandleMouseButtonPressed(TestButtonEvent(MouseButton::Left, 10, 10)));
    EXPECT_TRUE(Got("OnMouseButtonPressed").empty());
    EXPECT_EQ((std::vector<std::string>{"hidden", "high", "low"}), Got("PreviewMouseButtonPressed"));
    EXPECT_EQ(4u, Got("OnMouseButtonPressedAnywhere").size());
}

TEST_F(RootWindowTest, PressesOutsideAWindowOrOnADisabledOneMissItsPressHook)
{
    low.SetEnabledCallback(&disabled);
    EXPECT_FALSE(root.HandleMouseButtonPressed(TestButtonEvent(MouseButton::Left, 70, 70)));
    EXPECT_EQ((std::vector<std::string>{"panel"}), Got("OnMouseButtonPressed"));
    log.clear();
    EXPECT_FALSE(root.HandleMouseButtonPressed(TestButtonEvent(MouseButton::Left, 10, 10)));
    EXPECT_EQ((std::vector<std::string>{"high", "panel"}), Got("OnMouseButtonPressed"));
    low.SetEnabledCallback(nullptr);
}

TEST_F(RootWindowTest, AReleaseOverADisabledWindowGoesToItsDisabledHook)
{
    low.SetEnabledCallback(&disabled);
    root.HandleMouseButtonReleased(TestButtonEvent(MouseButton::Left, 10, 10));
    EXPECT_EQ((std::vector<std::string>{"high", "panel"}), Got("OnMouseButtonReleased"));
    EXPECT_EQ((std::vector<std::string>{"low"}), Got("OnMouseButtonReleasedWhileDisabled"));
    EXPECT_EQ((std::vector<std::string>{"hidden", "high", "low", "panel"}), Got("PreviewMouseButtonReleased"));
    EXPECT_EQ((std::vector<std::string>{"hidden", "high", "low", "panel"}), Got("OnMouseButtonReleasedAnywhere"));
    low.SetEnabledCallback(nullptr);
}

TEST_F(RootWindowTest, AWindowThatClipsMouseInputKeepsTheCursorOutsideItFromItsChildren)
{
    panel.SetArea(Rect(0, 0, 20, 20));
    panel.clipsMouse = true;
    root.HandleMouseButtonPressed(TestButtonEvent(MouseButton::Left, 30, 30));
    root.HandleMouseButtonReleased(TestButtonEvent(MouseButton::Left, 30, 30));
    EXPECT_TRUE(Got("OnMouseButtonPressed").empty());
    EXPECT_TRUE(Got("OnMouseButtonReleased").empty());
    root.HandleMouseButtonPressed(TestButtonEvent(MouseButton::Left, 10, 10));
    EXPECT_EQ((std::vector<std::string>{"high", "low", "panel"}), Got("OnMouseButtonPressed"));
}

TEST_F(RootWindowTest, APressActivatesTheFocusWindowUnderTheCursor)
{
    RecordingWindow left("left", log, Rect(0, 0, 50, 100));
    RecordingWindow right("right", log, Rect(50, 0, 100, 100));
    left.CreateFocusController(true);
    right.CreateFocusController(true);
    root.AddChild(left);
    root.AddChild(right);
    EXPECT_EQ(&left, root.ActiveFocusWindow());
    root.HandleMouseButtonPressed(TestButtonEvent(MouseButton::Left, 70, 10));
    EXPECT_EQ(&right, root.ActiveFocusWindow());
    EXPECT_EQ((std::vector<Window*>{&right, &left}),
              std::vector<Window*>(root.FocusControllerWindows().begin(), root.FocusControllerWindows().end()));
    root.RemoveChild(left);
    root.RemoveChild(right);
    EXPECT_TRUE(root.FocusControllerWindows().IsEmpty());
}

TEST_F(RootWindowTest, ActivatingAWindowThatIsNotListedIsRefused)
{
    RecordingWindow outside("outside", log);
    outside.CreateFocusController(true);
    root.ActivateFocusController(outside);
    EXPECT_EQ((std::vector<std::string>{"focusControllers.Contains(window)"}), output.Asserts());
    EXPECT_TRUE(root.FocusControllerWindows().IsEmpty());
}

TEST_F(RootWindowTest, KeysGoToTheFocusedChildThenTheControllerThenTheAnywherePass)
{
    panel.CreateFocusController(true);
    root.RemoveChild(panel);
    low.focusable = true;
    root.AddChild(panel);
    log.clear();
    low.traps.insert("OnKeyPressed");
    EXPECT_TRUE(PassKey(root, TestKeyEvent(KeyboardKey::Space)));
    EXPECT_EQ((std::vector<std::string>{"low:OnKeyPressed"}), log);
    log.clear();
    low.traps.clear();
    EXPECT_FALSE(PassKey(root, TestKeyEvent(KeyboardKey::Space)));
    EXPECT_EQ((std::vector<std::string>{"low:OnKeyPressed", "panel:OnKeyPressed", "high:OnKeyPressedAnywhere",
                                        "low:OnKeyPressedAnywhere", "panel:OnKeyPressedAnywhere"}),
              log);
    log.clear();
    EXPECT_FALSE(PassKey(root, TestKeyEvent(KeyboardKey::Space, InputModifiers::None, false)));
    EXPECT_EQ((std::vector<std::string>{"low:OnKeyReleased", "panel:OnKeyReleased"}), log)
        << "a release has no anywhere pass";
    log.clear();
    CharacterFocusChainFunctor character(WindowCharacterEvent{});
    EXPECT_FALSE(root.DispatchToFocusChain(character));
    EXPECT_EQ((std::vector<std::string>{"low:OnCharacterTyped", "panel:OnCharacterTyped"}), log);
    root.RemoveChild(panel);
}

TEST_F(RootWindowTest, WithoutAFocusWindowKeysGoStraightToTheAnywherePass)
{
    high.traps.insert("OnKeyPressedAnywhere");
    EXPECT_TRUE(PassKey(root, TestKeyEvent(KeyboardKey::Space)));
    EXPECT_EQ((std::vector<std::string>{"high:OnKeyPressedAnywhere"}), log);
}

TEST_F(RootWindowTest, TheWheelReachesEveryVisibleWindowChildrenFirstThenTheFocusChain)
{
    panel.CreateFocusController(true);
    root.RemoveChild(panel);
    root.AddChild(panel);
    log.clear();
    MouseWheelEvent wheel;
    wheel.delta = -1.0f;
    root.HandleMouseWheelMoved(wheel);
    EXPECT_EQ((std::vector<std::string>{"high:OnMouseWheelMovedBefore", "low:OnMouseWheelMovedBefore",
                                        "panel:OnMouseWheelMovedBefore", "panel:OnMouseWheelMoved"}),
              log);
    root.RemoveChild(panel);
}

TEST_F(RootWindowTest, TheDispatchRecordsItsOutcomeInTheDebugHooks)
{
    RecordingDebugHook hook;
    high.SetDebugHook(&hook);
    panel.SetDebugHook(&hook);
    high.traps.insert("OnMouseButtonPressed");
    root.HandleMouseButtonPressed(TestButtonEvent(MouseButton::Left, 10, 10));
    // The panel's record is written last: trapped by a child.
    EXPECT_FALSE(hook.buttonPressed.trappedHere);
    EXPECT_TRUE(hook.buttonPressed.trappedByChild);
    EXPECT_STREQ("Left", hook.buttonPressed.label);
    hook.isQuiet = false;
    RecordingWindow extra("extra", log);
    panel.AddChild(extra);
    panel.RemoveChild(extra);
    EXPECT_EQ((std::vector<std::string>{"panel", "panel"}), hook.changed);
    high.SetDebugHook(nullptr);
    panel.SetDebugHook(nullptr);
}

TEST_F(RootWindowTest, AHandlerEmptyingALockedChildArrayCannotMakeTheWalkReadPastIt)
{
    // Once: the walk may come back to the same child after the array shrank under it.
    bool removed = false;
    high.onPressedAnywhere = [&] {
        if (removed)
            return;
        removed = true;
        panel.RemoveChild(low);
        panel.RemoveChild(hidden);
    };
    root.HandleMouseButtonPressed(TestButtonEvent(MouseButton::Left, 10, 10));
    EXPECT_EQ(1, panel.ChildCount());
    EXPECT_FALSE(panel.AreChildrenLocked());
    EXPECT_FALSE(root.AreChildrenLocked());
    EXPECT_EQ((std::vector<std::string>{"!areChildrenLocked || IsSafeToAddRemoveLockedChildren()",
                                        "!areChildrenLocked || IsSafeToAddRemoveLockedChildren()"}),
              output.Asserts());
}

TEST_F(RootWindowTest, DoubleClicksNeedTwoReleasesCloserThanTheTolerance)
{
    struct Case
    {
        const char* what;
        std::vector<uint32_t> gapsMilliseconds;
        size_t expectedDoubleClicks;
    };
    const Case cases[] = {
        {"0.2 s apart", {200}, 1},
        {"0.25 s apart", {250}, 0},
        {"three 0.1 s apart", {100, 100}, 1},
        {"four 0.1 s apart", {100, 100, 100}, 2},
    };
    for (const Case& row : cases)
    {
        ScopedTestClock clock;
        RootWindow fresh;
        RecordingWindow target("target", log, Rect(0, 0, 10, 10));
        fresh.SetArea(Rect(0, 0, 10, 10));
        fresh.AddChild(target);
        log.clear();
        clock.Advance(1000);
        fresh.DetectDoubleClick(TestButtonEvent(MouseButton::Left, 5, 5));
        for (uint32_t gap : row.gapsMilliseconds)
        {
            clock.Advance(gap);
            fresh.DetectDoubleClick(TestButtonEvent(MouseButton::Right, 5, 5));
        }
        EXPECT_EQ(row.expectedDoubleClicks, Got("OnMouseDoubleClicked").size()) << row.what;
        fresh.RemoveChild(target);
    }
}

TEST_F(RootWindowTest, TheWindowUnderTheCursorIsTheTopmostVisibleOneThatTakesTheMouse)
{
    EXPECT_EQ(&high, root.FindWindowUnderCursor(Point(10, 10), root));
    high.ignoresMouse = true;
    EXPECT_EQ(&low, root.FindWindowUnderCursor(Point(10, 10), root));
    EXPECT_EQ(&panel, root.FindWindowUnderCursor(Point(70, 70), root));
    EXPECT_EQ(nullptr, root.FindWindowUnderCursor(Point(170, 70), root));
    panel.SetArea(Rect(0, 0, 5, 5));
    panel.clipsRender = true;
    EXPECT_EQ(nullptr, root.FindWindowUnderCursor(Point(10, 10), *root.Children()[0]))
        << "a child's part outside a clipping parent";
    EXPECT_EQ(&root, root.FindWindowUnderCursor(Point(10, 10), root));
}

TEST_F(RootWindowTest, AHiddenTopModalDialogHidesTheOnesBelowIt)
{
    root.OpenModalDialogs().PushBack(&low);
    root.OpenModalDialogs().PushBack(&high);
    EXPECT_EQ(&high, root.TopModalDialog());
    high.SetVisible(false);
    EXPECT_EQ(nullptr, root.TopModalDialog());
    root.OpenModalDialogs().Remove(&high);
    EXPECT_EQ(&low, root.TopModalDialog());
    root.OpenModalDialogs().Clear();
}

TEST_F(RootWindowTest, ASubtreeLeavingTheTreeIsForgottenEverywhere)
{
    panel.CreateFocusController(true);
    root.RemoveChild(panel);
    root.AddChild(panel);
    root.OpenModalDialogs().PushBack(&low);
    root.SetWindowUnderCursor(&high);
    root.RemoveChild(panel);
    EXPECT_TRUE(root.OpenModalDialogs().IsEmpty());
    EXPECT_TRUE(root.FocusControllerWindows().IsEmpty());
    EXPECT_EQ(nullptr, root.WindowUnderCursor());
}

TEST_F(RootWindowTest, TheRenderWalkDrawsVisibleWindowsAndClipsTheSubtreeOfAClippingOne)
{
    Painter painter;
    WindowRenderContext context;
    context.painter = &painter;
    std::vector<std::string> paths;
    std::vector<Rect> clips;
    high.onRender = [&](const WindowRenderContext&) {
        char path[RootWindow::kRenderedPathCapacity];
        paths.emplace_back(root.WindowBeingRenderedPath(path, sizeof(path)));
        clips.push_back(painter.GetPaintRect());
    };
    panel.SetArea(Rect(10, 10, 40, 40));
    panel.clipsRender = true;
    painter.StartPainting(Rect(0, 0, 100, 100));
    root.RenderRecursive(context, root);
    EXPECT_EQ(Rect(0, 0, 100, 100), painter.GetPaintRect()) << "restored";
    painter.StopPainting();
    EXPECT_EQ((std::vector<std::string>{"RootWindow>panel>high"}), paths);
    EXPECT_EQ((std::vector<Rect>{Rect(10, 10, 40, 40)}), clips);
    char path[RootWindow::kRenderedPathCapacity];
    EXPECT_STREQ("", root.WindowBeingRenderedPath(path, sizeof(path)));
    EXPECT_TRUE(output.IsClean());
}

TEST(RootWindowSettingsTest, TheToleranceJoinsUserInputBeforeTheFirstLoadOnly)
{
    OutputCapture output;
    ScopedSettingSystem settings;
    RootWindow root;
    root.RegisterSettings();
    SettingGroup* group = settings->FindGroup("User-Input");
    ASSERT_NE(nullptr, group);
    ASSERT_EQ(1, group->SettingCount());
    EXPECT_STREQ("doubleClickTolerance", group->GetSetting(0)->GetName());
    EXPECT_FLOAT_EQ(0.25f, root.DoubleClickTolerance());
    root.UnregisterSettings();
    RecordingSettingArchiver archiver;
    settings->SetArchiver(&archiver);
    settings->LoadSettings();
    root.RegisterSettings();
    EXPECT_EQ((std::vector<std::string>{"!haveSettingsBeenLoadedOnce"}), output.Asserts());
    root.UnregisterSettings();
    settings->SetArchiver(nullptr);
}
} // namespace
