/*
 * Pays gold to the player who owns the primary unit. Apply finds the player through the unit's
 * ownership and the script through the entity's world, works out the amount from the params, and
 * leaves the payment to the script.
 */
#include "Game/World/Action/Operator/GiveAssetsOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/Assets.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(GiveAssetsOperatorAtomic)

template <typename Io>
void GiveAssetsOperatorAtomic::Visit(Io& io)
{
    io.Enum("goldValue", goldValue);
    io.Enum("visualsContextActor", visualsContextActor);
    io.Bool("playGoldOnDeathEffect", playGoldOnDeathEffect);
}

WorldActionResult GiveAssetsOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary, Entity* secondary,
                                                  float, float delayTime, float travelTime) const
{
    IUnit* unit = OperatorTargets::UnitOf(primary);
    if (unit == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    Entity* player = unit->ownership.GetPlayer();
    // The primary can be dereferenced here because UnitOf has already returned a unit for it,
    // which it does not do for null.
    WorldScript* script = primary->World()->GetScript();
    // A unit may have no owning player and a world may have no script; without either, no gold is
    // given and no value is looked up.
    if (player == nullptr || script == nullptr)
        return WorldActionResult();
    const Assets gold(params.GetValue(goldValue, primary, secondary));
    // The context actor is passed as an entity for the visuals only; the receiver stays the unit's
    // owner.
    script->AwardAssets(*player, gold, EconomyReason::AbilityIncome,
                        params.GetActorEntity(visualsContextActor, primary, secondary), playGoldOnDeathEffect);
    return WorldActionResult();
}
