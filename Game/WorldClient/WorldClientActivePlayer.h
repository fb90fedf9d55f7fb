// The player of the client's world whose eyes the client sees through: the local player, the
// player chosen for a playback, or nobody when spectating. Everything the client shows by side
// (friend or foe, what is detected) is decided relative to it. Only SetActivePlayer changes it.
// The queries are virtual so that a test client can seat a player of its own.
#pragma once

#include "Game/WorldClient/WorldClientActivePlayerView.h"

#include <cstdint>

class Entity;
class WorldClient;

class WorldClientActivePlayer : public WorldClientActivePlayerView
{
public:
    // Team relations: the active player's own side, or the other one.
    static constexpr int32_t kOwnTeam = 0;
    static constexpr int32_t kOtherTeam = 1;
    static constexpr int32_t kLastDetectedUpdateInterval = 20;
    static constexpr int32_t kItemSlotCount = 6;

    explicit WorldClientActivePlayer(WorldClient& worldClient);
    // Holds no player by now.
    virtual ~WorldClientActivePlayer();
    WorldClientActivePlayer(const WorldClientActivePlayer&) = delete;
    WorldClientActivePlayer& operator=(const WorldClientActivePlayer&) = delete;

    // The world's player of that index becomes active (-1 for none); the user interface hears of a
    // changed player, the camera moves to its hero when asked, and a changed side works the fog of
    // war and what was last seen of the other players out again.
    void SetActivePlayer(int32_t playerIndex, bool shouldMoveCamera);
    // While a recording plays back: the local account's recorded seat, else team 0's first.
    void ChooseForPlayback();
    // Each client tick; does its work every 20th.
    void UpdateLastDetectedStateOfOtherPlayers();

    // -1 without an active player.
    int32_t PlayerIndex() const override;
    // -1 without an active player or team.
    int32_t TeamIndex() const override;
    // 1 for team 0, 0 for team 1, -1 without an active player or team.
    int32_t EnemyTeamIndex() const override;
    // The active player's hero unit, or null.
    Entity* HeroUnit() const override;
    // Whether the active player's side sees the unit; without an active player, the view of no side.
    bool IsUnitDetected(const Entity* unit) const override;

    // The own team's index for kOwnTeam, the enemy's for kOtherTeam; -1 for another relation.
    int32_t RelativeTeamIndex(int32_t relation) const;
    int32_t RelativeTeamPlayerCount(int32_t relation) const;
    // Null past the team's player count or without that team.
    Entity* RelativeTeamPlayer(int32_t position, int32_t relation) const;
    // The world's team of the active player, or null.
    Entity* Team() const;
    // Whether the player of that index is on the other side; -1 and missing players answer true.
    bool IsEnemyPlayer(int32_t playerIndex) const;
    Entity* GetPlayer() const override { return activePlayer; }

private:
    WorldClient& worldClient;
    Entity* activePlayer = nullptr;
};
