/*
 * Runs the hero commands against a match held in memory and checks what comes out: the orders
 * handed on, the units stopped, the effects and voice lines shown, and whether a command counts as
 * control of the hero. The recorders plug themselves in as the global receivers while they live,
 * so each is created around the command under test. HeroCommandsTest builds one world with a hero
 * and an enemy, and its OrdersOf runs Execute there. HeroCommandFeedbackTest adds a second world
 * that has a client, and its FeedbackOf runs OnExecutedByActivePlayer on that one.
 */
#include "Game/Command/CommandClickFeedback.h"
#include "Game/Command/Type/HeroAttackPositionCommand.h"
#include "Game/Command/Type/HeroAttackTargetCommand.h"
#include "Game/Command/Type/HeroCommandOrders.h"
#include "Game/Command/Type/HeroHoldPositionCommand.h"
#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/Command/Type/HeroMoveToTargetCommand.h"
#include "Game/Command/Type/HeroSmartCastAbilityCommand.h"
#include "Game/Command/Type/HeroStopCommand.h"
#include "Game/Command/Type/HeroUseAbilityCommand.h"
#include "Game/Command/Type/PickUpCommand.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Order/UnitOrderStops.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Support/FakeWorldClient.h"
#include "Support/FakeWorldScript.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingOrders.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The orders the commands hand on, and the units stopped for the stop command.
// What the pets are told to stop.
class RecordingStops : public UnitOrderStops
{
public:
    // Installs itself as the receiver of unit stops for as long as it lives. The destructor sets
    // null instead of putting an earlier receiver back, so two of these must not overlap if the
    // outer one is still to record.
    RecordingStops() { SetUnitOrderStops(this); }
    ~RecordingStops() override { SetUnitOrderStops(nullptr); }
    // The tag tells the two kinds of stop apart, so a test can see that a pet lost its attacks and
    // not all of its orders.
    void StopAllOrders(Entity& unit) override { stops.emplace_back("all", &unit); }
    void StopAttackOrders(Entity& unit) override { stops.emplace_back("attack", &unit); }

    // Kept in the order of the calls. The entities belong to the world, so the pointers are good
    // only while it stands.
    std::vector<std::pair<std::string, Entity*>> stops;
};

// The effects and voice lines shown, as text.
class RecordingFeedback : public CommandClickFeedback
{
public:
    // Same scheme as RecordingStops: the newest recorder receives the feedback, and its end leaves
    // none installed, even if an older recorder is still alive.
    RecordingFeedback() { SetCommandClickFeedback(this); }
    ~RecordingFeedback() override { SetCommandClickFeedback(nullptr); }
    bool IsCinematicModeEnabled() const override { return cinematicMode; }
    void PlayPointEffect(CommandClickEffect effect, const Vector3& position) override
    {
        // std::to_string writes six decimals, so x 31 and z 12 read "31.000000,12.000000". The
        // height is left out of the text and so is not compared.
        shown.push_back(std::string(ToString(effect)) + " at " + std::to_string(position.x) + "," +
                        std::to_string(position.z));
    }
    void PlayEffectOnUnit(CommandClickEffect effect, Entity& unit) override
    {
        shown.push_back(std::string(ToString(effect)) + " on " + std::to_string(unit.GetId()));
    }
    void PlayVoiceLine(Entity& hero, UnitDialogType dialogType, Entity* target) override
    {
        // A line without a target is written with -1, as in "MoveCommand by 7 to -1" for hero 7.
        shown.push_back(std::string(ToString(dialogType)) + " by " + std::to_string(hero.GetId()) + " to " +
                        std::to_string(target != nullptr ? target->GetId() : -1));
    }

    // What the commands are told when they ask for the mode; FeedbackOf copies the fixture's value
    // in here.
    bool cinematicMode = false;
    Strings shown;
};

// Player 3 of team 1 plays a hero whose spawn point the game mode puts at (20, 20).
class HeroCommandsTest : public FenUnitWorld
{
protected:
    // The base class has the world ready by now. The script is kept as a plain pointer because the
    // spawn point is set through it here and read back by the activity test.
    HeroCommandsTest()
        : script(new FakeWorldScript)
    {
        world.ReplaceScript(script);
        script->spawnBasis.position = HeroCommandOrders::GroundPoint(world, 20.0f, 20.0f);
        player = AddHeroPlayer(world, 3, 1);
        hero = player->IPlayer()->avatar.Hero();
        // Team 0 against the hero's team 1. Whether team 1 detects this unit is set by each test
        // that depends on it.
        enemy = CreateUnit("Minion_Fenguard", -1, 0);
    }
    // Describes a human seat with a team and a hero definition, then lets the world create the
    // player from it; callers read the hero off the player's avatar. It takes the world as an
    // argument so that the feedback fixture can fill its second world the same way.
    static Entity* AddHeroPlayer(World& target, int32_t playerIndex, int32_t teamIndex)
    {
        PlayerSlot seat;
        seat._coreState.teamIndex = teamIndex;
        SeatHuman(seat, "Seat");
        seat._heroState._heroDefId.SetName("Hero_Marrowind");
        // Must stay open across CreatePlayer, which runs outside a tick here; it closes when the
        // function returns.
        World::RandModifiableScope simulating(target);
        return target.Entities().CreatePlayer(playerIndex, seat);
    }

    // The orders one command gives on the match's world for player 3.
    std::vector<std::pair<Entity*, OrderParams>> OrdersOf(Command& command, int32_t playerIndex = 3)
    {
        // The recorder lives for this one call, so orders from an earlier command never mix in.
        // The list is copied out before the recorder goes. Execute is called directly and not
        // through World::ExecuteCommand, and units that were stopped are not reported.
        RecordingOrders recording;
        command.Execute(world, playerIndex);
        return recording.orders;
    }

    FakeWorldScript* script;
    Entity* player = nullptr;
    Entity* hero = nullptr;
    Entity* enemy = nullptr;
};

// Each of the three commands must give exactly one order, to the hero, with the same source, AI
// and range flags. What differs between them stands in the table: attack-move alone is queued and
// forces a stop of the running orders.
TEST_F(HeroCommandsTest, GroundOrdersStartFromTheCommandsCommonSetUp)
{
    ASSERT_NE(hero, nullptr);
    // Read from the hero and not assumed, since two flags of each order have to follow this trait.
    const bool canMoveLinear =
        static_cast<bool>(hero->IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear));
    HeroMoveToPositionCommand move;
    move.x = 31.0f;
    move.z = 12.0f;
    HeroAttackPositionCommand attackMove;
    attackMove.x = 31.0f;
    attackMove.z = 12.0f;
    HeroHoldPositionCommand hold;
    struct Case
    {
        const char* name;
        Command* command;
        OrderType type;
        int32_t attackMoveType;
        bool isQueued;
        bool forcesStop;
    };
    // Both moves have the order type Move; the attack-move type is what separates a plain move
    // from one that attacks on the way.
    const Case cases[] = {
        {"move", &move, OrderType::Move, OrderParams::kAttackMoveNone, false, false},
        {"attack-move", &attackMove, OrderType::Move, OrderParams::kAttackMoveAll, true, true},
        {"hold position", &hold, OrderType::HoldPosition, OrderParams::kAttackMoveNone, false, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        OutputCapture capture;
        const auto orders = OrdersOf(*each.command);
        // An ASSERT and not an EXPECT because the next lines read orders[0]. A failure ends the
        // whole test, so later cases do not run.
        ASSERT_EQ(orders.size(), 1u);
        EXPECT_EQ(orders[0].first, hero);
        const OrderParams& params = orders[0].second;
        EXPECT_EQ(params.orderType, each.type);
        EXPECT_EQ(params.sourceType, OrderSourceType::Command);
        EXPECT_EQ(params.attackMoveType, each.attackMoveType);
        EXPECT_EQ(params.IsQueued(), each.isQueued);
        EXPECT_EQ(params.forceAttemptStopAllOrders, each.forcesStop);
        EXPECT_TRUE(params.blocksAi);
        EXPECT_EQ(params.canMoveToGetInCastingRange, canMoveLinear);
        EXPECT_EQ(params.canUseAbilityFSMMoveToLastKnownTargetPosition, canMoveLinear);
        EXPECT_TRUE(params.canUpdatePriorityAutoAttackTarget);
        EXPECT_TRUE(params.canUpdateShouldUnitMoveToAttack);
        // Hold position has no destination, so the point is compared for the two moves alone. The
        // expected value comes from GroundPoint with the same x 31 and z 12, which allows exact
        // comparison, height included.
        if (each.type == OrderType::Move)
        {
            const Vector3 ground = HeroCommandOrders::GroundPoint(world, 31.0f, 12.0f);
            EXPECT_EQ(params.moveType, UnitMovePhysicsMoveType::MoveToPosition);
            EXPECT_EQ(params.targetPosition.x, ground.x);
            EXPECT_EQ(params.targetPosition.y, ground.y);
            EXPECT_EQ(params.targetPosition.z, ground.z);
        }
        EXPECT_TRUE(capture.IsClean());
    }
}

// Both commands name the same enemy while team 1 does not detect it: the attack gives nothing, the
// move still follows. Once the enemy is detected, the same attack command gives its order.
TEST_F(HeroCommandsTest, AnAttackNeedsATargetTheHerosSideSeesAndAMoveDoesNot)
{
    HeroAttackTargetCommand attack;
    attack.targetId.id = enemy->GetId();
    HeroMoveToTargetCommand follow;
    follow.targetId.id = enemy->GetId();
    enemy->IUnit()->detect.SetDetected(1, false);
    EXPECT_TRUE(OrdersOf(attack).empty());
    const auto moves = OrdersOf(follow);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].second.orderType, OrderType::Move);
    EXPECT_EQ(moves[0].second.targetEntity, enemy);
    EXPECT_FALSE(moves[0].second.IsQueued());
    // The unit's definition decides whether a follower heads for its boundary or its centre
    // position, so the expected move type is worked out from the same flag.
    const UnitMovePhysicsMoveType toEntity = enemy->IUnit()->Def()->movePhysics.useMoveToEntityBoundary
                                                 ? UnitMovePhysicsMoveType::MoveToEntityBoundary
                                                 : UnitMovePhysicsMoveType::MoveToEntityPosition;
    EXPECT_EQ(moves[0].second.moveType, toEntity);

    enemy->IUnit()->detect.SetDetected(1, true);
    // The command object is reused unchanged; the enemy's detection is all that differs from the
    // first run.
    const auto attacks = OrdersOf(attack);
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0].second.orderType, OrderType::Attack);
    EXPECT_EQ(attacks[0].second.targetEntity, enemy);
    EXPECT_TRUE(attacks[0].second.canMoveToGetInCastingRange);

    // An id that names no unit gives no order at all.
    attack.targetId.id = 9999;
    // The player's id does name an entity, but one that is not a unit, so this covers a wrong kind
    // of entity as well as an unknown id.
    follow.targetId.id = player->GetId();
    EXPECT_TRUE(OrdersOf(attack).empty());
    EXPECT_TRUE(OrdersOf(follow).empty());
}

// Seat 5 has a player without a hero and seat 6 has no player at all. The two cases fail at
// different checks, and the texts of the asserts show which one was reached.
TEST_F(HeroCommandsTest, APlayerWithoutAHeroIsReportedAndGivesNoOrder)
{
    AddPlayer(5, 0);
    HeroHoldPositionCommand hold;
    HeroStopCommand stop;
    // The casts give both list entries one type; a braced list of two different pointer types
    // would not compile here.
    for (Command* command : {static_cast<Command*>(&hold), static_cast<Command*>(&stop)})
    {
        OutputCapture capture;
        RecordingOrders recording;
        command->Execute(world, 5);
        command->Execute(world, 6);
        EXPECT_TRUE(recording.orders.empty());
        // Checked beside the orders because a stop command reports through this list and would
        // otherwise pass unnoticed.
        EXPECT_TRUE(recording.stopped.empty());
        // In the order of the calls: seat 5 lacks the hero, then seat 6 lacks the player.
        EXPECT_EQ(capture.Asserts(), (Strings{"hero != NULL", "player != NULL"}));
    }
}

// The spawn point lies at x 20, so a step dx sets the destination at distance |dx| from it. The
// limit itself counts: a move to 29.9 is no activity, a move to 30 is.
TEST_F(HeroCommandsTest, AMoveCountsAsActivityFromTenUnitsAwayFromTheSpawnPoint)
{
    const Vector3 spawn = script->spawnBasis.position;
    struct Case
    {
        float dx;
        bool isActivity;
    };
    // The step of -10 puts the destination at x 10 and shows that the distance matters and not the
    // direction.
    const Case cases[] = {{0.0f, false}, {9.9f, false}, {10.0f, true}, {-10.0f, true}, {40.0f, true}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.dx);
        HeroMoveToPositionCommand move;
        move.x = 20.0f + each.dx;
        move.z = 20.0f;
        // The ground is level here, so the distance is the step along x.
        ASSERT_EQ(HeroCommandOrders::GroundPoint(world, move.x, move.z).y, spawn.y);
        EXPECT_EQ(move.IsHeroControlCommand(world, 3), each.isActivity);
    }

    // The other commands answer by their kind alone.
    HeroAttackPositionCommand attackMove;
    HeroMoveToTargetCommand follow;
    HeroAttackTargetCommand attack;
    HeroUseAbilityCommand use;
    HeroSmartCastAbilityCommand smartCast;
    // These count as control of the hero although their targets and abilities were never filled
    // in. The vector gives the different command types one pointer type to loop over.
    for (Command* command : std::vector<Command*>{&attackMove, &follow, &attack, &use, &smartCast})
        EXPECT_TRUE(command->IsHeroControlCommand(world, 3)) << ToString(command->GetCommandId());
    HeroHoldPositionCommand hold;
    HeroStopCommand stop;
    PickUpCommand pickUp;
    // The counterpart: holding, stopping and picking up do not count, wherever the hero stands.
    for (Command* command : std::vector<Command*>{&hold, &stop, &pickUp})
        EXPECT_FALSE(command->IsHeroControlCommand(world, 3)) << ToString(command->GetCommandId());
}

// The hero's ability of a shipped kind, learned to its first level with a point of its own.
Entity* LearnedAbility(Entity& hero, const char* name)
{
    EntityDefId id;
    id.SetName(name);
    // Null if the hero has no such ability. Nothing is raised then and the null is passed on, so
    // callers check the result before use.
    Entity* ability = HeroCommandOrders::FindHeroAbility(hero, id);
    if (ability != nullptr)
    {
        // The point has to be there before the level is raised. Giving one for each ability lets a
        // test learn several without counting the hero's own points.
        hero.IUnit()->experience.RefundAbilityPoint();
        ability->IAbility()->IncreaseLevel();
    }
    return ability;
}

// Covers an ability that needs a target entity and one that needs no target, then the two refusals
// for abilities the hero cannot use.
TEST_F(HeroCommandsTest, AUseAbilityCommandOrdersTheUseTheAbilitysTargetingAsks)
{
    ASSERT_NE(hero, nullptr);
    Entity* lance = LearnedAbility(*hero, "Ability_Marrowind_BoneLance");
    Entity* quake = LearnedAbility(*hero, "Ability_Marrowind_Gravequake");
    ASSERT_NE(lance, nullptr);
    ASSERT_NE(quake, nullptr);
    // Opened after the abilities are learned, so the check at the end covers the commands alone:
    // the refused ones must raise no assert either.
    OutputCapture capture;

    HeroUseAbilityCommand onEnemy;
    onEnemy.abilityDefId.SetName("Ability_Marrowind_BoneLance");
    // Asked before a target is set. The ability's name is enough for the answer, so a caller can
    // find out what it still has to fill in.
    EXPECT_TRUE(onEnemy.RequiresTargetEntity());
    EXPECT_FALSE(onEnemy.RequiresTargetPosition());
    onEnemy.targetId.id = enemy->GetId();
    // Team 1 is the hero's. Without this the aimed use would be refused, as the second run below
    // shows.
    enemy->IUnit()->detect.SetDetected(1, true);
    const auto aimed = OrdersOf(onEnemy);
    ASSERT_EQ(aimed.size(), 1u);
    EXPECT_EQ(aimed[0].first, hero);
    EXPECT_EQ(aimed[0].second.orderType, OrderType::UseAbility);
    EXPECT_EQ(aimed[0].second.sourceType, OrderSourceType::Command);
    EXPECT_EQ(aimed[0].second.ability, lance);
    EXPECT_EQ(aimed[0].second.targetEntity, enemy);
    EXPECT_FALSE(aimed[0].second.IsQueued());

    // What the hero's side does not see is not aimed at.
    enemy->IUnit()->detect.SetDetected(1, false);
    EXPECT_TRUE(OrdersOf(onEnemy).empty());

    HeroUseAbilityCommand untargeted;
    untargeted.abilityDefId.SetName("Ability_Marrowind_Gravequake");
    EXPECT_FALSE(untargeted.RequiresTargetEntity());
    EXPECT_FALSE(untargeted.RequiresTargetPosition());
    const auto around = OrdersOf(untargeted);
    ASSERT_EQ(around.size(), 1u);
    EXPECT_EQ(around[0].second.ability, quake);
    // An untargeted use must leave the target empty and not pick one up from elsewhere.
    EXPECT_EQ(around[0].second.targetEntity, nullptr);

    // An ability the hero does not have, or one it has not learned, gives no order.
    HeroUseAbilityCommand notOwned;
    notOwned.abilityDefId.SetName("Ability_Sedgeborn_ThornDart");
    notOwned.targetId.id = enemy->GetId();
    EXPECT_TRUE(OrdersOf(notOwned).empty());
    HeroUseAbilityCommand unlearned;
    // Marrowmend was never passed to LearnedAbility, so it stays unlearned in this test.
    unlearned.abilityDefId.SetName("Ability_Marrowind_Marrowmend");
    EXPECT_TRUE(OrdersOf(unlearned).empty());
    EXPECT_EQ(capture.Asserts(), Strings());
}

// The command names an ability and no target. The order it gives carries the rule from the
// ability's definition, and that rule is what is compared here, not a unit.
TEST_F(HeroCommandsTest, ASmartCastAimsAtTheHerosCurrentAttackTargetByTheAbilitysRule)
{
    ASSERT_NE(hero, nullptr);
    Entity* lance = LearnedAbility(*hero, "Ability_Marrowind_BoneLance");
    ASSERT_NE(lance, nullptr);
    OutputCapture capture;
    HeroSmartCastAbilityCommand smartCast;
    smartCast.abilityDefId.SetName("Ability_Marrowind_BoneLance");
    const auto orders = OrdersOf(smartCast);
    ASSERT_EQ(orders.size(), 1u);
    const OrderParams& params = orders[0].second;
    EXPECT_EQ(params.orderType, OrderType::UseAbility);
    EXPECT_EQ(params.ability, lance);
    // Compared with the definition and not with a fixed value, so a change to the shipped ability
    // does not break the test.
    EXPECT_EQ(params.smartCastTarget, lance->IAbility()->Def()->smartCastTarget);
    EXPECT_FALSE(params.IsQueued());
    HeroSmartCastAbilityCommand unlearned;
    unlearned.abilityDefId.SetName("Ability_Marrowind_Marrowmend");
    EXPECT_TRUE(OrdersOf(unlearned).empty());
    EXPECT_EQ(capture.Asserts(), Strings());
}

// The hero's stop and the pet's arrive by different routes: the hero shows up in RecordingOrders,
// the pet in RecordingStops with the tag "attack". Both recorders have to be alive for the one
// Execute.
TEST_F(HeroCommandsTest, AStopHaltsTheHeroAndOnlyTheAttacksOfThePlayersPets)
{
    Entity* pet = CreateUnit("Minion_Fenguard", 3);
    IUnitDef& petDef = *pet->IUnit()->Def();
    // The flag is changed in the definition itself, so it is on just for AttachUnit and put back
    // right after. The ASSERT below confirms that the unit stays attached once the flag is off.
    petDef.pet.isPet = true;
    player->IPlayer()->pets.AttachUnit(player, pet);
    petDef.pet.isPet = false;
    ASSERT_TRUE(player->IPlayer()->pets.Contains(pet));

    RecordingOrders orders;
    RecordingStops stops;
    HeroStopCommand stop;
    stop.Execute(world, 3);
    EXPECT_EQ(orders.stopped, std::vector<Entity*>{hero});
    EXPECT_TRUE(orders.orders.empty());
    // A single entry: the pet gets no "all" stop, and the hero does not pass through this route.
    EXPECT_EQ(stops.stops, (std::vector<std::pair<std::string, Entity*>>{{"attack", pet}}));
}

// Two heroes of team 1 are named as sources, but one belongs to player 4. Since both are on the
// team that detects the target, the missing order for that hero comes from ownership and not from
// sight.
TEST_F(HeroCommandsTest, PickUpSendsOnlyThePlayersUnitsThatSeeTheTarget)
{
    Entity* drop = CreateUnit("Minion_Reedslinger", -1, -1);
    Entity* othersHero = AddHeroPlayer(world, 4, 1)->IPlayer()->avatar.Hero();
    PickUpCommand pickUp;
    pickUp.targetId.id = drop->GetId();
    pickUp.isQueued = true;
    // The foreign hero goes first, so being skipped must not keep the hero after it from getting
    // its order.
    pickUp.sourceIds.PushBack(EntityId(othersHero));
    pickUp.sourceIds.PushBack(EntityId(hero));

    drop->IUnit()->detect.SetDetected(1, false);
    {
        OutputCapture capture;
        EXPECT_TRUE(OrdersOf(pickUp).empty());
    }
    drop->IUnit()->detect.SetDetected(1, true);
    OutputCapture capture;
    const auto orders = OrdersOf(pickUp);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].first, hero);
    EXPECT_EQ(orders[0].second.orderType, OrderType::PickUp);
    EXPECT_EQ(orders[0].second.targetEntity, drop);
    // The queue flag is copied from the command, unlike the hero moves, where the kind of command
    // fixes it.
    EXPECT_TRUE(orders[0].second.IsQueued());

    pickUp.targetId.id = -1;
    EXPECT_TRUE(OrdersOf(pickUp).empty());
}

// The client world with the same player and hero, its active player 3.
class HeroCommandFeedbackTest : public HeroCommandsTest
{
protected:
    // The client is attached and its active player and team are set before the hero is created.
    // Seat 3 and team 1 have to match AddHeroPlayer's arguments, or the commands would not count
    // as the active player's own.
    HeroCommandFeedbackTest()
    {
        StartMatch(other, kSeed);
        other.ReplaceScript(new FakeWorldScript);
        other.SetWorldClient(&client, nullptr);
        client.activePlayerIndex = 3;
        client.activeTeamIndex = 1;
        clientHero = AddHeroPlayer(other, 3, 1)->IPlayer()->avatar.Hero();
        clientEnemy = CreateUnit(other, "Minion_Fenguard", -1, 0);
    }
    // The client world goes while its client still exists.
    ~HeroCommandFeedbackTest() override
    {
        // This world belongs to a base class and would by itself be destroyed after the client,
        // which is a member here. Taking it down in the destructor's body reverses that. The
        // capture takes whatever the teardown prints.
        OutputCapture capture;
        other.TeardownState();
        other.Teardown();
    }

    // Calls the feedback step without Execute, so no order is given and the hero does not move
    // between checks. A fresh recorder each time keeps one click's lines apart from the next.
    Strings FeedbackOf(Command& command, int32_t playerIndex = 3)
    {
        RecordingFeedback recording;
        recording.cinematicMode = cinematicMode;
        command.OnExecutedByActivePlayer(other, playerIndex);
        return recording.shown;
    }

    FakeWorldClient client;
    // Set by a test between calls; FeedbackOf reads it anew each time.
    bool cinematicMode = false;
    Entity* clientHero = nullptr;
    Entity* clientEnemy = nullptr;
};

// The effect comes first, then the voice line. Attacking a unit is the one case here whose voice
// line names the target; the other three end in -1.
TEST_F(HeroCommandFeedbackTest, ClicksShowTheirEffectAndTheHerosVoiceLineOnce)
{
    ASSERT_NE(clientHero, nullptr);
    const std::string heroId = std::to_string(clientHero->GetId());
    const std::string enemyId = std::to_string(clientEnemy->GetId());
    const Vector3 ground = HeroCommandOrders::GroundPoint(other, 31.0f, 12.0f);
    // Built just as RecordingFeedback writes a point, so the texts can be compared whole.
    const std::string at = std::to_string(ground.x) + "," + std::to_string(ground.z);
    HeroMoveToPositionCommand move;
    move.x = 31.0f;
    move.z = 12.0f;
    HeroAttackPositionCommand attackMove;
    attackMove.x = 31.0f;
    attackMove.z = 12.0f;
    HeroMoveToTargetCommand follow;
    follow.targetId.id = clientEnemy->GetId();
    HeroAttackTargetCommand attack;
    attack.targetId.id = clientEnemy->GetId();
    HeroStopCommand stop;
    EXPECT_EQ(FeedbackOf(move), (Strings{"MovedToPosition at " + at, "MoveCommand by " + heroId + " to -1"}));
    EXPECT_EQ(FeedbackOf(attackMove), (Strings{"AttackedPosition at " + at, "AttackCommand by " + heroId + " to -1"}));
    EXPECT_EQ(FeedbackOf(follow), (Strings{"MovedToEntity on " + enemyId, "MoveCommand by " + heroId + " to -1"}));
    EXPECT_EQ(FeedbackOf(attack),
              (Strings{"AttackedEntity on " + enemyId, "AttackCommand by " + heroId + " to " + enemyId}));
    EXPECT_TRUE(FeedbackOf(stop).empty());

    // Held buttons repeat the order but show nothing; so does another player's command, any command
    // in cinematic mode, and any on a world that is no client's.
    move.isInputTypeHold = true;
    attack.isInputTypeHold = true;
    EXPECT_TRUE(FeedbackOf(move).empty());
    EXPECT_TRUE(FeedbackOf(attack).empty());
    move.isInputTypeHold = false;
    // Player 4 is not the client's active player, which is 3.
    EXPECT_TRUE(FeedbackOf(move, 4).empty());
    cinematicMode = true;
    EXPECT_TRUE(FeedbackOf(move).empty());
    cinematicMode = false;
    // FeedbackOf works on the client's world, so the world without a client needs a recorder of
    // its own. The later FeedbackOf calls replace this one as receiver, which does no harm because
    // it is not read again.
    RecordingFeedback recording;
    move.OnExecutedByActivePlayer(world, 3);
    EXPECT_TRUE(recording.shown.empty());

    // A dead hero says nothing; an id that names no unit places no effect.
    {
        World::RandModifiableScope simulating(other);
        OutputCapture capture;
        // The hero stays dead from here on, so checks that expect a voice line have to come before
        // this block.
        clientHero->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints);
    }
    EXPECT_EQ(FeedbackOf(move), Strings{"MovedToPosition at " + at});
    follow.targetId.id = 9999;
    // The dead hero already rules out a voice line, so the empty list shows that the effect was
    // withheld too.
    EXPECT_TRUE(FeedbackOf(follow).empty());
}
} // namespace
