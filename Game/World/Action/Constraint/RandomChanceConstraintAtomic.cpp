/*
 * Passes at random: one number drawn from the world's stream is set against a chance that the
 * params look up for the two entities.
 */
#include "Game/World/Action/Constraint/RandomChanceConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(RandomChanceConstraintAtomic)

template <typename Io>
void RandomChanceConstraintAtomic::Visit(Io& io)
{
    io.Enum("executionChanceValue", executionChanceValue);
}

bool RandomChanceConstraintAtomic::Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const
{
    if (!ASSERT(params.world != NULL))
        return false;
    const float roll = params.world->GetRandomStream().NextFloat();
    const float chance = params.GetValue(executionChanceValue, primary, secondary);
    // The roll stays below 1, so a chance of 1 or more holds every time; 0.25 holds for a roll of
    // 0.25 but not for 0.26.
    return chance >= roll;
}
