#include "Game/World/Const/UnitTraitDamageReduction.h"

void UnitTraitDamageReduction::Read(Archive& archive)
{
    ReadEnum(archive, "targetTrait", targetTrait);
    archive.ReadFloat("damageReductionScalar", damageReductionScalar);
}

void UnitTraitDamageReduction::Write(Archive& archive)
{
    WriteEnum(archive, "targetTrait", targetTrait);
    archive.WriteFloat("damageReductionScalar", damageReductionScalar);
}
