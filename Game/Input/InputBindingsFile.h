// The player's own bindings and casting preferences as the JSON text of "input.json": only the
// inputs whose bindings differ from their defaults are written, every input the text does not name
// keeps its bindings. Inputs are the ones registered with the input system, in its order, so the
// Debug inputs are never written nor read. The text is outside bytes: every field is checked, and
// a value that is wrong is reported and either defaulted (modifiers) or skipped.
#pragma once

#include "Core/String/DynamicString.h"

class GameInputs;

class InputBindingsFile
{
public:
    static constexpr const char* kFileName = "input.json";

    // Applies the text to the inputs and the preferences; an empty text changes nothing.
    static void Apply(GameInputs& gameInputs, const char* text);
    static DynamicString ToJson(const GameInputs& gameInputs);
};
