/*
 * Keeps one side's players and units sorted for quick lookup and answers questions from those
 * lists. AddUnit sorts a unit once, by its traits, definition and spawn record, into lists and
 * per-lane slots; RemoveUnit takes it out of them again, and the lane, tower and target queries
 * only read what these two left behind. The lists hold bare pointers, so a unit has to be removed
 * before it is destroyed. Visit carries the lists and slots through an archive, GetChecksum sums
 * them, and ForgetPlayers empties them after a refused read. UpdateDeadStructures is the routine
 * that acts on the units themselves, bringing fallen structures back.
 */
#include "Game/Entity/Team/ITeam.h"

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Target/TargetConstraintSatisfiedQuery.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldMetaData.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPointGroup.h"
#include "Game/World/WorldPointGroups.h"
#include "Game/World/WorldPoints.h"
#include "Game/World/WorldTeams.h"

#include <algorithm>
#include <cfloat>

namespace
{
// Three slots are stored under each of these keys, one per lane, so only the order of the entries
// tells the lanes apart.
constexpr const char* kLaneInhibitorKey = "laneInhibitor";
constexpr const char* kWaveSpawnerKey = "waveSpawner";

// The lane of the unit's spawn record: 0 to 2, or -1 for another value or no record.
int32_t LaneOf(const Entity& unit, bool& hasSpawnRecord)
{
    // The result -1 covers both a missing record and a lane outside 0 to 2. The flag keeps the two
    // apart, because AddUnit files a tower with an odd lane among the towers outside the lanes but
    // leaves one without a record out of the tower lists.
    const UnitMetaData* metaData = unit.IUnit()->MetaData();
    hasSpawnRecord = metaData != nullptr;
    if (metaData == nullptr || metaData->laneIndex < 0 || metaData->laneIndex >= ITeam::kLaneCount)
        return -1;
    return metaData->laneIndex;
}

bool IsTower(const Entity& unit)
{
    return unit.IUnit()->ai.AiType() == UnitAiType::Tower;
}

bool HasStaticTrait(const Entity& unit, UnitTrait trait)
{
    return static_cast<bool>(unit.IUnit()->traits.HasTraitWithoutSuppression(trait));
}

// Null counts as not alive, so empty lane slots and players without a hero can be passed straight
// in. A non-null entity must have a unit part.
bool IsAlive(const Entity* unit)
{
    return unit != nullptr && !unit->IUnit()->death.IsDead();
}

// The first unit of the list with the trait, living unless includeDead.
Entity* FirstWithTrait(const EntityList& units, UnitTrait trait, bool includeDead)
{
    // List order decides between several matches, so for the side's units the one registered first
    // wins. The trait is asked for anew on each call, unlike the hero list, which is settled when
    // a unit registers.
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        if ((*i)->IUnit()->traits.HasTrait(trait) && (includeDead || IsAlive(*i)))
            return *i;
    }
    return nullptr;
}

// Slots are emptied in place and never closed up, since the index of a slot is its lane number.
void ClearSlotsHolding(FixedArray<Entity*, ITeam::kLaneCount>& slots, const Entity* unit)
{
    for (int32_t lane = 0; lane < ITeam::kLaneCount; ++lane)
    {
        if (slots[lane] == unit)
            slots[lane] = nullptr;
    }
}

uint32_t SlotsChecksum(const FixedArray<Entity*, ITeam::kLaneCount>& slots)
{
    return ComputeContainerChecksum(slots);
}
}

// The member ai is declared before the member thisEntity and so is built first. Both initialisers
// read the constructor's parameter, which hides the member of the same name; reading the member
// for ai would pass on a value not yet set.
ITeam::ITeam(Entity* thisEntity)
    : ai(thisEntity)
    , thisEntity(thisEntity)
{
}

ITeam::~ITeam()
{
    // The destructor frees nothing: players and units belong elsewhere, and these checks only
    // report a side that is torn down while it still refers to some of them.
    ASSERT(players.Count() == 0);
    for (int32_t i = 0; i < kLaneCount; ++i)
    {
        ASSERT_AS(laneInhibitors[i] == nullptr, "laneInhibitors.At(i) == NULL");
        ASSERT_AS(waveSpawners[i] == nullptr, "waveSpawners.At(i) == NULL");
    }
    targetHero = nullptr;
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(ITeam)

template <typename Io>
void ITeam::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    if (!ASSERT(entities != NULL))
        return;
    io.Int("teamIndex", teamIndex, 0, WorldTeams::kMaxTeamCount - 1);
    if (io.IsReading())
    {
        ASSERT(players.Count() == 0);
        // The seats are rebuilt from the stored count, so leftovers would push the new players to
        // later seats or overflow the five places.
        players.Clear();
    }
    int32_t playerCount = players.Count();
    ElementCountOptions countOptions;
    countOptions.largestCount = kMaxPlayerCount;
    VisitElementCount(io, "playerCount", playerCount, countOptions);
    if (io.IsReading())
    {
        // The references are read straight into existing elements through a raw pointer, so the
        // vector must already have its full length. A stored count of 3 gives three null seats,
        // which the next call fills.
        for (int32_t i = 0; i < playerCount; ++i)
            players.PushBack(nullptr);
    }
    io.EntityReferences("player", players.Begin(), playerCount);
    io.EntityReferenceList(*entities, "units", units, EntityType::Unit);
    io.EntityReferenceList(*entities, "heroes", heroes, EntityType::Unit);
    io.EntityReferenceList(*entities, "abilityTargetLocations", abilityTargetLocations, EntityType::Unit);
    for (int32_t lane = 0; lane < kLaneCount; ++lane)
        io.EntityReferenceOrClear(*entities, kLaneInhibitorKey, &laneInhibitors[lane], EntityType::Unit);
    for (int32_t lane = 0; lane < kLaneCount; ++lane)
        io.EntityReferenceOrClear(*entities, kWaveSpawnerKey, &waveSpawners[lane], EntityType::Unit);
    for (int32_t lane = 0; lane < kLaneCount; ++lane)
        io.EntityReferenceList(*entities, "laneTowers", laneTowers[lane], EntityType::Unit);
    io.EntityReferenceList(*entities, "nonLaneTowers", nonLaneTowers, EntityType::Unit);
    io.Object("ai", ai);
}

void ITeam::GetChecksum(int32_t& checksum) const
{
    // The sum is unsigned so that overflow wraps, which signed arithmetic does not guarantee. The
    // target hero and the time of its mark are left out, as they are from the archive, so
    // simulation results that feed the checksum should not be made to depend on them.
    uint32_t sum = static_cast<uint32_t>(teamIndex) + ComputeContainerChecksum(players) + unitsSum.Get(units) +
                   heroesSum.Get(heroes) + abilityTargetLocations.IdChecksum() + SlotsChecksum(laneInhibitors) +
                   SlotsChecksum(waveSpawners);
    for (int32_t lane = 0; lane < kLaneCount; ++lane)
        sum += laneTowers[lane].IdChecksum();
    sum += nonLaneTowers.IdChecksum();
    int32_t aiChecksum = 0;
    ai.GetChecksum(aiChecksum);
    sum += static_cast<uint32_t>(aiChecksum);
    checksum = static_cast<int32_t>(sum);
}

Entity* ITeam::GetPlayer(int32_t index) const
{
    if (!ASSERT_AS(players.IsIndexValid(index), "players.IsIndexValid(i)"))
        return nullptr;
    return players[index];
}

int32_t ITeam::AddPlayer(Entity* player)
{
    if (!ASSERT_AS(players.CanPushBack(), "CanPushBack()"))
        return -1;
    players.PushBack(player);
    return players.Count() - 1;
}

void ITeam::RemovePlayer(Entity* player)
{
    // The removal is itself the asserted expression, so ASSERT_AS has to go on evaluating its
    // argument in every build.
    ASSERT_AS(players.TryRemove(player), "players.Find(player) != players.End()");
}

bool ITeam::HoldsOnlyItsPlayers() const
{
    // Compares with teamIndex, so both the side and its players must have been read first. A seat
    // left null or naming an entity of another kind fails; a side without players passes.
    for (int32_t i = 0; i < players.Count(); ++i)
    {
        const Entity* player = players[i];
        if (player == nullptr || player->IPlayer() == nullptr || player->IPlayer()->teamIndex != teamIndex)
            return false;
    }
    return true;
}

// Drops the pointers without following any of them, since after a refused read they may name
// entities of the wrong kind. It also leaves the seats and lane slots as the destructor expects
// them. The teamIndex stays.
void ITeam::ForgetPlayers()
{
    players.Clear();
    units.Clear();
    heroes.Clear();
    abilityTargetLocations.Clear();
    for (int32_t lane = 0; lane < kLaneCount; ++lane)
    {
        laneInhibitors[lane] = nullptr;
        waveSpawners[lane] = nullptr;
        laneTowers[lane].Clear();
    }
    nonLaneTowers.Clear();
    targetHero = nullptr;
    ai.ForgetMissions();
}

EntityList ITeam::GetLivingPlayerHeroes() const
{
    EntityList result;
    for (int32_t i = 0; i < players.Count(); ++i)
    {
        if (players[i] == nullptr)
            continue;
        // Goes through each player's avatar and not through the heroes list, which is why the
        // result follows the seats and leaves out hero units that are no player's avatar.
        Entity* hero = players[i]->IPlayer()->avatar.Hero();
        if (IsAlive(hero))
            result.PushBack(hero);
    }
    return result;
}

void ITeam::AddUnit(Entity* unit)
{
    // Every entity handed in joins this list, even one that a check further down keeps out of a
    // lane slot or tower list.
    units.PushBack(unit);
    if (unit->IUnit() == nullptr)
        return;
    // Traits are read here once. A unit that gains or loses one later stays in the lists it was
    // given until it is removed and added again, so its traits must be in place before this call.
    if (HasStaticTrait(*unit, UnitTrait::Hero))
        heroes.PushBack(unit);
    if (HasStaticTrait(*unit, UnitTrait::AlwaysAbilityTargetLocation))
        abilityTargetLocations.PushBack(unit);
    bool hasSpawnRecord = false;
    // The spawn record must also be set on the unit by now, because its lane is not looked up
    // again later.
    const int32_t lane = LaneOf(*unit, hasSpawnRecord);
    const IUnitDef& def = *unit->IUnit()->Def();
    // The assertion comes last so that it is evaluated only for an inhibitor with a real lane.
    // When the slot is taken, the first holder keeps it.
    if (def.structure.isLaneInhibitor && lane != -1 &&
        ASSERT_AS(laneInhibitors[lane] == nullptr, "laneInhibitors.At(laneIndex) == NULL"))
        laneInhibitors[lane] = unit;
    if (def.waveSpawner.isWaveSpawner && lane != -1 &&
        ASSERT_AS(waveSpawners[lane] == nullptr, "waveSpawners.At(laneIndex) == NULL"))
        waveSpawners[lane] = unit;
    // For a tower, lane 1 in the record leads to laneTowers[1], lane 3 leads to nonLaneTowers, and
    // no record leads to neither, so GetTowers does not return it.
    if (!IsTower(*unit) || !hasSpawnRecord)
        return;
    if (lane != -1)
    {
        if (ASSERT_AS(!laneTowers[lane].Contains(unit),
                      "laneTowers.At(laneIndex).Find(unit) == laneTowers.At(laneIndex).End()"))
            laneTowers[lane].PushBack(unit);
    }
    else if (ASSERT_AS(!nonLaneTowers.Contains(unit), "nonLaneTowers.Find(unit) == nonLaneTowers.End()"))
    {
        nonLaneTowers.PushBack(unit);
    }
}

void ITeam::RemoveUnit(Entity* unit)
{
    // Works by comparing pointers alone and does not look into the unit. That is why it clears
    // every list and slot without asking which ones the unit had joined.
    units.TryRemove(unit);
    heroes.TryRemove(unit);
    abilityTargetLocations.TryRemove(unit);
    ClearSlotsHolding(laneInhibitors, unit);
    ClearSlotsHolding(waveSpawners, unit);
    // A tower left listed after its release would be read by the quests, the AI and the
    // checksum; one that changes sides belongs to the other side's lists.
    for (int32_t lane = 0; lane < kLaneCount; ++lane)
        laneTowers[lane].TryRemove(unit);
    nonLaneTowers.TryRemove(unit);
    if (targetHero == unit)
        targetHero = nullptr;
}

bool ITeam::IsLaneInhibitorAlive(int32_t laneIndex) const
{
    if (!ASSERT_AS(laneInhibitors.IsIndexValid(laneIndex), "laneInhibitors.IsIndexValid(laneIndex)"))
        return false;
    // A destroyed inhibitor keeps its slot until it is removed from the side, so false means
    // either a dead inhibitor or a lane that has none.
    return IsAlive(laneInhibitors[laneIndex]);
}

int32_t ITeam::GetWaveSpawnerLaneIndex(const Entity* unit) const
{
    for (int32_t lane = 0; lane < kLaneCount; ++lane)
    {
        // Without the null test, a null unit would match the first lane whose slot is empty.
        if (unit != nullptr && waveSpawners[lane] == unit)
            return lane;
    }
    return -1;
}

// Measures to the points of each path and not to the stretches between them. With points at x 0,
// 10 and 20 on one line, the last is ignored, so a position at x 18 is 8 away from this lane. On a
// tie the lower lane wins.
Entity* ITeam::FindNearestWaveSpawner(const Vector3& position) const
{
    const World* world = thisEntity->World();
    if (!ASSERT(world != NULL))
        return nullptr;
    const WorldPointGroups& groups = world->GetWorldPointGroups();
    const WorldPoints& points = world->GetWorldPoints();
    float bestDistance = FLT_MAX;
    Entity* result = nullptr;
    for (int32_t lane = 0; lane < kLaneCount; ++lane)
    {
        // A lane without a spawner or its path has nothing to measure; the map is at fault, the
        // nearest of the others serves.
        Entity* spawner = waveSpawners[lane];
        if (spawner == nullptr || spawner->IUnit()->MetaData() == nullptr)
            continue;
        const WorldPointGroup* group = groups.FindGroup(spawner->IUnit()->MetaData()->pointGroupName);
        if (!ASSERT_AS(group != NULL, "pointGroup != NULL"))
            continue;
        // The bound leaves out the last point, so a group with a single point offers nothing to
        // measure.
        for (int32_t p = 0; p < group->GetPointNameCount() - 1; ++p)
        {
            const WorldPoint* point = points.GetPoint(points.FindPointIndex(group->pointNames[p], true));
            if (point == nullptr)
                continue;
            const float dx = position.x - point->position.x;
            // World points are flat: their y is the ground's z axis. Height plays no part.
            const float dz = position.z - point->position.y;
            // Squared distances keep their order, so no root is needed just to find the smallest.
            const float distance = dx * dx + dz * dz;
            if (distance < bestDistance)
            {
                bestDistance = distance;
                result = spawner;
            }
        }
    }
    return result;
}

// Builds a new list, which the caller can walk while towers join or leave the side; GetLaneTowers
// hands out the side's own list, which changes under the caller.
EntityList ITeam::GetTowers() const
{
    EntityList result;
    for (int32_t lane = 0; lane < kLaneCount; ++lane)
        result.InsertRange(result.End(), laneTowers[lane].Begin(), laneTowers[lane].End());
    result.InsertRange(result.End(), nonLaneTowers.Begin(), nonLaneTowers.End());
    return result;
}

EntityList ITeam::GetLaneInhibitors() const
{
    EntityList result;
    for (int32_t lane = 0; lane < kLaneCount; ++lane)
    {
        if (laneInhibitors[lane] != nullptr)
            result.PushBack(laneInhibitors[lane]);
    }
    return result;
}

Entity* ITeam::GetLaneInhibitor(int32_t laneIndex) const
{
    if (!ASSERT_AS(laneInhibitors.IsIndexValid(laneIndex), "laneInhibitors.IsIndexValid(laneIndex)"))
        return nullptr;
    return laneInhibitors[laneIndex];
}

Entity* ITeam::GetWaveSpawner(int32_t laneIndex) const
{
    if (!ASSERT_AS(waveSpawners.IsIndexValid(laneIndex), "waveSpawners.IsIndexValid(laneIndex)"))
        return nullptr;
    return waveSpawners[laneIndex];
}

const EntityList& ITeam::GetLaneTowers(int32_t laneIndex) const
{
    if (!ASSERT_AS(laneTowers.IsIndexValid(laneIndex), "laneTowers.IsIndexValid(laneIndex)"))
        return nonLaneTowers;
    return laneTowers[laneIndex];
}

Entity* ITeam::GetSanctuary() const
{
    return FirstWithTrait(units, UnitTrait::Sanctuary, false);
}

Entity* ITeam::GetKeep(bool includeDead) const
{
    return FirstWithTrait(units, UnitTrait::Keep, includeDead);
}

EntityList ITeam::GetValidAbilityTargetLocations(const Entity& ability) const
{
    EntityList result;
    const IAbility* part = ability.IAbility();
    const IAbilityDef* def = part != nullptr ? part->Def() : nullptr;
    if (!ASSERT(def != NULL) ||
        !ASSERT_AS(def->pointTargetRequiresValidNearbyUnit, "def->pointTargetRequiresValidNearbyUnit"))
        return result;
    Entity* owner = part->OwnerUnit();
    // The player stays null when the ability has no owner or the owner is not a unit; the params
    // are then built without one.
    const Entity* player =
        owner != nullptr && owner->IUnit() != nullptr ? owner->IUnit()->ownership.GetPlayer() : nullptr;
    WorldActionParams params;
    part->CreateActionParams(player, params, WorldActionValueType::Invalid, owner, part->Level());
    for (EntityList::ConstIterator i = abilityTargetLocations.Begin(); i != abilityTargetLocations.End(); ++i)
    {
        for (const TargetFilterType type : def->validNearbyUnitTargetFilters)
        {
            const TargetFilter* filter = def->GetTargetFilter(type);
            // Each location is tested against the same params, which are built once before the
            // loop.
            if (filter != nullptr && TargetConstraintSatisfiedQuery::Build(*i, filter, params).IsSatisfied())
                result.PushBack(*i);
        }
    }
    return result;
}

Entity* ITeam::FindNearestAbilityTargetLocation(float x, float z, const Entity& ability) const
{
    const IAbilityDef* def = ability.IAbility() != nullptr ? ability.IAbility()->Def() : nullptr;
    if (!ASSERT(def != NULL))
        return nullptr;
    float bestDistance = FLT_MAX;
    Entity* result = nullptr;
    for (EntityList::ConstIterator i = abilityTargetLocations.Begin(); i != abilityTargetLocations.End(); ++i)
    {
        const Vector3& at = (*i)->IUnit()->basis.Basis().position;
        const float dx = x - at.x;
        const float dz = z - at.z;
        // The root is needed here because the range is a plain distance. Offsets of 3 and 4 give
        // 5, which passes a range of 6 but not one of 5, since the comparison is strict. Among
        // equally near locations the first registered wins.
        const float distance = CMath::Sqrt(dx * dx + dz * dz);
        if (distance < def->validNearbyUnitRange && distance < bestDistance)
        {
            bestDistance = distance;
            result = *i;
        }
    }
    return result;
}

void ITeam::UpdateDeadStructures()
{
    ProfilerScope scope("UpdateDeadStructures");
    World* world = thisEntity->World();
    if (!ASSERT(world != NULL) || !ASSERT(world->GetScript() != NULL))
        return;
    const WorldScript& script = *world->GetScript();
    const bool instant = world->GetDebugWorldState().instantRespawnTimes;
    // A respawn may change the side's lists; the units to bring back are picked first.
    EntityList respawning;
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        const IUnit& unit = *(*i)->IUnit();
        // Only dead structures whose death leaves the respawn to outside code are taken, and the
        // script can still refuse each one.
        if (!unit.Def()->structure.isStructure || !unit.death.IsDead() ||
            unit.death.PostDeathBehavior() != UnitPostDeathBehavior::RespawnExternally ||
            !script.CanStructuresRespawn(**i))
            continue;
        // Time left is compared only when this method runs, so a structure returns on the first
        // call after its wait is over and not at the exact moment. The debug switch treats the
        // wait as over but skips none of the conditions above.
        const float remaining = instant ? 0.0f : unit.death.GetRespawnTimeRemaining(script.GetStructureRespawnTime());
        if (remaining <= 0.0f)
            respawning.PushBack(*i);
    }
    for (EntityList::ConstIterator i = respawning.Begin(); i != respawning.End(); ++i)
        (*i)->IUnit()->death.MakeAliveAndRespawn(false, Basis());
}

void ITeam::SetTargetHero(Entity* unit, float worldTime)
{
    // Null is accepted and takes the mark away. The time must come from the same clock as the
    // world's GetTimeSeconds, which GetTargetHeroFade subtracts from it.
    targetHero = unit;
    targetHeroTime = worldTime;
}

float ITeam::GetTargetHeroFade() const
{
    const World* world = thisEntity->World();
    if (world == nullptr)
        return 0.0f;
    const float hold = g_worldConst->hero.teamTargetHeroTimeThreshold;
    const float fade = g_worldConst->hero.teamTargetHeroFadeDuration;
    // With a hold of 10 and a fade of 2, a mark made at 100 runs out at 110. At 105 there are 5
    // seconds left and the answer is 1; at 109 there is 1 left, giving 0.5; from 110 on the clamp
    // holds it at 0. The fade is thus the last part of the hold, not time added after it.
    const float remaining = std::max(0.0f, hold + targetHeroTime - world->GetTimeSeconds());
    return fade > 0.0f && remaining < fade ? remaining / fade : 1.0f;
}

ITeam::Name ITeam::GetName() const
{
    Name name;
    const World* world = thisEntity->World();
    if (world == nullptr)
        return name;
    const WorldMetaData& metaData = world->GetWorldMetaData();
    // Also catches the -1 that teamIndex holds before the world's team set-up, which would
    // otherwise index in front of the records.
    if (teamIndex < 0 || teamIndex >= metaData.teams.Count())
        return name;
    name = metaData.teams[teamIndex].name.GetText();
    return name;
}
