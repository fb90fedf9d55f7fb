#include "Game/World/Action/Constraint/RandomChanceConstraintAtomic.h"

#include "Core/Utility/Output.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

void RandomChanceConstraintAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "executionChanceValue", executionChanceValue);
}

void RandomChanceConstraintAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "executionChanceValue", executionChanceValue);
}

bool RandomChanceConstraintAtomic::Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const
{
    if (!ASSERT(params.world != NULL))
        return false;
    const float roll = params.world->GetRandomStream().NextFloat();
    const float chance = params.GetValue(executionChanceValue, primary, secondary);
    return chance >= roll;
}
