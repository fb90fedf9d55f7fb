// The input system: the registry of every game input, the state of inputs and
// mouse buttons kept from the platform's events, the raw events handed on to
// the listeners (the game object), the held modifiers, and the capture of a new
// binding for the options pages (a mapping request).
//
// Button inputs change state when their key or button goes down or up and are
// told at the next frame (FireQueuedCallbacks); a press and release between two
// frames is told as a press, then as the release, so that a quick tap is not lost.
// Delta and Absolute inputs are told at once.
//
// Abstract: the platform layer implements the window-event handling and the
// modifier queries. Main thread only.
#pragma once

#include "Core/Input/InputMapping.h"
#include "Core/Input/InputModifiers.h"
#include "Core/Input/MouseAxis.h"
#include "Core/Input/MouseButton.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"

#include <cstdint>

class Input;
class InputListener;
class InputMappingRequestCallback;
struct CharacterEvent;
struct KeyEvent;
struct NativeWindowEvent;

class InputSystem
{
public:
    InputSystem();
    // A mapping request must have ended by now.
    virtual ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    virtual void Setup() = 0;
    virtual void Teardown() = 0;
    // One event of the main window; true when it was consumed here.
    virtual bool HandleWindowMessage(const NativeWindowEvent& event) = 0;
    // The combination of Alt, Ctrl and Shift held at the moment of the call.
    virtual void GetModifiers(InputModifiers& modifiers) const = 0;
    virtual bool IsAltDown() const = 0;
    virtual bool IsCtrlDown() const = 0;
    virtual bool IsShiftDown() const = 0;

    // Registers an input once (not owned). An input that goes before the system is removed first,
    // so that no event, frame or queued callback reaches it afterwards.
    void AddInput(Input* input);
    void RemoveInput(Input* input);
    // The first input of that exact name (case-sensitive), or null.
    Input* FindInput(const char* name) const;
    const DynamicVector<Input*>& Inputs() const { return inputs; }

    bool IsMouseButtonDown(MouseButton button) const;

    // Not owned; each listener once.
    void AddListener(InputListener* listener);
    void RemoveListener(InputListener* listener);

    // While a request runs, key and button events change no input: the next
    // release that no listener consumed is handed to the callback as a binding
    // with the modifiers held at that moment.
    void BeginMappingRequest(InputMappingRequestCallback* callback);
    void EndMappingRequest();
    bool IsMappingRequestActive() const { return mappingRequestCallback != nullptr; }

    // Once per frame: tells each Button input that went down or up since the last call; one that
    // went down and up again is told down first.
    void FireQueuedCallbacks();

    // The event entry points of the platform layer. The press operations answer
    // whether a listener consumed the press (every listener is asked).
    void OnCharacterTyped(const CharacterEvent& characterEvent);
    bool OnKeyPressed(const KeyEvent& keyEvent);
    bool OnMouseButtonPressed(MouseButton button);
    bool OnMouseButtonReleased(MouseButton button);
    void OnMouseWheelMoved(float notches);
    // Every listener in order.
    void OnInputFocusLost();
    // One key or mouse button (eventMapping, without modifiers) went down or up;
    // handled tells whether a listener consumed the press.
    void UpdateButtonInputs(const InputMapping& eventMapping, bool isDown, bool handled);
    // The wheel moved by value notches: every Delta input bound to the wheel without modifiers.
    void UpdateDeltaInputs(float value);
    // The cursor's X or Y is now value: every Absolute input bound to that axis without modifiers.
    void UpdateAbsoluteInputs(MouseAxis axis, float value);
    // Puts every Button input up without telling anyone (on activation changes).
    void ReleaseAllButtons();
    // Whether the cursor is over the main window: false until the window reports it entering or a
    // motion over it, and again once it leaves. A cursor outside the window stands at none of its
    // edges, whatever position it was last seen at.
    bool IsCursorOverWindow() const { return isCursorOverWindow; }
    void SetCursorOverWindow(bool isOver) { isCursorOverWindow = isOver; }

protected:
    const DynamicVector<InputListener*>& Listeners() const { return listeners; }

private:
    void QueueCallback(Input* input);

    DynamicVector<Input*> inputs;
    DynamicVector<Input*> buttonInputs;
    DynamicVector<Input*> deltaInputs;
    DynamicVector<Input*> absoluteInputs;
    DynamicVector<Input*> queuedCallbacks;
    // The queued inputs released before their press was told.
    DynamicVector<Input*> tappedInputs;
    DynamicVector<InputListener*> listeners;
    FixedArray<bool, kMouseButtonCount> mouseButtonDown;
    DynamicVector<Input*> updateIsDownInputs;
    InputMappingRequestCallback* mappingRequestCallback = nullptr;
    bool isCursorOverWindow = false;
};

extern InputSystem* g_inputSystem;
