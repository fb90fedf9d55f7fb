/*
 * Steps from the running buff to its parent and reuses the inherited change on it.
 */
#include "Game/World/Action/ChangeBuffCompareUnitOfParentBuffAtomic.h"

#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionParams.h"

WorldActionResult ChangeBuffCompareUnitOfParentBuffAtomic::Execute(const WorldActionParams& params)
{
    if (params.buff == nullptr || params.buff->IBuff() == nullptr)
        return WorldActionResult();
    Entity* parent = params.buff->IBuff()->ParentBuff();
    // A parent that is gone or inactive is skipped, and its compare unit stays as it was.
    if (parent != nullptr && parent->IBuff() != nullptr && parent->IBuff()->IsActive())
        ChangeCompareUnit(params, parent);
    return WorldActionResult();
}
