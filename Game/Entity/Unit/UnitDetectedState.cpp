#include "Game/Entity/Unit/UnitDetectedState.h"

#include "Core/Type/ContainerChecksum.h"

void UnitDetectedState::Read(Archive& archive)
{
    archive.ReadBool("isDetected", isDetected);
    archive.ReadVector3("lastDetectedPosition", lastDetectedPosition);
    archive.ReadFloat("lastDetectedTime", lastDetectedTime);
}

void UnitDetectedState::Write(Archive& archive)
{
    archive.WriteBool("isDetected", isDetected);
    archive.WriteVector3("lastDetectedPosition", lastDetectedPosition);
    archive.WriteFloat("lastDetectedTime", lastDetectedTime);
}

void UnitDetectedState::GetChecksum(int32_t& checksum) const
{
    const uint32_t sum =
        ElementChecksum(isDetected) + ElementChecksum(lastDetectedPosition) + ElementChecksum(lastDetectedTime);
    checksum = static_cast<int32_t>(sum);
}
