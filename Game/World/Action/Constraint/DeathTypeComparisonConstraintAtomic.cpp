/*
 * Compares the params' death type with the archived one, without looking at either entity.
 */
#include "Game/World/Action/Constraint/DeathTypeComparisonConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DeathTypeComparisonConstraintAtomic)

template <typename Io>
void DeathTypeComparisonConstraintAtomic::Visit(Io& io)
{
    io.Enum("deathType", deathType);
}

bool DeathTypeComparisonConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    // There is no separate test for a missing death: Invalid equals Invalid here.
    return params.deathType == deathType;
}
