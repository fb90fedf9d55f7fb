// Whether the unit pool has room for more units: it refuses a unit beyond what it holds (the other
// kinds go on from the heap), so a set-up that asks for more than that checks first and says why it
// cannot set up instead of meeting the refusal's null.
#pragma once

#include "Game/Entity/EntityPool.h"
#include "Game/Entity/EntityType.h"

#include <cstdint>
#include <string>

// How many more units the pool takes.
inline int32_t UnitPoolRoom()
{
    if (g_entityPool == nullptr)
        return 0;
    const Pool* units = g_entityPool->GetKindPool(EntityType::Unit);
    return units != nullptr ? static_cast<int32_t>(units->MaxObjectCount()) - static_cast<int32_t>(units->ObjectCount())
                            : 0;
}

// Why count more units do not fit, empty when they do.
inline std::string UnitPoolRefusal(int32_t count)
{
    const int32_t room = UnitPoolRoom();
    if (count <= room)
        return "";
    return std::to_string(count) + " units asked for, the unit pool has room for " + std::to_string(room);
}
