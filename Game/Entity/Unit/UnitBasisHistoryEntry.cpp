#include "Game/Entity/Unit/UnitBasisHistoryEntry.h"

void UnitBasisHistoryEntry::Read(Archive& archive)
{
    archive.ReadObject("basis", basis);
    archive.ReadBool("teleport", teleport);
    archive.ReadInt("tick", tick);
}

void UnitBasisHistoryEntry::Write(Archive& archive)
{
    archive.WriteObject("basis", basis);
    archive.WriteBool("teleport", teleport);
    archive.WriteInt("tick", tick);
}

void UnitBasisHistoryEntry::GetChecksum(int32_t& checksum) const
{
    int32_t basisChecksum = 0;
    basis.GetChecksum(basisChecksum);
    checksum =
        static_cast<int32_t>(static_cast<uint32_t>(basisChecksum) + (teleport ? 1u : 0u) + static_cast<uint32_t>(tick));
}

bool UnitBasisHistoryEntry::operator==(const UnitBasisHistoryEntry& rhs) const
{
    return basis.position.IsEqual(rhs.basis.position) && basis.rotation.IsEqual(rhs.basis.rotation) &&
           teleport == rhs.teleport && tick == rhs.tick;
}
