#include "Game/World/Action/Constraint/DeathTypeComparisonConstraintAtomic.h"

#include "Game/World/Action/WorldActionParams.h"

void DeathTypeComparisonConstraintAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "deathType", deathType);
}

void DeathTypeComparisonConstraintAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "deathType", deathType);
}

bool DeathTypeComparisonConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    return params.deathType == deathType;
}
