/*
 * Tests the unit, then its attachment, and only then who is asking. A unit without a pet player is
 * therefore refused whatever the cause of the detachment.
 */
#include "Game/Entity/Player/Query/DetachUnitFromPetsQuery.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"

bool DetachUnitFromPetsQuery::CanDetach() const
{
    if (!ASSERT(unit != NULL))
        return false;
    const IUnit& pet = *unit->IUnit();
    if (pet.pet.Player() == nullptr)
        return false;
    if (!isPlayerInitiatedDetach)
        return true;
    const bool isOwnedByDetacher = detacherPlayer != nullptr && pet.ownership.GetPlayer() == detacherPlayer;
    // petsPlayer is followed only once it is known to equal a detacher that is not null.
    const bool isDetachersPet =
        detacherPlayer != nullptr && detacherPlayer == petsPlayer && petsPlayer->IPlayer()->pets.Contains(unit);
    return (isOwnedByDetacher || isDetachersPet) && !pet.Def()->pet.isPet;
}
