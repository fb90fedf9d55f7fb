// One duel team's kill limits, one per limit of the definition and in its order.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedVector.h"
#include "Game/World/Script/DuelWorldScriptDef.h"
#include "Game/World/Script/WorldScriptKillLimit.h"

#include <cstdint>

class DuelWorldScript;

class DuelWorldScriptTeamState : public Archivable, public Checksummable
{
public:
    using KillLimits = FixedVector<WorldScriptKillLimit, DuelWorldScriptDef::kMaxKillLimitCount>;

    // The script outlives the state; set before any other use.
    void Bind(const DuelWorldScript* script, int32_t teamIndex);
    // At a new game: one started limit per definition, from an empty list.
    void StartKillLimits();
    // The first limit, in list order, that the kill reaches; null for none. Limits after it see
    // nothing of the kill.
    const WorldScriptKillLimit* CountKill(const Entity& killedUnit, const Entity* creditedKiller);

    // "killLimitStateCount", then that many "killLimitState" records. The count must be the
    // definition's: a state that differs is reported and refused (the archive marked failed),
    // since its records belong to other limits. Otherwise the list is rebuilt from the definition,
    // each entry bound to the definition of its position, before its fields are read.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The sum of the limits' checksums.
    void GetChecksum(int32_t& checksum) const override;

    KillLimits& GetKillLimits() { return killLimitStates; }
    const KillLimits& GetKillLimits() const { return killLimitStates; }
    int32_t GetTeamIndex() const { return teamIndex; }

private:
    // The definition's list, each limit unstarted.
    void BuildKillLimits();
    template <typename Io>
    void Visit(Io& io);

    const DuelWorldScript* script = nullptr;
    int32_t teamIndex = -1;
    KillLimits killLimitStates;
};
