// The units that follow a player's hero as familiars. World actions and buffs attach them once the
// attach query agrees; a familiar leaves only when it dies or is released.
#pragma once

#include "Game/Entity/Player/PlayerFollowers.h"

class PlayerFamiliars : public PlayerFollowers
{
public:
    explicit PlayerFamiliars(Entity* thisEntity);

    // The unit becomes this player's familiar; refused, reported, when the attach query disagrees.
    void AttachUnit(Entity* attacherPlayer, Entity* unit);
};
