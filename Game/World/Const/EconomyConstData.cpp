/*
 * Stores each economy value as a plain float under its member's name; one Visit serves both
 * directions, so a new constant needs a member and a line there.
 */
#include "Game/World/Const/EconomyConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(EconomyConstData)

template <typename Io>
void EconomyConstData::Visit(Io& io)
{
    io.Float("shopRange", shopRange);
    io.Float("localAssetsRewardRange", localAssetsRewardRange);
    io.Float("heroKillAssistIncomeScalar", heroKillAssistIncomeScalar);
    io.Float("minionKillAssistIncomeScalar", minionKillAssistIncomeScalar);
    io.Float("capturePointAssistIncomeScalar", capturePointAssistIncomeScalar);
}
