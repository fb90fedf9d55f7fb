/*
 * Reads and writes the attack definition's five fields through one Visit template, so both
 * directions use the same names in the same order.
 */
#include "Game/Entity/Unit/UnitAttackDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAttackDef)

template <typename Io>
void UnitAttackDef::Visit(Io& io)
{
    io.Float("baseAttackPower", baseAttackPower);
    io.Float("perLevelAttackPower", perLevelAttackPower);
    io.Float("perLevelAttackCooldownRateScalar", perLevelAttackCooldownRateScalar);
    io.Float("baseAttackCriticalChance", baseAttackCriticalChance);
    io.Bool("showAttackTargetEffect", showAttackTargetEffect);
}
