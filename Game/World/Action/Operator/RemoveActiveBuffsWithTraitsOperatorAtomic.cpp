/*
 * Passes the two trait lists to the primary unit's buffs, which end the matching ones. The scale
 * and the secondary play no part.
 */
#include "Game/World/Action/Operator/RemoveActiveBuffsWithTraitsOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"

DEFINE_READ_WRITE_THROUGH_VISIT(RemoveActiveBuffsWithTraitsOperatorAtomic)

template <typename Io>
void RemoveActiveBuffsWithTraitsOperatorAtomic::Visit(Io& io)
{
    // The buff traits come before the unit traits in the archive, each list with its own count.
    io.List("buffTraitCount", "buffTrait", buffTraits);
    io.List("unitTraitCount", "unitTrait", unitTraits);
}

WorldActionResult RemoveActiveBuffsWithTraitsOperatorAtomic::Apply(const WorldActionParams&, Entity* primary, Entity*,
                                                                   float, float delayTime, float travelTime) const
{
    IUnit* unit = OperatorTargets::UnitOf(primary);
    if (unit == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    // Both lists go in one call because a buff has to satisfy them together; two separate calls
    // would also end buffs that match just one list.
    unit->buffs.MakeDeadBuffsWithTraits(buffTraits.begin(), buffTraits.Count(), unitTraits.begin(), unitTraits.Count());
    return WorldActionResult();
}

void RemoveActiveBuffsWithTraitsOperatorAtomic::Validate(const EntityDef&) const
{
    // One filled list is enough, so either may be empty on its own.
    ASSERT_AS(buffTraits.Count() > 0 || unitTraits.Count() > 0, "buffTraits.Count() > 0 || unitTraits.Count() > 0");
}
