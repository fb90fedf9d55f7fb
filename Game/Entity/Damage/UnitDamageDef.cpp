/*
 * Lists the archive fields of a unit definition's damage part once, in a single Visit template
 * that serves both reading and writing, so the two directions share the same keys, types and order
 * and a new field needs only one line here.
 */
#include "Game/Entity/Damage/UnitDamageDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitDamageDef)

template <typename Io>
void UnitDamageDef::Visit(Io& io)
{
    io.Float("baseMaxHitPoints", baseMaxHitPoints);
    io.Float("perLevelMaxHitPoints", perLevelMaxHitPoints);
    io.Float("baseHitPointRestoreRate", baseHitPointRestoreRate);
    io.Float("perLevelHitPointRestoreRate", perLevelHitPointRestoreRate);
    io.Float("basePhysicalArmor", basePhysicalArmor);
    io.Float("perLevelPhysicalArmor", perLevelPhysicalArmor);
    io.Float("baseMagicArmor", baseMagicArmor);
    io.Float("perLevelMagicArmor", perLevelMagicArmor);
    io.Float("baseDodgeChance", baseDodgeChance);
    io.Enum("underAttackAlertType", underAttackAlertType);
    io.Enum("damageResponderType", damageResponderType);
}
