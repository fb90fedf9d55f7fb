/*
 * Archives the income rules through one Visit; the two asset amounts pass as fields, the start
 * time as a float.
 */
#include "Game/World/Script/PassiveIncomeDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PassiveIncomeDef)

template <typename Io>
void PassiveIncomeDef::Visit(Io& io)
{
    io.Field("startingAssets", startingAssets);
    io.Field("passiveIncomeRate", passiveIncomeRate);
    io.Float("passiveIncomeStartTime", passiveIncomeStartTime);
}
