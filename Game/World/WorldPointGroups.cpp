#include "Game/World/WorldPointGroups.h"

#include "Game/World/WorldNames.h"

void WorldPointGroups::Read(Archive& archive)
{
    ReadDynamicVector(archive, "groupCount", "group", groups);
}

void WorldPointGroups::Write(Archive& archive)
{
    WriteDynamicVector(archive, "groupCount", "group", groups);
}

int32_t WorldPointGroups::FindGroupIndex(const char* name) const
{
    return FindFirstNamed(groups, name);
}

const WorldPointGroup* WorldPointGroups::FindGroup(const char* name) const
{
    const int32_t index = FindGroupIndex(name);
    return index != -1 ? &groups[index] : nullptr;
}

WorldPointGroup::Name WorldPointGroups::MakeUniqueName(const char* baseName) const
{
    return ::MakeUniqueName(groups, baseName);
}
