#include "Game/Entity/Damage/UnitDamageDef.h"

void UnitDamageDef::Read(Archive& archive)
{
    archive.ReadFloat("baseMaxHitPoints", baseMaxHitPoints);
    archive.ReadFloat("perLevelMaxHitPoints", perLevelMaxHitPoints);
    archive.ReadFloat("baseHitPointRestoreRate", baseHitPointRestoreRate);
    archive.ReadFloat("perLevelHitPointRestoreRate", perLevelHitPointRestoreRate);
    archive.ReadFloat("basePhysicalArmor", basePhysicalArmor);
    archive.ReadFloat("perLevelPhysicalArmor", perLevelPhysicalArmor);
    archive.ReadFloat("baseMagicArmor", baseMagicArmor);
    archive.ReadFloat("perLevelMagicArmor", perLevelMagicArmor);
    archive.ReadFloat("baseDodgeChance", baseDodgeChance);
    ReadEnum(archive, "underAttackAlertType", underAttackAlertType);
    ReadEnum(archive, "damageResponderType", damageResponderType);
}

void UnitDamageDef::Write(Archive& archive)
{
    archive.WriteFloat("baseMaxHitPoints", baseMaxHitPoints);
    archive.WriteFloat("perLevelMaxHitPoints", perLevelMaxHitPoints);
    archive.WriteFloat("baseHitPointRestoreRate", baseHitPointRestoreRate);
    archive.WriteFloat("perLevelHitPointRestoreRate", perLevelHitPointRestoreRate);
    archive.WriteFloat("basePhysicalArmor", basePhysicalArmor);
    archive.WriteFloat("perLevelPhysicalArmor", perLevelPhysicalArmor);
    archive.WriteFloat("baseMagicArmor", baseMagicArmor);
    archive.WriteFloat("perLevelMagicArmor", perLevelMagicArmor);
    archive.WriteFloat("baseDodgeChance", baseDodgeChance);
    WriteEnum(archive, "underAttackAlertType", underAttackAlertType);
    WriteEnum(archive, "damageResponderType", damageResponderType);
}
