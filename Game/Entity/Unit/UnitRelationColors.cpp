/*
 * Chooses a unit's display colour by a chain of tests that runs from the closest relation to the
 * broadest: owned by the active player, on no side, then on the active team or not. Each test
 * relies on the earlier ones having returned, so their order is part of the rule. One visiting
 * function names the palette's fields for archiving.
 */
#include "Game/Entity/Unit/UnitRelationColors.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientRoles.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitRelationColors)

template <typename Io>
void UnitRelationColors::Visit(Io& io)
{
    io.Color("activePlayerHero", activePlayerHero);
    io.Color("activePlayerMinion", activePlayerMinion);
    io.Color("friendlyPlayerHero", friendlyPlayerHero);
    io.Color("friendlyPlayerMinion", friendlyPlayerMinion);
    io.Color("friendlyWaveMinion", friendlyWaveMinion);
    io.Color("friendlyStaticUnit", friendlyStaticUnit);
    io.Color("enemyPlayerHero", enemyPlayerHero);
    io.Color("enemyPlayerMinion", enemyPlayerMinion);
    io.Color("enemyWaveMinion", enemyWaveMinion);
    io.Color("enemyStaticUnit", enemyStaticUnit);
    io.Color("noTeamUnit", noTeamUnit);
}

const Color& UnitRelationColors::GetUnitRelationColor(const Entity* unit) const
{
    const IUnit* iUnit = unit != nullptr ? unit->IUnit() : nullptr;
    WorldClientRoles* client = unit != nullptr && unit->World() != nullptr ? unit->World()->GetWorldClient() : nullptr;
    if (iUnit == nullptr || client == nullptr)
        return kOpaqueWhite;
    const UnitOwnership& ownership = iUnit->ownership;
    const bool isHero = iUnit->traits.Has(UnitTrait::Hero);
    if (ownership.IsOwnedByActivePlayer())
        return isHero ? activePlayerHero : activePlayerMinion;
    // Both conditions are needed: a unit with team -1 that still has a player goes on to the
    // friend or enemy test.
    if (ownership.TeamIndex() == -1 && !ownership.HasPlayer())
        return noTeamUnit;
    // Without an active team nobody is allied: every side shows as an enemy.
    const bool isFriendly = UnitOwnership::IsActiveTeam(client, ownership.TeamIndex());
    if (ownership.HasPlayer())
    {
        // The hero test lies inside this branch, so a player's hero without the trait gets the
        // static colour.
        if (iUnit->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear))
        {
            if (isHero)
                return isFriendly ? friendlyPlayerHero : enemyPlayerHero;
            return isFriendly ? friendlyPlayerMinion : enemyPlayerMinion;
        }
        return isFriendly ? friendlyStaticUnit : enemyStaticUnit;
    }
    return isFriendly ? friendlyWaveMinion : enemyWaveMinion;
}
