// A host world's owner as the world, its entities, commands and lobby see it: the world holds one
// and asks it only through the narrow interfaces of its roles (its players' activity, the
// end-of-match steps, the lobby's kicks and start, the seats a received command counts). A
// client's world holds none.
#pragma once

#include "Game/WorldServer/WorldServerLobbyHost.h"
#include "Game/WorldServer/WorldServerMatchRewards.h"
#include "Game/WorldServer/WorldServerPlayerActivity.h"
#include "Game/WorldServer/WorldServerSeatsView.h"

class WorldServerRoles : public WorldServerPlayerActivity,
                         public WorldServerMatchRewards,
                         public WorldServerLobbyHost,
                         public WorldServerSeatsView
{
protected:
    ~WorldServerRoles() = default;
};
