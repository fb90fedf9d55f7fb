/*
 * Compares the damage type carried by the params with the archived one.
 */
#include "Game/World/Action/Constraint/DamageHasDamageTypeConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DamageHasDamageTypeConstraintAtomic)

template <typename Io>
void DamageHasDamageTypeConstraintAtomic::Visit(Io& io)
{
    io.Enum("damageType", damageType);
}

bool DamageHasDamageTypeConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    // The null test must come first, as params need not carry a damage. Both sides being Invalid
    // counts as a match.
    return params.damageInfo != nullptr && params.damageInfo->damageType == damageType;
}
