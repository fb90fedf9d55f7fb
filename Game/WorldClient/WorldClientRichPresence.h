// Publishes the match to the user's friends once a minute of game time: the game mode, the hero,
// the time and the hero's kills, assists and deaths, through the Steam wrapper's playing info.
#pragma once

#include "Game/Steam/SteamPlayingInfo.h"

class WorldClient;

class WorldClientRichPresence
{
public:
    static constexpr float kUpdateIntervalSeconds = 60.0f;

    explicit WorldClientRichPresence(WorldClient& client);
    WorldClientRichPresence(const WorldClientRichPresence&) = delete;
    WorldClientRichPresence& operator=(const WorldClientRichPresence&) = delete;

    // Every step of a started game: published when the game time reaches the next update.
    void Update();
    // The playing information of the client's match now; empty texts and zeros for what is missing.
    SteamPlayingInfo MakePlayingInfo() const;
    // At teardown: the empty record, and the next match publishes at its start.
    void Reset();

private:
    WorldClient& client;
    float nextUpdateTime = 0.0f;
};
