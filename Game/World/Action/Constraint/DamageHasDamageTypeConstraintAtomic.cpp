#include "Game/World/Action/Constraint/DamageHasDamageTypeConstraintAtomic.h"

#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/World/Action/WorldActionParams.h"

void DamageHasDamageTypeConstraintAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "damageType", damageType);
}

void DamageHasDamageTypeConstraintAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "damageType", damageType);
}

bool DamageHasDamageTypeConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    return params.damageInfo != nullptr && params.damageInfo->damageType == damageType;
}
