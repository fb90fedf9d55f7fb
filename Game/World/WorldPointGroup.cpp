/*
 * Carries a group's name and its list of point names through one Visit for reading and writing,
 * and checks the index on access to a name.
 */
#include "Game/World/WorldPointGroup.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldPointGroup)

template <typename Io>
void WorldPointGroup::Visit(Io& io)
{
    io.String("name", name.GetBuffer(), kNameCapacity);
    io.List("pointNameCount", "pointName", pointNames, true);
}

const char* WorldPointGroup::GetPointName(int32_t index) const
{
    if (!ASSERT(pointNames.IsIndexValid(index)))
        return "";
    return pointNames[index];
}
