/*
 * Runs the simulation's tick as a fixed schedule: Update first moves newly created units and
 * abilities into the updatable lists, then runs the passes in turn, and last calls the script's
 * hook. A pass with a period decides by the tick number whether it is due, and hands the members
 * of its list to the steps object, which does the actual work. Other code feeds the lists through
 * the Add and Remove methods, while deaths gather as records that a late pass works off. The lists
 * are archived and summed into the checksum, so they are part of the world's state.
 */
#include "Game/World/Simulation/WorldSimulation.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/Simulation/WorldSimulationSteps.h"
#include "Game/World/World.h"

namespace
{
// One object serves every WorldSimulation that has had no other steps set.
WorldSimulationSteps g_componentSteps;

bool IsOnPeriod(int32_t tick, int32_t period)
{
    // Tick 0 is on every period; tick 150 is on 3 and 50 but not on 20 or 100. The period must not
    // be 0, which would divide by zero.
    return tick % period == 0;
}

constexpr ElementCountOptions kDeadUnitCountOptions{true};
} // namespace

WorldSimulation::WorldSimulation(World* world)
    : world(world)
    , steps(&g_componentSteps)
    , deadUnits(g_deadUnitListNodeFactory)
{
}

WorldSimulation::~WorldSimulation()
{
    // The lists do not own their entities. They are emptied by RemoveUnit and RemoveAbility as
    // each entity is released, or by Reset.
    ASSERT(unitsToKillWhenNoBuffsOwned.Count() == 0);
    ASSERT(updatableUnits.Count() == 0);
    ASSERT(updatableUnitsPlayerOwned.Count() == 0);
    ASSERT(updatableUnitsNotPlayerOwned.Count() == 0);
    ASSERT(createdUnits.Count() == 0);
    ASSERT(updatableAbilities.Count() == 0);
    ASSERT(heroesWithAddedOrStoppedOrders.Count() == 0);
    ASSERT(createdAbilities.Count() == 0);
    ASSERT(deadUnits.Count() == 0);
}

void WorldSimulation::SetSteps(SimulationSteps* newSteps)
{
    steps = newSteps != nullptr ? newSteps : &g_componentSteps;
}

void WorldSimulation::Update()
{
    // Read once, so that all passes of this update judge their periods by the same number. After
    // tick 0, tick 300 is the first on which the periods 3, 20, 50 and 100 all fall together.
    const int32_t tick = world->GetTick();
    // Promotion comes before every pass. What a pass creates waits in the created lists until the
    // next Update, so the updatable lists do not grow while a pass walks them.
    PromoteCreatedUnits();
    PromoteCreatedAbilities();
    UpdateAbilitiesFast(tick);
    UpdateAbilitiesSlow(tick);
    UpdateUnitDetect(tick);
    UpdateUnitRegeneration(tick);
    UpdateTeam(tick);
    UpdateOrders(tick);
    UpdateUnitAi(tick);
    ForEachUpdatableUnit(tick, kSlowPeriod, "UpdateUnitGate", &SimulationSteps::UpdateGate);
    ForEachUpdatableUnit(tick, kFastPeriod, "UpdateUnitCreepCamp", &SimulationSteps::UpdateCreepCamp);
    ForEachUpdatableUnit(tick, kSlowPeriod, "UpdateUnitCreepCampSpawner", &SimulationSteps::UpdateCreepCampSpawner);
    ForEachUpdatableUnit(tick, kSlowPeriod, "UpdateUnitWave", &SimulationSteps::UpdateWave);
    ForEachUpdatableUnit(tick, kSlowPeriod, "UpdateUnitWaveSpawner", &SimulationSteps::UpdateWaveSpawner);
    ForEachUpdatableUnit(tick, kSlowAbilityPeriod, "UpdateUnitDamage", &SimulationSteps::ProcessPendingDamage);
    ForEachUpdatableUnit(tick, kFastPeriod, "UpdateUnitPendingBuffs", &SimulationSteps::UpdatePendingBuffs);
    ForEachUpdatableUnit(tick, kFastPeriod, "UpdateUnitActiveAndDeadBuffs", &SimulationSteps::UpdateActiveAndDeadBuffs);
    UpdateUnitDeath(tick);
    ForEachUpdatableUnit(tick, 1, "UpdateUnitUserInterface", &SimulationSteps::UpdateUserInterface);
    ForEachUpdatableUnit(tick, 1, "UpdateUnitCaptureTarget", &SimulationSteps::UpdateCaptureTarget);
    ForEachPlayer(tick, kFastPeriod, "UpdatePlayerItems", &SimulationSteps::UpdatePlayerItems);
    UpdatePlayerShopTransactionHistory(tick);
    ForEachPlayer(tick, kSlowPeriod, "UpdatePlayerDeadHeros", &SimulationSteps::UpdateDeadHeroes);
    UpdatePlayerEconomy(tick);
    UpdatePlayerAi(tick);
    UpdateTeamAi(tick);
    UpdateScript(tick);
    // Last of the passes, so a death recorded by any earlier pass is processed in the same tick.
    // One recorded by the script's hook below waits for the next tick.
    UpdateDeadUnits(tick);
    if (world->GetScript() != nullptr)
        world->GetScript()->OnSimulationUpdated();
}

void WorldSimulation::PromoteCreatedUnits()
{
    for (EntityList::ConstIterator i = createdUnits.Begin(); i != createdUnits.End(); ++i)
    {
        Entity* unit = *i;
        // Such a unit still leaves createdUnits with the Clear below, without joining an updatable
        // list. CollectUnitsOutsideGrids finds it again through the world's own unit list.
        if (!unit->IUnit()->Def()->isInGrids)
            continue;
        updatableUnits.PushBack(unit);
        // An index of -1 means that no player owns the unit. The choice is made once, at
        // promotion: no pass here moves a unit between the two lists later. Each promoted unit is
        // thus in updatableUnits and in exactly one of these two.
        if (unit->IUnit()->ownership.PlayerIndex() != -1)
            updatableUnitsPlayerOwned.PushBack(unit);
        else
            updatableUnitsNotPlayerOwned.PushBack(unit);
    }
    createdUnits.Clear();
}

void WorldSimulation::PromoteCreatedAbilities()
{
    // Appended at the end, so abilities promoted earlier are updated first.
    updatableAbilities.InsertRange(updatableAbilities.End(), createdAbilities.Begin(), createdAbilities.End());
    createdAbilities.Clear();
}

void WorldSimulation::UpdateAbilitiesFast(int32_t tick)
{
    ProfilerScope scope("UpdateAbilitiesFast");
    if (!IsOnPeriod(tick, kFastPeriod))
        return;
    for (EntityList::ConstIterator i = updatableAbilities.Begin(); i != updatableAbilities.End(); ++i)
        steps->UpdateAbilityFast(**i);
}

void WorldSimulation::UpdateAbilitiesSlow(int32_t tick)
{
    ProfilerScope scope("UpdateAbilitiesSlow");
    if (!IsOnPeriod(tick, kSlowAbilityPeriod))
        return;
    for (EntityList::ConstIterator i = updatableAbilities.Begin(); i != updatableAbilities.End(); ++i)
        steps->UpdateAbilitySlow(**i);
}

void WorldSimulation::UpdateDetectionOf(const EntityList& units)
{
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        steps->UpdateDetection(**i);
}

void WorldSimulation::UpdateUnitDetect(int32_t tick)
{
    ProfilerScope scope("UpdateUnitDetect");
    // Computer-owned units see less often than the players' own: their detection is refreshed
    // every 50th tick, and a tick of both periods runs the slow part first.
    if (IsOnPeriod(tick, kSlowPeriod))
    {
        // Every unit gets its permission before the first of them updates its detection, hence two
        // walks and not one.
        for (EntityList::ConstIterator i = updatableUnitsNotPlayerOwned.Begin();
             i != updatableUnitsNotPlayerOwned.End(); ++i)
            steps->AllowStandardDetection(**i);
        UpdateDetectionOf(updatableUnitsNotPlayerOwned);
    }
    // Tick 50 ends here with only the slow part done, tick 51 does only the part below, and tick
    // 150 does both.
    if (!IsOnPeriod(tick, kFastPeriod))
        return;
    UpdateDetectionOf(updatableUnitsPlayerOwned);
    // Every detection update due on this tick has run by now, so no detected state is worked out
    // while some units still wait for theirs.
    for (const EntityList* units : {&updatableUnitsNotPlayerOwned, &updatableUnitsPlayerOwned})
    {
        for (EntityList::ConstIterator i = units->Begin(); i != units->End(); ++i)
            steps->UpdateDetectedState(**i);
    }
}

void WorldSimulation::UpdateUnitRegeneration(int32_t tick)
{
    ProfilerScope scope("UpdateUnitRegeneration");
    if (!IsOnPeriod(tick, kSlowPeriod))
        return;
    // The seconds must match the period: 50 ticks for 0.5 s is 0.01 s a tick. Changing one without
    // the other would change how fast units regenerate.
    for (EntityList::ConstIterator i = updatableUnits.Begin(); i != updatableUnits.End(); ++i)
        steps->UpdateRegeneration(**i, kSlowPassSeconds);
}

void WorldSimulation::UpdateTeam(int32_t tick)
{
    ProfilerScope scope("UpdateTeam");
    if (!IsOnPeriod(tick, kSlowPeriod))
        return;
    const EntityList& teams = world->Entities().EntitiesOfType(EntityType::Team);
    for (EntityList::ConstIterator i = teams.Begin(); i != teams.End(); ++i)
        steps->UpdateDeadStructures(**i);
}

void WorldSimulation::UpdateOrders(int32_t tick)
{
    ProfilerScope scope("UpdateOrders");
    // The heroes leave the list before their orders update: a hero whose orders change again
    // during the pass, itself or another, is listed anew for the next tick.
    EntityList heroes;
    heroes.Swap(heroesWithAddedOrStoppedOrders);
    // On every 20th tick all updatable units are walked and the swapped-out heroes are left
    // unused, so a hero in both lists gets one update, not two. On other ticks only the heroes are
    // walked, which lets them react on the next tick while other units wait for a multiple of 20.
    const EntityList& units = IsOnPeriod(tick, kSlowAbilityPeriod) ? updatableUnits : heroes;
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        steps->UpdateOrders(**i);
}

void WorldSimulation::UpdateUnitAi(int32_t tick)
{
    ProfilerScope scope("UpdateUnitAi");
    if (IsOnPeriod(tick, kSlowAbilityPeriod))
    {
        for (EntityList::ConstIterator i = updatableUnits.Begin(); i != updatableUnits.End(); ++i)
            steps->UpdateUnitAi(**i);
    }
    // On tick 100 both parts run, with all AI updates done before the first update of nearby
    // units.
    if (IsOnPeriod(tick, kSlowPeriod))
    {
        for (EntityList::ConstIterator i = updatableUnits.Begin(); i != updatableUnits.End(); ++i)
            steps->UpdateNearbyUnits(**i);
    }
}

void WorldSimulation::ForEachUpdatableUnit(int32_t tick, int32_t period, const char* scopeName,
                                           void (SimulationSteps::*step)(Entity&))
{
    ProfilerScope scope(scopeName);
    if (!IsOnPeriod(tick, period))
        return;
    // The member pointer names a virtual function, so the call reaches the override of whichever
    // steps are set. With a period of 1 this runs on every tick, since any tick % 1 is 0.
    for (EntityList::ConstIterator i = updatableUnits.Begin(); i != updatableUnits.End(); ++i)
        (steps->*step)(**i);
}

void WorldSimulation::ForEachPlayer(int32_t tick, int32_t period, const char* scopeName,
                                    void (SimulationSteps::*step)(Entity&))
{
    ProfilerScope scope(scopeName);
    if (!IsOnPeriod(tick, period))
        return;
    // Players have no created list here. The world's list is read at each due pass, so a new
    // player takes part without a promotion.
    const EntityList& players = world->Entities().Players();
    for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
        (steps->*step)(**i);
}

void WorldSimulation::UpdateUnitDeath(int32_t tick)
{
    ProfilerScope scope("UpdateUnitDeath");
    // Ahead of the period check, so it runs on every tick, and after the buff passes, so a unit
    // that lost its last buff there can die in the same tick. AddCreatedUnit fills this list
    // directly, so units not yet promoted are covered too.
    for (EntityList::ConstIterator i = unitsToKillWhenNoBuffsOwned.Begin(); i != unitsToKillWhenNoBuffsOwned.End(); ++i)
        steps->KillIfNoBuffsOwned(**i);
    if (!IsOnPeriod(tick, kSlowPeriod))
        return;
    for (EntityList::ConstIterator i = updatableUnits.Begin(); i != updatableUnits.End(); ++i)
        steps->UpdatePostDeath(**i);
    // Promotion keeps these units out of updatableUnits, so the walk above has not met them.
    EntityList outsideGrids;
    CollectUnitsOutsideGrids(outsideGrids);
    for (EntityList::ConstIterator i = outsideGrids.Begin(); i != outsideGrids.End(); ++i)
        steps->UpdatePostDeath(**i);
}

void WorldSimulation::UpdatePlayerShopTransactionHistory(int32_t tick)
{
    ProfilerScope scope("UpdatePlayerShopTransactionHistory");
    const EntityList& players = world->Entities().Players();
    // On tick 100 the range of every player is refreshed before the first check for having left
    // it; on tick 101 only that check runs.
    if (IsOnPeriod(tick, kShopRangePeriod))
    {
        for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
            steps->UpdateShopRange(**i);
    }
    for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
        steps->UpdateShopLeftRange(**i);
}

void WorldSimulation::UpdatePlayerEconomy(int32_t tick)
{
    ProfilerScope scope("UpdatePlayerEconomy");
    if (!IsOnPeriod(tick, kSlowPeriod))
        return;
    const EntityList& players = world->Entities().Players();
    for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
        steps->AddPassiveIncome(**i, kSlowPassSeconds);
}

int32_t WorldSimulation::PlayerAiPeriod(const Entity& player)
{
    switch (steps->AiDifficultyOf(player))
    {
    case PlayerAiDifficulty::Easy:
        return kEasyAiPeriod;
    case PlayerAiDifficulty::Hard:
        return kHardAiPeriod;
    case PlayerAiDifficulty::Invalid:
        // A player made without a seat (a state may hold one, and reads back as it was written) has
        // no bot to run.
        return kNoAiPeriod;
    default:
        // An unexpected difficulty is reported and then run at the Hard period, so that the bot
        // goes on playing.
        ASSERT(false);
        return kHardAiPeriod;
    }
}

void WorldSimulation::UpdatePlayerAi(int32_t tick)
{
    ProfilerScope scope("UpdatePlayerAi");
    const EntityList& players = world->Entities().Players();
    for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
    {
        const int32_t period = PlayerAiPeriod(**i);
        // The zero period has to be ruled out first, because IsOnPeriod would divide by it. The
        // difficulty is asked on every tick, so a change takes hold at once: an Easy bot is due on
        // ticks 100 and 200, a Hard one on 20, 40 and 60.
        if (period != kNoAiPeriod && IsOnPeriod(tick, period))
            steps->UpdatePlayerAi(**i);
    }
}

void WorldSimulation::UpdateTeamAi(int32_t tick)
{
    ProfilerScope scope("UpdateTeamAi");
    if (!IsOnPeriod(tick, kSlowPeriod))
        return;
    const EntityList& teams = world->Entities().EntitiesOfType(EntityType::Team);
    for (EntityList::ConstIterator i = teams.Begin(); i != teams.End(); ++i)
        steps->UpdateTeamAi(**i, kSlowPassSeconds);
}

void WorldSimulation::UpdateScript(int32_t tick)
{
    ProfilerScope scope("UpdateScript");
    // Three ticks of 0.01 s make the 0.03 s handed over, so the script's time keeps pace with the
    // ticks. A world may have no script.
    if (IsOnPeriod(tick, kFastPeriod) && world->GetScript() != nullptr)
        world->GetScript()->Update(kScriptSeconds);
}

void WorldSimulation::UpdateDeadUnits(int32_t tick)
{
    ProfilerScope scope("UpdateDeadUnits");
    // Deaths are processed on every tick and before any release, so a unit is not released here
    // while its record still waits.
    ProcessDeadUnits();
    if (IsOnPeriod(tick, kSlowPeriod))
        ReleaseExpiredDeadUnits();
}

void WorldSimulation::ProcessDeadUnits()
{
    // A death may kill further units; their records are processed by the next round.
    DeadUnitList processing(g_deadUnitListNodeFactory);
    // If the death of unit A kills unit B, the first round handles A and its step adds B, the
    // second round handles B, and the loop ends once a round adds nothing.
    while (!deadUnits.IsEmpty())
    {
        // The swap leaves deadUnits empty, so records added by a step go to the member list and do
        // not disturb the walk over the local one.
        processing.Swap(deadUnits);
        for (DeadUnitList::ConstIterator i = processing.Begin(); i != processing.End(); ++i)
            steps->ProcessDeadUnit(*i);
        // Must be empty before the next swap, which would otherwise put the handled records back
        // into deadUnits and keep the loop going.
        processing.Clear();
    }
}

void WorldSimulation::ReleaseExpiredDeadUnits()
{
    // Gathered first and released afterwards, because a release takes the unit out of
    // updatableUnits, which must not happen while that list is being walked.
    EntityList expired;
    for (EntityList::ConstIterator i = updatableUnits.Begin(); i != updatableUnits.End(); ++i)
    {
        if (steps->IsReadyForRelease(**i))
            expired.PushBack(*i);
    }
    EntityList outsideGrids;
    CollectUnitsOutsideGrids(outsideGrids);
    for (EntityList::ConstIterator i = outsideGrids.Begin(); i != outsideGrids.End(); ++i)
    {
        if (steps->IsReadyForRelease(**i))
            expired.PushBack(*i);
    }
    WorldEntities& entities = world->Entities();
    for (EntityList::ConstIterator i = expired.Begin(); i != expired.End(); ++i)
    {
        entities.PrepareUnitRelease(*i);
        entities.ReleaseEntity(*i);
    }
}

void WorldSimulation::CollectUnitsOutsideGrids(EntityList& units) const
{
    // In creation order, as they would have joined updatableUnits.
    const EntityList& all = world->Entities().Units();
    for (EntityList::ConstIterator i = all.Begin(); i != all.End(); ++i)
    {
        // Units still in createdUnits have not had their promotion yet. One created by a pass of
        // tick 50 is skipped then and first collected on tick 100. The flag is tested first, so
        // the list is searched only for units outside the grids.
        if (!(*i)->IUnit()->Def()->isInGrids && !createdUnits.Contains(*i))
            units.PushBack(*i);
    }
}

void WorldSimulation::Reset()
{
    // Only the pointers are dropped; the entities are already gone and must not be touched here.
    for (EntityList* list :
         {&unitsToKillWhenNoBuffsOwned, &createdUnits, &updatableUnits, &updatableUnitsPlayerOwned,
          &updatableUnitsNotPlayerOwned, &createdAbilities, &updatableAbilities, &heroesWithAddedOrStoppedOrders})
        list->Clear();
    deadUnits.Clear();
}

void WorldSimulation::AddCreatedUnit(Entity* unit)
{
    if (!ASSERT(unit != NULL))
        return;
    createdUnits.PushBack(unit);
    // Listed at creation, not at promotion. The steps have to give the same answer when RemoveUnit
    // asks again: a unit that says no here and yes there trips the assert.
    if (steps->KillsWhenNoBuffsOwned(*unit) && !unitsToKillWhenNoBuffsOwned.Contains(unit))
        unitsToKillWhenNoBuffsOwned.PushBack(unit);
}

void WorldSimulation::AddCreatedAbility(Entity* ability)
{
    if (ASSERT(ability != NULL))
        createdAbilities.PushBack(ability);
}

void WorldSimulation::RemoveAbility(Entity* ability)
{
    if (!ASSERT(ability != NULL))
        return;
    // Both lists are tried, since an ability can be released before its promotion. Being in
    // neither is no error, and repeated entries all go.
    for (EntityList* list : {&createdAbilities, &updatableAbilities})
    {
        while (list->TryRemove(ability))
        {
        }
    }
}

// The first change sets the hero's place in the list and later ones add nothing, so three changes
// before the next orders pass lead to one update.
void WorldSimulation::AddHeroWithChangedOrders(Entity* unit)
{
    if (!ASSERT(unit != NULL))
        return;
    // Only heroes come here: the order queue and the abilities ask the unit's traits first.
    if (!heroesWithAddedOrStoppedOrders.Contains(unit))
        heroesWithAddedOrStoppedOrders.PushBack(unit);
}

void WorldSimulation::AddDeadUnit(Entity* unit, DeathType deathType, Entity* damageDealer,
                                  int32_t damageDealerOwnerIndex, const DamageInfo& damageInfo,
                                  Entity* proxyRootSourceAbility, Entity* proxySourceAbility)
{
    // One waiting record per unit is the rule; RemoveUnit nevertheless clears every match.
    ASSERT(!IsUnitInDeadList(unit));
    DeadUnit& record = deadUnits.PushBack();
    record.deadUnit = unit;
    record.deathType = deathType;
    record.damageDealer = damageDealer;
    // Kept beside the pointer, so the owner is still known after RemoveUnit has cleared a released
    // dealer.
    record.damageDealerOwnerIndex = damageDealerOwnerIndex;
    record.damageInfo = damageInfo;
    record.proxyRootSourceAbility = proxyRootSourceAbility;
    record.proxySourceAbility = proxySourceAbility;
}

// Searches only the waiting records: once ProcessDeadUnits has swapped a record out, its unit no
// longer counts as listed.
bool WorldSimulation::IsUnitInDeadList(const Entity* unit) const
{
    for (DeadUnitList::ConstIterator i = deadUnits.Begin(); i != deadUnits.End(); ++i)
    {
        if (i->deadUnit == unit)
            return true;
    }
    return false;
}

void WorldSimulation::RemoveUnit(Entity* unit)
{
    if (!ASSERT(unit != NULL))
        return;
    // Every entry goes: one left behind by a damaged state would outlive the unit.
    for (EntityList* list : {&createdUnits, &updatableUnits, &updatableUnitsPlayerOwned, &updatableUnitsNotPlayerOwned,
                             &heroesWithAddedOrStoppedOrders})
    {
        while (list->TryRemove(unit))
        {
        }
    }
    // Has to be checked before the loop below, which takes the unit off that list.
    if (steps->KillsWhenNoBuffsOwned(*unit))
        ASSERT_AS(unitsToKillWhenNoBuffsOwned.Contains(unit), "unitsToKillWhenNoBuffsOwned.Contains(unit)");
    while (unitsToKillWhenNoBuffsOwned.TryRemove(unit))
    {
    }
    for (DeadUnitList::Iterator i = deadUnits.Begin(); i != deadUnits.End();)
    {
        if (i->deadUnit == unit)
        {
            // Erase returns the record after the erased one, so the loop goes on without ++i,
            // which would skip it.
            i = deadUnits.Erase(i);
            continue;
        }
        // The victim's record stays and its death is still processed, only without a dealer.
        if (i->damageDealer == unit)
            i->damageDealer = nullptr;
        ++i;
    }
}

void WorldSimulation::DecrementDetectionOfAllUnits()
{
    // Units waiting for promotion are included. IncrementDetectionOfAllUnits walks the same two
    // lists, so each withdrawal is matched by one restore as long as the lists do not change in
    // between.
    for (const EntityList* units : {&createdUnits, &updatableUnits})
    {
        for (EntityList::ConstIterator i = units->Begin(); i != units->End(); ++i)
            steps->DecrementDetection(**i);
    }
}

void WorldSimulation::IncrementDetectionOfAllUnits()
{
    for (const EntityList* units : {&createdUnits, &updatableUnits})
    {
        for (EntityList::ConstIterator i = units->Begin(); i != units->End(); ++i)
        {
            // The buff step comes after the restore of the same unit, and before the next unit is
            // restored.
            steps->IncrementDetection(**i);
            steps->UpdateBuffs(**i);
        }
    }
}

void WorldSimulation::UpdateBuffsOfAllUnits()
{
    // Unlike the two walks above, this one leaves out units that still wait for promotion.
    for (EntityList::ConstIterator i = updatableUnits.Begin(); i != updatableUnits.End(); ++i)
        steps->UpdateBuffs(**i);
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(WorldSimulation)

template <typename Io>
void WorldSimulation::Visit(Io& io)
{
    // The lists are archived as references to entities, so without the world's entities nothing is
    // read or written.
    WorldEntities* entities = io.Entities();
    if (entities == nullptr)
        return;
    io.EntityReferenceList(*entities, "unitsToKillWhenNoBuffsOwned", unitsToKillWhenNoBuffsOwned, EntityType::Unit);
    io.EntityReferenceList(*entities, "createdUnits", createdUnits, EntityType::Unit);
    // The updatable lists are stored, not rebuilt from the units, because their order decides the
    // order of the updates after a load.
    io.EntityReferenceList(*entities, "updatableUnits", updatableUnits, EntityType::Unit);
    io.EntityReferenceList(*entities, "updatableUnitsPlayerOwned", updatableUnitsPlayerOwned, EntityType::Unit);
    io.EntityReferenceList(*entities, "updatableUnitsNotPlayerOwned", updatableUnitsNotPlayerOwned, EntityType::Unit);
    io.EntityReferenceList(*entities, "createdAbilities", createdAbilities, EntityType::Ability);
    io.EntityReferenceList(*entities, "updatableAbilities", updatableAbilities, EntityType::Ability);
    io.EntityReferenceList(*entities, "heroesWithAddedOrStoppedOrders", heroesWithAddedOrStoppedOrders,
                           EntityType::Unit);
    io.LinkedList("deadUnitCount", "deadUnit", deadUnits, kDeadUnitCountOptions);
}

void WorldSimulation::GetChecksum(int32_t& checksum) const
{
    // Unsigned, so that the total wraps on overflow, which is undefined for signed integers:
    // 0xFFFFFFFF plus 2 gives 1.
    uint32_t sum = 0;
    // The position ties a list to its kept sum: entityListSums[2] belongs to updatableUnits on
    // every call. A new list needs a place here, a larger kEntityListCount and a key in Visit.
    const EntityList* const lists[kEntityListCount] = {
        &unitsToKillWhenNoBuffsOwned,  &createdUnits,     &updatableUnits,     &updatableUnitsPlayerOwned,
        &updatableUnitsNotPlayerOwned, &createdAbilities, &updatableAbilities, &heroesWithAddedOrStoppedOrders};
    for (int32_t i = 0; i < kEntityListCount; ++i)
        sum += entityListSums[i].Get(*lists[i]);
    sum += deadUnits.Checksum();
    // Replaces the caller's value; nothing is added to what it held before.
    checksum = static_cast<int32_t>(sum);
}
