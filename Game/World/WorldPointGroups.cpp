/*
 * Keeps a map's point groups in one list and answers lookups by name or index with pointers into
 * that list, so such a pointer is good only while the list stays unchanged.
 */
#include "Game/World/WorldPointGroups.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/World/WorldNames.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldPointGroups)

template <typename Io>
void WorldPointGroups::Visit(Io& io)
{
    io.DynamicList("groupCount", "group", groups);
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

const WorldPointGroup* WorldPointGroups::GetGroup(int32_t index) const
{
    if (!ASSERT(groups.IsIndexValid(index)))
        return nullptr;
    return &groups[index];
}

WorldPointGroup::Name WorldPointGroups::MakeUniqueName(const char* baseName) const
{
    // The leading :: reaches the free function; a bare name would find this member first and not
    // compile.
    return ::MakeUniqueName(groups, baseName);
}
