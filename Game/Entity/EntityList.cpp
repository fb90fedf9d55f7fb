/*
 * Gives entity lists access by position, a random pick and a printable form, on nodes from one
 * shared factory. The list holds bare pointers and may contain null entries.
 */
#include "Game/Entity/EntityList.h"

#include "Core/Math/RandomStream.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"

ListNodeFactory* g_entityListNodeFactory = nullptr;

ListNodeFactory* CreateEntityListNodeFactory()
{
    return new ListNodeFactory("EntityListNodeFactory", EntityList::kNodeSize, EntityList::kNodeFactoryCapacity);
}

EntityList::EntityList()
    : List<Entity*>(g_entityListNodeFactory)
{
}

EntityList::EntityList(Entity* entity)
    : EntityList()
{
    PushBack(entity);
}

Entity* EntityList::First() const
{
    return IsEmpty() ? nullptr : *Begin();
}

Entity* EntityList::GetAt(int32_t index) const
{
    // A negative index also gives null, but without a report, as only the upper bound is asserted.
    if (!ASSERT(index < Count()) || index < 0)
        return nullptr;
    ConstIterator i = Begin();
    // Walks from the head, so the cost grows with the index: index 2 of [4, 17, 9] takes two steps
    // to 9.
    for (int32_t step = 0; step < index; ++step)
        ++i;
    return *i;
}

Entity* EntityList::GetRandom(RandomStream& stream) const
{
    if (IsEmpty())
        return nullptr;
    if (Count() == 1)
        return First();
    return GetAt(stream.IntInRange(0, Count() - 1));
}

FixedString<256> EntityList::ToString() const
{
    FixedString<256> text("[");
    bool isFirst = true;
    for (ConstIterator i = Begin(); i != End(); ++i)
    {
        FixedString<32> id;
        // A null entry is printed as 0.
        id.Format("%s%d", isFirst ? "" : ", ", *i != nullptr ? (*i)->GetId() : 0);
        isFirst = false;
        // Text that was cut has no closing bracket.
        if (StringAppend(text.GetBuffer(), static_cast<size_t>(text.Capacity()), id) != kStringResultOk)
            return text;
    }
    StringAppend(text.GetBuffer(), static_cast<size_t>(text.Capacity()), "]");
    return text;
}
