/*
 * Each use makes a new agent unit and keeps nothing between calls. The ability's definition is
 * checked first, then the agent is created at the spot AgentPosition finds, carrying the ability
 * as its extra ability. That is why the use itself is given only a target unit and a point.
 */
#include "Game/World/WorldAbilityUser.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Const/UnitConstData.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"

#include <algorithm>

Entity* WorldAbilityUser::UseAbility(World& world, int32_t teamIndex, Entity* proxyAbility, int32_t level,
                                     int32_t playerIndex, Entity* targetUnit, const Vector3& targetPoint)
{
    // Null covers both a missing entity and an entity without an ability part, so one check
    // handles both.
    const IAbilityDef* def =
        proxyAbility != nullptr && proxyAbility->IAbility() != nullptr ? proxyAbility->IAbility()->Def() : nullptr;
    if (!ASSERT_AS(def != NULL, "proxyAbility != NULL"))
        return nullptr;
    ASSERT_AS(def->context == AbilityContext::Quest || def->context == AbilityContext::WorldScript,
              "proxyAbility->IAbility()->Def()->context == AbilityContext::Quest || "
              "proxyAbility->IAbility()->Def()->context == AbilityContext::WorldScript");
    CreateUnitParams params(g_worldConst->unit.worldAbilityAgent.GetProxyUnit(), AgentPosition(world, teamIndex),
                            Matrix33());
    params.teamIndex = teamIndex;
    params.playerIndex = playerIndex;
    // A level of 7 becomes 4, and -1 becomes 0.
    params.level = std::clamp(level, 0, kMaxAgentLevel);
    params.extraAbility = proxyAbility;
    // Without a proxy unit in the world constants nothing is created, and the check below reports
    // that like a failed creation.
    Entity* agent = params.proxyUnit != nullptr ? world.Entities().CreateUnit(params) : nullptr;
    if (!ASSERT_AS(agent != NULL, "abilityAgent != NULL"))
        return nullptr;
    agent->IUnit()->abilities.UseDynamicAbility(targetUnit, targetPoint);
    return agent;
}

Vector3 WorldAbilityUser::AgentPosition(const World& world, int32_t teamIndex)
{
    // Having no side is a valid case, so it leaves before the lookup, whose failure is reported.
    if (teamIndex == -1)
        return Vector3();
    const Entity* team = world.Teams().GetTeam(teamIndex);
    const Entity* sanctuary = team != nullptr && team->ITeam() != nullptr ? team->ITeam()->GetSanctuary() : nullptr;
    if (!ASSERT_AS(sanctuary != NULL, "sanctuary != NULL"))
        return Vector3();
    return sanctuary->IUnit()->basis.Basis().position;
}
