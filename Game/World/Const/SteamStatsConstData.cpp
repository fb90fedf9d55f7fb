/*
 * Archives the three statistic names straight through their character buffers, each passed with
 * kStatIdCapacity, the constant that also sizes the StatId type.
 */
#include "Game/World/Const/SteamStatsConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(SteamStatsConstData)

template <typename Io>
void SteamStatsConstData::Visit(Io& io)
{
    io.String("winStatId", winStatId.GetBuffer(), kStatIdCapacity);
    io.String("lossStatId", lossStatId.GetBuffer(), kStatIdCapacity);
    io.String("bountyCompletedStatId", bountyCompletedStatId.GetBuffer(), kStatIdCapacity);
}
