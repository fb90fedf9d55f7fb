/*
 * Reads and writes a team's name, icon and text colour through one shared Visit.
 */
#include "Game/World/WorldTeamData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldTeamData)

template <typename Io>
void WorldTeamData::Visit(Io& io)
{
    io.Field("name", name);
    io.Field("icon", icon);
    io.Color("textColor", textColor);
}
