// Runs a shipped ability's active action once, for a caster on a target, at the ability's first
// level, as a use of it would run it, without the use's timing.
#pragma once

#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"
#include "Support/RunAsSimulation.h"

#include <gtest/gtest.h>

inline void RunAbilityAction(World& world, const char* name, Entity* caster, Entity* target)
{
    EntityDefId id;
    id.SetName(name);
    Entity* proxy = id.GetProxyEntity();
    ASSERT_NE(proxy, nullptr);
    WorldActionParams params;
    params.world = &world;
    params.time = world.GetTimeSeconds();
    params.proxySourceAbility = proxy;
    params.currentSpawner = caster;
    params.firstSpawner = caster;
    params.ownershipUnit = caster;
    params.ownershipUnitOwnership = caster->IUnit()->ownership.GetOwnership();
    params.target = target;
    const IAbilityDef& ability = *IAbilityDef::FromDef(proxy->Def());
    RunAsSimulation(world, [&] { ability.activeAction.Execute(params); });
}
