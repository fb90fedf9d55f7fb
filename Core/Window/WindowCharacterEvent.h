// A typed character as the window tree receives it: the modifiers held and the input system's
// character record.
#pragma once

#include "Core/Input/CharacterEvent.h"
#include "Core/Input/InputModifiers.h"

struct WindowCharacterEvent
{
    InputModifiers modifiers;
    CharacterEvent characterEvent;
};
