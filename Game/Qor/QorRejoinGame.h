// What the online service keeps of a match the player may rejoin. g_qorRejoinGame is null until
// the service's rejoin handling exists; the match client then hands it nothing.
#pragma once

class WorldClientSetupParams;

class QorRejoinGame
{
public:
    // The match client is being torn down with these parameters; isMatchUnfinished tells whether
    // the player left before the game was over.
    virtual void OnWorldClientTeardown(const WorldClientSetupParams& setupParams, bool isMatchUnfinished) = 0;

protected:
    ~QorRejoinGame() = default;
};

extern QorRejoinGame* g_qorRejoinGame;
