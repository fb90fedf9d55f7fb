// The children one owner adds to a parent: added in order, taken off last first when the list goes
// (also when the test that made it fails midway), and left alone once another owner has them.
#include "Core/Window/ScopedWindowChildren.h"

#include "Support/OutputCapture.h"
#include "Support/RecordingWindow.h"
#include "Support/ScopedGlobal.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

struct ScopedChildrenScene
{
    Strings log;
    RecordingWindow parent{"parent", log};
    RecordingWindow a{"a", log};
    RecordingWindow b{"b", log};
    RecordingWindow c{"c", log};

    Strings Removals() const
    {
        Strings removals;
        for (const std::string& entry : log)
        {
            if (entry.rfind("parent:OnChildRemoved(", 0) == 0)
                removals.push_back(entry.substr(entry.find('(') + 1, 1));
        }
        return removals;
    }
};

// The scene a failing test body works on; a fatal failure's statement sees no locals.
ScopedChildrenScene* scopedChildrenMidway = nullptr;

void AttachAllChildrenThenFail()
{
    ScopedWindowChildren children(scopedChildrenMidway->parent);
    children.Add(scopedChildrenMidway->a);
    children.Add(scopedChildrenMidway->b);
    children.Add(scopedChildrenMidway->c);
    ASSERT_EQ(scopedChildrenMidway->parent.ChildCount(), 0) << "fails here on purpose";
}
} // namespace

TEST(ScopedWindowChildrenTest, ChildrenJoinInOrderAndLeaveLastFirstWhenTheListGoes)
{
    OutputCapture output;
    ScopedChildrenScene scene;
    {
        ScopedWindowChildren children(scene.parent);
        children.Add(scene.a);
        children.Add(scene.b);
        children.Add(scene.c);
        EXPECT_EQ(scene.parent.Children()[0], &scene.a);
        EXPECT_EQ(scene.parent.Children()[2], &scene.c);
        EXPECT_EQ(scene.a.Parent(), &scene.parent);
    }
    EXPECT_EQ(scene.Removals(), (Strings{"c", "b", "a"}));
    EXPECT_EQ(scene.parent.ChildCount(), 0);
    EXPECT_TRUE(output.IsClean());
}

TEST(ScopedWindowChildrenTest, AFailureMidwayStillTakesEveryChildOff)
{
    ScopedChildrenScene scene;
    const ScopedGlobal<ScopedChildrenScene> current(scopedChildrenMidway, &scene);
    EXPECT_FATAL_FAILURE(AttachAllChildrenThenFail(), "fails here on purpose");
    EXPECT_EQ(scene.Removals(), (Strings{"c", "b", "a"}));
    EXPECT_EQ(scene.parent.ChildCount(), 0);
}

TEST(ScopedWindowChildrenTest, AChildAnotherOwnerTookIsLeftWithItAndMovingToTheTopKeepsIt)
{
    OutputCapture output;
    ScopedChildrenScene scene;
    RecordingWindow other("other", scene.log);
    {
        ScopedWindowChildren children(scene.parent);
        children.Add(scene.a);
        children.Add(scene.b);
        children.Add(scene.c);
        children.MoveToTop(scene.a);
        EXPECT_EQ(scene.parent.Children()[2], &scene.a);
        scene.parent.RemoveChild(scene.b);
        other.AddChild(scene.b);
        scene.log.clear();
    }
    EXPECT_EQ(scene.Removals(), (Strings{"c", "a"})) << "the list's order, not the parent's";
    EXPECT_EQ(scene.b.Parent(), &other);
    other.RemoveChild(scene.b);
    EXPECT_TRUE(output.IsClean());
}
