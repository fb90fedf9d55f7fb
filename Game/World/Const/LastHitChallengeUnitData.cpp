/*
 * Archives one unit's worth; a field added to the class is neither loaded nor saved until Visit
 * names it.
 */
#include "Game/World/Const/LastHitChallengeUnitData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(LastHitChallengeUnitData)

template <typename Io>
void LastHitChallengeUnitData::Visit(Io& io)
{
    io.Field("unitDef", unitDef);
    io.Field("unitName", unitName);
    io.Field("statisticIcon", statisticIcon);
    io.Int("pointValue", pointValue);
}
