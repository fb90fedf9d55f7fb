// The bindings every named input ships with: none, one or two (the first is the primary), each a
// key, a mouse button or a mouse axis with the modifiers it asks for.
#pragma once

#include "Core/Input/InputDeviceType.h"
#include "Core/Input/InputMapping.h"
#include "Core/Input/InputModifiers.h"
#include "Game/Input/GameInputId.h"

#include <cstdint>

struct GameInputDefaultBinding
{
    InputDeviceType device = InputDeviceType::Invalid;
    // The KeyboardKey, MouseButton or MouseAxis value, as the device says.
    int32_t value = -1;
    InputModifiers::Value modifiers = InputModifiers::None;

    InputMapping ToMapping() const;
};

struct GameInputDefaultBindings
{
    int32_t count = 0;
    GameInputDefaultBinding bindings[2];

    // The bindings of the id; none for a value that is no input.
    static const GameInputDefaultBindings& Of(GameInputId id);
};
