#include "Game/World/Const/BuffConstData.h"

void BuffConstData::Read(Archive& archive)
{
    archive.ReadFloat("finishedBuffCleanUpDuration", finishedBuffCleanUpDuration);
    archive.ReadFloat("maxTenacityHardCap", maxTenacityHardCap);
    archive.ReadField("creepCampSpawnDisablingBuff", creepCampSpawnDisablingBuff);
}

void BuffConstData::Write(Archive& archive)
{
    archive.WriteFloat("finishedBuffCleanUpDuration", finishedBuffCleanUpDuration);
    archive.WriteFloat("maxTenacityHardCap", maxTenacityHardCap);
    archive.WriteField("creepCampSpawnDisablingBuff", creepCampSpawnDisablingBuff);
}

void BuffConstData::ValidateEntityDefIds(const char* requestedBy)
{
    creepCampSpawnDisablingBuff.ResolveOrFail(requestedBy);
}
