/*
 * Archives the buff constants through one Visit and resolves the buff they refer to in a separate
 * step, ValidateEntityDefIds, which reading does not call here.
 */
#include "Game/World/Const/BuffConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(BuffConstData)

template <typename Io>
void BuffConstData::Visit(Io& io)
{
    io.Float("finishedBuffCleanUpDuration", finishedBuffCleanUpDuration);
    io.Float("maxTenacityHardCap", maxTenacityHardCap);
    io.Field("creepCampSpawnDisablingBuff", creepCampSpawnDisablingBuff);
}

void BuffConstData::ValidateEntityDefIds(const char* requestedBy)
{
    creepCampSpawnDisablingBuff.ResolveOrFail(requestedBy);
}
