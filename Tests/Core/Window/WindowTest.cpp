// The window tree: adding and removing children, visibility, enabled state, alpha, areas and
// layouts, the notification walks, focus registration and the refusals that keep the tree sound.
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowFocusController.h"
#include "Core/Window/WindowLayout.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The windows are locals of the tests or members of a derived fixture, so they are destroyed
// before the log they write to.
class WindowTest : public ::testing::Test
{
protected:
    std::vector<std::string> log;
    OutputCapture output;
};

// parent with the children a, b and c, in that order.
class WindowWithThreeChildrenTest : public WindowTest
{
protected:
    WindowWithThreeChildrenTest()
    {
        for (RecordingWindow* child : {&a, &b, &c})
            parent.AddChild(*child);
        // Building the tree has already logged notifications; they are dropped so a test sees just
        // what it causes itself.
        log.clear();
    }

    RecordingWindow parent{"parent", log};
    RecordingWindow a{"a", log};
    RecordingWindow b{"b", log};
    RecordingWindow c{"c", log};
};

// Copied into a standard vector for comparison in ring order. The window must have a focus
// controller, as the pointer is used unchecked.
std::vector<Window*> FocusChildrenOf(const Window& owner)
{
    const DynamicVector<Window*>& children = owner.FocusController()->FocusChildren();
    return std::vector<Window*>(children.begin(), children.end());
}

TEST_F(WindowTest, AddChildLinksTheChildAndTellsItAndTheChainAbove)
{
    RecordingWindow grandParent("grandParent", log);
    RecordingWindow parent("parent", log);
    RecordingWindow child("child", log);
    grandParent.AddChild(parent);
    log.clear();
    parent.AddChild(child);
    EXPECT_EQ(&parent, child.Parent());
    ASSERT_EQ(1, parent.ChildCount());
    EXPECT_EQ(&child, parent.Children()[0]);
    // The entry from linking the parent was cleared above, and linking the child adds a single
    // entry, for the child.
    EXPECT_EQ((std::vector<std::string>{"child:OnParentAreaChanged"}), log);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WindowWithThreeChildrenTest, RemoveAllChildrenRemovesFirstToLastAndTellsTheParentEachTime)
{
    parent.RemoveAllChildren();
    // The parent gets one call for each child, in the order they were added, not one for the whole
    // removal.
    EXPECT_EQ(
        (std::vector<std::string>{"parent:OnChildRemoved(a)", "parent:OnChildRemoved(b)", "parent:OnChildRemoved(c)"}),
        log);
    EXPECT_EQ(0, parent.ChildCount());
    EXPECT_EQ(nullptr, b.Parent());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WindowWithThreeChildrenTest, RemovingKeepsTheOrderOfTheOtherChildren)
{
    parent.RemoveChild(b);
    EXPECT_EQ((std::vector<Window*>{&a, &c}), std::vector<Window*>(parent.Children().begin(), parent.Children().end()));
}

// Each would put one window into the tree twice or under two parents, or make the tree a loop.
TEST_F(WindowTest, AddChildRefusesAWindowAlreadyInTheTree)
{
    struct Case
    {
        const char* what;
        const char* expectedReport;
    };
    const Case cases[] = {
        {"the same child twice", "!children.Contains(child)"},
        {"a child of another parent", "child->parent == NULL"},
        {"a window under its own descendant", "!child->IsAncestorOf(this)"},
        {"a window under itself", "!child->IsAncestorOf(this)"},
    };
    // Each row starts with first holding child and makes one refused call. Exactly one report is
    // expected, so the first failed check has to end the call: a child added twice also has a
    // parent already, but just the first condition is reported. Afterwards the links must be as
    // they were before the call.
    for (const Case& row : cases)
    {
        output.Clear();
        RecordingWindow first("first", log);
        RecordingWindow second("second", log);
        RecordingWindow child("child", log);
        first.AddChild(child);
        // Compared as a string, since comparing two character pointers would compare addresses and
        // not the text.
        const std::string what = row.what;
        if (what == "the same child twice")
            first.AddChild(child);
        else if (what == "a child of another parent")
            second.AddChild(child);
        else if (what == "a window under its own descendant")
            child.AddChild(first);
        else
            second.AddChild(second);
        EXPECT_EQ((std::vector<std::string>{row.expectedReport}), output.Asserts()) << row.what;
        EXPECT_EQ(1, first.ChildCount()) << row.what;
        EXPECT_EQ(0, second.ChildCount()) << row.what;
        EXPECT_EQ(0, child.ChildCount()) << row.what;
        EXPECT_EQ(&first, child.Parent()) << row.what;
        EXPECT_EQ(nullptr, first.Parent()) << row.what;
    }
}

TEST_F(WindowTest, AWindowDestroyedStillLinkedIsReportedAndLeavesNoDanglingLinks)
{
    RecordingWindow parent("parent", log);
    RecordingWindow child("child", log);
    {
        // Held by a pointer so it can be destroyed while its parent and its child still live. Its
        // destructor reports the children first and then the parent, and unlinks both ways, so the
        // parent's list is empty and the child's parent is null.
        auto middle = std::make_unique<Window>("middle");
        parent.AddChild(*middle);
        middle->AddChild(child);
        middle.reset();
    }
    EXPECT_EQ((std::vector<std::string>{"children.Count() == 0", "parent == NULL"}), output.Asserts());
    EXPECT_EQ(0, parent.ChildCount());
    EXPECT_EQ(nullptr, child.Parent());
}

TEST_F(WindowTest, AChangeWhileTheChildrenAreLockedIsReportedUnlessTheWindowAllowsIt)
{
    RecordingWindow parent("parent", log);
    RecordingWindow child("child", log);
    // Adding and removing are each checked against the lock, so the same condition is reported
    // twice. It holds when the children are not locked or when the window itself says that changes
    // are safe.
    parent.SetChildrenLocked(true);
    parent.AddChild(child);
    parent.RemoveChild(child);
    parent.SetChildrenLocked(false);
    EXPECT_EQ((std::vector<std::string>{"!areChildrenLocked || IsSafeToAddRemoveLockedChildren()",
                                        "!areChildrenLocked || IsSafeToAddRemoveLockedChildren()"}),
              output.Asserts());
}

TEST_F(WindowTest, SetAreaRepairsAnInvertedRectangleAndTellsTheChildren)
{
    RecordingWindow parent("parent", log);
    RecordingWindow child("child", log);
    parent.AddChild(child);
    log.clear();
    parent.SetArea(Rect(50, 60, 10, 20));
    // The left and top are kept, and the right and bottom are raised to them: 10 becomes 50 and 20
    // becomes 60. The window hears of its new area before its children do.
    EXPECT_EQ(Rect(50, 60, 50, 60), parent.Area());
    EXPECT_EQ((std::vector<std::string>{"area.IsValid()"}), output.Asserts());
    EXPECT_EQ((std::vector<std::string>{"parent:OnAreaChanged", "child:OnParentAreaChanged"}), log);
    // An empty area contains no point, not even its own corner.
    EXPECT_FALSE(parent.ContainsVisiblePoint(Point(50, 60)));
}

TEST_F(WindowTest, ApplyLayoutPlacesTheWindowInItsParentAtTheLayoutScale)
{
    RecordingWindow parent("parent", log, Rect(0, 0, 800, 600));
    RecordingWindow child("child", log);
    WindowLayout layout;
    // Without a parent there is no rectangle to be placed in, so the call is reported.
    child.ApplyLayout(layout);
    EXPECT_EQ((std::vector<std::string>{"parent != NULL"}), output.Asserts());
    parent.AddChild(child);
    child.ApplyLayout(layout);
    EXPECT_EQ(Rect(), child.Area()) << "a layout not read is not applied";
    layout.isValid = true;
    layout.anchors = WindowAnchors(WindowAnchors::Sides::BottomRight);
    layout.size = Point(100, 50);
    child.ApplyLayout(layout);
    // 800 - 100 = 700 and 600 - 50 = 550.
    EXPECT_EQ(Rect(700, 550, 800, 600), child.Area());
}

TEST_F(WindowTest, SetVisibleCallsOnVisibleChangedOnlyForAChange)
{
    RecordingWindow window("window", log);
    // A new window is visible, so setting it visible again is no change and is not notified.
    window.SetVisible(true);
    EXPECT_TRUE(log.empty());
    window.SetVisible(false);
    window.ToggleVisible();
    EXPECT_EQ((std::vector<std::string>{"window:OnVisibleChanged", "window:OnVisibleChanged"}), log);
    EXPECT_TRUE(window.IsVisible());
}

TEST_F(WindowTest, AVisibilityCallbackStandsForTheFlagAndTheFlagStillChangesAfterTheReport)
{
    RecordingWindow window("window", log);
    TestFlagCallback hidden(false);
    window.SetVisibleCallback(&hidden);
    EXPECT_FALSE(window.IsVisible());
    // While a callback is set, it answers for the flag, so changing the flag is reported. The flag
    // still changes, and the last check of this test sees it once the callback is gone.
    window.SetVisible(false);
    EXPECT_EQ((std::vector<std::string>{"visibleCallback == NULL"}), output.Asserts());
    // Setting a callback over another is reported, and so is clearing one when none is set. The
    // first clearing between them is in order and adds nothing. The capture still holds the
    // earlier report, which makes three.
    window.SetVisibleCallback(&hidden);
    window.SetVisibleCallback(nullptr);
    window.SetVisibleCallback(nullptr);
    EXPECT_EQ(
        (std::vector<std::string>{"visibleCallback == NULL", "_visibleCallback == NULL", "_visibleCallback != NULL"}),
        output.Asserts());
    EXPECT_FALSE(window.IsVisible()) << "the flag set while the callback stood in";
}

TEST_F(WindowTest, EnabledFollowsTheParentChainBeforeTheCallback)
{
    RecordingWindow parent("parent", log);
    RecordingWindow child("child", log);
    parent.AddChild(child);
    TestFlagCallback enabled(true);
    TestFlagCallback disabled(false);
    child.SetEnabledCallback(&enabled);
    EXPECT_TRUE(child.IsEnabled());
    // A disabled parent settles the answer, even though the child's own callback says enabled.
    parent.SetEnabledCallback(&disabled);
    EXPECT_FALSE(child.IsEnabled());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WindowTest, SetAlphaGoesDownTheSubtreeOnly)
{
    RecordingWindow parent("parent", log);
    RecordingWindow child("child", log);
    RecordingWindow grandChild("grandChild", log);
    parent.AddChild(child);
    child.AddChild(grandChild);
    // The value is written into each window below and not multiplied along the chain, so a child
    // can later be given its own alpha without changing its parent.
    parent.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(0.5f, grandChild.Alpha());
    child.SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(0.5f, parent.Alpha());
    EXPECT_FLOAT_EQ(0.25f, grandChild.Alpha());
    EXPECT_EQ(Color(1.0f, 1.0f, 1.0f, 0.25f).a, grandChild.WindowColor().a);
    parent.SetAlpha(1.5f);
    // The range is checked in each window the call reaches: parent, child and grandchild give
    // three reports.
    EXPECT_EQ((std::vector<std::string>{"alpha <= 1.f", "alpha <= 1.f", "alpha <= 1.f"}), output.Asserts())
        << "each window of the subtree";
}

TEST_F(WindowTest, TheWalksVisitTheWindowThenItsChildrenDepthFirst)
{
    RecordingWindow root("root", log);
    RecordingWindow a("a", log);
    RecordingWindow a1("a1", log);
    RecordingWindow b("b", log);
    root.AddChild(a);
    a.AddChild(a1);
    root.AddChild(b);
    log.clear();
    root.NotifyDefsLoadedRecursive();
    root.NotifyInputFocusLostRecursive();
    EXPECT_EQ((std::vector<std::string>{"root", "a", "a1", "b"}), RecordingWindow::WindowsThatGot(log, "OnDefsLoaded"));
    EXPECT_EQ((std::vector<std::string>{"root", "a", "a1", "b"}),
              RecordingWindow::WindowsThatGot(log, "OnInputFocusLost"));
    log.clear();
    root.RefreshLayoutRecursive();
    // Each child hears of its parent's area before its own, so a window that lays itself out in
    // OnParentAreaChanged has its new area before its children are told. The whole subtree of a
    // comes before b. The root has no parent and gets the one call.
    EXPECT_EQ((std::vector<std::string>{"root:OnAreaChanged", "a:OnParentAreaChanged", "a:OnAreaChanged",
                                        "a1:OnParentAreaChanged", "a1:OnAreaChanged", "b:OnParentAreaChanged",
                                        "b:OnAreaChanged"}),
              log);
}

TEST_F(WindowTest, KeepRectInAreaMovesWithoutResizing)
{
    Window window("window");
    window.SetArea(Rect(0, 0, 100, 100));
    struct Case
    {
        Rect rect;
        Rect expected;
    };
    // The first row is moved right by 10, from -10 to 0. The second ends at 120 and 110, so it is
    // moved by 20 to the left and 15 up. The third fits already and stays where it is.
    const Case cases[] = {
        {Rect(-10, 20, 20, 40), Rect(0, 20, 30, 40)},
        {Rect(90, 95, 120, 110), Rect(70, 85, 100, 100)},
        {Rect(10, 10, 30, 30), Rect(10, 10, 30, 30)},
        // Wider than the area: the left edges meet.
        {Rect(20, 0, 150, 10), Rect(0, 0, 130, 10)},
    };
    for (const Case& row : cases)
        EXPECT_EQ(row.expected, window.KeepRectInArea(row.rect));
}

// A focusable window joins the nearest controller in its own chain, whether or not the chain
// reaches the root window yet.
TEST_F(WindowTest, FocusableWindowsJoinTheNearestControllerAbove)
{
    RecordingWindow outer("outer", log);
    RecordingWindow inner("inner", log);
    RecordingWindow a("a", log);
    RecordingWindow b("b", log);
    a.focusable = true;
    b.focusable = true;
    outer.CreateFocusController(true);
    inner.CreateFocusController(true);
    // The child a joins inner before inner has a parent. Linking inner below outer must not move
    // it to the outer controller.
    inner.AddChild(a);
    outer.AddChild(inner);
    outer.AddChild(b);
    EXPECT_EQ((std::vector<Window*>{&a}), FocusChildrenOf(inner));
    EXPECT_EQ((std::vector<Window*>{&b}), FocusChildrenOf(outer));
    EXPECT_EQ(inner.FocusController(), a.ParentFocusController());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WindowTest, ADetachedSubtreeLeavesControllersOutsideItAndKeepsItsOwn)
{
    RecordingWindow outer("outer", log);
    RecordingWindow withOwn("withOwn", log);
    RecordingWindow plain("plain", log);
    RecordingWindow a("a", log);
    RecordingWindow b("b", log);
    a.focusable = true;
    b.focusable = true;
    outer.CreateFocusController(true);
    withOwn.CreateFocusController(true);
    withOwn.AddChild(a);
    // No controller lies above b yet. It joins the one of outer when plain is added there, and has
    // to leave it when plain is removed, while a stays with withOwn, whose controller goes along
    // with the subtree.
    plain.AddChild(b);
    outer.AddChild(withOwn);
    outer.AddChild(plain);
    outer.RemoveChild(withOwn);
    outer.RemoveChild(plain);
    EXPECT_EQ((std::vector<Window*>{&a}), FocusChildrenOf(withOwn));
    EXPECT_TRUE(FocusChildrenOf(outer).empty());
    EXPECT_EQ(nullptr, b.ParentFocusController());
    withOwn.RemoveChild(a);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WindowTest, TakeFocusFocusesTheWindowInItsControllerWhenItCanHaveIt)
{
    RecordingWindow owner("owner", log);
    RecordingWindow a("a", log);
    RecordingWindow b("b", log);
    a.focusable = true;
    b.focusable = true;
    owner.CreateFocusController(true);
    owner.AddChild(a);
    owner.AddChild(b);
    log.clear();
    b.TakeFocus();
    EXPECT_EQ(&b, owner.FocusController()->FocusedChild());
    // The first focusable child to join had the focus, which is why a is told of a loss.
    EXPECT_EQ((std::vector<std::string>{"a:OnFocusLost(accept)", "b:OnFocusGained"}), log);
    b.SetVisible(false);
    log.clear();
    a.SetVisible(false);
    // A hidden window cannot have the focus, so the call changes nothing and sends nothing. The
    // controller still stands on b, which is hidden too, so FocusedChild answers null.
    a.TakeFocus();
    EXPECT_EQ(nullptr, owner.FocusController()->FocusedChild());
    EXPECT_EQ((std::vector<std::string>{"a:OnVisibleChanged"}), log);
}

TEST_F(WindowTest, HasFocusOnlyUnderTheActiveController)
{
    RootWindow root;
    RootWindow* previous = g_rootWindow;
    // HasFocus depends on which controller the root window has active, so this test's root
    // replaces the global one and is put back at the end.
    g_rootWindow = &root;
    {
        RecordingWindow first("first", log, Rect(0, 0, 10, 10));
        RecordingWindow second("second", log, Rect(0, 0, 10, 10));
        RecordingWindow a("a", log);
        RecordingWindow b("b", log);
        a.focusable = true;
        b.focusable = true;
        first.CreateFocusController(true);
        second.CreateFocusController(true);
        first.AddChild(a);
        second.AddChild(b);
        root.AddChild(first);
        root.AddChild(second);
        // Both a and b are the focused child of their own controller. Just one controller is
        // active at a time, here that of the window added first, until the other is activated.
        EXPECT_TRUE(a.HasFocus());
        EXPECT_FALSE(b.HasFocus());
        root.ActivateFocusController(second);
        EXPECT_FALSE(a.HasFocus());
        EXPECT_TRUE(b.HasFocus());
    }
    // The inner scope has ended, so the windows were destroyed while this root was still the
    // global one. The check that follows covers their destruction too.
    g_rootWindow = previous;
    EXPECT_TRUE(output.IsClean());
}
} // namespace
