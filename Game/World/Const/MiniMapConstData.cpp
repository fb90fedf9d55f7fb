#include "Game/World/Const/MiniMapConstData.h"

template <typename Visit>
void MiniMapConstData::VisitSortValues(Visit visit)
{
    visit("heroSortValues", heroSortValues);
    visit("petSortValues", petSortValues);
    visit("structureSortValues", structureSortValues);
    visit("standardMinionSortValues", standardMinionSortValues);
    visit("priorityMinionSortValues", priorityMinionSortValues);
    visit("creepCampSpawnerSortValues", creepCampSpawnerSortValues);
}

void MiniMapConstData::Read(Archive& archive)
{
    archive.ReadColor("fogOfWarColor", fogOfWarColor);
    VisitSortValues([&](const char* label, MiniMapSortValues& values) { archive.ReadObject(label, values); });
}

void MiniMapConstData::Write(Archive& archive)
{
    archive.WriteColor("fogOfWarColor", fogOfWarColor);
    VisitSortValues([&](const char* label, MiniMapSortValues& values) { archive.WriteObject(label, values); });
}
