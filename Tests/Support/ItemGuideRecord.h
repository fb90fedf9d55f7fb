// An item guide as the online service's record holds it: its name and its items' definition names
// (an empty one an empty slot).
#pragma once

#include "Game/ServiceRecords/ItemGuide.h"

#include <initializer_list>

inline Qor::ItemGuide ItemGuideRecord(const char* name, std::initializer_list<const char*> items)
{
    Qor::ItemGuide guide;
    guide.guideName.Append(name);
    for (const char* item : items)
    {
        DynamicString& itemName = guide.itemNames.PushBack();
        itemName.Clear();
        itemName.Append(item);
    }
    return guide;
}
