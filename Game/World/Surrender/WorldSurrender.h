// The surrender votes of a match: one WorldTeamSurrender per team, and the time before which no
// team may vote. The surrender vote command starts and adds votes; the world's tick runs the
// open votes; the game mode's script asks GetWinningTeamIndex every tick and ends the match
// when a team has lost by surrender.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Game/World/Surrender/WorldTeamSurrender.h"

#include <cstdint>

class TeamSurrenderDef;
class World;

class WorldSurrender : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kTeamCount = 2;

    explicit WorldSurrender(World* world);
    WorldSurrender(const WorldSurrender&) = delete;
    WorldSurrender& operator=(const WorldSurrender&) = delete;

    // "initialVoteDisabledTime", "teamSurrenderCount" (exactly 2), two "teamSurrender".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Fletcher-32 of initialVoteDisabledTime plus both teams' checksums.
    void GetChecksum(int32_t& checksum) const override;

    void OnNewGameStarted();
    // At state teardown.
    void Reset();
    // One tick of every open vote.
    void Update();

    bool IsVoteActive(int32_t teamIndex) const;
    bool CanTeamInitiateVote(int32_t teamIndex) const;
    bool HasPlayerVoted(int32_t teamIndex, int32_t playerIndexOnTeam) const;
    // 0 for a team index outside 0 and 1.
    float GetTimeRemainingPercentage(int32_t teamIndex) const;
    bool IsVoteAllowedByTime() const;
    // The first yes vote of a team opens its vote among votingPlayerCount players.
    void StartSurrenderVote(int32_t votingPlayerCount, int32_t playerIndexOnTeam, int32_t teamIndex);
    // A vote of a player who has not voted in the team's open vote; otherwise nothing.
    void AddVote(int32_t teamIndex, int32_t playerIndexOnTeam, bool desiresSurrender);
    // Announces the team's result on a client, then closes its vote.
    void OnTeamVoteFinished(int32_t teamIndex);
    // The one team that has not lost by surrender, or -1 while both or none stand.
    int32_t GetWinningTeamIndex() const;

    float GetInitialVoteDisabledTime() const { return initialVoteDisabledTime; }
    // Null, reported, for a team index outside 0 and 1.
    const WorldTeamSurrender* FindTeam(int32_t teamIndex) const;
    WorldTeamSurrender* FindTeam(int32_t teamIndex);
    // The game mode's settings; null for a mode without surrender.
    const TeamSurrenderDef* Settings() const;

private:
    World* world;
    float initialVoteDisabledTime = -1.0f;
    FixedArray<WorldTeamSurrender, kTeamCount> teamSurrenders;

    template <typename Io>
    void Visit(Io& io);
};
