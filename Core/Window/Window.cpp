/*
 * Keeps a tree of windows linked through parent pointers and child lists, and passes layout,
 * visibility, alpha and focus registration along those links. Questions such as scale and enabled
 * state climb towards the root, while area changes, alpha and notifications run down to the
 * children. AddChild and RemoveChild are where links are made and cut, and both keep the focus
 * controllers in step with the tree. Most of the virtual operations are neutral defaults for
 * derived windows to override. The paint helpers work out a brush state, scale and alpha here and
 * leave the drawing to the context's painter.
 */
#include "Core/Window/Window.h"

#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDebugHook.h"
#include "Core/Window/WindowFlagCallback.h"
#include "Core/Window/WindowFocusController.h"
#include "Core/Window/WindowLayout.h"
#include "Core/Window/WindowRenderContext.h"

namespace
{

// Equal edges pass, so an empty rectangle is valid; only swapped edges fail.
bool IsRectValid(const Rect& rect)
{
    return rect.left <= rect.right && rect.top <= rect.bottom;
}

// Whether some window from start up through its ancestors owns the controller.
bool IsOwnedInChain(const Window* start, const WindowFocusController* controller)
{
    for (const Window* window = start; window != nullptr; window = window->Parent())
    {
        if (window->FocusController() == controller)
            return true;
    }
    return false;
}

// One axis of KeepRectInArea: the offset that moves [low, high) into [areaLow, areaHigh).
int32_t KeepInsideOffset(int32_t low, int32_t high, int32_t areaLow, int32_t areaHigh)
{
    // The low edge is tested first and wins when both stick out: -5..200 in 0..100 moves by 5 and
    // still overhangs on the high side.
    if (low < areaLow)
        return areaLow - low;
    // A range that fits is pushed back by its overhang: 90..120 in 0..100 gives -20, so 70..100.
    // One too long is aligned to the low edge instead: 10..160 gives -10, so 0..150.
    if (high > areaHigh)
        return high - low < areaHigh - areaLow ? areaHigh - high : areaLow - low;
    return 0;
}
} // namespace

Window::Window(const char* name_)
    : name(name_ != nullptr ? name_ : "")
{
}

Window::~Window()
{
    // A window left linked would leave its parent and children pointing at freed memory: it is
    // reported and taken out of the tree.
    if (!ASSERT(children.Count() == 0))
    {
        // RemoveChild shortens the list, so the first entry is a new child each time. The derived
        // part is already destroyed here, so the OnChildRemoved called on this window is the base
        // version.
        while (children.Count() > 0)
            RemoveChild(*children[0]);
    }
    if (!ASSERT(parent == NULL))
        parent->RemoveChild(*this);
    // A window can be registered with the controller it owns. It has to leave that controller
    // before the delete below, and the pointer is cleared because the next check expects null.
    if (parentFocusController != nullptr && parentFocusController == focusController)
    {
        focusController->RemoveFocusChild(*this);
        parentFocusController = nullptr;
    }
    ASSERT(parentFocusController == NULL);
    ASSERT(debugHook == NULL);
    delete focusController;
    focusController = nullptr;
}

float Window::LayoutScale() const
{
    // The call is virtual at each step, so an ancestor that overrides it sets the scale for all
    // windows below it that do not override it themselves.
    return parent != nullptr ? parent->LayoutScale() : 1.0f;
}

float Window::TextScale() const
{
    return parent != nullptr ? parent->TextScale() : 1.0f;
}

bool Window::IsEnabled() const
{
    // A disabled ancestor settles the answer first, and this window's callback is then not asked.
    if (parent != nullptr && !parent->IsEnabled())
        return false;
    return enabledCallback != nullptr ? enabledCallback->Answer(*this) : true;
}

bool Window::IsFocusableEver() const
{
    return false;
}

bool Window::ClipsChildMouseInput() const
{
    return false;
}

bool Window::ShouldRenderClipViewport() const
{
    return false;
}

bool Window::IgnoresMouse(const Point&) const
{
    return false;
}

void Window::OnRender(const WindowRenderContext&)
{
}

void Window::OnRenderAfterChildren(const WindowRenderContext&)
{
}

void Window::OnVisibleChanged()
{
}

void Window::OnAreaChanged()
{
}

void Window::OnParentAreaChanged()
{
}

bool Window::OnKeyPressed(const WindowKeyEvent& event)
{
    // Without an own controller the key is not trapped. An override that does not call this
    // version also gives up the controller's navigation keys.
    return focusController != nullptr && focusController->HandleInputEvent(event);
}

bool Window::OnKeyPressedAnywhere(const WindowKeyEvent&)
{
    return false;
}

bool Window::OnKeyReleased(const WindowKeyEvent&)
{
    return false;
}

bool Window::OnCharacterTyped(const WindowCharacterEvent&)
{
    return false;
}

bool Window::OnMouseButtonPressed(const MouseButtonEvent&)
{
    // Press, release, release while disabled and double click all default to this one answer, so
    // overriding TrapsMouseInput alone makes a window trap the four of them.
    return TrapsMouseInput();
}

bool Window::OnMouseButtonPressedBeforeChildren(const MouseButtonEvent&)
{
    return false;
}

bool Window::PreviewMouseButtonPressed(const MouseButtonEvent&)
{
    return false;
}

bool Window::OnMouseButtonPressedAnywhere(const MouseButtonEvent&)
{
    return false;
}

bool Window::OnMouseButtonReleased(const MouseButtonEvent&)
{
    return TrapsMouseInput();
}

bool Window::OnMouseButtonReleasedWhileDisabled(const MouseButtonEvent&)
{
    return TrapsMouseInput();
}

bool Window::OnMouseButtonReleasedBeforeChildren(const MouseButtonEvent&)
{
    return false;
}

bool Window::PreviewMouseButtonReleased(const MouseButtonEvent&)
{
    return false;
}

bool Window::OnMouseButtonReleasedAnywhere(const MouseButtonEvent&)
{
    return false;
}

bool Window::OnMouseDoubleClicked(const MouseButtonEvent&)
{
    return TrapsMouseInput();
}

void Window::OnMouseWheelMovedBefore(const MouseWheelEvent&)
{
}

bool Window::OnMouseWheelMoved(const MouseWheelEvent&)
{
    return false;
}

bool Window::TrapsMouseInput() const
{
    return false;
}

void Window::OnInputFocusLost()
{
}

void Window::OnFocusLost(bool)
{
}

void Window::OnFocusGained()
{
}

void Window::OnChildAdded(Window& child)
{
    // An override must call the base version, or the ancestors above it do not hear of the change.
    // A whole subtree added at once gives one call, for its top window.
    if (parent != nullptr)
        parent->OnChildAdded(child);
}

void Window::OnChildRemoved(Window& child)
{
    if (parent != nullptr)
        parent->OnChildRemoved(child);
}

void Window::FillGameInfoCard(GameInfoCard&, const Point&)
{
}

bool Window::IsSafeToAddRemoveLockedChildren() const
{
    return false;
}

void Window::OnDefsLoaded()
{
}

bool Window::CheckChildrenUnlocked() const
{
    // This only reports: the callers go on with the change whatever the answer is.
    return ASSERT(!areChildrenLocked || IsSafeToAddRemoveLockedChildren());
}

void Window::NotifyDebugHook()
{
    if (debugHook != nullptr && !debugHook->isQuiet)
        debugHook->OnChildrenChanged(*this);
}

void Window::AddChild(Window& child)
{
    CheckChildrenUnlocked();
    if (!ASSERT_AS(!children.Contains(&child), "!children.Contains(child)") ||
        !ASSERT_AS(child.parent == NULL, "child->parent == NULL"))
        return;
    // A window added under itself or its own descendant would make the tree a loop.
    for (const Window* ancestor = this; ancestor != nullptr; ancestor = ancestor->parent)
    {
        if (!ASSERT_AS(ancestor != &child, "!child->IsAncestorOf(this)"))
            return;
    }
    // Both links are set before anything is notified. OnParentAreaChanged may apply a layout,
    // which reads the parent's area, and RegisterFocusSubtree climbs the parent links to find a
    // controller.
    children.PushBack(&child);
    child.parent = this;
    child.OnParentAreaChanged();
    RegisterFocusSubtree(child);
    OnChildAdded(child);
    NotifyDebugHook();
}

void Window::RemoveChild(Window& child)
{
    CheckChildrenUnlocked();
    if (child.parent != nullptr)
    {
        // A child of another window is not this window's to remove.
        if (ASSERT_AS(child.parent == this, "child->parent == this"))
        {
            children.TryRemove(&child);
            // Must be cleared before UnregisterFocusSubtree, which climbs from here: with the link
            // still in place the old ancestors' controllers would count as owners and the
            // registrations would stay. OnChildRemoved therefore sees a child whose Parent() is
            // null.
            child.parent = nullptr;
            UnregisterFocusSubtree(child);
            OnChildRemoved(child);
        }
    }
    // Reached even when nothing was removed, so a hook can be called without a change.
    NotifyDebugHook();
}

void Window::RemoveAllChildren()
{
    CheckChildrenUnlocked();
    while (children.Count() > 0)
    {
        const int32_t before = children.Count();
        RemoveChild(*children[0]);
        // The count also stays equal when an OnChildRemoved handler adds a window back, and that
        // ends the loop too.
        if (children.Count() == before)
            break; // nothing left that can be removed
    }
}

void Window::RegisterFocusSubtree(Window& window)
{
    // A window that is already registered keeps its controller, so adding a subtree that was built
    // beforehand does not move its windows to an outer controller.
    if (window.IsFocusableEver() && window.parentFocusController == nullptr)
    {
        // The search starts at the window itself and stops at the nearest owner: a focusable
        // window with its own controller is registered there, not with its parent's.
        for (Window* owner = &window; owner != nullptr; owner = owner->parent)
        {
            if (owner->focusController != nullptr)
            {
                owner->focusController->AddFocusChild(window);
                break;
            }
        }
    }
    for (int32_t i = 0; i < window.children.Count(); ++i)
        RegisterFocusSubtree(*window.children[i]);
}

void Window::UnregisterFocusSubtree(Window& window)
{
    WindowFocusController* controller = window.parentFocusController;
    // A registration survives when its controller moves along with the subtree. Detach a panel
    // that owns a controller and its buttons stay registered; detach one button from the panel and
    // it is taken off. The climb starts at the parent, so a window registered with its own
    // controller is taken off too, and registered again by the next AddChild.
    if (controller != nullptr && !IsOwnedInChain(window.parent, controller))
    {
        controller->RemoveFocusChild(window);
        ASSERT(window.parentFocusController != NULL);
        window.parentFocusController = nullptr;
    }
    for (int32_t i = 0; i < window.children.Count(); ++i)
        UnregisterFocusSubtree(*window.children[i]);
}

bool Window::IsVisible() const
{
    // The callback replaces the flag, it is not combined with it.
    return visibleCallback != nullptr ? visibleCallback->Answer(*this) : visible;
}

bool Window::IsVisibleRecursive() const
{
    for (const Window* window = this; window != nullptr; window = window->parent)
    {
        if (!window->IsVisible())
            return false;
    }
    return true;
}

void Window::SetVisible(bool flag)
{
    // With a callback installed the call is reported, yet the flag is still stored and
    // OnVisibleChanged still runs; IsVisible goes by the flag again once the callback is removed.
    ASSERT(visibleCallback == NULL);
    if (flag == visible)
        return;
    visible = flag;
    OnVisibleChanged();
}

void Window::ToggleVisible()
{
    // Flips what IsVisible answers, not the stored flag. If a callback answers false while the
    // flag is true, the new value equals the flag and nothing happens.
    const bool flag = !IsVisible();
    ASSERT(visibleCallback == NULL);
    if (flag == visible)
        return;
    visible = flag;
    OnVisibleChanged();
}

void Window::SetVisibleCallback(const WindowFlagCallback* callback)
{
    // A callback is to be removed with null before another is set. Replacing one directly, or
    // removing none, is reported but still carried out.
    if (callback != nullptr)
        ASSERT_AS(visibleCallback == NULL, "_visibleCallback == NULL");
    else
        ASSERT_AS(visibleCallback != NULL, "_visibleCallback != NULL");
    visibleCallback = callback;
}

void Window::SetEnabledCallback(const WindowFlagCallback* callback)
{
    if (callback != nullptr)
        ASSERT_AS(enabledCallback == NULL, "_enabledCallback == NULL");
    else
        ASSERT_AS(enabledCallback != NULL, "_enabledCallback != NULL");
    enabledCallback = callback;
}

bool Window::IsFocusableNow() const
{
    // IsEnabled already takes in the ancestors, but IsVisible looks at this window alone, hence
    // the separate climb from the parent.
    return IsEnabled() && IsVisible() && (parent == nullptr || parent->IsVisibleRecursive());
}

bool Window::ContainsVisiblePoint(const Point& point) const
{
    return IsVisible() && area.Contains(point);
}

void Window::SetAlpha(float newAlpha)
{
    ASSERT_AS(newAlpha >= 0.0f, "alpha >= 0.f");
    ASSERT_AS(newAlpha <= 1.0f, "alpha <= 1.f");
    // A value out of range is reported and still used. Descendants lose any alpha of their own,
    // while a child added later keeps its own until the next call.
    alpha = newAlpha;
    for (int32_t i = 0; i < children.Count(); ++i)
        children[i]->SetAlpha(newAlpha);
}

Color Window::WindowColor() const
{
    return Color(1.0f, 1.0f, 1.0f, alpha);
}

Rect Window::ParentArea() const
{
    if (!ASSERT(parent != NULL))
        return Rect();
    return parent->area;
}

void Window::SetArea(const Rect& rect)
{
    area = rect;
    if (!ASSERT_AS(IsRectValid(area), "area.IsValid()"))
    {
        // An inverted rectangle collapses to zero size at its left or top edge: left 50 and right
        // 40 become 50 and 50. This comes before the handlers, so they see ordered edges.
        if (area.right < area.left)
            area.right = area.left;
        if (area.bottom < area.top)
            area.bottom = area.top;
    }
    OnAreaChanged();
    // A child that answers by calling ApplyLayout runs its own SetArea, which is how a change
    // travels further down. There is no test for an unchanged area, so the handlers run on every
    // call.
    for (int32_t i = 0; i < children.Count(); ++i)
        children[i]->OnParentAreaChanged();
}

void Window::ApplyLayout(const WindowLayout& layout)
{
    if (!ASSERT(parent != NULL))
        return;
    // An invalid layout leaves the current area as it is, without a report.
    if (!layout.isValid)
        return;
    SetArea(layout.CalculateArea(parent->area, LayoutScale()));
}

void Window::RefreshLayoutRecursive()
{
    // The window settles its own area before its children are visited, since theirs may depend on
    // it. When OnParentAreaChanged calls SetArea, OnAreaChanged runs twice, so handlers must bear
    // repeated calls.
    if (parent != nullptr)
        OnParentAreaChanged();
    OnAreaChanged();
    for (int32_t i = 0; i < children.Count(); ++i)
        children[i]->RefreshLayoutRecursive();
}

Rect Window::KeepRectInArea(const Rect& rect) const
{
    const int32_t dx = KeepInsideOffset(rect.left, rect.right, area.left, area.right);
    const int32_t dy = KeepInsideOffset(rect.top, rect.bottom, area.top, area.bottom);
    return Rect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
}

void Window::NotifyDefsLoadedRecursive()
{
    OnDefsLoaded();
    for (int32_t i = 0; i < children.Count(); ++i)
        children[i]->NotifyDefsLoadedRecursive();
}

void Window::NotifyInputFocusLostRecursive()
{
    OnInputFocusLost();
    for (int32_t i = 0; i < children.Count(); ++i)
        children[i]->NotifyInputFocusLostRecursive();
}

void Window::CreateFocusController(bool handlesNavigationKeys)
{
    // A second request keeps the first controller. Windows look for a controller in
    // RegisterFocusSubtree, which runs when they are added, so create it before adding the
    // children it should serve.
    if (!ASSERT(focusController == NULL))
        return;
    focusController = new WindowFocusController(*this, handlesNavigationKeys);
}

void Window::TakeFocus()
{
    if (parentFocusController == nullptr)
        return;
    ASSERT(IsFocusableEver());
    // A hidden or disabled window leaves the focus where it is, without a report.
    if (IsFocusableNow())
        parentFocusController->SetFocusedChild(this, true);
}

bool Window::HasFocus() const
{
    if (parentFocusController == nullptr || g_rootWindow == nullptr)
        return false;
    const Window* active = g_rootWindow->ActiveFocusWindow();
    // Each controller has a focused child of its own, but only the one belonging to the active
    // focus window counts. With two dialogs that each have a focused entry, only the entry in the
    // active dialog answers true.
    return active != nullptr && active->focusController == parentFocusController &&
           parentFocusController->FocusedChild() == this;
}

BrushState Window::InteractionState(const Rect& rect, const WindowRenderContext& context, bool enabled) const
{
    // The window must be the one under the cursor and the cursor must also be in rect, so several
    // parts painted by one window light up separately.
    const bool cursorOver =
        g_rootWindow != nullptr && g_rootWindow->WindowUnderCursor() == this && rect.Contains(context.Cursor());
    // Held over the rectangle is enough; where the press began is not checked here.
    const bool pressed = cursorOver && context.isMouseButtonHeld;
    if (!enabled)
        return BrushState::Disabled;
    if (pressed)
        return BrushState::Pressed;
    if (cursorOver)
        return BrushState::CursorOver;
    if (HasFocus())
        return BrushState::Focused;
    return BrushState::Normal;
}

void Window::RenderBrush(const WindowRenderContext& context, Brush* brush) const
{
    RenderBrushInRectWithState(context, brush, area, IsEnabled() ? BrushState::Normal : BrushState::Disabled);
}

void Window::RenderBrushInRect(const WindowRenderContext& context, Brush* brush, const Rect& rect) const
{
    RenderBrushInRectWithState(context, brush, rect, IsEnabled() ? BrushState::Normal : BrushState::Disabled);
}

void Window::RenderInteractiveBrush(const WindowRenderContext& context, Brush* brush) const
{
    RenderBrushInRectWithState(context, brush, area, InteractionState(area, context, IsEnabled()));
}

void Window::RenderInteractiveBrushInRect(const WindowRenderContext& context, Brush* brush, const Rect& rect) const
{
    RenderBrushInRectWithState(context, brush, rect, InteractionState(rect, context, IsEnabled()));
}

void Window::RenderBrushInRectWithState(const WindowRenderContext& context, Brush* brush, const Rect& rect,
                                        BrushState state) const
{
    if (!ASSERT(context.painter != NULL))
        return;
    // The colour is white at the window's alpha, so the alpha reaches the painter with each brush.
    context.painter->PaintBrush(PaintBrush(rect, WindowColor(), brush, static_cast<int32_t>(state), LayoutScale(),
                                           PaintBrush::kModeWithRotation));
}

void Window::RenderText(const Rect& rect, FontRef& fontRef, const WindowRenderContext& context, const char* text) const
{
    if (!ASSERT(context.painter != NULL))
        return;
    // Text is sized by TextScale while brushes take LayoutScale, so the two can differ.
    context.painter->PaintText(fontRef.fontId.GetFont(), text, TextScale(), FontRect(rect), fontRef.fontStyle);
}

void Window::RenderTextWithEffects(const Rect& rect, FontRef& fontRef, const WindowRenderContext& context,
                                   const char* text, const PaintTextParams& effects) const
{
    if (!ASSERT(context.painter != NULL))
        return;
    context.painter->PaintTextWithEffects(effects, fontRef.fontId.GetFont(), text, TextScale(), FontRect(rect),
                                          fontRef.fontStyle);
}

void Window::RenderDebugOutline(const WindowRenderContext& context, const Rect& rect, const Color& color) const
{
    // The painter is checked last, so a missing one is reported only when an outline was really
    // wanted.
    if (debugHook == nullptr || !debugHook->outlineEnabled || !ASSERT(context.painter != NULL))
        return;
    context.painter->PaintRectBorder(PaintRectBorder(rect, color, WindowDebugHook::kOutlineWidth));
}
