// The shipped data as a hero meets it on the shipped map: an attack order reaches every unit a hero
// is meant to fight, the sanctuary restores its own side's heroes, and every place of the map stands
// on ground a unit can walk. The suite starts its two worlds once; each test plays its steps in
// both and compares them tick by tick.
#include "Core/Math/Basis.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/Command/Type/HeroAttackTargetCommand.h"
#include "Game/Command/Type/HeroStopCommand.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldEnums.h"
#include "Game/World/WorldMetaEntity.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldTeams.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
class ShippedDataFightTest : public testing::Test
{
protected:
    // The mode a match is played in: lanes, camps, quests and the keep's shield of inner towers.
    static constexpr const char* kFightMode = "Highmoor_Skirmish";
    static constexpr int32_t kHeroSeat = 3;
    static constexpr int32_t kEnemySeat = 4;

    // One thing a hero fights, and how it comes onto the map (after what must happen first).
    struct FightCase
    {
        const char* label;
        std::function<Entity*(World&)> make;
    };

    static void SetUpTestSuite()
    {
        systems = std::make_unique<ScopedWorldSystems>();
        worlds[0] = std::make_unique<World>("Server");
        worlds[1] = std::make_unique<World>("Client");
        for (std::unique_ptr<World>& each : worlds)
        {
            HighmoorMatch::StartMatch(*each, kFightMode);
            AddHeroPlayer(*each, kHeroSeat, 0);
            AddHeroPlayer(*each, kEnemySeat, 1, "Hero_Sedgeborn");
        }
    }

    static void TearDownTestSuite()
    {
        {
            OutputCapture capture;
            for (std::unique_ptr<World>& each : worlds)
            {
                if (each->IsStateValid())
                    each->TeardownState();
                if (each->IsWorldLoaded())
                    each->Teardown();
                each.reset();
            }
        }
        systems.reset();
    }

    static World& First() { return *worlds[0]; }

    static Entity* HeroOf(World& world, int32_t seat)
    {
        return world.Players().GetPlayer(seat)->IPlayer()->avatar.Hero();
    }

    // The same unit in the other world: both worlds create their units in the same order.
    static Entity* Twin(World& world, const Entity* unit)
    {
        return unit != nullptr ? world.Entities().FindEntity(unit->GetId(), EntityType::Unit) : nullptr;
    }

    // The unit the map placed under the script label.
    static Entity* Placed(World& world, const char* label)
    {
        const EntityList& units = world.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            const IUnit* unit = (*i)->IUnit();
            if (unit->HasMetaData() && std::string(unit->MetaData()->scriptLabel.GetBuffer()) == label)
                return *i;
        }
        return nullptr;
    }

    static Vector3 PointPosition(World& world, const char* name)
    {
        const WorldPoint* point = world.GetWorldPoints().FindPoint(name);
        EXPECT_NE(point, nullptr) << name;
        return point != nullptr ? Vector3(point->position.x, 0.0f, point->position.y) : Vector3();
    }

    static Entity* Create(World& world, const char* name, int32_t teamIndex, const Vector3& position,
                          int32_t playerIndex = -1)
    {
        EntityDefId id;
        id.SetName(name);
        CreateUnitParams params(id.GetProxyUnit(), position, Matrix33());
        params.teamIndex = teamIndex;
        params.playerIndex = playerIndex;
        Entity* unit = nullptr;
        RunAsSimulation(world, [&] { unit = world.Entities().CreateUnit(params); });
        return unit;
    }

    // A pet of the enemy player, as its hero's abilities and items make them.
    static Entity* EnemyPet(World& world, const char* name, const Vector3& position)
    {
        Entity* pet = Create(world, name, 1, position, kEnemySeat);
        Entity* player = world.Players().GetPlayer(kEnemySeat);
        RunAsSimulation(world, [&] { player->IPlayer()->pets.AttachUnit(player, pet); });
        return pet;
    }

    // The first creep of the camp that the placed spawner makes, made now unless it stands.
    static Entity* CampCreep(World& world, const char* spawnerLabel)
    {
        Entity* spawner = Placed(world, spawnerLabel);
        if (spawner == nullptr)
            return nullptr;
        UnitCreepCampSpawner& camps = spawner->IUnit()->creepCampSpawner;
        if (camps.CreepCamp() == nullptr)
            RunAsSimulation(world, [&] { camps.SpawnCamp(-1); });
        Entity* camp = camps.CreepCamp();
        return camp != nullptr && !camp->IUnit()->creepCamp.Units().IsEmpty()
                   ? *camp->IUnit()->creepCamp.Units().Begin()
                   : nullptr;
    }

    static void Teleport(World& world, Entity* unit, const Vector3& position)
    {
        RunAsSimulation(world, [&] { unit->IUnit()->basis.TeleportTo(Basis(Matrix33(), position)); });
    }

    // Ticks both worlds until done holds in the first or limit ticks passed; the worlds stay equal.
    static bool TickUntil(const std::function<bool()>& done, int32_t limit)
    {
        OutputCapture capture;
        for (int32_t tick = 0; tick < limit; ++tick)
        {
            if (done())
                return true;
            const testing::AssertionResult equal = RunTickInBothWorlds(*worlds[0], *worlds[1], tick);
            EXPECT_TRUE(equal);
            if (!equal)
                return false;
        }
        return done();
    }

    static std::string Where(const Vector2& position)
    {
        std::ostringstream text;
        text << "(" << position.x << ", " << position.y << ")";
        return text.str();
    }

    static std::unique_ptr<ScopedWorldSystems> systems;
    static std::unique_ptr<World> worlds[2];
};

std::unique_ptr<ScopedWorldSystems> ShippedDataFightTest::systems;
std::unique_ptr<World> ShippedDataFightTest::worlds[2];

TEST_F(ShippedDataFightTest, AHerosAttackOrderHurtsEveryUnitItIsMeantToFight)
{
    const auto quest = [](const char* name, const char* point) {
        return [=](World& world) { return Create(world, name, -1, PointPosition(world, point)); };
    };
    const auto enemy = [](const char* name) {
        return [=](World& world) { return Create(world, name, 1, Vector3(64.0f, 0.0f, 56.0f)); };
    };
    const auto pet = [](const char* name) {
        return [=](World& world) { return EnemyPet(world, name, Vector3(56.0f, 0.0f, 64.0f)); };
    };
    const auto placed = [](const char* label) { return [=](World& world) { return Placed(world, label); }; };
    const FightCase cases[] = {
        {"a bogwolf of its camp", [](World& world) { return CampCreep(world, "BogwolfCamp-0"); }},
        {"a wood imp of its camp", [](World& world) { return CampCreep(world, "WoodImpCamp-0"); }},
        {"the bridge's troll", quest("Troll_Bridge", "TrollBridge-Troll")},
        {"the dragon in its lair", quest("Dragon_Lair", "KillDragon-Lair")},
        {"a veric at its den", quest("Veric_Plague", "VericPlague-Den-0")},
        {"a ghost on the middle lane", quest("Ghost_HauntedMinion", "Lane-2")},
        {"a hare at its warren", quest("Critter_GryphonHare", "RaiseGryphon-HareWarrens-0")},
        {"a goat on its crag", quest("Critter_GryphonGoat", "RaiseGryphon-GoatCrags-0")},
        {"an enemy fenguard", enemy("Minion_Fenguard")},
        {"an enemy reedslinger", enemy("Minion_Reedslinger")},
        {"an enemy mirebreaker", enemy("Minion_Mirebreaker")},
        {"an enemy reward gryphon", enemy("Gryphon_Reward")},
        {"an enemy siege golem", pet("Siege_Golem")},
        {"an enemy thrall", pet("Pet_Marrowind_Thrall")},
        {"an enemy dragon hunter", pet("Pet_DragonHunter")},
        {"the enemy hero", [](World& world) { return HeroOf(world, kEnemySeat); }},
        {"an enemy outer tower", placed("MidTower-1-Outer")},
        {"an enemy inhibitor", placed("MidInhibitor-1")},
        // The keep is shielded while the side's inner towers stand: one falls first.
        {"the enemy keep once an inner tower fell",
         [](World& world) {
             Entity* tower = Placed(world, "MidTower-1-Inner");
             if (tower != nullptr)
                 RunAsSimulation(world, [&] { tower->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints); });
             return Placed(world, "Keep-1");
         }},
    };
    for (const FightCase& each : cases)
    {
        SCOPED_TRACE(each.label);
        Entity* targets[2] = {nullptr, nullptr};
        for (int32_t w = 0; w < 2; ++w)
        {
            OutputCapture capture;
            targets[w] = each.make(*worlds[w]);
        }
        ASSERT_NE(targets[0], nullptr);
        ASSERT_EQ(Twin(*worlds[1], targets[0]), targets[1]);
        Entity* target = targets[0];
        IUnit& victim = *target->IUnit();
        // The hero comes up whole beside the target, its side sees the target, then it is told to
        // attack and walks the rest.
        const Vector3 beside =
            victim.basis.Basis().position + Vector3(3.0f + victim.movePhysics.GetDerivedRadius(), 0.0f, 0.0f);
        for (std::unique_ptr<World>& world : worlds)
        {
            Entity* hero = HeroOf(*world, kHeroSeat);
            Teleport(*world, hero, beside);
            RunAsSimulation(
                *world, [&] { hero->IUnit()->damage.SetCurrentHitPoints(hero->IUnit()->damage.MaxHitPoints(), true); });
        }
        Entity* hero = HeroOf(First(), kHeroSeat);
        ASSERT_TRUE(TickUntil(
            [&] {
                return DetectGrid::IsUnitDetectedBy(hero, target) &&
                       static_cast<bool>(victim.traits.HasTrait(UnitTrait::CanBeDamaged));
            },
            100));
        const float before = victim.damage.CurrentHitPoints();
        for (int32_t w = 0; w < 2; ++w)
        {
            HeroAttackTargetCommand attack;
            attack.targetId.id = targets[w]->GetId();
            OutputCapture capture;
            worlds[w]->ExecuteCommand(attack, kHeroSeat);
        }
        TickUntil([] { return false; }, 1);
        EXPECT_EQ(hero->IUnit()->orders.CurrentAttackTarget(), target) << "the order stands";
        EXPECT_TRUE(TickUntil([&] { return victim.damage.CurrentHitPoints() < before; }, 300))
            << victim.damage.CurrentHitPoints() << " of " << before;
        // What the case brought onto the map leaves it; the map's own units and the heroes stay.
        for (int32_t w = 0; w < 2; ++w)
        {
            const IUnit& made = *targets[w]->IUnit();
            if (!made.HasMetaData() && !made.traits.HasTrait(UnitTrait::Hero) && !made.death.IsDead())
                RunAsSimulation(*worlds[w],
                                [&] { targets[w]->IUnit()->death.MakeDeadByType(DeathType::LifetimeExpired); });
        }
    }
}

TEST_F(ShippedDataFightTest, TheSanctuaryRestoresAWoundedHeroOfItsSide)
{
    Entity* sanctuary = First().Teams().GetTeam(0)->ITeam()->GetSanctuary();
    ASSERT_NE(sanctuary, nullptr);
    const Vector3 beside = sanctuary->IUnit()->basis.Basis().position + Vector3(2.0f, 0.0f, 0.0f);
    // The hero, told to stop what it fought before, wounded and drained beside its side's
    // sanctuary; the enemy hero far away.
    for (std::unique_ptr<World>& world : worlds)
    {
        HeroStopCommand stop;
        world->ExecuteCommand(stop, kHeroSeat);
        IUnit& wounded = *HeroOf(*world, kHeroSeat)->IUnit();
        Teleport(*world, HeroOf(*world, kHeroSeat), beside);
        Teleport(*world, HeroOf(*world, kEnemySeat), PointPosition(*world, "Lane-2"));
        RunAsSimulation(*world, [&] {
            wounded.damage.SetCurrentHitPoints(wounded.damage.MaxHitPoints() * 0.4f, true);
            wounded.abilities.SetResourcePoints(AbilityResourceType::Mana, 0.0f);
        });
    }
    IUnit& hero = *HeroOf(First(), kHeroSeat)->IUnit();
    ASSERT_GT(hero.abilities.MaxResourcePoints(AbilityResourceType::Mana), 0.0f);
    const auto whole = [&] {
        return hero.damage.CurrentHitPoints() >= hero.damage.MaxHitPoints() &&
               hero.abilities.ResourcePoints(AbilityResourceType::Mana) >=
                   hero.abilities.MaxResourcePoints(AbilityResourceType::Mana);
    };
    // Far sooner than the hero's own regeneration alone could make it whole (minutes).
    EXPECT_TRUE(TickUntil(whole, 1500)) << hero.damage.CurrentHitPoints() << " hit points, "
                                        << hero.abilities.ResourcePoints(AbilityResourceType::Mana) << " mana";
}

// A structure that cuts its own footprint out of the mesh stands on blocked ground, and so does the
// point it is anchored to; every other place must be walkable, and a hero's spawn point must have
// room for the hero.
TEST_F(ShippedDataFightTest, EverySpawnPointAndPlacementLiesOnWalkableGround)
{
    World& world = First();
    NavMesh& mesh = world.GetNavMesh();
    const auto blocksItsGround = [](const EntityDefId& id) {
        const Entity* proxy = id.GetProxyUnit();
        return proxy != nullptr && proxy->IUnit()->Def()->navMesh.affectsNavMesh;
    };
    const auto walkable = [&](const Vector2& position) {
        const NavTriangle* triangle = mesh.FindTriangle(position);
        return triangle != nullptr && !triangle->IsBlocked();
    };
    std::vector<std::string> footprints;
    std::vector<std::string> offenders;
    for (const WorldMetaEntity& placed : world.GetWorldMetaEntities().metaEntities)
    {
        if (blocksItsGround(placed.entityDefId))
        {
            footprints.push_back(placed.anchorPointName.GetBuffer());
            continue;
        }
        const Vector3 position = placed.GetWorldPosition(world);
        if (!walkable(Vector2(position.x, position.z)))
            offenders.push_back(std::string(placed.scriptLabel.GetBuffer()) + " " +
                                Where(Vector2(position.x, position.z)));
    }
    const float heroRadius = HeroOf(world, kHeroSeat)->IUnit()->movePhysics.GetDerivedRadius();
    for (int32_t i = 0; i < world.GetWorldPoints().Count(); ++i)
    {
        const WorldPoint& point = *world.GetWorldPoints().GetPoint(i);
        const std::string name = point.name.GetBuffer();
        if (std::find(footprints.begin(), footprints.end(), name) != footprints.end())
            continue;
        const bool isSpawn = point.pointType == static_cast<int32_t>(WorldPointType::HeroSpawn);
        if (isSpawn ? !mesh.IsPositionAndRadiusSafe(point.position, heroRadius) : !walkable(point.position))
            offenders.push_back(name + " " + Where(point.position));
    }
    // The creeps of every placed camp stand where their camp puts them.
    for (const char* camp : {"BogwolfCamp-0", "BogwolfCamp-1", "WoodImpCamp-0", "WoodImpCamp-1"})
    {
        CampCreep(*worlds[1], camp);
        Entity* creep = CampCreep(world, camp);
        ASSERT_NE(creep, nullptr) << camp;
        const Entity* campUnit = creep->IUnit()->creep.CreepCamp();
        for (EntityList::ConstIterator i = campUnit->IUnit()->creepCamp.Units().Begin();
             i != campUnit->IUnit()->creepCamp.Units().End(); ++i)
        {
            const Vector3& position = (*i)->IUnit()->basis.Basis().position;
            if (!walkable(Vector2(position.x, position.z)))
                offenders.push_back(std::string(camp) + "'s " + (*i)->Def()->entityDefId.GetName() + " " +
                                    Where(Vector2(position.x, position.z)));
        }
    }
    EXPECT_EQ(offenders, std::vector<std::string>());
}
} // namespace
