// One kill limit of one duel team as a match goes: the kills it has counted, the labelled enemy unit
// it waits for, and whether its warning went out.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class Entity;
class WorldScript;
class WorldScriptKillLimitDef;

class WorldScriptKillLimit : public Archivable, public Checksummable
{
public:
    WorldScriptKillLimit() = default;
    // The script and the definition outlive the limit; teamIndex is the team that gains by it.
    WorldScriptKillLimit(const WorldScript* worldScript, const WorldScriptKillLimitDef* def, int32_t teamIndex);

    // At a new game: a labelled limit takes as its target the first unit of the other team whose
    // spawn record carries the label; none leaves it without one, never to be reached.
    void Start();
    // Whether the kill reaches the limit. A trait limit counts only kills with a credited killer.
    bool CountKill(const Entity& killedUnit, const Entity* creditedKiller);
    // The team to warn now (-1: none): the opponent once a labelled target is down to its
    // threshold, the own team once the trait kills reach theirs. The warning goes out once.
    int32_t TakeWarningTeam();
    // The unit leaves the world: a target that it was is forgotten.
    void OnUnitReleased(const Entity& unit);

    // "killCount", the entity reference "labeledTarget", "initialLabeledTargetCount",
    // "majorAlertSpawned".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The kill count, the target's id, the initial target count and 1 for a warning sent.
    void GetChecksum(int32_t& checksum) const override;

    const WorldScriptKillLimitDef& Def() const { return *def; }
    int32_t GetTeamIndex() const { return teamIndex; }
    // Only for a trait limit.
    int32_t GetKillCount() const;
    // Only for a labelled limit; null without a target.
    Entity* GetLabeledTarget() const;
    bool IsMajorAlertSpawned() const { return majorAlertSpawned; }

private:
    const WorldScript* worldScript = nullptr;
    const WorldScriptKillLimitDef* def = nullptr;
    int32_t teamIndex = -1;
    int32_t killCount = 0;
    Entity* labeledTarget = nullptr;
    // Kept in saves and checksums; no rule of the mode changes it.
    int32_t initialLabeledTargetCount = 0;
    bool majorAlertSpawned = false;

    template <typename Io>
    void Visit(Io& io);
};
