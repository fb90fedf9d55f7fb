// A window that writes every input and notification it receives into a shared log as
// "<name>:<operation>", and traps the operations it is told to. For tests of the window tree's
// routing, focus and notification walks.
#pragma once

#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/MouseWheelEvent.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowCharacterEvent.h"
#include "Core/Window/WindowFlagCallback.h"
#include "Core/Window/WindowKeyEvent.h"

#include <set>
#include <string>
#include <vector>

// Each overridden handler passes its operation name to Note, which appends it to a log the test
// owns and may share between windows, so one list shows the order across a whole tree. Handlers
// that return bool also look the name up in traps and report the event as handled when it is
// there. The test sets traps and the public flags, sends events built by the helpers below, then
// reads the log, directly or through WindowsThatGot. The log is held by reference and must outlive
// every window that writes to it.
class RecordingWindow : public Window
{
public:
    RecordingWindow(const char* name_, std::vector<std::string>& log_, const Rect& rect = Rect())
        : Window(name_)
        , log(log_)
    {
        // The members are initialized by now, so a handler called from SetArea finds a bound log
        // and isRecording still false. Setting the flag first would let such calls into the log.
        SetArea(rect);
        isRecording = true;
    }
    ~RecordingWindow() override
    {
        // Detaching here, while the members and the Window base are still alive, lets handlers
        // called during the removal read this window's name and write to its log.
        if (Parent() != nullptr)
            Parent()->RemoveChild(*this);
    }

    bool IsFocusableEver() const override { return focusable; }
    bool ClipsChildMouseInput() const override { return clipsMouse; }
    bool ShouldRenderClipViewport() const override { return clipsRender; }
    bool IgnoresMouse(const Point&) const override { return ignoresMouse; }
    void OnVisibleChanged() override { Note("OnVisibleChanged"); }
    void OnAreaChanged() override { Note("OnAreaChanged"); }
    void OnParentAreaChanged() override { Note("OnParentAreaChanged"); }
    bool OnKeyPressed(const WindowKeyEvent& event) override
    {
        Note("OnKeyPressed");
        // A trapped key stops here and never reaches the base class; otherwise the base handler
        // decides the result.
        return Traps("OnKeyPressed") || Window::OnKeyPressed(event);
    }
    bool OnKeyPressedAnywhere(const WindowKeyEvent&) override { return Answer("OnKeyPressedAnywhere"); }
    bool OnKeyReleased(const WindowKeyEvent&) override { return Answer("OnKeyReleased"); }
    bool OnCharacterTyped(const WindowCharacterEvent&) override { return Answer("OnCharacterTyped"); }
    bool OnMouseButtonPressed(const MouseButtonEvent&) override { return Answer("OnMouseButtonPressed"); }
    bool OnMouseButtonPressedBeforeChildren(const MouseButtonEvent&) override
    {
        return Answer("OnMouseButtonPressedBeforeChildren");
    }
    bool PreviewMouseButtonPressed(const MouseButtonEvent&) override { return Answer("PreviewMouseButtonPressed"); }
    bool OnMouseButtonPressedAnywhere(const MouseButtonEvent&) override
    {
        return Answer("OnMouseButtonPressedAnywhere");
    }
    bool OnMouseButtonReleased(const MouseButtonEvent&) override { return Answer("OnMouseButtonReleased"); }
    bool OnMouseButtonReleasedWhileDisabled(const MouseButtonEvent&) override
    {
        return Answer("OnMouseButtonReleasedWhileDisabled");
    }
    bool OnMouseButtonReleasedBeforeChildren(const MouseButtonEvent&) override
    {
        return Answer("OnMouseButtonReleasedBeforeChildren");
    }
    bool PreviewMouseButtonReleased(const MouseButtonEvent&) override { return Answer("PreviewMouseButtonReleased"); }
    bool OnMouseButtonReleasedAnywhere(const MouseButtonEvent&) override
    {
        return Answer("OnMouseButtonReleasedAnywhere");
    }
    bool OnMouseDoubleClicked(const MouseButtonEvent&) override { return Answer("OnMouseDoubleClicked"); }
    void OnMouseWheelMovedBefore(const MouseWheelEvent&) override { Note("OnMouseWheelMovedBefore"); }
    bool OnMouseWheelMoved(const MouseWheelEvent&) override { return Answer("OnMouseWheelMoved"); }
    void OnInputFocusLost() override { Note("OnInputFocusLost"); }
    // The argument becomes part of the operation name, so traces are searched for
    // "OnFocusLost(accept)" or "OnFocusLost(cleared)"; plain "OnFocusLost" matches neither.
    void OnFocusLost(bool accept) override { Note(accept ? "OnFocusLost(accept)" : "OnFocusLost(cleared)"); }
    void OnFocusGained() override { Note("OnFocusGained"); }
    void OnChildRemoved(Window& child) override
    {
        // Noted before the base handler runs, so this entry precedes whatever that handler causes
        // to be logged.
        Note(std::string("OnChildRemoved(") + child.Name() + ")");
        Window::OnChildRemoved(child);
    }
    void OnDefsLoaded() override { Note("OnDefsLoaded"); }

    // The log's entries of one operation, in order, as "<name>".
    static std::vector<std::string> WindowsThatGot(const std::vector<std::string>& log, const std::string& operation)
    {
        std::vector<std::string> names;
        const std::string suffix = ":" + operation;
        for (const std::string& entry : log)
        {
            // With operation "OnFocusGained" the suffix has 14 characters, so "a:OnFocusGained"
            // (15) matches from index 1 and gives "a". The size test comes first to keep the
            // unsigned subtraction from wrapping, and it leaves out entries with an empty name.
            if (entry.size() > suffix.size() && entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0)
                names.push_back(entry.substr(0, entry.size() - suffix.size()));
        }
        return names;
    }

    // Names must be spelled exactly as the handlers pass them. A name used only by a void handler
    // has no effect here.
    std::set<std::string> traps;
    bool focusable = false;
    bool clipsMouse = false;
    bool clipsRender = false;
    bool ignoresMouse = false;

private:
    // Nothing of the construction itself is logged.
    void Note(const std::string& operation)
    {
        if (isRecording)
            log.push_back(std::string(Name()) + ":" + operation);
    }
    bool Traps(const std::string& operation) const { return traps.count(operation) != 0; }
    // Logs before answering, so a trapped operation still appears in the log.
    bool Answer(const std::string& operation)
    {
        Note(operation);
        return Traps(operation);
    }

    std::vector<std::string>& log;
    bool isRecording = false;
};

// A flag answered by the test, for visibility and enabled callbacks.
class TestFlagCallback : public WindowFlagCallback
{
public:
    explicit TestFlagCallback(bool answer_)
        : answer(answer_)
    {
    }
    bool Answer(const Window&) const override { return answer; }

    // Read on each call, so a test can change the answer after construction.
    bool answer = true;
};

// Pass isDown as false for a release; fields not set here keep their defaults.
inline WindowKeyEvent TestKeyEvent(KeyboardKey key, InputModifiers modifiers = InputModifiers::None, bool isDown = true)
{
    WindowKeyEvent event;
    event.modifiers = modifiers;
    event.keyEvent.key = key;
    event.keyEvent.isDown = isDown;
    return event;
}

inline MouseButtonEvent TestButtonEvent(MouseButton button, int32_t x, int32_t y)
{
    MouseButtonEvent event;
    event.button = button;
    event.cursorX = x;
    event.cursorY = y;
    return event;
}
