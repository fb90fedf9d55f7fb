#include "Game/World/Action/ApplyEntityTargetedBuffToSelfAtomic.h"

#include "Game/World/Action/WorldActionParams.h"

void ApplyEntityTargetedBuffToSelfAtomic::Read(Archive& archive)
{
    ReadBuff(archive);
    ReadRange(archive);
}

void ApplyEntityTargetedBuffToSelfAtomic::Write(Archive& archive)
{
    WriteBuff(archive);
    WriteRange(archive);
}

WorldActionResult ApplyEntityTargetedBuffToSelfAtomic::Execute(const WorldActionParams& params)
{
    return AddToSpawner(params, params.targetPoint);
}
