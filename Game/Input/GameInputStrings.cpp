/*
 * Looks up the localised texts of inputs, groups and bindings in fixed arrays, where the position
 * is the enumeration's value. The lookups go through ElementAt, which turns a value outside its
 * array into null, and the public getters turn that null into an empty text. GetMappingText joins
 * two lookups: the text of the key, button or axis goes into the format chosen by the binding's
 * modifiers. One Visit serves both reading and writing, so the field names and their order are
 * given once.
 */
#include "Game/Input/GameInputStrings.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

namespace
{
// An array's element at a value of its enumeration; a value outside asserts and gives null, so no
// caller ever reads past the array (an unchecked index would read a neighbour's texts or beyond).
template <typename T, int N>
const T* ElementAt(const FixedArray<T, N>& array, int32_t i)
{
    const bool isIndexValid = FixedArray<T, N>::IsIndexValid(i);
    if (!ASSERT_AS(isIndexValid, "IsIndexValid(i)"))
        return nullptr;
    return &array[i];
}

const char* TextOf(const StringId* text)
{
    return text != nullptr ? text->GetText() : "";
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(GameInputStrings)

// A wrong count is reported by the archive and keeps that array as it was.
template <typename Fields>
void GameInputStrings::Visit(Fields& fields)
{
    fields.Field("noMappingText", noMappingText);
    fields.Array("gameInputObjectStrings", "gameInputObjectString", gameInputObjectStrings);
    fields.Array("gameInputGroupStrings", "gameInputGroupString", gameInputGroupStrings);
    fields.Array("inputModifierFormats", "inputModifierFormat", inputModifierFormats);
    fields.Array("keyboardKeyStrings", "keyboardKeyString", keyboardKeyStrings);
    fields.Array("mouseButtonStrings", "mouseButtonString", mouseButtonStrings);
    fields.Array("mouseAxisStrings", "mouseAxisString", mouseAxisStrings);
}

const GameInputObjectStrings* GameInputStrings::FindGroup(GameInputGroup group) const
{
    // Invalid has an assert of its own, so the message tells a missing group from a value that is
    // merely out of range.
    if (!ASSERT_AS(group != GameInputGroup::Invalid, "inputGroup != GameInputGroup::Invalid"))
        return nullptr;
    return ElementAt(gameInputGroupStrings, static_cast<int32_t>(group));
}

const GameInputObjectStrings* GameInputStrings::FindInput(GameInputId id) const
{
    if (!ASSERT_AS(id != GameInputId::Invalid, "id != GameInputId::Invalid"))
        return nullptr;
    return ElementAt(gameInputObjectStrings, static_cast<int32_t>(id));
}

const char* GameInputStrings::GetGroupName(GameInputGroup group) const
{
    const GameInputObjectStrings* strings = FindGroup(group);
    return strings != nullptr ? strings->name.GetText() : "";
}

const char* GameInputStrings::GetGroupDescription(GameInputGroup group) const
{
    const GameInputObjectStrings* strings = FindGroup(group);
    return strings != nullptr ? strings->desc.GetText() : "";
}

const char* GameInputStrings::GetInputName(GameInputId id) const
{
    const GameInputObjectStrings* strings = FindInput(id);
    return strings != nullptr ? strings->name.GetText() : "";
}

const char* GameInputStrings::GetInputDescription(GameInputId id) const
{
    const GameInputObjectStrings* strings = FindInput(id);
    return strings != nullptr ? strings->desc.GetText() : "";
}

const StringId* GameInputStrings::FindDeviceText(const InputMapping& mapping) const
{
    // The device decides which value of the mapping is read; the other two are not looked at.
    switch (mapping.device)
    {
    case InputDeviceType::MouseButton:
        return ElementAt(mouseButtonStrings, static_cast<int32_t>(mapping.mouseButton));
    case InputDeviceType::MouseAxis:
        return ElementAt(mouseAxisStrings, static_cast<int32_t>(mapping.mouseAxis));
    case InputDeviceType::Keyboard:
        return ElementAt(keyboardKeyStrings, static_cast<int32_t>(mapping.key));
    default:
        ASSERT(false);
        return nullptr;
    }
}

const char* GameInputStrings::GetMappingText(const InputMapping& mapping, DynamicString& out) const
{
    // Emptied first, so that the early return below hands back an empty buffer and not the text of
    // an earlier call.
    out.Clear();
    const char* text = TextOf(FindDeviceText(mapping));
    // Without the key's own text the format alone would show, as if a binding had no key.
    if (text[0] == '\0')
        return out;
    const InputModifiers::Value modifiers = mapping.modifiers.GetValue();
    // The value -1 is no position among the eight formats, so it is taken out before ElementAt
    // would assert on it.
    if (modifiers == InputModifiers::Invalid)
    {
        out.Append(text);
        return out;
    }
    const StringId* format = ElementAt(inputModifierFormats, static_cast<int32_t>(modifiers));
    // A modifier value outside the formats leaves out empty, rather than showing the key as if it
    // had no modifiers.
    if (format != nullptr)
        format->Format(out, text);
    // The result points into out, so it holds only as long as the caller keeps out alive and
    // unchanged.
    return out;
}
