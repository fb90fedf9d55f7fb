/*
 * Yields the proxy's definition index as a checksum term; an unresolved -1 becomes 0xFFFFFFFF.
 */
#include "Game/Entity/EntityChecksumTerms.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"

uint32_t ProxyDefIndexOf(const Entity& proxy)
{
    return proxy.Def() != nullptr ? static_cast<uint32_t>(proxy.Def()->entityDefId.ResolvedIndex(false)) : 0u;
}
