// Hero minions and familiars at their hero's side on the shipped map: the minion fights what is
// worth it near the hero and otherwise follows, onto the hero's own place in grass; the familiar
// casts before it follows.
#include "Core/Math/Basis.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Order/UnitOrderStops.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitAi.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Game/World/WorldPhysics.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingUnitOrders.h"
#include "Support/RunAsSimulation.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A unit of the player at the seat, in the open middle.
Entity* CreateOwnedUnit(World& world, const char* name, int32_t playerIndex)
{
    EntityDefId id;
    id.SetName(name);
    CreateUnitParams params(id.GetProxyUnit(), Vector3(95.0f, 0.0f, 25.0f), Matrix33());
    params.playerIndex = playerIndex;
    World::RandModifiableScope simulating(world);
    return world.Entities().CreateUnit(params);
}

// The unit set down on the ground at (x, z) of its world.
void Place(Entity* unit, float x, float z)
{
    World& target = *unit->World();
    Basis basis = unit->IUnit()->basis.Basis();
    basis.position = target.GetTerrainPropSurfaceForPhysics().GetGroundPosition(x, z);
    RunAsSimulation(target, [&] { unit->IUnit()->basis.TeleportTo(basis); });
}

const Vector3& PositionOf(const Entity* unit)
{
    return unit->IUnit()->basis.Basis().position;
}

float GroundDistance(const Vector3& a, const Vector3& b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Inside the grass patch that ends between columns 61 and 62 of row 70.
constexpr float kUnitAiHeroMinionGrassX = 60.5f;
constexpr float kUnitAiHeroMinionGrassZ = 70.5f;

// The recorder, answering for each unit the attack target the test gave it.
class TargetRecordingOrders : public RecordingUnitOrders
{
public:
    Entity* CurrentAttackTarget(const Entity& unit) const override
    {
        for (const auto& [attacker, target] : targets)
        {
            if (attacker == &unit)
                return target;
        }
        return nullptr;
    }

    std::vector<std::pair<const Entity*, Entity*>> targets;
};

// The hero of player 0 (team 0) and its thrall, a pet of that player made in the open middle about
// (95, 25), and the hero of player 1 (team 1); each test places them where it needs them.
class UnitAiHeroMinionTest : public HighmoorMatch
{
protected:
    UnitAiHeroMinionTest()
        : player(AddHeroPlayer(world, 0, 0))
        , enemyPlayer(AddHeroPlayer(world, 1, 1))
        , hero(player->IPlayer()->avatar.Hero())
        , enemyHero(enemyPlayer->IPlayer()->avatar.Hero())
    {
        // The seats the heroes took are fresh ones; the player passes of a ticking world read their
        // difficulty.
        for (int32_t seat : {0, 1})
            world.GetPlayerSlots().Slot(seat)._coreState._playerAiDifficulty = PlayerAiDifficulty::Hard;
        thrall = CreateOwnedUnit(world, "Pet_Marrowind_Thrall", 0);
        player->IPlayer()->pets.AttachUnit(player, thrall);
    }

    // The other side's wave minion, the target of these tests.
    void AddFoe() { foe = CreateUnit("Minion_Fenguard", 1, 95.0f, 25.0f); }

    // unit at gap from other's edge (by the shapes of type) along direction, a ground unit vector.
    void PlaceAtGap(Entity* unit, const Entity* other, float gap, float dx, float dz,
                    UnitBoundingType type = UnitBoundingType::WorldAction)
    {
        const float reach = Radius(unit, type) + Radius(other, type) + gap;
        const Vector3& from = PositionOf(other);
        Place(unit, from.x + dx * reach, from.z + dz * reach);
    }

    static float Radius(const Entity* unit, UnitBoundingType type)
    {
        return unit->IUnit()->movePhysics.GetBoundingRadius(type);
    }
    static UnitAi& Ai(Entity* unit) { return unit->IUnit()->ai; }

    void Update(Entity* unit)
    {
        RunAsSimulation(world, [&] { Ai(unit).Update(); });
    }
    // Into state unless already there.
    void EnterState(Entity* unit, UnitAiState state)
    {
        if (Ai(unit).State() != state)
            RunAsSimulation(world, [&] { Ai(unit).SetState(state); });
    }

    // Ticks of the whole world, orders, movement and AI alike.
    void RunTicks(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
        {
            world.ExecuteTick();
            world.SetTick(world.GetTick() + 1);
        }
    }

    bool InGrassTrait() const
    {
        return static_cast<bool>(thrall->IUnit()->traits.HasTrait(UnitTrait::CanOnlyCollideWithSkillShotsDynamic));
    }

    Entity* player;
    Entity* enemyPlayer;
    Entity* hero;
    Entity* enemyHero;
    Entity* thrall = nullptr;
    Entity* foe = nullptr;
};

TEST_F(UnitAiHeroMinionTest, TheMinionJoinsTheHerosTargetWhenEitherReachesItOrItIsWithinFive)
{
    AddFoe();
    struct Case
    {
        const char* name;
        UnitAiState from;
        // Edge gaps to the hero's target.
        float minionGap;
        float heroGap;
        bool join;
    };
    const Case cases[] = {
        {"beside the minion", UnitAiState::SelfOrder, 1.0f, 6.0f, true},
        {"in the hero's reach", UnitAiState::HeroMinionFollowingHero, 6.0f, 1.0f, true},
        {"within 5 of the minion", UnitAiState::HeroMinionFollowingHeroInGrass, 4.5f, 6.0f, true},
        {"out of everyone's reach", UnitAiState::SelfOrder, 5.5f, 3.0f, false},
    };
    OutputCapture capture;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TargetRecordingOrders orders;
        orders.targets = {{hero, foe}};
        Place(foe, 95.0f, 25.0f);
        PlaceAtGap(thrall, foe, c.minionGap, -1.0f, 0.0f);
        PlaceAtGap(hero, foe, c.heroGap, 1.0f, 0.0f);
        EnterState(thrall, c.from);
        orders.orders.clear();
        orders.stops.clear();
        Update(thrall);
        if (c.join)
        {
            EXPECT_EQ(Ai(thrall).State(), UnitAiState::HeroMinionAttackingTarget);
            ASSERT_EQ(orders.orders.size(), 1u);
            const OrderParams& attack = orders.orders[0];
            EXPECT_EQ(attack.orderType, OrderType::Attack);
            EXPECT_EQ(attack.targetEntity, foe);
            EXPECT_EQ(attack.sourceType, OrderSourceType::UnitAi);
            EXPECT_TRUE(attack.canMoveToGetInCastingRange);
            // Leaving a following state stops the follow, before the attack is ordered.
            EXPECT_EQ(orders.stops, c.from == UnitAiState::SelfOrder ? Strings{} : Strings{"all"});
            EXPECT_FALSE(InGrassTrait());

            // Already at it: nothing more.
            orders.targets.emplace_back(thrall, foe);
            Update(thrall);
            EXPECT_EQ(orders.orders.size(), 1u);
            EXPECT_EQ(Ai(thrall).State(), UnitAiState::HeroMinionAttackingTarget);
        }
        else
        {
            EXPECT_EQ(Ai(thrall).State(), UnitAiState::HeroMinionFollowingHero);
            ASSERT_EQ(orders.orders.size(), 1u);
            EXPECT_EQ(orders.orders[0].orderType, OrderType::Move);
            EXPECT_EQ(orders.orders[0].targetEntity, hero);
            EXPECT_TRUE(orders.orders[0].hasfollowTarget);
        }
    }
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(UnitAiHeroMinionTest, TheMinionKeepsItsOwnTargetOnlyWithinEightOfItsHero)
{
    AddFoe();
    struct Case
    {
        const char* name;
        // Edge gaps: the minion to its target, the hero to the minion (collision shapes).
        float targetGap;
        float heroGap;
        bool keep;
    };
    const Case cases[] = {
        {"beside it, near the hero", 1.0f, 7.5f, true},
        {"within 5, near the hero", 4.5f, 7.5f, true},
        {"beyond 5, near the hero", 5.5f, 2.0f, false},
        {"beside it, beyond 8 of the hero", 1.0f, 8.5f, false},
    };
    OutputCapture capture;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TargetRecordingOrders orders;
        orders.targets = {{thrall, foe}};
        Place(thrall, 95.0f, 25.0f);
        PlaceAtGap(foe, thrall, c.targetGap, 1.0f, 0.0f);
        PlaceAtGap(hero, thrall, c.heroGap, 0.0f, -1.0f, UnitBoundingType::Collision);
        ASSERT_FALSE(Ai(hero).IsInAttackRange(*foe->IUnit(), 0.0f));
        EnterState(thrall, UnitAiState::HeroMinionAttackingTarget);
        orders.orders.clear();
        Update(thrall);
        EXPECT_EQ(Ai(thrall).State(),
                  c.keep ? UnitAiState::HeroMinionAttackingTarget : UnitAiState::HeroMinionFollowingHero);
        ASSERT_EQ(orders.orders.size(), c.keep ? 0u : 1u);
        if (!c.keep)
        {
            EXPECT_EQ(orders.orders[0].targetEntity, hero);
        }
    }
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(UnitAiHeroMinionTest, TheFollowingStatesTrackTheGrassAndOrderTheFollowAgainWhenItEnded)
{
    TargetRecordingOrders orders;
    OutputCapture capture;
    Place(hero, kUnitAiHeroMinionGrassX, kUnitAiHeroMinionGrassZ);
    Place(thrall, kUnitAiHeroMinionGrassX + 3.0f, kUnitAiHeroMinionGrassZ - 3.0f);
    ASSERT_TRUE(world.GetDetectGrid().IsUnitInGrass(*hero->IUnit(), world.GetDayNightState()));

    // Nothing to fight: into the grass state, onto the hero's place, and only skill shots meet it.
    Update(thrall);
    EXPECT_EQ(Ai(thrall).State(), UnitAiState::HeroMinionFollowingHeroInGrass);
    EXPECT_TRUE(InGrassTrait());
    ASSERT_EQ(orders.orders.size(), 1u);
    EXPECT_EQ(orders.orders[0].moveType, UnitMovePhysicsMoveType::MoveToEntityPosition);
    EXPECT_EQ(orders.orders[0].arrivalDistance, 0.0f);
    // The recorder runs no order, so the minion follows no longer: the follow comes again.
    Update(thrall);
    ASSERT_EQ(orders.orders.size(), 2u);
    EXPECT_EQ(orders.orders[1].moveType, UnitMovePhysicsMoveType::MoveToEntityPosition);

    // Out of the grass: the ordinary follow at the definition's tolerance, no stop between them.
    Place(hero, 95.0f, 25.0f);
    Place(thrall, 97.0f, 25.0f);
    Update(thrall);
    EXPECT_EQ(Ai(thrall).State(), UnitAiState::HeroMinionFollowingHero);
    EXPECT_FALSE(InGrassTrait());
    ASSERT_EQ(orders.orders.size(), 3u);
    EXPECT_EQ(orders.orders[2].arrivalDistance, Ai(thrall).Def().followTolerence);
    EXPECT_TRUE(orders.orders[2].hasfollowTarget);
    Update(thrall);
    EXPECT_EQ(orders.orders.size(), 4u);
    EXPECT_TRUE(orders.stops.empty());
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(UnitAiHeroMinionTest, TheMinionWalksOntoItsHeroInGrassAndBackToItsSideOutside)
{
    // The other side's hero far off.
    Place(enemyHero, 95.0f, 25.0f);
    Place(hero, kUnitAiHeroMinionGrassX, kUnitAiHeroMinionGrassZ);
    Place(thrall, kUnitAiHeroMinionGrassX + 3.0f, kUnitAiHeroMinionGrassZ - 3.0f);
    OutputCapture capture;
    RunTicks(300);
    EXPECT_EQ(Ai(thrall).State(), UnitAiState::HeroMinionFollowingHeroInGrass);
    EXPECT_TRUE(InGrassTrait());
    EXPECT_LT(GroundDistance(PositionOf(thrall), PositionOf(hero)), 0.3f);
    // Following still: the orders ran, so nothing was ordered again.
    EXPECT_EQ(thrall->IUnit()->orders.CurrentFollowTarget(), hero);

    Place(hero, kUnitAiHeroMinionGrassX + 5.0f, kUnitAiHeroMinionGrassZ - 3.0f);
    RunTicks(400);
    EXPECT_EQ(Ai(thrall).State(), UnitAiState::HeroMinionFollowingHero);
    EXPECT_FALSE(InGrassTrait());
    const float gap = WorldPhysics::DistanceBetweenUnits(*thrall->IUnit(), *hero->IUnit(), UnitBoundingType::Collision);
    EXPECT_LT(gap, Ai(thrall).Def().followTolerence + 0.5f);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(UnitAiHeroMinionTest, AMinionWithoutAHeroOrAlreadyFollowingIsReported)
{
    TargetRecordingOrders orders;
    {
        // A thrall of nobody: reported, and nothing else.
        Entity* stray = CreateUnit("Pet_Marrowind_Thrall", 0, 95.0f, 25.0f);
        OutputCapture capture;
        Update(stray);
        EXPECT_EQ(capture.Asserts(), Strings{"hero != NULL"});
        EXPECT_EQ(Ai(stray).State(), UnitAiState::SelfOrder);
        EXPECT_TRUE(orders.orders.empty());
    }
    // Real orders: a follow the unit AI did not order in a state that should have none.
    SetUnitCommandOrders(nullptr);
    SetUnitOrderStops(nullptr);
    OrderParams follow;
    follow.SetupMoveToEntity(OrderSourceType::UnitAi, *thrall, hero, OrderParams::kAttackMoveNone, Vector3());
    follow.hasfollowTarget = true;
    RunAsSimulation(world, [&] {
        GetUnitCommandOrders().AddOrder(*thrall, follow);
        thrall->IUnit()->orders.UpdateOrders();
    });
    ASSERT_EQ(thrall->IUnit()->orders.CurrentFollowTarget(), hero);
    OutputCapture capture;
    Update(thrall);
    EXPECT_EQ(capture.Asserts(), Strings{"!followingHero"});
    EXPECT_EQ(Ai(thrall).State(), UnitAiState::HeroMinionFollowingHero);
}

TEST_F(UnitAiHeroMinionTest, EachStateReadsIntoAnotherWorldWithTheSameChecksumAndGoesOnAlike)
{
    AddFoe();
    StartMatch(other);
    Place(hero, 95.0f, 25.0f);
    PlaceAtGap(thrall, hero, 3.0f, -1.0f, 0.0f);
    Place(foe, 99.0f, 25.0f);
    const WorldChecksumParams whole = WorldChecksumParams::Whole();
    struct Case
    {
        const char* name;
        UnitAiState state;
        float heroX;
        float heroZ;
    };
    const Case cases[] = {
        {"self order", UnitAiState::SelfOrder, 95.0f, 25.0f},
        {"attacking", UnitAiState::HeroMinionAttackingTarget, 95.0f, 25.0f},
        {"following", UnitAiState::HeroMinionFollowingHero, 95.0f, 25.0f},
        {"following in grass", UnitAiState::HeroMinionFollowingHeroInGrass, kUnitAiHeroMinionGrassX,
         kUnitAiHeroMinionGrassZ},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Place(hero, c.heroX, c.heroZ);
        EnterState(thrall, c.state);
        if (c.state == UnitAiState::HeroMinionAttackingTarget)
        {
            OrderParams attack;
            attack.InitCommon(*thrall, OrderSourceType::UnitAi);
            attack.orderType = OrderType::Attack;
            attack.targetEntity = foe;
            RunAsSimulation(world, [&] { GetUnitCommandOrders().AddOrder(*thrall, attack); });
        }
        RunTicks(30);
        OutputCapture capture;
        other.TeardownState();
        ASSERT_TRUE(ReadWorldState(other, RoundTrip::Form::TextFloatBits,
                                   WriteWorldState(world, RoundTrip::Form::TextFloatBits), world));
        Entity* copy = other.Entities().FindEntity(thrall->GetId(), EntityType::Unit);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->IUnit()->ai.State(), Ai(thrall).State());
        EXPECT_TRUE(WorldChecksum::IsEqual(world.CalculateChecksum(whole), other.CalculateChecksum(whole)));
        EXPECT_TRUE(RunTwinWorlds(
            world, other, [](World&) {}, [] { return false; }, 100));
    }
}
} // namespace

namespace
{
// Marrowind for player 0 on team 0 in both worlds, which must stay equal tick by tick.
class HeroMinionSummonTest : public HighmoorMatch
{
protected:
    HeroMinionSummonTest()
    {
        StartMatch(other);
        for (World* each : {&world, &other})
        {
            AddHeroPlayer(*each, 0, 0);
            each->GetPlayerSlots().Slot(0)._coreState._playerAiDifficulty = PlayerAiDifficulty::Hard;
        }
    }

    static Entity* Hero(World& target) { return target.Entities().FindPlayerAtIndex(0)->IPlayer()->avatar.Hero(); }

    static void WalkTo(Entity* unit, float x, float z)
    {
        World& target = *unit->World();
        OrderParams move;
        move.SetupMoveToPosition(OrderSourceType::Command, *unit, Vector3(x, 0.0f, z), OrderParams::kAttackMoveNone,
                                 Vector3());
        RunAsSimulation(target, [&] { GetUnitCommandOrders().AddOrder(*unit, move); });
    }
};

TEST_F(HeroMinionSummonTest, TheRaisedThrallFollowsItsHeroAndIntoGrass)
{
    Entity* player = world.Entities().FindPlayerAtIndex(0);
    OutputCapture capture;
    ASSERT_TRUE(RunTwinWorlds(
        world, other,
        [&](World& target) {
            Place(Hero(target), kUnitAiHeroMinionGrassX + 5.0f, kUnitAiHeroMinionGrassZ - 3.0f);
            // The hero's one skill point goes to the raising.
            Entity* raise = Hero(target)->IUnit()->abilities.SpecialAbility(4);
            RunAsSimulation(target, [&] {
                raise->IAbility()->IncreaseLevel();
                raise->IAbility()->StartUse(nullptr, Vector3());
            });
        },
        [&] { return player->IPlayer()->pets.Count() > 0; }, 100));
    ASSERT_EQ(player->IPlayer()->pets.Count(), 1);
    Entity* thrall = *player->IPlayer()->pets.Units().Begin();
    ASSERT_EQ(thrall->IUnit()->ai.AiType(), UnitAiType::HeroMinion);

    // The hero walks off; the thrall keeps at its side.
    ASSERT_TRUE(RunTwinWorlds(
        world, other,
        [&](World& target) { WalkTo(Hero(target), kUnitAiHeroMinionGrassX + 15.0f, kUnitAiHeroMinionGrassZ - 12.0f); },
        [] { return false; }, 600));
    Entity* hero = Hero(world);
    ASSERT_LT(GroundDistance(PositionOf(hero),
                             Vector3(kUnitAiHeroMinionGrassX + 15.0f, 0.0f, kUnitAiHeroMinionGrassZ - 12.0f)),
              1.0f)
        << "the hero arrived";
    EXPECT_EQ(thrall->IUnit()->ai.State(), UnitAiState::HeroMinionFollowingHero);
    EXPECT_LT(WorldPhysics::DistanceBetweenUnits(*thrall->IUnit(), *hero->IUnit(), UnitBoundingType::Collision),
              thrall->IUnit()->ai.Def().followTolerence + 0.5f);

    // Into the grass: onto the hero's own place.
    ASSERT_TRUE(RunTwinWorlds(
        world, other, [&](World& target) { WalkTo(Hero(target), kUnitAiHeroMinionGrassX, kUnitAiHeroMinionGrassZ); },
        [] { return false; }, 900));
    ASSERT_TRUE(world.GetDetectGrid().IsUnitInGrass(*hero->IUnit(), world.GetDayNightState()));
    EXPECT_EQ(thrall->IUnit()->ai.State(), UnitAiState::HeroMinionFollowingHeroInGrass);
    EXPECT_LT(GroundDistance(PositionOf(thrall), PositionOf(hero)), 0.3f);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}
} // namespace

namespace
{
// Sedgeborn for player 0 on team 0, and a familiar of that player made from Marrowind's
// definition, whose mending casts by itself below 40 % of its hit points; learned at its first level.
class HeroFamiliarTest : public HighmoorMatch
{
protected:
    HeroFamiliarTest()
        : familiarDef(*EntityDefIdOf("Hero_Marrowind").GetProxyUnit()->IUnit()->Def())
    {
        familiarDef.ai.aiType = UnitAiType::HeroFamiliar;
        familiarDef.familiar.isFamiliar = true;
        player = AddHeroPlayer(world, 0, 0, "Hero_Sedgeborn");
        hero = player->IPlayer()->avatar.Hero();
        familiar = CreateOwnedUnit(world, "Hero_Marrowind", 0);
        player->IPlayer()->familiars.AttachUnit(player, familiar);
        Entity* mend = familiar->IUnit()->abilities.SpecialAbility(2);
        RunAsSimulation(world, [&] { mend->IAbility()->IncreaseLevel(); });
    }
    ~HeroFamiliarTest() override
    {
        TeardownWorlds();
        familiarDef.ai.aiType = UnitAiType::Hero;
        familiarDef.familiar.isFamiliar = false;
    }

    static EntityDefId EntityDefIdOf(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return id;
    }

    void SetHitPointFraction(float fraction)
    {
        IUnit& part = *familiar->IUnit();
        RunAsSimulation(world, [&] { part.damage.SetCurrentHitPoints(part.damage.MaxHitPoints() * fraction, false); });
    }

    void Update()
    {
        RunAsSimulation(world, [&] { familiar->IUnit()->ai.Update(); });
    }

    IUnitDef& familiarDef;
    Entity* player = nullptr;
    Entity* hero = nullptr;
    Entity* familiar = nullptr;
};

TEST_F(HeroFamiliarTest, TheFamiliarCastsFirstAndFollowsItsHeroOtherwise)
{
    ASSERT_EQ(familiar->IUnit()->familiar.Player(), player);
    const UnitAi& ai = familiar->IUnit()->ai;
    RecordingUnitOrders orders;
    OutputCapture capture;

    // Hurt: it mends itself and does not follow yet.
    SetHitPointFraction(0.3f);
    Update();
    ASSERT_EQ(orders.orders.size(), 1u);
    EXPECT_EQ(orders.orders[0].orderType, OrderType::UseAbility);
    EXPECT_EQ(ai.State(), UnitAiState::SelfOrder);

    // Whole: nothing to cast, so it follows its hero.
    SetHitPointFraction(1.0f);
    Update();
    EXPECT_EQ(ai.State(), UnitAiState::HeroMinionFollowingHero);
    ASSERT_EQ(orders.orders.size(), 2u);
    EXPECT_EQ(orders.orders[1].orderType, OrderType::Move);
    EXPECT_EQ(orders.orders[1].targetEntity, hero);
    EXPECT_TRUE(orders.orders[1].hasfollowTarget);
    EXPECT_EQ(orders.orders[1].arrivalDistance, ai.Def().followTolerence);

    // Following, it casts when it can and orders the follow again only when nothing was cast.
    SetHitPointFraction(0.3f);
    Update();
    ASSERT_EQ(orders.orders.size(), 3u);
    EXPECT_EQ(orders.orders[2].orderType, OrderType::UseAbility);
    SetHitPointFraction(1.0f);
    Update();
    ASSERT_EQ(orders.orders.size(), 4u);
    EXPECT_EQ(orders.orders[3].targetEntity, hero);
    EXPECT_EQ(ai.State(), UnitAiState::HeroMinionFollowingHero);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(HeroFamiliarTest, AFamiliarOfNobodyDoesNothingUnreported)
{
    familiar = CreateOwnedUnit(world, "Hero_Marrowind", -1);
    ASSERT_EQ(familiar->IUnit()->familiar.Player(), nullptr);
    Entity* mend = familiar->IUnit()->abilities.SpecialAbility(2);
    RunAsSimulation(world, [&] { mend->IAbility()->IncreaseLevel(); });
    RecordingUnitOrders orders;
    OutputCapture capture;
    SetHitPointFraction(0.3f);
    Update();
    EXPECT_TRUE(orders.orders.empty()) << "not even a cast";
    EXPECT_EQ(familiar->IUnit()->ai.State(), UnitAiState::SelfOrder);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}
} // namespace
