/*
 * Binds the texts, brushes, team behaviour and sub statistics of one statistic to their archive
 * keys, in one list that serves both reading and writing.
 */
#include "Game/World/Const/WorldStatisticData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldStatisticData)

template <typename Io>
void WorldStatisticData::Visit(Io& io)
{
    io.Field("name", name);
    io.Field("shortName", shortName);
    io.Field("teamDescription", teamDescription);
    io.Field("playerDescription", playerDescription);
    io.Field("icon", icon);
    io.Field("barBrush", barBrush);
    io.Enum("teamStatisticBehaviour", teamStatisticBehaviour);
    io.List("subStatisticCount", "subStatistic", subStatistic);
}
