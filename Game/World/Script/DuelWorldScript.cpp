/*
 * Runs the rules of a match between two teams, with its settings in def and what changes during
 * play in state. OnNewGameStarted starts both teams' kill limits; OnUnitKilled counts against
 * them, and Update polls them for warnings along with the timed alerts, surrender and passive
 * experience. The match can end here in two ways, by a kill limit reached in OnUnitKilled or by a
 * surrender seen in Update. Both look at IsGameOver first, so the first result stands.
 */
#include "Game/World/Script/DuelWorldScript.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertType.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/Script/LaneGameRules.h"
#include "Game/World/Surrender/WorldSurrender.h"
#include "Game/World/World.h"
#include "Game/World/WorldEnums.h"
#include "Game/World/WorldGameOver.h"
#include "Game/World/WorldTeams.h"

// Members are built in the order the class declares them, not the order of this list, so def has
// to be declared ahead of the helpers given parts of it if they are to find it built.
DuelWorldScript::DuelWorldScript()
    : state(this)
    , passiveExperience(*this, def.passiveExperienceDef)
    , heroKillRewards(def.heroDeathRewardDef)
    , unitImmunityDependencies(*this, def.unitImmunityDependenciesDef)
{
}

void DuelWorldScript::ResolveReferences(const char* gameModeId)
{
    // An empty reference is a valid setting: the mode then has no recall ability, and
    // GetRecallAbility answers null.
    if (!def.recallAbility.IsEmpty())
        def.recallAbility.ResolveOrFail(gameModeId);
}

void DuelWorldScript::OnNewGameStarted()
{
    if (!ASSERT(GetWorld() != NULL))
        return;
    for (int32_t teamIndex = 0; teamIndex < DuelWorldScriptState::kTeamCount; ++teamIndex)
        state.teamStates[teamIndex].StartKillLimits();
    GiveStartingAssets(def.passiveIncomeDef);
    unitImmunityDependencies.OnNewGameStarted();
}

void DuelWorldScript::Update(float dt)
{
    World* world = GetWorld();
    if (!ASSERT(world != NULL))
        return;
    // After the game is over, or with ignoreScript set, alerts, surrender and passive experience
    // all stand still. The unit hooks below do not pass through here, so kills are still counted.
    if (world->GetDebugWorldState().ignoreScript || world->GetGameOver().IsGameOver())
        return;
    // Each of the three alerts has its own time in def and its own flag in state, so none waits
    // for another.
    LaneGameRules::UpdateAlert(*this, def.welcomeMajorAlertTime, def.welcomeAlert, state.welcomeMajorAlertSpawned);
    LaneGameRules::UpdateAlert(*this, def.minionSpawnCountdownMajorAlertTime, def.minionSpawnCountdownAlert,
                               state.minionSpawnCountDownMajorAlertSpawned);
    LaneGameRules::UpdateAlert(*this, def.minionSpawnDelayTime, def.minionSpawnAlert,
                               state.minionSpawnMajorAlertSpawned);
    UpdateKillLimitWarnings();
    UpdateSurrender();
    passiveExperience.Update(dt);
}

void DuelWorldScript::UpdateKillLimitWarnings()
{
    for (int32_t teamIndex = 0; teamIndex < DuelWorldScriptState::kTeamCount; ++teamIndex)
    {
        DuelWorldScriptTeamState::KillLimits& limits = state.teamStates[teamIndex].GetKillLimits();
        for (int32_t i = 0; i < limits.Count(); ++i)
        {
            // -1 means there is nothing to announce. Otherwise the limit's own warning goes to the
            // team it names, which is used here instead of teamIndex.
            const int32_t alertTeam = limits[i].TakeWarningTeam();
            if (alertTeam != -1)
                LaneGameRules::SendAlert(*GetWorld(), limits[i].Def().warningAlertDef, alertTeam);
        }
    }
}

void DuelWorldScript::UpdateSurrender() const
{
    World& world = *GetWorld();
    // This is the team that wins by the surrender, not the one giving up, and -1 while there is
    // none.
    const int32_t winner = world.Surrender().GetWinningTeamIndex();
    if (winner != -1 && !world.GetGameOver().IsGameOver())
        world.GetGameOver().SetGameOver(winner, WorldGameOverType::Surrender);
}

Basis DuelWorldScript::PlayerSpawnLocation(int32_t playerIndex) const
{
    Basis basis;
    // An index outside the list is reported and leaves the default Basis as the answer;
    // TeamShopLocation does the same with its position.
    if (ASSERT_AS(def.playerSpawnLocations.IsIndexValid(playerIndex),
                  "_def._playerSpawnLocations.IsIndexValid(playerIndex)"))
        LaneGameRules::FindGroundPoint(*GetWorld(), def.playerSpawnLocations[playerIndex], basis);
    return basis;
}

Vector3 DuelWorldScript::TeamShopLocation(int32_t teamIndex) const
{
    Basis basis;
    if (ASSERT_AS(def.teamShopLocations.IsIndexValid(teamIndex), "_def._teamShopLocations.IsIndexValid(teamIndex)"))
        LaneGameRules::FindGroundPoint(*GetWorld(), def.teamShopLocations[teamIndex], basis);
    return basis.position;
}

float DuelWorldScript::PlayerRespawnTime(int32_t heroLevel) const
{
    return LaneGameRules::RespawnTime(*this, def.basePlayerRespawnTime, def.longerRespawnGameLengthThreshold,
                                      def.longerRespawnScalarPerSecond, def.longerRespawnScalarCap, heroLevel);
}

bool DuelWorldScript::IsLoadingScreenTipTypeValid(LoadingScreenTipType type) const
{
    return def.validLoadingScreenTipTypes.Contains(type);
}

Entity* DuelWorldScript::GetRecallAbility() const
{
    // A reference that is set but not valid is treated like an empty one, so callers must be ready
    // for null in both cases.
    if (def.recallAbility.IsEmpty() || !def.recallAbility.IsValid())
        return nullptr;
    return def.recallAbility.GetProxyAbility();
}

bool DuelWorldScript::IsMajorAlertTypeEnabled(MajorAlertType type) const
{
    // There is no default label: a type not listed falls out of the switch, is reported and counts
    // as disabled. Invalid is listed, so asking about it is answered without a report.
    switch (type)
    {
    case MajorAlertType::Ace:
    case MajorAlertType::TowerKilled:
    case MajorAlertType::Invalid:
        return false;
    case MajorAlertType::FirstBlood:
    case MajorAlertType::NormalKill:
    case MajorAlertType::MultiKill2:
    case MajorAlertType::MultiKill3:
    case MajorAlertType::MultiKill4:
    case MajorAlertType::MultiKill5:
    case MajorAlertType::KillStreak3:
    case MajorAlertType::KillStreak4:
    case MajorAlertType::KillStreak5:
    case MajorAlertType::KillStreak6:
    case MajorAlertType::KillStreak7:
    case MajorAlertType::LaneInhibitorKilled:
    case MajorAlertType::LaneInhibitorMadeAlive:
    case MajorAlertType::QuestStarted:
    case MajorAlertType::QuestFinishedSuccess:
    case MajorAlertType::QuestFinishedExpired:
    case MajorAlertType::QuestFinishedFailure:
        return true;
    }
    ASSERT(false);
    return false;
}

const DuelWorldScriptTeamState::KillLimits& DuelWorldScript::GetKillLimits(int32_t teamIndex) const
{
    // A reference has to be returned even for a bad index, so team 0's limits stand in after the
    // report; they say nothing about the team asked for.
    if (!ASSERT_AS(state.teamStates.IsIndexValid(teamIndex), "IsIndexValid(i)"))
        return state.teamStates[0].GetKillLimits();
    return state.teamStates[teamIndex].GetKillLimits();
}

// Kills are credited by the victim's team, not by the killer, whose parameter is unused. When a
// unit of team 1 dies, the other team is 0, so team 0's limits are given the kill, together with
// the credited player.
void DuelWorldScript::OnUnitKilled(Entity& killedUnit, Entity*, Entity* creditedPlayer)
{
    World& world = *GetWorld();
    const int32_t victimTeamIndex = killedUnit.IUnit() != nullptr ? killedUnit.IUnit()->ownership.TeamIndex() : -1;
    // A neutral victim is nobody's opponent: the other team of -1 would be team 0.
    const Entity* gainingTeam = victimTeamIndex != -1 ? world.Teams().GetOtherTeam(victimTeamIndex) : nullptr;
    const int32_t gainingTeamIndex = gainingTeam != nullptr ? gainingTeam->ITeam()->teamIndex : -1;
    // Only 0 and 1 may index teamStates here; the -1 of a neutral victim or a missing team skips
    // the counting.
    if (gainingTeamIndex == 0 || gainingTeamIndex == 1)
    {
        const WorldScriptKillLimit* reached = state.teamStates[gainingTeamIndex].CountKill(killedUnit, creditedPlayer);
        // CountKill has already run by now, so a kill after the end is still counted but cannot
        // replace the result. The winner comes from the limit that was reached, not from
        // gainingTeamIndex.
        if (reached != nullptr && !world.GetGameOver().IsGameOver())
            world.GetGameOver().SetGameOver(reached->GetTeamIndex(), reached->Def().gameOverType);
    }
    // Outside the team test on purpose of reach: a neutral unit's death is passed on as well.
    unitImmunityDependencies.OnUnitDeathChanged(killedUnit);
}

void DuelWorldScript::OnUnitMadeAlive(Entity& unit)
{
    // The same call as for a death: the helper is told which unit changed, not in which direction.
    unitImmunityDependencies.OnUnitDeathChanged(unit);
}

void DuelWorldScript::OnUnitReleased(Entity& unit)
{
    // A released unit must not stay referenced in the state. Both teams' limits are told, as
    // nothing here shows which of them might refer to it, and the focus unit is cleared only if it
    // is this very unit.
    for (int32_t teamIndex = 0; teamIndex < DuelWorldScriptState::kTeamCount; ++teamIndex)
    {
        DuelWorldScriptTeamState::KillLimits& limits = state.teamStates[teamIndex].GetKillLimits();
        for (int32_t i = 0; i < limits.Count(); ++i)
            limits[i].OnUnitReleased(unit);
    }
    if (state.afterVictoryFocusUnit == &unit)
        state.afterVictoryFocusUnit = nullptr;
}

void DuelWorldScript::AwardAssets(Entity& player, const Assets& assets, EconomyReason reason, Entity* unit,
                                  bool showEffect)
{
    GiveAndShowAssets(player, assets, reason, unit, showEffect);
}
