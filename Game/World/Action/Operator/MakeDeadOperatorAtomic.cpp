/*
 * Kills the primary unit outright, without building a pending damage. The operator's flag picks
 * the death type, and the params supply the killer, the player and the abilities to credit.
 */
#include "Game/World/Action/Operator/MakeDeadOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(MakeDeadOperatorAtomic)

template <typename Io>
void MakeDeadOperatorAtomic::Visit(Io& io)
{
    io.Bool("overridesCannotDie", overridesCannotDie);
}

WorldActionResult MakeDeadOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary, Entity*, float,
                                                float delayTime, float travelTime) const
{
    IUnit* unit = OperatorTargets::UnitOf(primary);
    if (unit == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    // The flag is carried by the death type alone; no protection is lifted on the unit here.
    const DeathType type = overridesCannotDie ? DeathType::MadeDeadByBuffOverrideCannotDie : DeathType::MadeDeadByBuff;
    // The killer is the first spawner, not the secondary entity, which this operator ignores. The
    // DamageInfo is default-made, as no hit lies behind this death.
    unit->death.MakeDead(type, params.firstSpawner, params.ownershipUnitOwnership.playerIndex, DamageInfo(),
                         params.proxyRootTriggerEventAbility, params.proxySourceAbility);
    return WorldActionResult();
}
