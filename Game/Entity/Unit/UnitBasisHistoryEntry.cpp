/*
 * Archives an entry through one Visit for both directions and compares entries field by field.
 */
#include "Game/Entity/Unit/UnitBasisHistoryEntry.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitBasisHistoryEntry)

template <typename Io>
void UnitBasisHistoryEntry::Visit(Io& io)
{
    io.Object("basis", basis);
    // Reading overwrites the basis in place, so its kept sum no longer holds.
    if (io.IsReading())
        basisSum.MarkChanged();
    io.Bool("teleport", teleport);
    io.Int("tick", tick);
}

bool UnitBasisHistoryEntry::operator==(const UnitBasisHistoryEntry& rhs) const
{
    return basis.position.IsEqual(rhs.basis.position) && basis.rotation.IsEqual(rhs.basis.rotation) &&
           teleport == rhs.teleport && tick == rhs.tick;
}
