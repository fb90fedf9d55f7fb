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

bool UnitBasisHistoryEntry::operator==(const UnitBasisHistoryEntry& rhs) const
{
    return basis.position.IsEqual(rhs.basis.position) && basis.rotation.IsEqual(rhs.basis.rotation) &&
           teleport == rhs.teleport && tick == rhs.tick;
}
