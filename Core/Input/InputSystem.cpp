/*
 * Turns platform events into input state and callbacks. A press or release first goes to the
 * listeners, whose answer is then given to UpdateButtonInputs as handled; that sets isDown and
 * queues the input, and FireQueuedCallbacks tells the queue once per frame. Wheel and cursor
 * values skip the queue and call back at once. An active mapping request diverts key and button
 * events from both listeners and inputs to its callback.
 */
#include "Core/Input/InputSystem.h"

#include "Core/Input/Input.h"
#include "Core/Input/InputCallback.h"
#include "Core/Input/InputListener.h"
#include "Core/Input/InputMappingRequestCallback.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

InputSystem* g_inputSystem = nullptr;

namespace
{
constexpr int32_t kInitialEventInputCapacity = 10;
}

InputSystem::InputSystem()
{
    queuedCallbacks.SetMaxCount(kInitialEventInputCapacity, false);
    tappedInputs.SetMaxCount(kInitialEventInputCapacity, false);
    updateIsDownInputs.SetMaxCount(kInitialEventInputCapacity, false);
}

InputSystem::~InputSystem()
{
    ASSERT(mappingRequestCallback == NULL);
}

// The input goes into the full list and into the one for its type, which the Update methods walk;
// the type is read only here, so it must be set before and not change while registered.
void InputSystem::AddInput(Input* input)
{
    // Added twice, an input would change state and be told twice for one event.
    if (!ASSERT(inputs.Find(input) == inputs.End()))
        return;
    inputs.PushBack(input);
    switch (input->inputType)
    {
    case InputType::Button:
        buttonInputs.PushBack(input);
        break;
    case InputType::Delta:
        deltaInputs.PushBack(input);
        break;
    case InputType::Absolute:
        absoluteInputs.PushBack(input);
        break;
    default:
        ASSERT(false);
        break;
    }
}

// Clears the input from every list that may hold its pointer, since the system does not own it and
// would otherwise still reach it.
void InputSystem::RemoveInput(Input* input)
{
    inputs.TryRemove(input);
    buttonInputs.TryRemove(input);
    deltaInputs.TryRemove(input);
    absoluteInputs.TryRemove(input);
    // Queued once per change: a press and a release between frames queue it twice.
    while (queuedCallbacks.TryRemove(input))
    {
    }
    tappedInputs.TryRemove(input);
    while (updateIsDownInputs.TryRemove(input))
    {
    }
}

Input* InputSystem::FindInput(const char* name) const
{
    for (Input* input : inputs)
    {
        if (AreStringsEqual(input->GetName(), name))
            return input;
    }
    return nullptr;
}

bool InputSystem::IsMouseButtonDown(MouseButton button) const
{
    return mouseButtonDown[static_cast<int32_t>(button)];
}

void InputSystem::AddListener(InputListener* listener)
{
    if (ASSERT(listeners.Find(listener) == listeners.End()))
        listeners.PushBack(listener);
}

void InputSystem::RemoveListener(InputListener* listener)
{
    listeners.Remove(listener);
}

void InputSystem::BeginMappingRequest(InputMappingRequestCallback* callback)
{
    // Only one request may run at a time, as there is a single callback slot.
    ASSERT(mappingRequestCallback == NULL);
    mappingRequestCallback = callback;
    OUTPUT_PRINT("InputSystem::BeginMappingRequest");
}

void InputSystem::EndMappingRequest()
{
    // Ending without a running request does nothing and prints nothing.
    if (mappingRequestCallback == nullptr)
        return;
    mappingRequestCallback = nullptr;
    OUTPUT_PRINT("InputSystem::EndMappingRequest");
}

void InputSystem::FireQueuedCallbacks()
{
    for (Input* input : queuedCallbacks)
    {
        if (input->callback == nullptr)
            continue;
        // The input is up by now but its press was never told. It is shown as down for one extra
        // call, because callbacks read the state from the input itself, then the normal call below
        // tells the release.
        if (!input->isDown && tappedInputs.Contains(input))
        {
            input->isDown = true;
            input->callback->OnInput(*input);
            input->isDown = false;
        }
        input->callback->OnInput(*input);
    }
    // Both lists are emptied together: a tapped entry left behind would make a later plain release
    // look like a press and release.
    queuedCallbacks.Clear();
    tappedInputs.Clear();
}

void InputSystem::OnCharacterTyped(const CharacterEvent& characterEvent)
{
    for (InputListener* listener : listeners)
        listener->OnCharacterTyped(characterEvent);
}

bool InputSystem::OnKeyPressed(const KeyEvent& keyEvent)
{
    // The key being bound must not act on the user interface too.
    if (mappingRequestCallback != nullptr)
        return false;
    bool handled = false;
    for (InputListener* listener : listeners)
        handled = listener->OnKeyPressed(keyEvent) || handled;
    return handled;
}

bool InputSystem::OnMouseButtonPressed(MouseButton button)
{
    // Recorded before the request check, so IsMouseButtonDown stays right while a binding is being
    // captured.
    mouseButtonDown[static_cast<int32_t>(button)] = true;
    if (mappingRequestCallback != nullptr)
        return false;
    bool handled = false;
    for (InputListener* listener : listeners)
        handled = listener->OnMouseButtonPressed(button) || handled;
    return handled;
}

bool InputSystem::OnMouseButtonReleased(MouseButton button)
{
    mouseButtonDown[static_cast<int32_t>(button)] = false;
    if (mappingRequestCallback != nullptr)
        return false;
    bool handled = false;
    for (InputListener* listener : listeners)
        handled = listener->OnMouseButtonReleased(button) || handled;
    return handled;
}

void InputSystem::OnMouseWheelMoved(float notches)
{
    for (InputListener* listener : listeners)
        listener->OnMouseWheelMoved(notches);
}

void InputSystem::OnInputFocusLost()
{
    for (InputListener* listener : listeners)
        listener->OnInputFocusLost();
}

// Works in two passes: the first collects the inputs bound to this key and learns whether one fits
// the held modifiers exactly, the second changes their state. The answer must be known for all
// inputs before any goes down.
void InputSystem::UpdateButtonInputs(const InputMapping& eventMapping, bool isDown, bool handled)
{
    ASSERT(updateIsDownInputs.Count() == 0);
    updateIsDownInputs.Clear();
    InputModifiers heldModifiers;
    GetModifiers(heldModifiers);

    if (mappingRequestCallback != nullptr)
    {
        // A binding is taken on the release, so that modifiers pressed first are part of it.
        if (!isDown && !handled)
        {
            // The event carries no modifiers, so a copy is completed with the held ones: releasing
            // A while Ctrl is held requests Ctrl + A.
            InputMapping requested = eventMapping;
            requested.modifiers = heldModifiers;
            mappingRequestCallback->OnMappingRequested(requested);
        }
        return;
    }

    bool hasExactMatch = false;
    for (Input* input : buttonInputs)
    {
        const InputMapping* mapping = input->mappings.FindIgnoringModifiers(eventMapping);
        if (mapping == nullptr)
            continue;
        updateIsDownInputs.PushBack(input);
        if (mapping->modifiers == heldModifiers)
            hasExactMatch = true;
    }

    if (isDown)
    {
        // A press the user interface consumed never reaches game inputs.
        if (!handled)
        {
            for (Input* input : updateIsDownInputs)
            {
                const InputMapping* mapping = input->mappings.FindIgnoringModifiers(eventMapping);
                if (!ASSERT(mapping != NULL))
                    continue;
                // With Ctrl held and inputs bound to Ctrl + A and plain A, only the first goes
                // down. Without an exact match the modifierMask decides: a mask of Ctrl accepts
                // CtrlShift, while a mask of None accepts nothing.
                const bool goesDown =
                    hasExactMatch ? mapping->modifiers == heldModifiers : input->modifierMask.IsHeldIn(heldModifiers);
                // A held key repeats its press event; an input already down is not queued again.
                if (goesDown && !input->isDown)
                {
                    input->isDown = true;
                    QueueCallback(input);
                }
            }
        }
    }
    else
    {
        // Whatever the modifiers now, a release brings up every input of the key.
        for (Input* input : updateIsDownInputs)
        {
            // The handled flag is not looked at here, so an input that went down also comes up
            // when a listener consumed the release.
            if (input->isDown)
            {
                // Its press not told yet: the next frame tells it before the release.
                if (queuedCallbacks.Contains(input) && !tappedInputs.Contains(input))
                    tappedInputs.PushBack(input);
                // Must follow the tap check, and the check must precede QueueCallback, which would
                // make every release look like an untold press.
                input->isDown = false;
                QueueCallback(input);
            }
        }
    }
    updateIsDownInputs.Clear();
}

void InputSystem::UpdateDeltaInputs(float value)
{
    InputMapping eventMapping;
    eventMapping.device = InputDeviceType::MouseAxis;
    eventMapping.mouseAxis = MouseAxis::ScrollWheel;
    for (Input* input : deltaInputs)
    {
        // Only bindings without modifiers count, whatever keys are held; both bindings of the
        // input are searched.
        if (!input->mappings.ContainsWithModifiers(eventMapping, InputModifiers::None))
            continue;
        const InputType inputType = input->inputType;
        ASSERT(inputType == InputType::Delta);
        input->delta = value;
        if (input->callback != nullptr)
            input->callback->OnInput(*input);
    }
}

void InputSystem::UpdateAbsoluteInputs(MouseAxis axis, float value)
{
    InputMapping eventMapping;
    eventMapping.device = InputDeviceType::MouseAxis;
    eventMapping.mouseAxis = axis;
    for (Input* input : absoluteInputs)
    {
        if (!input->mappings.ContainsWithModifiers(eventMapping, InputModifiers::None))
            continue;
        const InputType inputType = input->inputType;
        ASSERT(inputType == InputType::Absolute);
        // Stored before the callback, which receives just the input and has to read the new value
        // from it.
        input->absolute = value;
        if (input->callback != nullptr)
            input->callback->OnInput(*input);
    }
}

// A release event arriving later finds isDown false and queues nothing.
void InputSystem::ReleaseAllButtons()
{
    for (Input* input : buttonInputs)
        input->isDown = false;
}

// One entry per input is enough, since the state is read when the queue is told; a quick tap is
// remembered in tappedInputs instead.
void InputSystem::QueueCallback(Input* input)
{
    if (!queuedCallbacks.Contains(input))
        queuedCallbacks.PushBack(input);
}
