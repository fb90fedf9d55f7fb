// The checksum terms of the entity references a world record holds: a live entity counts by its
// id and a definition's proxy by its definition's index, each 0 for none.
#pragma once

#include "Game/Entity/Entity.h"

#include <cstdint>

// Inline, since a world checksum sums thousands of references: the id is one load.
inline uint32_t EntityIdTerm(const Entity* entity)
{
    return entity != nullptr ? static_cast<uint32_t>(entity->GetId()) : 0u;
}
// The index of the proxy's definition; 0 for a proxy without one.
uint32_t ProxyDefIndexOf(const Entity& proxy);
// The checks inline, so that an empty reference, as many records hold, costs no call.
inline uint32_t ProxyDefIndexTerm(const Entity* proxy)
{
    return proxy != nullptr && proxy->Def() != nullptr ? ProxyDefIndexOf(*proxy) : 0u;
}
