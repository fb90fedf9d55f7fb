/*
 * Holds one team's progress towards the duel's kill limits. Binding comes first, since the list is
 * always built from the bound script's definition, whether a new game starts the limits or a saved
 * state is read into them. Kills are then offered to the limits in list order until one is
 * reached.
 */
#include "Game/World/Script/DuelWorldScriptTeamState.h"

#include "Core/Archive/ArchiveFieldSteps.h"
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
    // The list is already cleared, so an unbound state ends up with no limits instead of stale
    // ones.
    if (!ASSERT_AS(script != NULL, "_script != NULL") || !ASSERT_AS(teamIndex != -1, "_teamIndex != -1"))
        return;
    const DuelWorldScriptDef::KillLimitDefs& defs = script->GetDef().killLimitDefs;
    // Each limit gets the address of its definition entry, so position i here must match position
    // i there. Both lists share one capacity, so the pushes fit.
    for (int32_t i = 0; i < defs.Count(); ++i)
        killLimitStates.PushBack() = WorldScriptKillLimit(script, &defs[i], teamIndex);
}

void DuelWorldScriptTeamState::StartKillLimits()
{
    // Only a report: building clears the list anyway, so leftover limits are replaced and not
    // doubled.
    ASSERT_AS(killLimitStates.Count() == 0, "_killLimitStates.Count() == 0");
    BuildKillLimits();
    for (int32_t i = 0; i < killLimitStates.Count(); ++i)
        killLimitStates[i].Start();
}

const WorldScriptKillLimit* DuelWorldScriptTeamState::CountKill(const Entity& killedUnit, const Entity* creditedKiller)
{
    for (int32_t i = 0; i < killLimitStates.Count(); ++i)
    {
        // Returning at once keeps later limits unchanged: if the second of three is reached, the
        // third does not count this kill.
        if (killLimitStates[i].CountKill(killedUnit, creditedKiller))
            return &killLimitStates[i];
    }
    return nullptr;
}

DEFINE_READ_WRITE_THROUGH_VISIT(DuelWorldScriptTeamState)

template <typename Io>
void DuelWorldScriptTeamState::Visit(Io& io)
{
    VisitElementsByRule(
        io, "killLimitStateCount", PlainCount{}, killLimitStates.Count(),
        [&](int32_t count) {
            if (!ASSERT_AS(script != NULL, "_script != NULL"))
                return 0;
            // With two limits in the definition, a stored count of 3 fails the archive and no
            // record is visited.
            if (!ASSERT_AS(count == script->GetDef().killLimitDefs.Count(),
                           "killLimitStateCount == _script->GetDef()._killLimitDefs.Count()"))
            {
                // The records were saved for other limits: reading them into these would mix the two.
                io.archive.MarkFailed();
                return 0;
            }
            // The entries must exist, bound to script, definition and team, before their fields
            // are read. They are not started here; their progress comes from the records.
            BuildKillLimits();
            return killLimitStates.Count();
        },
        [&](int32_t i) { io.Object("killLimitState", killLimitStates[i]); });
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
