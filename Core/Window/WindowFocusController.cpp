/*
 * Keeps a ring of focusable windows and moves the focus round it. Only an index is stored;
 * FocusedChild turns it into a window on each call, and changes made through SetFocusedChild
 * compare its answer before and after to decide whom to notify. MoveFocus searches the ring and
 * hands its find to SetFocusedChild, and HandleInputEvent maps keys onto these two.
 */
#include "Core/Window/WindowFocusController.h"

#include "Core/Input/KeyboardKey.h"
#include "Core/Utility/Output.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowKeyEvent.h"

WindowFocusController::WindowFocusController(Window& owner_, bool handlesNavigationKeys_)
    : owner(owner_)
    , handlesNavigationKeys(handlesNavigationKeys_)
{
}

WindowFocusController::~WindowFocusController()
{
    // The children would keep pointing at a controller that is gone.
    if (!ASSERT(focusChildren.Count() == 0))
    {
        for (Window* child : focusChildren)
            child->SetParentFocusController(nullptr);
    }
}

void WindowFocusController::AddFocusChild(Window& child)
{
    ASSERT(child.IsFocusableEver());
    ASSERT(child.ParentFocusController() == NULL);
    focusChildren.PushBack(&child);
    child.SetParentFocusController(this);
}

void WindowFocusController::RemoveFocusChild(Window& child)
{
    focusChildren.TryRemove(&child);
}

Window* WindowFocusController::FocusedChild() const
{
    const int32_t count = focusChildren.Count();
    if (count == 0)
        return nullptr;
    // An index of 3 with three children left reads as 0.
    const int32_t i = focusedIndex % count;
    if (!ASSERT_AS(focusChildren.IsIndexValid(i), "IsIndexValid(i)"))
        return nullptr;
    Window* child = focusChildren[i];
    return child->IsFocusableNow() ? child : nullptr;
}

void WindowFocusController::SetFocusedChild(Window* child, bool accept)
{
    if (child != nullptr)
        ASSERT(child->IsFocusableNow());
    // Must be read before the index changes. A child that is not focusable now counts as none
    // here, so it gets no OnFocusLost.
    Window* oldChild = FocusedChild();
    // Index 0 stands unless the child is found, so clearing the focus gives it to the first child
    // if that one is focusable now.
    focusedIndex = 0;
    if (child != nullptr)
    {
        for (int32_t i = 0; i < focusChildren.Count(); ++i)
        {
            if (focusChildren[i] == child)
            {
                focusedIndex = i;
                break;
            }
        }
    }
    Window* newChild = FocusedChild();
    if (newChild == oldChild)
        return;
    if (oldChild != nullptr)
        oldChild->OnFocusLost(accept);
    if (newChild != nullptr)
        newChild->OnFocusGained();
}

bool WindowFocusController::MoveFocus(bool forward)
{
    const int32_t step = forward ? 1 : -1;
    const int32_t count = focusChildren.Count();
    if (count == 0)
        return false;
    int32_t index = focusedIndex;
    // The last of the count steps lands on the current child again. If it is the only focusable
    // one, the result is true but no focus callback runs.
    for (int32_t tried = 0; tried < count; ++tried)
    {
        index = (index + step) % count;
        // The remainder keeps its sign in C++: one step back from 0 among three children gives -1,
        // which becomes 2.
        if (index < 0)
            index += count;
        Window* child = focusChildren[index];
        if (child->IsFocusableNow())
        {
            SetFocusedChild(child, true);
            return true;
        }
    }
    return false;
}

bool WindowFocusController::HandleInputEvent(const WindowKeyEvent& event)
{
    if (!handlesNavigationKeys)
        return false;
    if (event.keyEvent.key == KeyboardKey::Tab)
        return MoveFocus(!event.modifiers.HasShift());
    // Passes accept as false to the child losing the focus, where a Tab move passes true.
    if (event.keyEvent.key == KeyboardKey::Escape)
        SetFocusedChild(nullptr, false);
    return false;
}
