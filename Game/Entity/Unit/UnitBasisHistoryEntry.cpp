#include "Game/Entity/Unit/UnitBasisHistoryEntry.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitBasisHistoryEntry)

template <typename Io>
void UnitBasisHistoryEntry::Visit(Io& io)
{
    io.Object("basis", basis);
    io.Bool("teleport", teleport);
    io.Int("tick", tick);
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
