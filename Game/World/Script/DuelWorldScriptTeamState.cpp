#include "Game/World/Script/DuelWorldScriptTeamState.h"

#include "Core/Utility/Output.h"
#include "Game/World/Script/DuelWorldScript.h"

void DuelWorldScriptTeamState::Bind(const DuelWorldScript* owner, int32_t index)
{
    script = owner;
    teamIndex = index;
}

void DuelWorldScriptTeamState::BuildKillLimits()
{
    killLimitStates.Clear();
    if (!ASSERT_AS(script != NULL, "_script != NULL") || !ASSERT_AS(teamIndex != -1, "_teamIndex != -1"))
        return;
    const DuelWorldScriptDef::KillLimitDefs& defs = script->GetDef().killLimitDefs;
    for (int32_t i = 0; i < defs.Count(); ++i)
        killLimitStates.PushBack() = WorldScriptKillLimit(script, &defs[i], teamIndex);
}

void DuelWorldScriptTeamState::StartKillLimits()
{
    ASSERT_AS(killLimitStates.Count() == 0, "_killLimitStates.Count() == 0");
    BuildKillLimits();
    for (int32_t i = 0; i < killLimitStates.Count(); ++i)
        killLimitStates[i].Start();
}

const WorldScriptKillLimit* DuelWorldScriptTeamState::CountKill(const Entity& killedUnit, const Entity* creditedKiller)
{
    for (int32_t i = 0; i < killLimitStates.Count(); ++i)
    {
        if (killLimitStates[i].CountKill(killedUnit, creditedKiller))
            return &killLimitStates[i];
    }
    return nullptr;
}

void DuelWorldScriptTeamState::Read(Archive& archive)
{
    int32_t count = 0;
    archive.ReadInt("killLimitStateCount", count);
    if (!ASSERT_AS(script != NULL, "_script != NULL"))
        return;
    if (!ASSERT_AS(count == script->GetDef().killLimitDefs.Count(),
                   "killLimitStateCount == _script->GetDef()._killLimitDefs.Count()"))
    {
        // The records were saved for other limits: reading them into these would mix the two.
        archive.MarkFailed();
        return;
    }
    BuildKillLimits();
    for (int32_t i = 0; i < killLimitStates.Count(); ++i)
        archive.ReadObject("killLimitState", killLimitStates[i]);
}

void DuelWorldScriptTeamState::Write(Archive& archive)
{
    archive.WriteInt("killLimitStateCount", killLimitStates.Count());
    for (int32_t i = 0; i < killLimitStates.Count(); ++i)
        archive.WriteObject("killLimitState", killLimitStates[i]);
}

void DuelWorldScriptTeamState::GetChecksum(int32_t& checksum) const
{
    // Sums wrap at 32 bits.
    uint32_t sum = 0;
    for (int32_t i = 0; i < killLimitStates.Count(); ++i)
    {
        int32_t each = 0;
        killLimitStates[i].GetChecksum(each);
        sum += static_cast<uint32_t>(each);
    }
    checksum = static_cast<int32_t>(sum);
}
