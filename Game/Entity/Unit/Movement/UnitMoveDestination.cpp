#include "Game/Entity/Unit/Movement/UnitMoveDestination.h"

#include "Core/Type/ContainerChecksum.h"

void UnitMoveDestination::Read(Archive& archive)
{
    archive.ReadVector3("position", position);
    archive.ReadVector3("forward", forward);
}

void UnitMoveDestination::Write(Archive& archive)
{
    archive.WriteVector3("position", position);
    archive.WriteVector3("forward", forward);
}

void UnitMoveDestination::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ElementChecksum(position) + ElementChecksum(forward));
}
