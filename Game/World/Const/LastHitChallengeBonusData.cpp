/*
 * Archives one bonus through a single Visit that serves both Read and Write, so both directions
 * use the same field names.
 */
#include "Game/World/Const/LastHitChallengeBonusData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(LastHitChallengeBonusData)

template <typename Io>
void LastHitChallengeBonusData::Visit(Io& io)
{
    io.Enum("bonusType", bonusType);
    io.Field("name", name);
    io.Int("basePoints", basePoints);
    io.Int("pointsSizeScalar", pointsSizeScalar);
    io.Float("duration", duration);
}
