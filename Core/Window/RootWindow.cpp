/*
 * Turns input and drawing for the whole window tree into calls on single windows. Button events,
 * the wheel's first pass and keys pressed anywhere walk the tree in DispatchEvent, where a functor
 * chooses the call and an answer of true ends the walk. The wheel's second pass and other focus
 * chain functors go to the active focus window's focused child, then to that window. Children
 * later in the list are drawn later and asked first, so the topmost gets input first. The focus
 * list, whose first usable entry is the active one, and the dialog list must follow the tree, so
 * OnChildAdded and ForgetSubtree update them.
 */
#include "Core/Window/RootWindow.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/Color.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/RenderDevice.h"
#include "Core/Render/Viewport.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/MouseWheelEvent.h"
#include "Core/Window/WindowDebugHook.h"
#include "Core/Window/WindowDispatchFunctor.h"
#include "Core/Window/WindowFocusChainFunctor.h"
#include "Core/Window/WindowFocusController.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Core/Window/WindowRenderContext.h"

#include <cstdio>
#include <cstring>

RootWindow* g_rootWindow = nullptr;
// Turned on for a single wheel event by HandleMouseWheelMoved and off again at its end.
bool g_traceEvents = false;
// Depth of the DispatchEvent recursion, counted with or without tracing; a finished walk leaves it
// where it began.
int32_t g_traceEventIndentLevel = 0;

namespace
{
// The value of traceArmCount at which the next wheel event is traced.
constexpr int32_t kTraceArmedCount = 5;
constexpr int32_t kMaxTraceIndent = 64;

// "%s%s" of the indent, one space a level, and the window's name, with the rest of format.
void Trace(const char* format, const Window* window)
{
    // The format must hold exactly one %s, since the finished line is the only argument passed on.
    if (!g_traceEvents)
        return;
    // Zero filled and one longer than the deepest indent, so it stays terminated after the spaces
    // are written. The clamp below keeps memset inside it.
    char indent[kMaxTraceIndent + 1] = {};
    const int32_t depth = g_traceEventIndentLevel < 0                 ? 0
                          : g_traceEventIndentLevel > kMaxTraceIndent ? kMaxTraceIndent
                                                                      : g_traceEventIndentLevel;
    std::memset(indent, ' ', static_cast<size_t>(depth));
    char line[512];
    // A name too long for the line is cut off, not overrun.
    std::snprintf(line, sizeof(line), "%s%s", indent, window != nullptr ? window->Name() : "NULL");
    OUTPUT_PRINT(format, line);
}

void TraceText(const char* text)
{
    if (g_traceEvents)
        OUTPUT_PRINT("%s", text);
}

bool IsInside(const Window& window, int32_t x, int32_t y)
{
    return window.Area().Contains(Point(x, y));
}

// The member pointer picks which of the hook's records to fill, so presses, releases and double
// clicks share this code.
void RecordButton(WindowEventRecord WindowDebugHook::*record, Window& window, bool here, bool inChildren,
                  MouseButton button)
{
    if (window.DebugHook() != nullptr)
        (window.DebugHook()->*record).Set(here, inChildren, RealTime::GetSeconds(), ToString(button));
}

// The hooks all the walks of this window system share: nothing traps, nothing is skipped,
// nothing is recorded, and the children are locked.
class PassingDispatch : public WindowDispatchFunctor
{
public:
    bool BeforeChildren(Window&) override { return false; }
    bool AfterChildren(Window&) override { return false; }
    void Done(Window&, bool, bool) override {}
    bool SkipChildren(Window&) override { return false; }
    bool LocksChildren() const override { return true; }

protected:
    ~PassingDispatch() = default;
};

class KeyPressedAnywhereDispatch final : public PassingDispatch
{
public:
    explicit KeyPressedAnywhereDispatch(const WindowKeyEvent& event_)
        : event(event_)
    {
    }
    // Releases are let through unhandled. Asking after the children gives the innermost windows
    // the first chance to trap the key.
    bool AfterChildren(Window& window) override { return event.keyEvent.isDown && window.OnKeyPressedAnywhere(event); }

private:
    WindowKeyEvent event;
};

class WheelBeforeDispatch final : public PassingDispatch
{
public:
    explicit WheelBeforeDispatch(const MouseWheelEvent& event_)
        : event(event_)
    {
    }
    bool AfterChildren(Window& window) override
    {
        window.OnMouseWheelMovedBefore(event);
        // Trapping nothing lets the walk reach each visible window, so none can keep the wheel
        // from the others at this stage.
        return false;
    }

private:
    MouseWheelEvent event;
};

// A pass over every window, visible or not, through one of its button operations.
class ButtonAnywhereDispatch final : public PassingDispatch
{
public:
    using Operation = bool (Window::*)(const MouseButtonEvent&);
    ButtonAnywhereDispatch(const MouseButtonEvent& event_, Operation operation_)
        : event(event_)
        , operation(operation_)
    {
    }
    // A call through a pointer to a virtual member still reaches the override of the window's own
    // class.
    bool AfterChildren(Window& window) override { return (window.*operation)(event); }

private:
    MouseButtonEvent event;
    Operation operation;
};

// The cursor-bound passes: the children are skipped outside a window that clips mouse input, and
// the outcome is recorded in the window's debug hook.
class ButtonAtCursorDispatch : public PassingDispatch
{
public:
    ButtonAtCursorDispatch(const MouseButtonEvent& event_, WindowEventRecord WindowDebugHook::*record_)
        : event(event_)
        , record(record_)
    {
    }
    // Runs for skipped windows too, so their record shows that nothing was trapped.
    void Done(Window& window, bool here, bool inChildren) override
    {
        RecordButton(record, window, here, inChildren, event.button);
    }
    // Without clipping, children may lie outside their parent and still be hit, so the walk goes
    // on into them.
    bool SkipChildren(Window& window) override { return window.ClipsChildMouseInput() && !Inside(window); }

protected:
    ~ButtonAtCursorDispatch() = default;
    bool Inside(const Window& window) const { return IsInside(window, event.cursorX, event.cursorY); }

    MouseButtonEvent event;

private:
    WindowEventRecord WindowDebugHook::*record;
};

class PressDispatch final : public ButtonAtCursorDispatch
{
public:
    explicit PressDispatch(const MouseButtonEvent& event_)
        : ButtonAtCursorDispatch(event_, &WindowDebugHook::buttonPressed)
    {
    }
    bool BeforeChildren(Window& window) override
    {
        // A window may take the press here before its children see it. Only its own IsEnabled is
        // asked: the walk still enters the children of a disabled window.
        return window.IsEnabled() && Inside(window) && window.OnMouseButtonPressedBeforeChildren(event);
    }
    bool AfterChildren(Window& window) override
    {
        return window.IsEnabled() && Inside(window) && window.OnMouseButtonPressed(event);
    }
};

class ReleaseDispatch final : public ButtonAtCursorDispatch
{
public:
    explicit ReleaseDispatch(const MouseButtonEvent& event_)
        : ButtonAtCursorDispatch(event_, &WindowDebugHook::buttonReleased)
    {
    }
    bool BeforeChildren(Window& window) override
    {
        return window.IsEnabled() && Inside(window) && window.OnMouseButtonReleasedBeforeChildren(event);
    }
    bool AfterChildren(Window& window) override
    {
        if (!Inside(window))
            return false;
        // A disabled window under the cursor hears of the release through a handler of its own,
        // whereas PressDispatch passes it over.
        return window.IsEnabled() ? window.OnMouseButtonReleased(event)
                                  : window.OnMouseButtonReleasedWhileDisabled(event);
    }
};

class DoubleClickDispatch final : public ButtonAtCursorDispatch
{
public:
    explicit DoubleClickDispatch(const MouseButtonEvent& event_)
        : ButtonAtCursorDispatch(event_, &WindowDebugHook::doubleClicked)
    {
    }
    bool AfterChildren(Window& window) override
    {
        return window.IsEnabled() && Inside(window) && window.OnMouseDoubleClicked(event);
    }
};

class WheelFocusChain final : public WindowFocusChainFunctor
{
public:
    explicit WheelFocusChain(const MouseWheelEvent& event_)
        : event(event_)
    {
    }
    bool Handle(Window& window) override { return window.OnMouseWheelMoved(event); }
    void Record(Window& window, bool here, bool inChildren) override
    {
        if (window.DebugHook() != nullptr)
            window.DebugHook()->wheelMoved.Set(here, inChildren, RealTime::GetSeconds(),
                                               event.delta >= 0.0f ? "+" : "-");
    }

private:
    MouseWheelEvent event;
};

// The three passes of a press or a release; the anywhere pass runs in every case.
bool DispatchButtonPasses(RootWindow& root, WindowDispatchFunctor& preview, WindowDispatchFunctor& atCursor,
                          WindowDispatchFunctor& anywhere)
{
    bool trapped = root.DispatchEvent(preview, false, root);
    // A trapped preview cancels only the pass at the cursor.
    if (!trapped)
        trapped = root.DispatchEvent(atCursor, true, root);
    // Kept in its own variable: written as the right side of an || with trapped, the call would be
    // skipped once something had trapped the event.
    const bool trappedAnywhere = root.DispatchEvent(anywhere, false, root);
    return trapped || trappedAnywhere;
}

void RecordUpTheChain(WindowFocusChainFunctor& functor, Window& window, bool trapped)
{
    // The window itself gets the result as its own, its ancestors get it as trapped in their
    // children.
    functor.Record(window, trapped, false);
    for (Window* ancestor = window.Parent(); ancestor != nullptr; ancestor = ancestor->Parent())
        functor.Record(*ancestor, false, trapped);
}
} // namespace

RootWindow::RootWindow()
    : Window("RootWindow")
    , doubleClickTolerance("doubleClickTolerance", "User-Input", kDefaultDoubleClickTolerance)
{
}

RootWindow::~RootWindow()
{
    // The tree is expected to be empty by now. The lists and pointers are cleared even when an
    // assertion reports otherwise.
    ASSERT(focusControllers.Count() == 0);
    ASSERT(openModalDialogs.Count() == 0);
    ASSERT(windowBeingRendered == NULL);
    ASSERT(windowUnderCursorWhileRendering == NULL);
    focusControllers.Clear();
    openModalDialogs.Clear();
    windowBeingRendered = nullptr;
    windowUnderCursorWhileRendering = nullptr;
    // The setting system was given a pointer to a member of this object, so the setting must come
    // out before the member dies.
    if (areSettingsRegistered)
        UnregisterSettings();
}

void RootWindow::RegisterSettings()
{
    if (!ASSERT(g_settingSystem != NULL) || !ASSERT(!areSettingsRegistered))
        return;
    g_settingSystem->AddSetting(&doubleClickTolerance);
    areSettingsRegistered = true;
}

void RootWindow::UnregisterSettings()
{
    // Not being registered is no error, so calling this a second time does nothing.
    if (!areSettingsRegistered || !ASSERT(g_settingSystem != NULL))
        return;
    g_settingSystem->RemoveSetting(&doubleClickTolerance);
    areSettingsRegistered = false;
}

void RootWindow::OnChildAdded(Window& child)
{
    // A new focus window joins at the back, so its arrival does not take activity from a usable
    // one already listed.
    if (child.FocusController() != nullptr)
        focusControllers.PushBack(&child);
    // A subtree may have been built before it was attached, so the focus windows inside it are
    // collected too.
    for (int32_t i = 0; i < child.ChildCount(); ++i)
        OnChildAdded(*child.Children()[i]);
}

void RootWindow::OnChildRemoved(Window& child)
{
    ForgetSubtree(child);
}

void RootWindow::ForgetSubtree(Window& window)
{
    // TryRemove, because the window may not be listed.
    if (window.FocusController() != nullptr)
        focusControllers.TryRemove(&window);
    // Pointers to a window that left the tree would outlive it.
    while (openModalDialogs.TryRemove(&window))
    {
    }
    if (windowUnderCursorWhileRendering == &window)
        windowUnderCursorWhileRendering = nullptr;
    // A window can leave the tree from within its own OnRender.
    if (windowBeingRendered == &window)
        windowBeingRendered = nullptr;
    // Descendants leave with the window, so pointers to them have to go as well.
    for (int32_t i = 0; i < window.ChildCount(); ++i)
        ForgetSubtree(*window.Children()[i]);
}

Window* RootWindow::FindWindowUnderCursor(const Point& point, Window& window) const
{
    if (!window.IsVisible())
        return nullptr;
    // A clipping window hides whatever its children draw outside it, so they cannot be found
    // there. Children of other windows may overhang and are searched regardless.
    if (!window.ShouldRenderClipViewport() || window.Area().Contains(point))
    {
        // Backwards, since the last child is drawn on top.
        for (int32_t i = window.ChildCount() - 1; i >= 0; --i)
        {
            Window* found = FindWindowUnderCursor(point, *window.Children()[i]);
            if (found != nullptr)
                return found;
        }
    }
    // Concerns this window alone: its children have already had their chance.
    if (window.IgnoresMouse(point))
        return nullptr;
    return window.Area().Contains(point) ? &window : nullptr;
}

void RootWindow::RenderRecursive(const WindowRenderContext& context, Window& window)
{
    ProfilerScope windowScope(window.Name());
    if (window.IsVisible())
    {
        bool clip = false;
        {
            ProfilerScope scope("ShouldRenderClipViewport");
            // Asked once and kept, so that the setup before drawing and the restoring after it
            // agree even if drawing changes the answer.
            clip = window.ShouldRenderClipViewport();
        }
        Rect previousClip;
        Viewport previousViewport;
        if (clip)
        {
            ProfilerScope scope("Clip0");
            // What was queued is drawn under the old clip and viewport.
            if (context.painter != nullptr)
            {
                context.painter->Flush();
                // The old rectangle comes back from the call and is put back once the subtree is
                // drawn.
                previousClip = context.painter->SetPaintRect(window.Area());
            }
            if (g_renderDevice != nullptr)
            {
                g_renderDevice->GetViewport(previousViewport);
                const Rect& area = window.Area();
                Viewport viewport;
                viewport.x = static_cast<uint32_t>(area.left);
                viewport.y = static_cast<uint32_t>(area.top);
                viewport.width = static_cast<uint32_t>(area.right - area.left);
                viewport.height = static_cast<uint32_t>(area.bottom - area.top);
                // The full depth range, so that only the rectangle is narrowed.
                viewport.minZ = 0.0f;
                viewport.maxZ = 1.0f;
                g_renderDevice->SetViewport(viewport);
            }
        }
        // Holds at any depth, because the pointer is cleared before the walk goes down to the
        // children.
        ASSERT(windowBeingRendered == NULL);
        windowBeingRendered = &window;
        {
            ProfilerScope scope("OnRender");
            window.OnRender(context);
        }
        // Cleared here, so WindowBeingRenderedPath names a window only during its OnRender, not
        // during OnRenderAfterChildren.
        windowBeingRendered = nullptr;
        {
            ProfilerScope scope("RenderRecursive");
            // A child removed while drawing shortens the array under the walk.
            for (int32_t i = 0; i < window.ChildCount(); ++i)
                RenderRecursive(context, *window.Children()[i]);
        }
        {
            ProfilerScope scope("OnRenderAfterChildren");
            window.OnRenderAfterChildren(context);
        }
        if (clip)
        {
            ProfilerScope scope("Clip1");
            if (context.painter != nullptr)
            {
                // What the window and its children queued must be drawn while this clip and
                // viewport still apply.
                context.painter->Flush();
                ASSERT_AS(context.painter->IsStarted(), "isStarted");
                context.painter->SetPaintRect(previousClip);
            }
            if (g_renderDevice != nullptr)
                g_renderDevice->SetViewport(previousViewport);
        }
    }
    // Placed after the restore, so the outline is not cut by the window's own clip. It is also
    // drawn for an invisible window whose parent is visible, but not for that window's children,
    // which the walk does not reach.
    if (window.DebugHook() != nullptr && window.DebugHook()->outlineEnabled && context.painter != nullptr)
        context.painter->PaintRectBorder(
            PaintRectBorder(window.Area(), Color::FromColorId(ColorId::Orange), WindowDebugHook::kOutlineWidth));
}

Window* RootWindow::FindFocusWindowUnderCursor(const Point& point, Window& window) const
{
    if (!window.IsVisible())
        return nullptr;
    // Children come first, so the innermost focus window wins over one that encloses it. A child
    // is searched even when the point lies outside its parent.
    for (int32_t i = window.ChildCount() - 1; i >= 0; --i)
    {
        Window* found = FindFocusWindowUnderCursor(point, *window.Children()[i]);
        if (found != nullptr)
            return found;
    }
    return window.FocusController() != nullptr && window.Area().Contains(point) ? &window : nullptr;
}

bool RootWindow::HandleMouseButtonPressed(const MouseButtonEvent& event)
{
    Window* focusWindow = FindFocusWindowUnderCursor(event.Cursor(), *this);
    // Focus moves before the passes, so handlers already find the new active window, and it moves
    // whether or not the press is trapped.
    if (focusWindow != nullptr)
        ActivateFocusController(*focusWindow);
    ButtonAnywhereDispatch preview(event, &Window::PreviewMouseButtonPressed);
    PressDispatch press(event);
    ButtonAnywhereDispatch anywhere(event, &Window::OnMouseButtonPressedAnywhere);
    return DispatchButtonPasses(*this, preview, press, anywhere);
}

bool RootWindow::HandleMouseButtonReleased(const MouseButtonEvent& event)
{
    ButtonAnywhereDispatch preview(event, &Window::PreviewMouseButtonReleased);
    ReleaseDispatch release(event);
    ButtonAnywhereDispatch anywhere(event, &Window::OnMouseButtonReleasedAnywhere);
    return DispatchButtonPasses(*this, preview, release, anywhere);
}

void RootWindow::DetectDoubleClick(const MouseButtonEvent& event)
{
    const float now = RealTime::GetSeconds();
    // A negative time means that no first release is waiting for its partner.
    if (lastReleaseTime < 0.0f)
    {
        lastReleaseTime = now;
        return;
    }
    const float deltaTime = now - lastReleaseTime;
    ASSERT(deltaTime >= 0.f);
    // With a tolerance of 0.5 s, releases at 10.0 and 10.3 make a double click. Had the second
    // come at 10.9, it would be kept as a new first release.
    if (deltaTime < doubleClickTolerance.GetValue())
    {
        DoubleClickDispatch doubleClick(event);
        DispatchEvent(doubleClick, true, *this);
        // Forgets the pair, so a third quick release starts over instead of making a second double
        // click with the one before.
        lastReleaseTime = -1.0f;
    }
    else
    {
        lastReleaseTime = now;
    }
}

void RootWindow::HandleMouseWheelMoved(const MouseWheelEvent& event)
{
    if (traceArmCount == kTraceArmedCount)
    {
        // Disarms, so that one wheel event is traced and not those after it.
        traceArmCount = -1;
        g_traceEvents = true;
        ASSERT_AS(g_traceEventIndentLevel == 0, "traceEventIndentLevel == 0");
    }
    TraceText("-- HandleMouseWheelMovedBefore --");
    WheelBeforeDispatch before(event);
    // Visible windows get their early look before the focus chain decides who handles the wheel.
    DispatchEvent(before, true, *this);
    TraceText("-- HandleMouseWheelMoved --");
    WheelFocusChain wheel(event);
    DispatchToFocusChain(wheel);
    g_traceEvents = false;
}

bool RootWindow::HandleKeyPressedAnywhere(const WindowKeyEvent& event)
{
    KeyPressedAnywhereDispatch anywhere(event);
    return DispatchEvent(anywhere, true, *this);
}

bool RootWindow::DispatchToFocusChain(WindowFocusChainFunctor& functor)
{
    Window* active = ActiveFocusWindow();
    if (g_traceEvents)
        OUTPUT_PRINT("ActiveFocusController = %s", active != nullptr ? active->Name() : "NULL");
    // Without a usable focus window the event is dropped, and nothing is recorded.
    if (active == nullptr)
        return false;
    // Windows enter the focus list only when they have a controller, so it can be used without a
    // check.
    Window* focused = active->FocusController()->FocusedChild();
    if (g_traceEvents)
        OUTPUT_PRINT("Focused Child : %s", focused != nullptr ? focused->Name() : "NULL");
    if (focused != nullptr)
    {
        // Two windows at most are offered the event: the focused child, then the active window.
        // Windows between them are not asked; they only get a record.
        const bool trapped = functor.Handle(*focused);
        if (trapped && g_traceEvents)
            OUTPUT_PRINT("*** Focused Child TRAPPED Event : %s", focused->Name());
        RecordUpTheChain(functor, *focused, trapped);
        if (trapped)
            return true;
    }
    const bool trapped = functor.Handle(*active);
    if (trapped && g_traceEvents)
        OUTPUT_PRINT("*** Focus Controller TRAPPED Event : %s", active->Name());
    RecordUpTheChain(functor, *active, trapped);
    return trapped;
}

bool RootWindow::DispatchEvent(WindowDispatchFunctor& functor, bool skipInvisible, Window& window)
{
    ++g_traceEventIndentLevel;
    bool trappedHere = false;
    bool trappedInChildren = false;
    // An invisible window takes its whole subtree out of the walk, but Done below still runs for
    // it.
    if (skipInvisible && !window.IsVisible())
    {
        Trace("%s : skipping (not visible)", &window);
    }
    else
    {
        Trace("%s", &window);
        // Trapping here keeps the event from the children and from AfterChildren.
        if (functor.BeforeChildren(window))
        {
            trappedHere = true;
            Trace("%s *** TRAPPED before children", &window);
        }
        else
        {
            if (functor.SkipChildren(window))
            {
                Trace("%s skipping children", &window);
            }
            else
            {
                const bool locks = functor.LocksChildren();
                // Remembered and put back, not simply cleared, so that a walk nested in another,
                // though reported, does not unlock the outer one's children.
                const bool wasLocked = window.AreChildrenLocked();
                if (locks)
                {
                    ASSERT_AS(!wasLocked, "!areChildrenLocked");
                    window.SetChildrenLocked(true);
                }
                // The topmost child is asked first, and the first to trap the event ends the loop.
                for (int32_t i = window.ChildCount() - 1; i >= 0; --i)
                {
                    // A handler that changed the array anyway (after its report) may have shortened it.
                    if (i >= window.ChildCount())
                        continue;
                    if (DispatchEvent(functor, skipInvisible, *window.Children()[i]))
                    {
                        trappedInChildren = true;
                        break;
                    }
                }
                if (locks)
                {
                    ASSERT_AS(window.AreChildrenLocked(), "areChildrenLocked");
                    window.SetChildrenLocked(wasLocked);
                }
            }
            // Also asked when the children were skipped, so a functor has to test the cursor
            // itself.
            if (!trappedInChildren && functor.AfterChildren(window))
            {
                trappedHere = true;
                Trace("%s *** TRAPPED after children", &window);
            }
        }
    }
    // Called on the way back up. For a press trapped by a button in a panel, the button is told it
    // trapped the event, then the panel and the root that their children did.
    functor.Done(window, trappedHere, trappedInChildren);
    --g_traceEventIndentLevel;
    return trappedHere || trappedInChildren;
}

Window* RootWindow::ActiveFocusWindow() const
{
    for (Window* window : focusControllers)
    {
        // A hidden or disabled entry is passed over but keeps its place, so it can become active
        // again once it is usable.
        if (window->IsEnabled() && window->IsVisible() && window->IsVisibleRecursive())
            return window;
    }
    return nullptr;
}

void RootWindow::ActivateFocusController(Window& window)
{
    ASSERT_AS(window.FocusController() != NULL, "window->FocusController() != NULL");
    // A window not listed would join the list here and never leave it.
    if (!ASSERT_AS(focusControllers.Contains(&window), "focusControllers.Contains(window)"))
        return;
    // The front entry is already the preferred one, so the order stays as it is.
    if (focusControllers.IsEmpty() || focusControllers[0] == &window)
        return;
    focusControllers.TryRemove(&window);
    // Makes room for the shift. Activating C in A, B, C leaves A, B and an empty slot; shifting
    // gives A, A, B, and writing the front gives C, A, B. The others keep their order, so focus
    // falls back to the one used before.
    focusControllers.PushBack(nullptr);
    for (int32_t i = focusControllers.Count() - 1; i > 0; --i)
        focusControllers[i] = focusControllers[i - 1];
    focusControllers[0] = &window;
}

Window* RootWindow::TopModalDialog() const
{
    if (openModalDialogs.IsEmpty())
        return nullptr;
    Window* top = openModalDialogs.Back();
    // A hidden top dialog gives null; the dialogs beneath it are not considered.
    return top->IsVisibleRecursive() ? top : nullptr;
}

const char* RootWindow::WindowBeingRenderedPath(char* buffer, int32_t capacity) const
{
    if (!ASSERT(buffer != NULL && capacity > 0))
        return "";
    // Terminated at once, so the early return gives an empty string.
    buffer[0] = '\0';
    if (windowBeingRendered == nullptr)
        return buffer;
    // From the root down: the chain is collected first, bounded by the buffer's capacity.
    const Window* chain[kRenderedPathCapacity];
    int32_t depth = 0;
    // Collected from the window upward. In a tree deeper than the array, the outermost names are
    // left out and the path begins further in.
    for (const Window* window = windowBeingRendered; window != nullptr && depth < kRenderedPathCapacity;
         window = window->Parent())
        chain[depth++] = window;
    int32_t used = 0;
    for (int32_t i = depth - 1; i >= 0 && used < capacity - 1; --i)
    {
        // snprintf returns the length it wanted, not what fitted. With capacity 8, "Root" uses 4
        // and ">Panel" returns 6, so used becomes 10 while the buffer holds "Root>Pa". The loop
        // test then stops before the remaining size could turn negative.
        const int written = std::snprintf(buffer + used, static_cast<size_t>(capacity - used), "%s%s",
                                          i == depth - 1 ? "" : ">", chain[i]->Name());
        if (written < 0)
            break;
        used += written;
    }
    return buffer;
}
