/*
 * Compares where the params' damage came from with the archived source type.
 */
#include "Game/World/Action/Constraint/DamageHasSourceTypeConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DamageHasSourceTypeConstraintAtomic)

template <typename Io>
void DamageHasSourceTypeConstraintAtomic::Visit(Io& io)
{
    io.Enum("sourceType", sourceType);
}

bool DamageHasSourceTypeConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    // The null test guards the read after it. An unread sourceType stays Invalid and matches only
    // a damage that is Invalid too.
    return params.damageInfo != nullptr && params.damageInfo->damageSourceType == sourceType;
}
