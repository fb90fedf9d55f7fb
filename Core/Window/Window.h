// A node of the one window tree under the root window: a name, a rectangle in screen pixels,
// visibility (a flag or a callback), an alpha, an optional enabled callback, a parent and its
// children in drawing order. The base supplies the tree operations, area and layout changes,
// registration with focus controllers, the brush state of its paint and small paint helpers; the
// root window renders the tree and routes input to it through the virtual operations below, each of
// which answers true to trap an event. Windows are owned by whoever made them; the tree only links
// them. Main thread only.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Color.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class Brush;
class FontRef;
class GameInfoCard;
class WindowDebugHook;
class WindowFlagCallback;
class WindowFocusController;
class WindowLayout;
struct MouseButtonEvent;
struct MouseWheelEvent;
struct PaintTextParams;
struct WindowCharacterEvent;
struct WindowKeyEvent;
struct WindowRenderContext;

class Window
{
public:
    // name: not owned, kept for log texts, traces and profiler scopes.
    explicit Window(const char* name);
    // Detaches the window from its parent and its children from it, after reporting either.
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The parent's, or 1 without a parent.
    virtual float LayoutScale() const;
    virtual float TextScale() const;
    // False under a disabled parent; otherwise the enabled callback's answer, or true.
    virtual bool IsEnabled() const;
    virtual bool IsFocusableEver() const;
    // True: the mouse passes skip the children while the cursor is outside the area.
    virtual bool ClipsChildMouseInput() const;
    // True: the subtree is drawn clipped to the area, and hit tests do not look into the
    // children outside it.
    virtual bool ShouldRenderClipViewport() const;
    // True: never the window under the cursor at the point (its children still may be).
    virtual bool IgnoresMouse(const Point& point) const;
    virtual void OnRender(const WindowRenderContext& context);
    virtual void OnRenderAfterChildren(const WindowRenderContext& context);
    virtual void OnVisibleChanged();
    virtual void OnAreaChanged();
    // After the parent's area changed, after the window was added, and in the layout refresh.
    virtual void OnParentAreaChanged();
    // The own focus controller's navigation keys, when there is one.
    virtual bool OnKeyPressed(const WindowKeyEvent& event);
    virtual bool OnKeyPressedAnywhere(const WindowKeyEvent& event);
    virtual bool OnKeyReleased(const WindowKeyEvent& event);
    virtual bool OnCharacterTyped(const WindowCharacterEvent& event);
    virtual bool OnMouseButtonPressed(const MouseButtonEvent& event);
    virtual bool OnMouseButtonPressedBeforeChildren(const MouseButtonEvent& event);
    virtual bool PreviewMouseButtonPressed(const MouseButtonEvent& event);
    virtual bool OnMouseButtonPressedAnywhere(const MouseButtonEvent& event);
    virtual bool OnMouseButtonReleased(const MouseButtonEvent& event);
    virtual bool OnMouseButtonReleasedWhileDisabled(const MouseButtonEvent& event);
    virtual bool OnMouseButtonReleasedBeforeChildren(const MouseButtonEvent& event);
    virtual bool PreviewMouseButtonReleased(const MouseButtonEvent& event);
    virtual bool OnMouseButtonReleasedAnywhere(const MouseButtonEvent& event);
    virtual bool OnMouseDoubleClicked(const MouseButtonEvent& event);
    // This pass never traps.
    virtual void OnMouseWheelMovedBefore(const MouseWheelEvent& event);
    virtual bool OnMouseWheelMoved(const MouseWheelEvent& event);
    virtual bool TrapsMouseInput() const;
    // The program's main window lost the input focus.
    virtual void OnInputFocusLost();
    // accept: the focus moved on normally; false when it was cleared (Escape).
    virtual void OnFocusLost(bool accept);
    virtual void OnFocusGained();
    // Both pass the call up, so every change anywhere in a connected tree reaches the root window.
    virtual void OnChildAdded(Window& child);
    virtual void OnChildRemoved(Window& child);
    virtual void FillGameInfoCard(GameInfoCard& card, const Point& cursor);
    virtual bool IsSafeToAddRemoveLockedChildren() const;
    virtual void OnDefsLoaded();

    // Refused (after the report) for a window already listed here or under another parent, so no
    // window is in the tree twice.
    void AddChild(Window& child);
    void RemoveChild(Window& child);
    // First to last.
    void RemoveAllChildren();
    Window* Parent() const { return parent; }
    const DynamicVector<Window*>& Children() const { return children; }
    int32_t ChildCount() const { return children.Count(); }
    const char* Name() const { return name; }
    bool AreChildrenLocked() const { return areChildrenLocked; }
    // Held by the root window's dispatch walk while it iterates the children.
    void SetChildrenLocked(bool locked) { areChildrenLocked = locked; }

    bool IsVisible() const;
    // The window and every ancestor.
    bool IsVisibleRecursive() const;
    void SetVisible(bool flag);
    void ToggleVisible();
    // Not owned; null removes it.
    void SetVisibleCallback(const WindowFlagCallback* callback);
    bool HasVisibleCallback() const { return visibleCallback != nullptr; }
    void SetEnabledCallback(const WindowFlagCallback* callback);
    // Enabled, visible, and the parent chain visible.
    bool IsFocusableNow() const;
    bool ContainsVisiblePoint(const Point& point) const;

    // The alpha of the window and of every descendant.
    void SetAlpha(float newAlpha);
    float Alpha() const { return alpha; }
    // White at the alpha.
    Color WindowColor() const;

    const Rect& Area() const { return area; }
    Rect ParentArea() const;
    // Right and bottom are raised to left and top when smaller, after the report.
    void SetArea(const Rect& rect);
    void ApplyLayout(const WindowLayout& layout);
    // OnParentAreaChanged and OnAreaChanged on the window and, depth first, on every descendant.
    void RefreshLayoutRecursive();
    // rect moved, not resized, to lie inside the area where it can.
    Rect KeepRectInArea(const Rect& rect) const;
    void NotifyDefsLoadedRecursive();
    void NotifyInputFocusLostRecursive();

    // Only windows given a controller before they join the root window's tree are in its list.
    void CreateFocusController(bool handlesNavigationKeys);
    WindowFocusController* FocusController() const { return focusController; }
    WindowFocusController* ParentFocusController() const { return parentFocusController; }
    // Set by the controller that registers the window.
    void SetParentFocusController(WindowFocusController* controller) { parentFocusController = controller; }
    void TakeFocus();
    bool HasFocus() const;

    // The brush state of a paint in rect: Disabled, then Pressed, CursorOver, Focused, Normal.
    BrushState InteractionState(const Rect& rect, const WindowRenderContext& context, bool enabled) const;

    void RenderBrush(const WindowRenderContext& context, Brush* brush) const;
    void RenderBrushInRect(const WindowRenderContext& context, Brush* brush, const Rect& rect) const;
    void RenderInteractiveBrush(const WindowRenderContext& context, Brush* brush) const;
    void RenderInteractiveBrushInRect(const WindowRenderContext& context, Brush* brush, const Rect& rect) const;
    void RenderBrushInRectWithState(const WindowRenderContext& context, Brush* brush, const Rect& rect,
                                    BrushState state) const;
    // text: UTF-8.
    void RenderText(const Rect& rect, FontRef& fontRef, const WindowRenderContext& context, const char* text) const;
    void RenderTextWithEffects(const Rect& rect, FontRef& fontRef, const WindowRenderContext& context, const char* text,
                               const PaintTextParams& effects) const;
    void RenderDebugOutline(const WindowRenderContext& context, const Rect& rect, const Color& color) const;

    // Not owned.
    void SetDebugHook(WindowDebugHook* hook) { debugHook = hook; }
    WindowDebugHook* DebugHook() const { return debugHook; }

private:
    bool CheckChildrenUnlocked() const;
    void NotifyDebugHook();
    static void RegisterFocusSubtree(Window& window);
    static void UnregisterFocusSubtree(Window& window);

    const char* name = "";
    Rect area;
    bool visible = true;
    float alpha = 1.0f;
    const WindowFlagCallback* enabledCallback = nullptr;
    const WindowFlagCallback* visibleCallback = nullptr;
    Window* parent = nullptr;
    bool areChildrenLocked = false;
    DynamicVector<Window*> children;
    WindowFocusController* focusController = nullptr;
    WindowFocusController* parentFocusController = nullptr;
    WindowDebugHook* debugHook = nullptr;
};
