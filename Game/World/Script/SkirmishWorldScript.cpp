/*
 * Runs the two-team lane match from a definition, which holds the rules, and a state, which holds
 * the progress. ResolveReferences has to come before the abilities and quests are used;
 * OnNewGameStarted then prepares the world, and Update drives the timed steps and ends with the
 * victory check. Kill, revival and quest events arrive separately: the first two go to the
 * immunity helper, the last casts the winner's reward and may queue another quest. Once the game
 * is over, Update does nothing.
 */
#include "Game/World/Script/SkirmishWorldScript.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/Script/LaneGameRules.h"
#include "Game/World/Surrender/WorldSurrender.h"
#include "Game/World/World.h"
#include "Game/World/WorldAbilityUser.h"
#include "Game/World/WorldEnums.h"
#include "Game/World/WorldGameOver.h"
#include "Game/World/WorldTeams.h"

#include <algorithm>

// The helpers receive parts of def, so def has to stay declared ahead of them in the class:
// members are built in declaration order, whatever the order written here. Two of them also
// receive the script itself while it is still being built.
SkirmishWorldScript::SkirmishWorldScript()
    : passiveExperience(*this, def.passiveExperienceDef)
    , heroKillRewards(def.heroDeathRewardDef)
    , unitImmunityDependencies(*this, def.unitImmunityDependenciesDef)
{
}

void SkirmishWorldScript::ResolveReferences(const char* gameModeId)
{
    // An empty id means that the mode has no such ability and is left alone; only an id that is
    // filled in has to resolve.
    if (!def.recallAbility.IsEmpty())
        def.recallAbility.ResolveOrFail(gameModeId);
    if (!def.quests.questVictoryAbility.IsEmpty())
        def.quests.questVictoryAbility.ResolveOrFail(gameModeId);
    EntityDefId::ResolveAll(def.quests.availableQuests.ids, gameModeId);
}

void SkirmishWorldScript::OnNewGameStarted()
{
    World* world = GetWorld();
    if (!ASSERT(world != NULL))
        return;
    // Only units that exist at this moment get the hold. The flag is cleared with it, so that
    // UpdateCaptureTargets can later lift the hold once.
    HoldCaptureTargets(true);
    state.capturePointsEnabledAfterStart = false;
    GiveStartingAssets(def.passiveIncomeDef);
    unitImmunityDependencies.OnNewGameStarted();
    WorldQuests& quests = world->Quests();
    // The limit is set even when no quests are available; OnQuestFinished compares against it
    // later. Quest creation stays last because an empty list leaves the method here.
    quests.SetMaxQuestCount(def.quests.initialQuestCount);
    if (def.quests.availableQuests.ids.IsEmpty())
        return;
    if (def.quests.isQuestOrderRandom)
        quests.GenerateRandomQuests(def.quests.availableQuests);
    else
        quests.CreateQuestsInOrder(def.quests.availableQuests);
}

void SkirmishWorldScript::Update(float dt)
{
    World* world = GetWorld();
    if (!ASSERT(world != NULL))
        return;
    // UpdateVictory sets the game over, so this test also keeps a decided match from being decided
    // again on the next tick.
    if (world->GetDebugWorldState().ignoreScript || world->GetGameOver().IsGameOver())
        return;
    passiveExperience.Update(dt);
    UpdateCaptureTargets();
    // Each alert has its own flag in the state, passed by reference. The flags are archived with
    // the state, so a restored match knows which alerts are done.
    LaneGameRules::UpdateAlert(*this, def.welcomeMajorAlertTime, def.welcomeAlert, state.welcomeMajorAlertSpawned);
    LaneGameRules::UpdateAlert(*this, def.minionSpawnCountdownMajorAlertTime, def.minionSpawnCountdownAlert,
                               state.minionSpawnCountDownMajorAlertSpawned);
    LaneGameRules::UpdateAlert(*this, def.minionSpawnDelayTime, def.minionSpawnAlert,
                               state.minionSpawnMajorAlertSpawned);
    UpdateVictory();
}

void SkirmishWorldScript::UpdateCaptureTargets()
{
    // The comparison is strict: with a duration of 30, the hold remains at exactly 30 and is
    // lifted on the first update after it. The flag makes every later update return here.
    if (state.capturePointsEnabledAfterStart || !(GetGameTime() > def.initialCapturePointDisableDuration))
        return;
    HoldCaptureTargets(false);
    state.capturePointsEnabledAfterStart = true;
}

void SkirmishWorldScript::HoldCaptureTargets(bool hold) const
{
    const EntityList& units = GetWorld()->Entities().EntitiesOfType(EntityType::Unit);
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        // The pointer is used without a test, so the loop relies on the Unit list holding only
        // entities that have an IUnit.
        IUnit& unit = *(*i)->IUnit();
        if (!unit.Def()->captureTarget.isCaptureTarget)
            continue;
        // Traits are counted by reference. The count is tested before removal because a capture
        // target that appeared after the start never received the opening hold. A target with two
        // references keeps one and so still carries the trait.
        if (hold)
            unit.traits.AddDynamicTrait(UnitTrait::CannotBeCaptured);
        else if (unit.traits.RefCounts()[UnitTrait::CannotBeCaptured] > 0)
            unit.traits.RemoveDynamicTrait(UnitTrait::CannotBeCaptured);
    }
}

// Counts the teams that still have a keep, then picks the winner from that count. Surrender is
// consulted only while both keeps stand, so a fallen keep takes precedence over a surrender in the
// same update.
void SkirmishWorldScript::UpdateVictory()
{
    World& world = *GetWorld();
    // Filled from the front, not by team index: if only team 1 has a keep, standing[0] is 1 and
    // standingCount is 1.
    int32_t standing[2] = {-1, -1};
    int32_t standingCount = 0;
    for (int32_t teamIndex = 0; teamIndex < 2; ++teamIndex)
    {
        const Entity* team = world.Teams().GetTeam(teamIndex);
        if (team != nullptr && team->ITeam()->GetKeep(false) != nullptr)
            standing[standingCount++] = teamIndex;
    }
    int32_t winner = 0;
    WorldGameOverType type = WorldGameOverType::KeepKill;
    if (standingCount == 1)
    {
        winner = standing[0];
    }
    else if (standingCount == 2)
    {
        // A result of -1 means that no side has won by surrender, and the match goes on.
        winner = world.Surrender().GetWinningTeamIndex();
        if (winner == -1)
            return;
        type = WorldGameOverType::Surrender;
    }
    // The losing keep is stored before the game over is set, so the focus unit is already in place
    // when the match ends. Without a losing team or keep the field stays as it was.
    const Entity* loser = world.Teams().GetOtherTeam(winner);
    if (loser != nullptr)
    {
        Entity* keep = loser->ITeam()->GetKeep(true);
        if (keep != nullptr)
            state.afterVictoryFocusUnit = keep;
    }
    world.GetGameOver().SetGameOver(winner, type);
}

// An index without an entry is reported and gives a default Basis, so the caller always gets a
// value back. The entry is a point name, which is looked up in the world on each call.
Basis SkirmishWorldScript::PlayerSpawnLocation(int32_t playerIndex) const
{
    Basis basis;
    if (ASSERT_AS(def.playerSpawnLocations.IsIndexValid(playerIndex),
                  "def.playerSpawnLocations.IsIndexValid(playerIndex)"))
        LaneGameRules::FindGroundPoint(*GetWorld(), def.playerSpawnLocations[playerIndex], basis);
    return basis;
}

// Follows the same path as PlayerSpawnLocation, but by team index, and keeps only the position of
// the point found.
Vector3 SkirmishWorldScript::TeamShopLocation(int32_t teamIndex) const
{
    Basis basis;
    if (ASSERT_AS(def.teamShopLocations.IsIndexValid(teamIndex), "def.teamShopLocations.IsIndexValid(teamIndex)"))
        LaneGameRules::FindGroundPoint(*GetWorld(), def.teamShopLocations[teamIndex], basis);
    return basis.position;
}

float SkirmishWorldScript::PlayerRespawnTime(int32_t heroLevel) const
{
    return LaneGameRules::RespawnTime(*this, def.basePlayerRespawnTime, def.longerRespawnGameLengthThreshold,
                                      def.longerRespawnScalarPerSecond, def.longerRespawnScalarCap, heroLevel);
}

// The list names what is allowed, so an empty list rejects every type.
bool SkirmishWorldScript::IsLoadingScreenTipTypeValid(LoadingScreenTipType type) const
{
    return def.validLoadingScreenTipTypes.Contains(type);
}

float SkirmishWorldScript::GetQuestStartDelay(bool isFirstQuest) const
{
    return isFirstQuest ? def.quests.timeDelayForFirstQuestStart : def.quests.timeDelayBetweenQuests;
}

// Turns the delay into an absolute game time: at 120 seconds with a delay of 30, the result is
// 150. The answer moves with the clock, so a caller that needs a fixed start time has to keep the
// first result.
float SkirmishWorldScript::GetNextQuestStartTime(bool isFirstQuest) const
{
    return GetGameTime() + GetQuestStartDelay(isFirstQuest);
}

Entity* SkirmishWorldScript::GetRecallAbility() const
{
    // Null covers both a mode without a recall ability and an id that is not valid; the proxy is
    // requested only after both tests.
    if (def.recallAbility.IsEmpty() || !def.recallAbility.IsValid())
        return nullptr;
    return def.recallAbility.GetProxyAbility();
}

Entity* SkirmishWorldScript::GetQuestVictoryAbility() const
{
    const EntityDefId& id = def.quests.questVictoryAbility;
    if (id.IsEmpty() || !id.IsValid())
        return nullptr;
    return id.GetProxyAbility();
}

// Death and revival go to the same helper method with nothing but the unit, so the call itself
// does not say which of the two happened. The killer and the credited player play no part.
void SkirmishWorldScript::OnUnitKilled(Entity& killedUnit, Entity*, Entity*)
{
    unitImmunityDependencies.OnUnitDeathChanged(killedUnit);
}

void SkirmishWorldScript::OnUnitMadeAlive(Entity& unit)
{
    unitImmunityDependencies.OnUnitDeathChanged(unit);
}

void SkirmishWorldScript::OnQuestFinished(Entity& quest)
{
    World* world = GetWorld();
    if (!ASSERT(world != NULL))
        return;
    WorldQuests& quests = world->Quests();
    // An entity without an IQuest counts as having no winner. That skips the reward, but the step
    // that may add a quest still runs.
    const int32_t winningTeamIndex = quest.IQuest() != nullptr ? quest.IQuest()->winningTeamIndex : -1;
    Entity* victoryAbility = GetQuestVictoryAbility();
    if (winningTeamIndex != -1 && victoryAbility != nullptr)
    {
        // Each quest a team wins strengthens its reward, up to the ability's last level.
        const IAbilityDef* abilityDef = IAbilityDef::FromDef(victoryAbility->Def());
        // Levels count from 0, so an ability with 3 levels ends at 2. The lower bound of 0 also
        // keeps the range valid for std::clamp, which requires that the low end not exceed the
        // high end.
        const int32_t lastLevel = abilityDef != nullptr ? std::max(abilityDef->levelCount - 1, 0) : 0;
        // The first win gives level 0 and the third gives level 2. With a two-level ability the
        // third win stays at level 1.
        const int32_t level = std::clamp(quests.CountQuestsWonBy(winningTeamIndex) - 1, 0, lastLevel);
        WorldAbilityUser::UseAbility(*world, winningTeamIndex, victoryAbility, level, -1, nullptr, Vector3());
    }
    // With a maximum of 3 and an initial count of 3 the limit is 1: a current index of 0 or 1 adds
    // nothing, while 2 goes on to add a quest. The new quest follows the same random or listed
    // order as those made at the start.
    if (quests.CurrentQuestIndex() <= quests.MaxQuestCount() - def.quests.initialQuestCount + 1 ||
        def.quests.availableQuests.ids.IsEmpty())
        return;
    if (def.quests.isQuestOrderRandom)
        quests.AddRandomQuest(def.quests.availableQuests);
    else
        quests.AddNextQuest(def.quests.availableQuests);
}

void SkirmishWorldScript::AwardAssets(Entity& player, const Assets& assets, EconomyReason reason, Entity* unit,
                                      bool showEffect)
{
    GiveAndShowAssets(player, assets, reason, unit, showEffect);
}
