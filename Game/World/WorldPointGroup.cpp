#include "Game/World/WorldPointGroup.h"

#include "Core/Utility/Output.h"

void WorldPointGroup::Read(Archive& archive)
{
    archive.ReadString("name", name.GetBuffer(), kNameCapacity);
    ReadFixedVector(archive, "pointNameCount", "pointName", pointNames, true);
}

void WorldPointGroup::Write(Archive& archive)
{
    archive.WriteString("name", name.GetBuffer(), kNameCapacity);
    WriteFixedVector(archive, "pointNameCount", "pointName", pointNames, true);
}

const char* WorldPointGroup::GetPointName(int32_t index) const
{
    if (!ASSERT(pointNames.IsIndexValid(index)))
        return "";
    return pointNames[index];
}
