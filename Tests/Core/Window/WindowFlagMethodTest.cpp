// A window's visibility and enabled callbacks bound to one const method of the owner: the window
// follows the owner's state as it is asked, and the form that takes the window answers each window
// of a group by itself.
#include "Core/Window/WindowFlagMethod.h"

#include "Core/Window/Window.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

namespace
{
class FlagMethodOwner
{
public:
    bool IsOpen() const { return isOpen; }
    bool IsFirst(const Window& window) const { return &window == first; }

    bool isOpen = false;
    const Window* first = nullptr;
};

static_assert(sizeof(WindowFlagMethod<&FlagMethodOwner::IsOpen>) == 2 * sizeof(void*));
} // namespace

TEST(WindowFlagMethodTest, TheWindowsFollowTheOwnersAnswerEachTimeTheyAreAsked)
{
    OutputCapture output;
    FlagMethodOwner owner;
    const WindowFlagMethod<&FlagMethodOwner::IsOpen> isOpen(owner);
    const WindowFlagMethod<&FlagMethodOwner::IsFirst> isFirst(owner);
    Window panel("panel");
    Window left("left");
    Window right("right");
    panel.SetVisibleCallback(&isOpen);
    left.SetEnabledCallback(&isFirst);
    right.SetEnabledCallback(&isFirst);
    owner.first = &left;
    EXPECT_FALSE(panel.IsVisible());
    owner.isOpen = true;
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_TRUE(left.IsEnabled());
    EXPECT_FALSE(right.IsEnabled());
    owner.first = &right;
    EXPECT_FALSE(left.IsEnabled());
    EXPECT_TRUE(right.IsEnabled());
    EXPECT_TRUE(output.IsClean());
}
