// What the duel remembers of a match: which opening alerts went out, both teams' kill limits and,
// after victory, the unit the camera shows.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Game/World/Script/DuelWorldScriptTeamState.h"

#include <cstdint>

class DuelWorldScript;
class Entity;

class DuelWorldScriptState : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kTeamCount = 2;

    // The script outlives the state.
    explicit DuelWorldScriptState(const DuelWorldScript* script);
    // The focus unit must have been released first.
    ~DuelWorldScriptState();
    DuelWorldScriptState(const DuelWorldScriptState&) = delete;
    DuelWorldScriptState& operator=(const DuelWorldScriptState&) = delete;

    // "welcomeMajorAlertSpawned", "minionSpawnCountDownMajorAlertSpawned",
    // "minionSpawnMajorAlertSpawned", "teamStateCount" (exactly 2) with the "teamState" records of
    // team 0 and 1, then the entity reference "afterVictoryFocusUnit".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The number of flags set, the team states' checksums and the focus unit's id.
    void GetChecksum(int32_t& checksum) const override;

    bool welcomeMajorAlertSpawned = false;
    bool minionSpawnCountDownMajorAlertSpawned = false;
    bool minionSpawnMajorAlertSpawned = false;
    FixedArray<DuelWorldScriptTeamState, kTeamCount> teamStates;
    Entity* afterVictoryFocusUnit = nullptr;

private:
    template <typename Io>
    void Visit(Io& io);
};
