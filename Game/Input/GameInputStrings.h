// The window definition "GameInputStrings": the localised texts with which the user interface names
// the game inputs, their groups and their bindings. Made by the game object and filled from the
// window definition files; a binding's text is a modifier format around the text of its key, mouse
// button or mouse axis.
#pragma once

#include "Core/Input/InputMapping.h"
#include "Core/Input/InputModifiers.h"
#include "Core/Input/KeyboardKey.h"
#include "Core/Input/MouseAxis.h"
#include "Core/Input/MouseButton.h"
#include "Core/String/DynamicString.h"
#include "Core/String/StringId.h"
#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowDef.h"
#include "Game/Input/GameInputGroup.h"
#include "Game/Input/GameInputId.h"
#include "Game/Input/GameInputObjectStrings.h"

#include <cstdint>

class GameInputStrings : public WindowDef
{
public:
    static constexpr const char* kSetName = "GameInputStrings";

    // "noMappingText", then the six arrays, each counted and of exactly its size.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    ~GameInputStrings() override = default;
    // Nothing follows a read.
    void OnLoaded() override {}

    // The texts in the current language; Invalid or a value outside the arrays asserts and gives "".
    const char* GetGroupName(GameInputGroup group) const;
    const char* GetGroupDescription(GameInputGroup group) const;
    const char* GetInputName(GameInputId id) const;
    const char* GetInputDescription(GameInputId id) const;
    // The display text of one binding, written into out and returned as out's buffer: the text of
    // its key, button or axis inside the format of its modifiers (the text alone for modifiers -1).
    // A device of its own (Invalid), a value outside its array or a text empty in the current
    // language gives "".
    const char* GetMappingText(const InputMapping& mapping, DynamicString& out) const;
    // The text for an input that has no binding.
    const char* GetNoMappingText() const { return noMappingText.GetText(); }

    StringId noMappingText;
    FixedArray<GameInputObjectStrings, kGameInputIdCount> gameInputObjectStrings;
    FixedArray<GameInputObjectStrings, kGameInputGroupCount> gameInputGroupStrings;
    FixedArray<StringId, InputModifiers::kCount> inputModifierFormats;
    FixedArray<StringId, kKeyboardKeyCount> keyboardKeyStrings;
    FixedArray<StringId, kMouseButtonCount> mouseButtonStrings;
    FixedArray<StringId, kMouseAxisCount> mouseAxisStrings;

private:
    template <typename Fields>
    void Visit(Fields& fields);
    // The group's entry; Invalid or a value outside the array asserts and gives null.
    const GameInputObjectStrings* FindGroup(GameInputGroup group) const;
    const GameInputObjectStrings* FindInput(GameInputId id) const;
    // The base text of the binding's device at its value; null where it has none.
    const StringId* FindDeviceText(const InputMapping& mapping) const;
};

static_assert(kGameInputIdCount == 149, "the input strings' file holds one name per input");
static_assert(kGameInputGroupCount == 10 && InputModifiers::kCount == 8 && kKeyboardKeyCount == 91 &&
                  kMouseButtonCount == 5 && kMouseAxisCount == 3,
              "the input strings' file holds its arrays at these counts");
