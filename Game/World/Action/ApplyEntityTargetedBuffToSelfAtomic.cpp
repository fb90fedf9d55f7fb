/*
 * Passes the params' target point unchanged to the base class, which puts the buff on the unit
 * running the action.
 */
#include "Game/World/Action/ApplyEntityTargetedBuffToSelfAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ApplyEntityTargetedBuffToSelfAtomic)

template <typename Io>
void ApplyEntityTargetedBuffToSelfAtomic::Visit(Io& io)
{
    VisitBuff(io);
    VisitRange(io);
}

WorldActionResult ApplyEntityTargetedBuffToSelfAtomic::Execute(const WorldActionParams& params)
{
    // The range is not applied to the point here; the base gives it out through QueryProperty.
    return AddToSpawner(params, params.targetPoint);
}
