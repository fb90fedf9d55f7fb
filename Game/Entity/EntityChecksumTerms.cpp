#include "Game/Entity/EntityChecksumTerms.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"

uint32_t ProxyDefIndexTerm(const Entity* proxy)
{
    if (proxy == nullptr || proxy->Def() == nullptr)
        return 0u;
    return static_cast<uint32_t>(proxy->Def()->entityDefId.ResolvedIndex(false));
}
