#include "Game/Entity/Unit/UnitAbilityAnimationDef.h"

void UnitAbilityAnimationDef::Read(Archive& archive)
{
    archive.ReadField("abilityDefId", abilityDefId);
    archive.ReadFloat("blendTime", blendTime);
    archive.ReadObject("standard", standard);
    bool hasNonStandard = false;
    archive.ReadBool("hasNonStandard", hasNonStandard);
    if (!hasNonStandard)
    {
        // A reused entry keeps nothing of what it held before.
        firstUse.sequences.Clear();
        criticalAttack.sequences.Clear();
        specialAttack0.sequences.Clear();
        specialAttack1.sequences.Clear();
        return;
    }
    archive.ReadObject("firstUse", firstUse);
    archive.ReadObject("criticalAttack", criticalAttack);
    archive.ReadObject("specialAttack0", specialAttack0);
    archive.ReadObject("specialAttack1", specialAttack1);
}

void UnitAbilityAnimationDef::Write(Archive& archive)
{
    archive.WriteField("abilityDefId", abilityDefId);
    archive.WriteFloat("blendTime", blendTime);
    archive.WriteObject("standard", standard);
    bool hasNonStandard = HasNonStandard();
    archive.WriteBool("hasNonStandard", hasNonStandard);
    if (!hasNonStandard)
        return;
    archive.WriteObject("firstUse", firstUse);
    archive.WriteObject("criticalAttack", criticalAttack);
    archive.WriteObject("specialAttack0", specialAttack0);
    archive.WriteObject("specialAttack1", specialAttack1);
}

bool UnitAbilityAnimationDef::HasNonStandard() const
{
    return !firstUse.IsEmpty() || !criticalAttack.IsEmpty() || !specialAttack0.IsEmpty() || !specialAttack1.IsEmpty();
}
