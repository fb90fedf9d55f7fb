// The skirmish on the shipped map: three lanes between the bases, held on either side by two towers,
// an inhibitor and a barracks whose waves walk the lane towards the other base, and a sanctuary in
// each base.
#include "Game/AI/AiHelper.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/WorldAbilityUser.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Game/World/WorldPointGroups.h"
#include "Game/World/WorldPoints.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
constexpr const char* kHighmoorLanesGameMode = "Highmoor_Skirmish";
constexpr int32_t kLaneCount = 3;
// Camp creeps within this distance of a lane count as standing on it and leave their camp for it.
constexpr float kCreepNearLaneDistance = 5.0f;

class HighmoorLanesTest : public HighmoorMatch
{
protected:
    HighmoorLanesTest()
        : HighmoorMatch(kHighmoorLanesGameMode)
    {
    }

    ~HighmoorLanesTest() override
    {
        if (lentAbility != nullptr)
            lentAbility->context = lentContext;
    }

    static const ITeam& Team(const World& target, int32_t teamIndex)
    {
        return *target.Teams().GetTeam(teamIndex)->ITeam();
    }

    static Vector2 Ground(const Entity& unit)
    {
        const Vector3& position = unit.IUnit()->basis.Basis().position;
        return Vector2(position.x, position.z);
    }

    // The lane whose path, as the side's barracks walk it, runs nearest to the unit.
    static int32_t NearestLane(const Entity& unit, int32_t teamIndex)
    {
        int32_t nearest = -1;
        float best = FLT_MAX;
        for (int32_t lane = 0; lane < kLaneCount; ++lane)
        {
            const float distance = AiHelper::DistanceToLane(unit, lane, teamIndex);
            if (distance < best)
            {
                best = distance;
                nearest = lane;
            }
        }
        return nearest;
    }

    Vector2 PointOf(const WorldPointGroup& path, int32_t index) const
    {
        const WorldPoint* point = world.GetWorldPoints().FindPoint(path.GetPointName(index));
        EXPECT_NE(point, nullptr) << path.GetPointName(index);
        return point != nullptr ? point->position : Vector2();
    }

    // A shipped ability lent to the world script for the test's length.
    Entity* WorldScriptAbility()
    {
        EntityDefId id;
        id.SetName("Ability_Glyph_Mending");
        Entity* proxy = id.GetProxyAbility();
        EXPECT_NE(proxy, nullptr);
        if (proxy == nullptr)
            return nullptr;
        IAbilityDef& def = *IAbilityDef::FromDef(proxy->Def());
        if (lentAbility == nullptr)
        {
            lentAbility = &def;
            lentContext = def.context;
        }
        def.context = AbilityContext::WorldScript;
        return proxy;
    }

    static std::vector<std::string> NamesOf(const WorldPointGroup& path)
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < path.GetPointNameCount(); ++i)
            names.push_back(path.GetPointName(i));
        return names;
    }

    static std::vector<Entity*> PlacedUnits(const World& target, const char* defName)
    {
        std::vector<Entity*> result;
        const EntityList& units = target.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            if ((*i)->IUnit()->HasMetaData() && std::string((*i)->Def()->entityDefId.GetName()) == defName)
                result.push_back(*i);
        }
        return result;
    }

    IAbilityDef* lentAbility = nullptr;
    AbilityContext lentContext = AbilityContext::Invalid;
};
} // namespace

TEST_F(HighmoorLanesTest, EachSideHoldsThreeLanesWithTheirStructuresAndASanctuaryInItsBase)
{
    OutputCapture capture;
    for (int32_t team : {0, 1})
    {
        SCOPED_TRACE(team);
        const ITeam& side = Team(world, team);
        const WorldPoint* base = world.GetWorldPoints().FindPoint(team == 0 ? "Base-0" : "Base-1");
        const WorldPoint* enemyBase = world.GetWorldPoints().FindPoint(team == 0 ? "Base-1" : "Base-0");
        ASSERT_NE(base, nullptr);
        ASSERT_NE(enemyBase, nullptr);
        EXPECT_EQ(side.GetLaneInhibitors().Count(), kLaneCount);
        for (int32_t lane = 0; lane < kLaneCount; ++lane)
        {
            SCOPED_TRACE(lane);
            Entity* barracks = side.GetWaveSpawner(lane);
            ASSERT_NE(barracks, nullptr);
            EXPECT_EQ(side.GetWaveSpawnerLaneIndex(barracks), lane);
            const WorldPointGroup* path = AiHelper::GetLanePointGroup(side, lane);
            ASSERT_NE(path, nullptr);
            ASSERT_GE(path->GetPointNameCount(), 2);
            // The path leads from the side's own base to the other's.
            const Vector2 first = PointOf(*path, 0);
            const Vector2 last = PointOf(*path, path->GetPointNameCount() - 1);
            EXPECT_LT((first - base->position).LengthSquared(), (last - base->position).LengthSquared());
            EXPECT_LT((last - enemyBase->position).LengthSquared(), (first - enemyBase->position).LengthSquared());
            // The two sides walk the same lane, so an inhibitor holds back the waves of its lane alone.
            std::vector<std::string> reversed = NamesOf(*AiHelper::GetLanePointGroup(Team(world, 1 - team), lane));
            std::reverse(reversed.begin(), reversed.end());
            EXPECT_EQ(NamesOf(*path), reversed);

            ASSERT_TRUE(side.IsLaneInhibitorAlive(lane));
            const EntityList& towers = side.GetLaneTowers(lane);
            EXPECT_EQ(towers.Count(), 2);
            std::vector<const Entity*> structures = {barracks, side.GetLaneInhibitor(lane)};
            for (EntityList::ConstIterator i = towers.Begin(); i != towers.End(); ++i)
                structures.push_back(*i);
            for (const Entity* structure : structures)
            {
                SCOPED_TRACE(structure->IUnit()->MetaData()->scriptLabel.GetBuffer());
                EXPECT_EQ(structure->IUnit()->ownership.TeamIndex(), team);
                EXPECT_EQ(structure->IUnit()->MetaData()->laneIndex, lane);
                EXPECT_EQ(NearestLane(*structure, team), lane);
            }
        }
        // The middle lane, through the map's centre, is lane 1, between the two side lanes.
        const Vector3 centre(64.0f, 0.0f, 64.0f);
        EXPECT_LT(AiHelper::DistanceToPointGroup(world, centre, AiHelper::GetLanePointGroup(side, 1)), 1.0f);

        const Entity* sanctuary = side.GetSanctuary();
        ASSERT_NE(sanctuary, nullptr);
        EXPECT_EQ(sanctuary->IUnit()->ownership.TeamIndex(), team);
        EXPECT_LT((Ground(*sanctuary) - base->position).Length(), 12.0f);
        // World abilities of the side are cast from there, by an agent standing on it.
        Entity* agent = nullptr;
        {
            World::RandModifiableScope simulating(world);
            agent = WorldAbilityUser::UseAbility(world, team, WorldScriptAbility(), 0, -1, nullptr, Vector3());
        }
        ASSERT_NE(agent, nullptr);
        EXPECT_EQ(agent->IUnit()->basis.Basis().position.x, Ground(*sanctuary).x);
        EXPECT_EQ(agent->IUnit()->basis.Basis().position.z, Ground(*sanctuary).y);
    }
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
}

TEST_F(HighmoorLanesTest, EveryPlacedUnitStandsOnOpenGroundAndTheLanesAreClear)
{
    NavMesh& navMesh = world.GetNavMesh();
    const EntityList& units = world.Entities().Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        const IUnit& unit = *(*i)->IUnit();
        if (!unit.HasMetaData())
            continue;
        SCOPED_TRACE(std::string((*i)->Def()->entityDefId.GetName()) + " " + unit.MetaData()->scriptLabel.GetBuffer());
        const Vector2 position = Ground(**i);
        const float radius = unit.movePhysics.GetBoundingRadius(UnitBoundingType::Collision);
        if (!unit.Def()->navMesh.affectsNavMesh)
        {
            // A barracks' formation stands up to two metres about it.
            const float room = unit.Def()->waveSpawner.isWaveSpawner ? 2.5f : std::max(radius, 0.5f);
            EXPECT_TRUE(navMesh.IsPositionAndRadiusSafe(position, room));
            continue;
        }
        // A unit that cuts the ground has open ground all around its cut.
        const float d = 0.70710678f;
        const Vector2 directions[] = {{1.0f, 0.0f},  {d, d},   {0.0f, 1.0f},  {-d, d},
                                      {-1.0f, 0.0f}, {-d, -d}, {0.0f, -1.0f}, {d, -d}};
        for (const Vector2& direction : directions)
        {
            const Vector2 around = position + direction * (std::max(radius, 1.5f) + 1.5f);
            EXPECT_TRUE(navMesh.IsPositionAndRadiusSafe(around, 0.5f)) << direction.x << " " << direction.y;
        }
    }
    for (int32_t lane = 0; lane < kLaneCount; ++lane)
    {
        SCOPED_TRACE(lane);
        // The path's ends are the bases' anchors, where the keeps stand; the lane's marks between
        // lie on open ground, each in clear sight of the next.
        const WorldPointGroup& path = *AiHelper::GetLanePointGroup(Team(world, 0), lane);
        const int32_t last = path.GetPointNameCount() - 1;
        ASSERT_GE(last, 3);
        EXPECT_EQ(NamesOf(path).front(), "Base-0");
        EXPECT_EQ(NamesOf(path).back(), "Base-1");
        for (int32_t p = 1; p < last; ++p)
            EXPECT_TRUE(navMesh.IsPositionAndRadiusSafe(PointOf(path, p), 1.5f)) << p;
        for (int32_t p = 1; p + 1 < last; ++p)
        {
            Vector2 end;
            EXPECT_FALSE(navMesh.CastTowards(PointOf(path, p), PointOf(path, p + 1), end)) << p;
        }
    }
    // The camps keep their creeps off every lane.
    const std::vector<Entity*> camps = PlacedUnits(world, "CreepCampSpawner_Bogwolf");
    EXPECT_EQ(camps.size(), 2u);
    for (const Entity* camp : camps)
    {
        for (int32_t lane = 0; lane < kLaneCount; ++lane)
            EXPECT_GT(AiHelper::DistanceToLane(*camp, lane, 0), kCreepNearLaneDistance + 4.0f) << lane;
    }
}

TEST_F(HighmoorLanesTest, AUnitJoinsTheWavesOfTheLaneItStandsNearest)
{
    struct Case
    {
        float x;
        float z;
        int32_t lane;
    };
    const Case cases[] = {
        // Along the west and north edges.
        {13.0f, 35.0f, 0},
        {10.0f, 80.0f, 0},
        {40.0f, 114.0f, 0},
        {95.0f, 115.0f, 0},
        // Along the diagonal, at either end and in the middle.
        {32.0f, 30.0f, 1},
        {64.0f, 64.0f, 1},
        {96.0f, 98.0f, 1},
        // Along the south and east edges.
        {35.0f, 13.0f, 2},
        {80.0f, 10.0f, 2},
        {114.0f, 40.0f, 2},
        {115.0f, 95.0f, 2},
    };
    for (int32_t team : {0, 1})
    {
        const ITeam& side = Team(world, team);
        for (const Case& each : cases)
        {
            SCOPED_TRACE(testing::Message() << team << " (" << each.x << ", " << each.z << ")");
            OutputCapture capture;
            EXPECT_EQ(side.FindNearestWaveSpawner(Vector3(each.x, 0.0f, each.z)), side.GetWaveSpawner(each.lane));
            EXPECT_TRUE(capture.Asserts().empty());
        }
    }
}

// Two worlds fed alike: the waves of both sides meet on each of the three lanes, and a camp whose
// creeps are killed comes back once its respawn time is over.
TEST_F(HighmoorLanesTest, WavesMeetOnEveryLaneAndACampComesBackOnTwoWorldsAlike)
{
    StartMatch(other, kHighmoorLanesGameMode);
    for (World* each : {&world, &other})
        each->GetDebugWorldState().fastStartWaves = true;
    const std::vector<Entity*> spawners[2] = {PlacedUnits(world, "CreepCampSpawner_Bogwolf"),
                                              PlacedUnits(other, "CreepCampSpawner_Bogwolf")};
    ASSERT_FALSE(spawners[0].empty());
    ASSERT_EQ(spawners[0].size(), spawners[1].size());
    bool met[kLaneCount] = {};
    int32_t killTick = -1;
    int32_t respawnTick = -1;
    for (int32_t tick = 0; tick < 12000 && respawnTick == -1; ++tick)
    {
        // Once the camp is up, its creeps are killed in both worlds before the same tick.
        const Entity* camp = spawners[0][0]->IUnit()->creepCampSpawner.CreepCamp();
        if (killTick == -1 && camp != nullptr && camp->IUnit()->creepCamp.Units().Count() > 0)
        {
            for (int32_t w = 0; w < 2; ++w)
            {
                World& target = w == 0 ? world : other;
                const Entity* eachCamp = spawners[w][0]->IUnit()->creepCampSpawner.CreepCamp();
                ASSERT_NE(eachCamp, nullptr);
                const EntityList& creeps = eachCamp->IUnit()->creepCamp.Units();
                std::vector<Entity*> killed;
                for (EntityList::ConstIterator i = creeps.Begin(); i != creeps.End(); ++i)
                    killed.push_back(*i);
                RunAsSimulation(target, [&] {
                    for (Entity* creep : killed)
                        creep->IUnit()->death.MakeDeadByType(DeathType::MadeDeadByBuff);
                });
            }
            killTick = tick;
        }
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
        if (tick % 50 == 0)
        {
            // Where the sides' members of a lane's waves stand.
            std::vector<Entity*> members[2][kLaneCount];
            const EntityList& units = world.Entities().Units();
            for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
            {
                const Entity* wave = (*i)->IUnit()->waveMember.Wave();
                if (wave == nullptr || (*i)->IUnit()->death.IsDead())
                    continue;
                const int32_t team = (*i)->IUnit()->ownership.TeamIndex();
                const int32_t lane = Team(world, team).GetWaveSpawnerLaneIndex(wave->IUnit()->wave.WaveSpawner());
                if (lane != -1)
                    members[team][lane].push_back(*i);
            }
            for (int32_t lane = 0; lane < kLaneCount; ++lane)
            {
                for (const Entity* mine : members[0][lane])
                {
                    for (const Entity* theirs : members[1][lane])
                    {
                        if (!met[lane] && (Ground(*mine) - Ground(*theirs)).Length() < 6.0f)
                        {
                            met[lane] = true;
                            EXPECT_EQ(NearestLane(*mine, 0), lane) << "they meet on their own lane";
                        }
                    }
                }
            }
        }
        if (killTick != -1 && tick > killTick && spawners[0][0]->IUnit()->creepCampSpawner.SpawnCount() == 2)
            respawnTick = tick;
    }
    for (int32_t lane = 0; lane < kLaneCount; ++lane)
        EXPECT_TRUE(met[lane]) << lane;
    ASSERT_NE(killTick, -1);
    ASSERT_NE(respawnTick, -1);
    // Not before the camp's minute of respawn time has run.
    EXPECT_GE(respawnTick - killTick, 6000);
    const Entity* camp = spawners[0][0]->IUnit()->creepCampSpawner.CreepCamp();
    ASSERT_NE(camp, nullptr);
    EXPECT_EQ(camp->IUnit()->creepCamp.Units().Count(), 2);
    EXPECT_EQ(spawners[1][0]->IUnit()->creepCampSpawner.SpawnCount(), 2);
}
