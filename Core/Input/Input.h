// One named game input: an action bound to keys or mouse buttons (Button), the
// wheel (Delta) or a cursor coordinate (Absolute), with up to two bindings. The
// game's inputs derive from it and give their names; the input system keeps
// their state from the events it receives.
#pragma once

#include "Core/Input/InputMappingList.h"
#include "Core/Input/InputModifiers.h"
#include "Core/Input/InputType.h"

#include <cstdint>

class InputCallback;

class Input
{
public:
    // Not owned: the callback must outlive the input or be cleared first.
    Input(InputType inputType, InputCallback* callback);
    virtual ~Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The name under which bindings are stored and logged; the base has none.
    virtual const char* GetName() const;

    InputType GetInputType() const { return inputType; }
    InputCallback* GetCallback() const { return callback; }
    void SetCallback(InputCallback* newCallback) { callback = newCallback; }

    // Only for Button inputs.
    bool IsDown() const;
    // The last wheel movement of a Delta input, in notches.
    float GetDelta() const { return delta; }
    // The last position of an Absolute input, in client pixels.
    float GetAbsolute() const { return absolute; }

    // Without a binding that matches the held modifiers exactly, the input still goes
    // down while every key of this combination is held.
    InputModifiers GetModifierMask() const { return modifierMask; }
    void SetModifierMask(InputModifiers mask) { modifierMask = mask; }

    InputMappingList& DefaultMappings() { return defaultMappings; }
    const InputMappingList& DefaultMappings() const { return defaultMappings; }
    // The current bindings, the only ones matched against events.
    InputMappingList& Mappings() { return mappings; }
    const InputMappingList& Mappings() const { return mappings; }

    // Sets binding index of the current bindings (see InputMappingList::SetMapping)
    // when the binding suits the input's type; otherwise reports and changes nothing.
    void SetMapping(int32_t index, const InputMapping& mapping);

    // Two values for the game's own use; 0 at construction.
    int32_t userValue0 = 0;
    int32_t userValue1 = 0;

private:
    friend class InputSystem;

    const InputType inputType;
    InputCallback* callback;
    InputModifiers modifierMask;
    InputMappingList defaultMappings;
    InputMappingList mappings;
    bool isDown = false;
    float delta = 0.0f;
    float absolute = 0.0f;
};
