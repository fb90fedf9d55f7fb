/*
 * Looks up the running buff's parent and lets the shared float value change work on it.
 */
#include "Game/World/Action/ChangeBuffFloatValueOfParentBuffAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ChangeBuffFloatValueOfParentBuffAtomic)

template <typename Io>
void ChangeBuffFloatValueOfParentBuffAtomic::Visit(Io& io)
{
    io.Inline(change);
}

WorldActionResult ChangeBuffFloatValueOfParentBuffAtomic::Execute(const WorldActionParams& params)
{
    // Guards just the running buff, which is dereferenced here; Apply itself copes with a null or
    // inactive parent.
    if (params.buff != nullptr && params.buff->IBuff() != nullptr)
        change.Apply(params, params.buff->IBuff()->ParentBuff(), nullptr, nullptr);
    return WorldActionResult();
}
