/*
 * Attaching and detaching each consult a query first, filled with the acting player, this player
 * and the unit; the list work itself is left to PlayerFollowers. The stop command walks the same
 * followers without a query.
 */
#include "Game/Entity/Player/PlayerPets.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Order/UnitOrderStops.h"
#include "Game/Entity/Player/Query/AttachUnitToPetsQuery.h"
#include "Game/Entity/Player/Query/DetachUnitFromPetsQuery.h"
#include "Game/Entity/Unit/IUnit.h"

PlayerPets::PlayerPets(Entity* thisEntity)
    : PlayerFollowers(thisEntity, &IUnit::pet, DeathType::PetOwnerMadeDead, "units.Count() == 0")
{
}

void PlayerPets::AttachUnit(Entity* attacherPlayer, Entity* unit)
{
    AttachUnitToPetsQuery query;
    query.attacherPlayer = attacherPlayer;
    query.targetPlayer = thisEntity;
    query.unit = unit;
    AttachIfAllowed(query.CanAttach(), unit);
}

void PlayerPets::DetachUnit(Entity* detacherPlayer, Entity* unit, bool isPlayerInitiatedDetach)
{
    DetachUnitFromPetsQuery query;
    query.detacherPlayer = detacherPlayer;
    query.petsPlayer = thisEntity;
    query.unit = unit;
    query.isPlayerInitiatedDetach = isPlayerInitiatedDetach;
    if (!ASSERT_AS(query.CanDetach(), "CanDetachUnit(detacherPlayer, unit, isPlayerInitiatedDetach).CanDetach()"))
        return;
    // Reached only once the query has agreed, so a refused detach leaves both the pet's membership
    // and its orders alone.
    Remove(unit);
    GetUnitOrderStops().StopAllOrders(*unit);
}

void PlayerPets::StopCommandOrders()
{
    // Only attack orders end here and the pets stay attached, unlike DetachUnit, which stops all
    // orders.
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        GetUnitOrderStops().StopAttackOrders(**i);
}
