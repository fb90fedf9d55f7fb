// Whether the match has ended, which team won, why and at which tick. The game mode's script
// decides when; the host and the client react through their end-of-match handling. Once over, a
// match stays over: the world's tick runs no feature any more.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/World/WorldEnums.h"

#include <cstdint>

class World;

class WorldGameOver : public Archivable, public Checksummable
{
public:
    explicit WorldGameOver(World* world);

    // Ends the match at the world's tick and hands over to the host's or the client's
    // end-of-match handling. A match already over, or the type Invalid, is refused with a report
    // and changes nothing.
    void SetGameOver(int32_t winningTeamIndex, WorldGameOverType gameOverType);
    // The world time of the end; a match not over is reported.
    float GetGameOverTime() const;
    // Not over, for a new state.
    void Reset();

    bool IsGameOver() const { return isGameOver; }
    int32_t GetWinningTeamIndex() const { return winningTeamIndex; }
    WorldGameOverType GetGameOverType() const { return gameOverType; }
    int32_t GetGameOverTick() const { return gameOverTick; }

    // "isGameOver", "winningTeamIndex", "gameOverTick", "gameOverType" (by name).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The flag as 0 or 1 plus the team index, the type and the tick.
    void GetChecksum(int32_t& checksum) const override;

private:
    World* world;
    bool isGameOver = false;
    int32_t winningTeamIndex = -1;
    WorldGameOverType gameOverType = WorldGameOverType::Invalid;
    int32_t gameOverTick = -1;

    template <typename Io>
    void Visit(Io& io);
};
