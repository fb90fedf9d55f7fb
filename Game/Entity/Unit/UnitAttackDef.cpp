#include "Game/Entity/Unit/UnitAttackDef.h"

void UnitAttackDef::Read(Archive& archive)
{
    archive.ReadFloat("baseAttackPower", baseAttackPower);
    archive.ReadFloat("perLevelAttackPower", perLevelAttackPower);
    archive.ReadFloat("perLevelAttackCooldownRateScalar", perLevelAttackCooldownRateScalar);
    archive.ReadFloat("baseAttackCriticalChance", baseAttackCriticalChance);
    archive.ReadBool("showAttackTargetEffect", showAttackTargetEffect);
}

void UnitAttackDef::Write(Archive& archive)
{
    archive.WriteFloat("baseAttackPower", baseAttackPower);
    archive.WriteFloat("perLevelAttackPower", perLevelAttackPower);
    archive.WriteFloat("perLevelAttackCooldownRateScalar", perLevelAttackCooldownRateScalar);
    archive.WriteFloat("baseAttackCriticalChance", baseAttackCriticalChance);
    archive.WriteBool("showAttackTargetEffect", showAttackTargetEffect);
}
