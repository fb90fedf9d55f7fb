// Told by a SteamLeaderboard whenever its entries changed or a download ended.
#pragma once

class SteamLeaderboard;

class SteamLeaderboardListener
{
public:
    virtual void OnLeaderboardChanged(SteamLeaderboard* leaderboard) = 0;

protected:
    ~SteamLeaderboardListener() = default;
};
