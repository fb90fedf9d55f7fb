/*
 * Searches and edits the short list of bindings that an input holds. The lookups come in two
 * kinds: IndexOf compares whole bindings, while the event lookups take a mapping without modifiers
 * and compare the rest through IsSameBinding. The input system uses the latter to find the inputs
 * an event concerns.
 */
#include "Core/Input/InputMappingList.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

namespace
{
bool IsSameBinding(const InputMapping& a, const InputMapping& b)
{
    return a.device == b.device && a.key == b.key && a.mouseButton == b.mouseButton && a.mouseAxis == b.mouseAxis;
}
}

int32_t InputMappingList::IndexOf(const InputMapping& mapping) const
{
    for (int32_t i = 0; i < mappings.Count(); ++i)
    {
        if (mappings[i] == mapping)
            return i;
    }
    return -1;
}

const InputMapping* InputMappingList::FindIgnoringModifiers(const InputMapping& mapping) const
{
    ASSERT(mapping.Modifiers() == InputModifiers::None);
    for (const InputMapping& element : mappings)
    {
        // The first hit wins, so if both bindings use the same key, only the primary one's
        // modifiers are seen by the caller.
        if (IsSameBinding(element, mapping))
            return &element;
    }
    return nullptr;
}

bool InputMappingList::ContainsWithModifiers(const InputMapping& mapping, InputModifiers modifiers) const
{
    ASSERT(mapping.Modifiers() == InputModifiers::None);
    for (const InputMapping& element : mappings)
    {
        if (IsSameBinding(element, mapping) && element.modifiers == modifiers)
            return true;
    }
    return false;
}

// With one binding held, index 1 and index 5 both append at position 1; with two held, index 2
// changes nothing.
void InputMappingList::SetMapping(int32_t index, const InputMapping& mapping)
{
    if (mappings.IsIndexValid(index))
        mappings[index] = mapping;
    else if (mappings.CanPushBack())
        mappings.PushBack(mapping);
}

void InputMappingList::RemoveMapping(int32_t index)
{
    // Erasing index 0 moves the secondary binding up to become the primary one.
    if (mappings.IsIndexValid(index))
        mappings.Erase(mappings.Begin() + index);
}

bool InputMappingList::DoesMatchInputType(InputType inputType) const
{
    for (const InputMapping& element : mappings)
    {
        if (!element.DoesMatchInputType(inputType))
            return false;
    }
    return true;
}

DEFINE_READ_WRITE_THROUGH_VISIT(InputMappingList)

template <typename Io>
void InputMappingList::Visit(Io& io)
{
    io.List("mappingCount", "mapping", mappings, true);
}

bool InputMappingList::operator==(const InputMappingList& other) const
{
    // Checked first so that the loop can index both lists; order matters, as A, B differs from B,
    // A.
    if (mappings.Count() != other.mappings.Count())
        return false;
    for (int32_t i = 0; i < mappings.Count(); ++i)
    {
        if (mappings[i] != other.mappings[i])
            return false;
    }
    return true;
}
