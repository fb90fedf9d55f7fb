// The units that follow a player's hero as pets. World actions and buffs attach them once the
// attach query agrees; they leave when they die or are released, or when the player sends away
// one that an ability made a pet. The hero's stop command stops their attacks.
#pragma once

#include "Game/Entity/Player/PlayerFollowers.h"

class PlayerPets : public PlayerFollowers
{
public:
    explicit PlayerPets(Entity* thisEntity);

    // The unit becomes this player's pet; refused, reported, when the attach query disagrees.
    void AttachUnit(Entity* attacherPlayer, Entity* unit);
    // The pet leaves the player and stops every order; refused, reported, when the detach query
    // disagrees.
    void DetachUnit(Entity* detacherPlayer, Entity* unit, bool isPlayerInitiatedDetach);
    // The hero's stop command: every pet stops its attacks.
    void StopCommandOrders();
};
