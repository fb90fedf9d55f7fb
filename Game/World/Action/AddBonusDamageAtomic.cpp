/*
 * Evaluates one configured value and hands it back in the action result as bonus damage; no damage
 * is dealt here, so the effect depends on the caller using the result.
 */
#include "Game/World/Action/AddBonusDamageAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AddBonusDamageAtomic)

template <typename Io>
void AddBonusDamageAtomic::Visit(Io& io)
{
    io.Enum("damageValue", damageValue);
    io.Bool("addDamageBeforeCriticalStrike", addDamageBeforeCriticalStrike);
}

WorldActionResult AddBonusDamageAtomic::Execute(const WorldActionParams& params)
{
    WorldActionResult result;
    const float damage = params.GetValue(damageValue, nullptr, nullptr);
    // One field is filled per run: a value of 20 with the flag set goes to the before field, and
    // the after field keeps its default.
    if (addDamageBeforeCriticalStrike)
        result.addedDamageBeforeCriticalStrike = damage;
    else
        result.addedDamageAfterCriticalStrike = damage;
    return result;
}
