/*
 * Serves actions that apply buffs with two independent helpers: one walks the buff definitions
 * reachable from an id, the other copies the running action's context into the set-up of a new
 * buff.
 */
#include "Game/World/Action/WorldActionBuffApplication.h"

#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/World/Action/WorldActionParams.h"

void WorldActionBuffApplication::ResolveReferences(const EntityDefId& buff, DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    if (!buff.IsValid())
        return;
    EntityDef* def = buff.EntityDef();
    IBuffDef* buffDef = IBuffDef::FromDef(def);
    if (buffDef == nullptr || resolvedBuffDefs.Contains(def))
        return;
    // Listed before its own references are followed, which ends cycles: if A applies B and B
    // applies A, A is listed, then B, and the second visit to A finds it and returns. The reverse
    // order would not end.
    resolvedBuffDefs.PushBack(def);
    buffDef->ResolveReferences(resolvedBuffDefs);
}

BuffSetup WorldActionBuffApplication::Setup(const WorldActionParams& params, Entity* owner)
{
    BuffSetup setup;
    setup.owner = owner;
    setup.ownershipUnit = params.ownershipUnit;
    setup.ownership = params.ownershipUnitOwnership;
    setup.firstSpawner = params.firstSpawner;
    setup.firstSpawnerCachedState = params.firstSpawnerCachedState;
    setup.firstSpawnerSkinDefIndex = params.firstSpawnerSkinDefIndex;
    setup.previousSpawner = params.currentSpawner;
    setup.sourceAbility = params.sourceAbility;
    setup.proxySourceAbility = params.proxySourceAbility;
    setup.sourceAbilityAmplifiedUseStates = params.sourceAbilityAmplifiedUseStates;
    setup.isSourceCriticalAttack = params.isSourceCriticalAttack;
    setup.parentBuff = params.buff;
    setup.target = params.target;
    setup.targetPoint = params.targetPoint;
    setup.level = params.level;
    return setup;
}
