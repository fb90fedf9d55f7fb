/*
 * Turns an effect's visibility setting into a client filter made of a type and a player or team
 * index. The overload taking a world reads the debug switch and hands it to the main overload,
 * which picks the index from the ownership passed in or from the owner's unit. Failed owner
 * lookups and unknown settings share one exit at the end.
 */
#include "Game/World/Action/WorldActionEffectVisibility.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"

namespace
{
using Type = WorldEffectClientVisibilityType;

// The owner unit's side; false, reported, without one.
bool OwnerOwnership(const Entity* owner, Ownership& out)
{
    // The null test must come first, since the second half dereferences owner. An entity that is
    // no unit is reported with the same text, and out stays untouched on failure.
    if (!ASSERT_AS(owner != NULL && owner->IUnit() != NULL, "owner != NULL"))
        return false;
    out = owner->IUnit()->ownership.GetOwnership();
    return true;
}
}

WorldEffectClientVisibility ToClientVisibility(const Ownership& ownership, const Entity* owner,
                                               WorldActionEffectVisibility visibility,
                                               bool alwaysShowFirstSpawnerEnemyEffects)
{
    // Filled just by the owner cases; the others work with a null owner.
    Ownership ownerSide;
    switch (visibility)
    {
    case WorldActionEffectVisibility::ForFirstSpawnerPlayer:
        return WorldEffectClientVisibility(Type::Player, ownership.playerIndex);
    case WorldActionEffectVisibility::ForFirstSpawnerTeam:
        // For team 1 this gives Team 1, or AllButTeam 1 with the switch on.
        return WorldEffectClientVisibility(alwaysShowFirstSpawnerEnemyEffects ? Type::AllButTeam : Type::Team,
                                           ownership.teamIndex);
    case WorldActionEffectVisibility::ForFirstSpawnerEnemyTeam:
        if (alwaysShowFirstSpawnerEnemyEffects)
            return WorldEffectClientVisibility(Type::Everyone, -1);
        return WorldEffectClientVisibility(Type::AllButTeam, ownership.teamIndex);
    case WorldActionEffectVisibility::ForOwnerPlayer:
        if (!OwnerOwnership(owner, ownerSide))
            break;
        return WorldEffectClientVisibility(Type::Player, ownerSide.playerIndex);
    case WorldActionEffectVisibility::ForOwnerTeam:
        if (!OwnerOwnership(owner, ownerSide))
            break;
        return WorldEffectClientVisibility(Type::Team, ownerSide.teamIndex);
    case WorldActionEffectVisibility::ForOwnerEnemyTeam:
        if (!OwnerOwnership(owner, ownerSide))
            break;
        return WorldEffectClientVisibility(Type::AllButTeam, ownerSide.teamIndex);
    case WorldActionEffectVisibility::ForAllTeams:
        return WorldEffectClientVisibility(Type::Everyone, -1);
    default:
        ASSERT(false);
        break;
    }
    // Reached through break alone: an owner case without a unit, or an unknown visibility.
    return WorldEffectClientVisibility();
}

WorldEffectClientVisibility ToClientVisibility(const World* world, const Ownership& ownership, const Entity* owner,
                                               WorldActionEffectVisibility visibility)
{
    // Without a world the state is not read and the switch counts as off.
    const bool debugSwitch = world != nullptr && world->GetDebugWorldState().alwaysShowFirstSpawnerEnemyEffects;
    return ToClientVisibility(ownership, owner, visibility, debugSwitch);
}
