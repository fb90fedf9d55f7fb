// The one root of the window tree, "RootWindow", covering the screen (g_rootWindow, made with the
// core systems). The game object hands it every key, character, mouse button and wheel event and
// uses the answer (trapped or not) to decide whether its own bindings see the event; each frame it
// sets the window under the cursor and walks the tree to draw it. The root keeps the windows that
// own focus controllers (the first usable one is active), the open modal dialogs, the double-click
// detection and the dispatch trace. Main thread only.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Utility/Setting.h"
#include "Core/Window/Window.h"

#include <cstdint>

class WindowDispatchFunctor;
class WindowFocusChainFunctor;
struct MouseButtonEvent;
struct MouseWheelEvent;
struct WindowKeyEvent;
struct WindowRenderContext;

// While set, the dispatch writes its trace lines to the log.
extern bool g_traceEvents;
// Depth of the running dispatch walk.
extern int32_t g_traceEventIndentLevel;

class RootWindow : public Window
{
public:
    static constexpr int32_t kRenderedPathCapacity = 256;
    static constexpr float kDefaultDoubleClickTolerance = 0.25f;

    RootWindow();
    // No focus controller, modal dialog or render state may be left.
    ~RootWindow() override;

    // "doubleClickTolerance" in "User-Input", before the settings are first loaded.
    void RegisterSettings();
    void UnregisterSettings();

    void OnChildAdded(Window& child) override;
    // Forgets the subtree's focus controllers, and its windows as modal dialogs, as the window
    // under the cursor and as the window being rendered.
    void OnChildRemoved(Window& child) override;

    // Called with the root window: the deepest visible window at the point that does not ignore
    // the mouse there; none outside every window.
    Window* FindWindowUnderCursor(const Point& point, Window& window) const;
    // Called with the root window once a frame, between the painter's start and stop.
    void RenderRecursive(const WindowRenderContext& context, Window& window);

    bool HandleMouseButtonPressed(const MouseButtonEvent& event);
    bool HandleMouseButtonReleased(const MouseButtonEvent& event);
    // After every release, trapped or not: two releases closer than the tolerance are a double click.
    void DetectDoubleClick(const MouseButtonEvent& event);
    void HandleMouseWheelMoved(const MouseWheelEvent& event);
    // The key listener's second pass, after the focus chain did not trap a key; nothing for a release.
    bool HandleKeyPressedAnywhere(const WindowKeyEvent& event);
    // The focused child of the active controller, then the controller's owner.
    bool DispatchToFocusChain(WindowFocusChainFunctor& functor);
    // The walk over window's subtree: before-hook, the children last to first, after-hook.
    bool DispatchEvent(WindowDispatchFunctor& functor, bool skipInvisible, Window& window);

    // The first window of the priority list that is enabled and visible with its parent chain.
    Window* ActiveFocusWindow() const;
    // Moves a listed window to the front of the priority list; a window not listed is refused.
    void ActivateFocusController(Window& window);
    // The last open modal dialog when it and its parent chain are visible.
    Window* TopModalDialog() const;
    // Kept by the modal dialogs themselves: appended when shown, removed when hidden or destroyed.
    DynamicVector<Window*>& OpenModalDialogs() { return openModalDialogs; }
    const DynamicVector<Window*>& FocusControllerWindows() const { return focusControllers; }

    Window* WindowUnderCursor() const { return windowUnderCursorWhileRendering; }
    // Set by the game around the render walk.
    void SetWindowUnderCursor(Window* window) { windowUnderCursorWhileRendering = window; }
    Window* WindowBeingRendered() const { return windowBeingRendered; }
    // The names from the root down to the window being rendered, joined with ">"; empty outside
    // rendering.
    const char* WindowBeingRenderedPath(char* buffer, int32_t capacity) const;
    float DoubleClickTolerance() const { return doubleClickTolerance.GetValue(); }

private:
    Window* FindFocusWindowUnderCursor(const Point& point, Window& window) const;
    void ForgetSubtree(Window& window);

    Setting<float> doubleClickTolerance;
    bool areSettingsRegistered = false;
    float lastReleaseTime = -1.0f;
    DynamicVector<Window*> focusControllers;
    DynamicVector<Window*> openModalDialogs;
    Window* windowBeingRendered = nullptr;
    Window* windowUnderCursorWhileRendering = nullptr;
    int32_t traceArmCount = -1;
};

extern RootWindow* g_rootWindow;
