#include "Game/World/Action/Constraint/DamageHasSourceTypeConstraintAtomic.h"

#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/World/Action/WorldActionParams.h"

void DamageHasSourceTypeConstraintAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "sourceType", sourceType);
}

void DamageHasSourceTypeConstraintAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "sourceType", sourceType);
}

bool DamageHasSourceTypeConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    return params.damageInfo != nullptr && params.damageInfo->damageSourceType == sourceType;
}
