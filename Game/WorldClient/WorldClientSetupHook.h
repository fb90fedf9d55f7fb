// An optional observer of one client match, set in its setup record by whoever starts the match
// and told of the moments it may want to follow. Not owned by the record; it must outlive the match.
#pragma once

#include "Game/Network/Packets/JoinGameResult.h"

class WorldClientSetupHook
{
public:
    // The client was torn down; the match is over for this observer.
    virtual void OnTornDown() = 0;
    // The host accepted the join.
    virtual void OnJoinedGame() = 0;
    // The host refused the join for the reason given.
    virtual void OnJoinGameFailed(JoinGameResult result) = 0;
    // Another player's connection to the host was lost.
    virtual void OnPlayerDisconnected(const char* playerName) = 0;

protected:
    ~WorldClientSetupHook() = default;
};
