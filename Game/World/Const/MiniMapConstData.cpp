/*
 * Carries the fog colour and one nested set of sort values per icon kind between the members and
 * the archive; each set archives its own four numbers under the name given here.
 */
#include "Game/World/Const/MiniMapConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(MiniMapConstData)

template <typename Io>
void MiniMapConstData::Visit(Io& io)
{
    io.Color("fogOfWarColor", fogOfWarColor);
    io.Object("heroSortValues", heroSortValues);
    io.Object("petSortValues", petSortValues);
    io.Object("structureSortValues", structureSortValues);
    io.Object("standardMinionSortValues", standardMinionSortValues);
    io.Object("priorityMinionSortValues", priorityMinionSortValues);
    io.Object("creepCampSpawnerSortValues", creepCampSpawnerSortValues);
}
