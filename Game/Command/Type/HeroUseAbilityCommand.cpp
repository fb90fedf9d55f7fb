/*
 * Uses one of the hero's abilities in the way its active action is targeted. That targeting is
 * found in two ways: Visit takes it from the ability's proxy to decide which fields the body has,
 * and Execute takes it from the hero's own ability to decide which order to build. Execute checks
 * that the ability can be used before it looks at a target, and it adds the order only after the
 * chosen case has set it up.
 */
#include "Game/Command/Type/HeroUseAbilityCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Game/Command/Type/HeroCommandOrders.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

namespace
{
// The targeting of the active action of the ability that id names; Invalid, after the report,
// when it names no ability.
WorldActionTargetingType ActiveTargetingType(const EntityDefId& id)
{
    // The proxy answers for the hero's ability here, because neither a world nor a hero is at hand
    // while the body is read or written.
    const Entity* proxy = id.GetProxyEntity();
    const IAbility* ability = proxy != nullptr ? proxy->IAbility() : nullptr;
    // An id without a proxy and a proxy without an ability part both end here. Invalid matches no
    // targeting that Visit tests for, so the body then holds the id alone.
    if (!ASSERT(ability != NULL))
        return WorldActionTargetingType::Invalid;
    return ability->ActiveTargettingType();
}

bool IsPositionTargeting(WorldActionTargetingType targeting)
{
    return targeting == WorldActionTargetingType::PointTarget || targeting == WorldActionTargetingType::DirectionTarget;
}
}

bool HeroUseAbilityCommand::RequiresTargetEntity() const
{
    return ActiveTargetingType(abilityDefId) == WorldActionTargetingType::EntityTarget;
}

bool HeroUseAbilityCommand::RequiresTargetPosition() const
{
    return IsPositionTargeting(ActiveTargetingType(abilityDefId));
}

DEFINE_READ_WRITE_THROUGH_VISIT(HeroUseAbilityCommand)

template <typename Io>
void HeroUseAbilityCommand::Visit(Io& io)
{
    // The id must come first: on reading, the targeting below is worked out from the id just read.
    // An entity-targeted ability is followed by targetId, a point or direction one by the position
    // and the flag, an untargeted one by nothing.
    io.LabelledValue("abilityDefId", abilityDefId);
    const WorldActionTargetingType targeting = ActiveTargetingType(abilityDefId);
    if (targeting == WorldActionTargetingType::EntityTarget)
        io.LabelledValue("targetId", targetId);
    if (IsPositionTargeting(targeting))
    {
        io.Vector3("targetPosition", targetPosition, -kMaxCoordinate, kMaxCoordinate);
        io.Bool("shouldMoveToWithinRange", shouldMoveToWithinRange);
    }
}

void HeroUseAbilityCommand::Execute(World& world, int32_t playerIndex)
{
    ProfilerScope profilerScope("HeroUseAbilityCommand::Execute");
    Entity* hero = HeroCommandOrders::GetPlayerHero(world, playerIndex);
    if (hero == nullptr)
        return;
    Entity* ability = HeroCommandOrders::FindHeroAbility(*hero, abilityDefId);
    if (ability == nullptr)
        return;
    UseAbilityQuery query;
    ability->IAbility()->CreateUseAbilityQuery(false, query);
    int32_t queryChecksum = 0;
    query.GetChecksum(queryChecksum);
    // Logged before the CanUse test, so refused uses appear too. The number printed is the query's
    // checksum, not a yes or no.
    world.LogEvent("HeroUseAbilityCommand : %s (CanUse=%d)", ability->ToString().GetBuffer(), queryChecksum);
    if (!query.CanUse(false, false))
        return;
    OrderParams params;
    switch (ability->IAbility()->ActiveTargettingType())
    {
    case WorldActionTargetingType::EntityTarget:
    {
        // Units that are always visible may be aimed at without being detected.
        Entity* target = world.Entities().FindEntity(targetId.id, EntityType::Unit);
        // An undetected unit still passes if it has the AlwaysVisible trait; a unit that no longer
        // exists ends the command.
        if (target == nullptr || (!DetectGrid::IsUnitDetectedBy(hero, target) &&
                                  !static_cast<bool>(target->IUnit()->traits.HasTrait(UnitTrait::AlwaysVisible))))
            return;
        params.SetupUseAbilityOnEntity(OrderSourceType::Command, *hero, ability, target);
        break;
    }
    case WorldActionTargetingType::PointTarget:
        // The flag is passed negated: shouldMoveToWithinRange set to true arrives as false.
        params.SetupUseAbilityAtPoint(OrderSourceType::Command, *hero, ability, !shouldMoveToWithinRange,
                                      targetPosition);
        break;
    case WorldActionTargetingType::DirectionTarget:
        // The same targetPosition field serves here, but the range flag is not passed on.
        params.SetupUseAbilityInDirection(OrderSourceType::Command, *hero, ability, targetPosition);
        break;
    case WorldActionTargetingType::Untargeted:
        params.SetupUseAbility(OrderSourceType::Command, *hero, ability);
        break;
    default:
        // Invalid, or a targeting without a case above, is reported and leaves before AddOrder, so
        // params that were never set up don't reach the hero.
        ASSERT(false);
        return;
    }
    params.SetIsQueued(false);
    HeroCommandOrders::AddOrder(*hero, params);
}

bool HeroUseAbilityCommand::IsHeroControlCommand(World&, int32_t)
{
    return true;
}
