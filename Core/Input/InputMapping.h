// One binding of a game input: a keyboard key, a mouse button or a mouse axis,
// together with the modifier combination that must be held. Only the value of
// the bound device means anything; the other two stay -1 when built here.
// The unbound binding has device Invalid, modifiers None and -1 elsewhere.
//
// Archived as "device", "modifiers" and then the one field of the device
// ("key", "mouseButton" or "mouseAxis"), each by name.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Input/InputDeviceType.h"
#include "Core/Input/InputModifiers.h"
#include "Core/Input/InputType.h"
#include "Core/Input/KeyboardKey.h"
#include "Core/Input/MouseAxis.h"
#include "Core/Input/MouseButton.h"
#include "Core/String/FixedString.h"

class InputMapping final : public Archivable
{
public:
    InputMapping() = default;
    // A keyboard binding; PrintScreen cannot be bound.
    InputMapping(KeyboardKey _key, InputModifiers modifiers);

    InputModifiers Modifiers() const { return modifiers; }

    // Keys and mouse buttons suit Button inputs, the X and Y axes Absolute
    // inputs and the wheel Delta inputs.
    bool DoesMatchInputType(InputType inputType) const;

    // For display and logs only: "Ctrl + A", "CtrlShift + F1", "Right", "ScrollWheel".
    const char* ToString(FixedString<256>& out) const;

    // Reading leaves the values of the devices not read as they were.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool operator==(const InputMapping& other) const;
    bool operator!=(const InputMapping& other) const { return !(*this == other); }

    InputModifiers modifiers;
    InputDeviceType device = InputDeviceType::Invalid;
    KeyboardKey key = KeyboardKey::Invalid;
    MouseButton mouseButton = MouseButton::Invalid;
    MouseAxis mouseAxis = MouseAxis::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
