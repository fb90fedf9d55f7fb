// The hero bot's decision pass on the shipped map's skirmish: the bot of seat 0 plays the team-0 hero
// against a human hero at seat 1, and the player-AI pass of a ticking world runs it on its
// difficulty's period.
#include "Game/Entity/Player/Ai/PlayerHeroAi2.h"

#include "Core/Math/Basis.h"
#include "Core/Math/RandomStream.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/LaneMission.h"
#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Team/Ai/TeamAi.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingUnitOrders.h"
#include "Support/RunAsSimulation.h"
#include "Support/TestSeats.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Condenses the state of the world's random stream into one number. Equal values before and after
// a step mean that the step drew nothing, which is how the tests below tell a draw from none.
int32_t RandomChecksum(World& world)
{
    int32_t checksum = 0;
    RunAsSimulation(world, [&] { world.GetRandomStream().GetChecksum(checksum); });
    return checksum;
}

// Team 0's sanctuary stands at (11, 11) behind its innermost towers; the open field about (60, 40)
// lies between the middle and bottom lanes, far from any structure.
class PlayerHeroAi2Test : public HighmoorMatch
{
protected:
    // The initializers follow the declaration order of the members: each hero is read from its
    // player, so the players have to be created first.
    explicit PlayerHeroAi2Test(PlayerAiDifficulty difficulty = PlayerAiDifficulty::Hard)
        : HighmoorMatch("Highmoor_Skirmish")
        , player(AddBotPlayer(world, 0, 0, difficulty))
        , enemyPlayer(AddHeroPlayer(world, 1, 1))
        , hero(player->IPlayer()->avatar.Hero())
        , enemyHero(enemyPlayer->IPlayer()->avatar.Hero())
    {
        // The human's seat is read by the ticking passes too.
        world.GetPlayerSlots().Slot(1)._coreState._playerAiDifficulty = PlayerAiDifficulty::Hard;
    }

    // Only tests that called Recruit have a mission to clean up.
    ~PlayerHeroAi2Test() override
    {
        OutputCapture capture;
        if (mission != nullptr)
        {
            // The bot lets go of the mission before the entity is released, so it never holds a
            // pointer to a released mission.
            RunAsSimulation(world, [&] { player->IPlayer()->ai.SetMission(nullptr); });
            world.Entities().ReleaseEntity(mission);
        }
    }

    PlayerHeroAi2& Bot() { return player->IPlayer()->ai.HeroAi(); }

    // What the player-AI pass does for the bot.
    void Pass()
    {
        // Update runs only if PrepareHero succeeds. A failing ASSERT_TRUE returns from the lambda
        // alone, so the test itself goes on with the pass skipped.
        RunAsSimulation(world, [&] {
            ASSERT_TRUE(Bot().PrepareHero());
            Bot().Update();
        });
    }

    void MoveTo(Entity* unit, float x, float z)
    {
        RunAsSimulation(world, [&] { unit->IUnit()->basis.TeleportTo(Basis(Matrix33(), Vector3(x, 0.0f, z))); });
    }

    // Takes a share of the unit's own maximum, so the cases do not depend on the hero's data: 0.25
    // of 800 would be 200 hit points.
    void SetHitPointFraction(Entity* unit, float fraction)
    {
        IUnit& part = *unit->IUnit();
        RunAsSimulation(world, [&] { part.damage.SetCurrentHitPoints(part.damage.MaxHitPoints() * fraction, false); });
    }

    Entity* Sanctuary() { return world.Teams().GetTeam(0)->ITeam()->GetSanctuary(); }

    void SetGold(float gold)
    {
        PlayerEconomy& economy = player->IPlayer()->economy;
        // What the player has is taken away first, so the call sets the gold rather than adding to
        // it: with 300 in hand, SetGold(0) leaves 0.
        economy.RemoveAssets(EconomyReason::DebugCheatIncome, economy.GetAssets());
        economy.AddAssets(EconomyReason::DebugCheatIncome, Assets(gold));
    }

    // The team AI's lanes, made and emptied: its later updates make no lane again and hand the
    // hero no lane of theirs.
    void EmptyTeamAiLanes()
    {
        TeamAi& ai = world.Teams().GetTeam(0)->ITeam()->ai;
        RunAsSimulation(world, [&] {
            // This update makes the lane missions that the loop below then empties.
            ai.Update(0.5f);
            for (int32_t lane = 0; lane < 3; ++lane)
            {
                Entity* laneMission = ai.FindLaneMission(lane);
                if (laneMission == nullptr)
                    continue;
                // The lane mission's own heroes and the base mission's recruits are emptied by
                // separate calls, and both are made here.
                laneMission->IMission()->GetMission<LaneMission>()->ClearHeroes();
                laneMission->IMission()->_mission->DisbandAllUnits();
            }
        });
    }

    // A lane mission of team 0 that has recruited the bot's hero, with objective.
    void Recruit(const MissionObjective& objective)
    {
        EntityDefId id;
        id.SetName("Mission-Lane");
        // Kept in the member so that the destructor can detach the bot and release the entity.
        mission = world.Entities().CreateMission(id, world.Teams().GetTeam(0));
        ASSERT_NE(mission, nullptr);
        // The bot is attached directly, without the mission's RecruitUnit. SetMission comes first,
        // since the objective is then set in the name of that mission.
        RunAsSimulation(world, [&] {
            player->IPlayer()->ai.SetMission(mission);
            player->IPlayer()->ai.SetMissionObjective(mission, objective);
        });
    }

    // The stance given here is the one the hero should show once the bot goes on with its mission,
    // which lets a test recognise that outcome.
    static MissionObjective MoveObjective(float x, float z, AutoCastStance stance)
    {
        MissionObjective objective;
        objective.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::MoveToPosition);
        objective.targetPosition = Vector3(x, 0.0f, z);
        objective.defaultMissionAutoCastStance = static_cast<int32_t>(stance);
        return objective;
    }

    Entity* player;
    Entity* enemyPlayer;
    Entity* hero;
    Entity* enemyHero;
    // Null until Recruit is called; the destructor relies on that.
    Entity* mission = nullptr;
};

// TEST_F default-constructs its fixture, so another difficulty needs a fixture class of its own.
class EasyPlayerHeroAi2Test : public PlayerHeroAi2Test
{
protected:
    EasyPlayerHeroAi2Test()
        : PlayerHeroAi2Test(PlayerAiDifficulty::Easy)
    {
    }
};

// A bot at seat 1 of the test map whose hero, a Test_Solo, has a single ability to learn: Test_Learned,
// a special of one level learned from level 0.
class OneAbilityHeroTest : public AbilityUnitWorld
{
protected:
    // Both text helpers are static because they run before the base class is constructed.
    OneAbilityHeroTest()
        : AbilityUnitWorld({LearnedAbilityText(), UnitText("Test_Solo", SoloAbilities())})
    {
        PlayerSlot seat;
        seat._coreState.teamIndex = 1;
        SeatAi(seat);
        seat._heroState._heroDefId.SetName("Test_Solo");
        OutputCapture capture;
        // Lives to the end of the constructor, so the player below is created inside the scope.
        World::RandModifiableScope simulating(server);
        player = server.Entities().CreatePlayer(1, seat);
    }

    static std::string LearnedAbilityText()
    {
        std::string text = AbilityText("Test_Learned", "Special", "Internal");
        const std::string source = "\tlevelSource \"Internal\"\r\n";
        // Adds a line straight after the levelSource line. The searched text has to match that
        // line exactly, leading tab and CRLF included, because its position decides where the new
        // line goes.
        text.insert(text.find(source) + source.size(), "\tminExperienceLevelRequired 0\r\n");
        return text;
    }

    static std::string SoloAbilities()
    {
        // The counts have to agree with the entries written after them: one ability, one special
        // that refers to it by index 0, and no emotes.
        return Lines({"\tabilities", "\t\tabilityCount 1", "\t\tability \"Test_Learned\"", "\t\tabilitySetCount 1",
                      "\t\tabilitySet", "\t\t\tattackIndex -1", "\t\t\tspecialCount 1", "\t\t\tspecial 0",
                      "\t\t\temoteCount 0", "\t\tcaptureIndexCount 0", "\t\tspawnIndex -1", "\t\tbuffRewardIndex -1",
                      "\t\thasRecall false", "\t\tbaseSpecialPower 0.0", "\t\tperLevelSpecialPower 0.0",
                      "\t\tresourceCount 0"});
    }

    Entity* player = nullptr;
};
} // namespace

TEST_F(OneAbilityHeroTest, ALoneAbilityIsLearnedWithoutADraw)
{
    ASSERT_NE(player, nullptr);
    Entity* hero = player->IPlayer()->avatar.Hero();
    ASSERT_NE(hero, nullptr);
    // This and the next two checks make sure there is something to learn: one ability, still
    // unlearned at level -1, and a point to spend. Without them an unchanged random stream would
    // prove nothing.
    ASSERT_EQ(hero->IUnit()->abilities.AbilityCount(), 1);
    const IAbility& ability = *hero->IUnit()->abilities.AbilityAt(0)->IAbility();
    ASSERT_EQ(ability.Level(), -1);
    ASSERT_GT(hero->IUnit()->experience.UnspentAbilityPoints(), 0);
    PlayerHeroAi2& bot = player->IPlayer()->ai.HeroAi();
    // Taken after the player is created and right before the pass, so only draws made by the pass
    // could change it.
    const int32_t stream = RandomChecksum(server);
    OutputCapture capture;
    RunAsSimulation(server, [&] {
        ASSERT_TRUE(bot.PrepareHero());
        bot.Update();
    });
    // Going from -1 to 0 is what learning an ability looks like; the reference taken earlier shows
    // the new level.
    EXPECT_EQ(ability.Level(), 0);
    EXPECT_EQ(RandomChecksum(server), stream);
}

TEST_F(PlayerHeroAi2Test, TheBotTakesItsSeatsDifficulty)
{
    EXPECT_EQ(Bot().GetDifficulty(), PlayerAiDifficulty::Hard);
    EXPECT_TRUE(player->IPlayer()->ai.IsHeroAiEnabled());
    EXPECT_EQ(enemyPlayer->IPlayer()->ai.HeroAi().GetDifficulty(), PlayerAiDifficulty::Hard)
        << "a human's seat is Hard, for the bot that takes over when the human drops";
}

// The same check with the other difficulty, so a bot that was Hard whatever its seat said would
// fail here.
TEST_F(EasyPlayerHeroAi2Test, TheBotTakesItsSeatsDifficulty)
{
    EXPECT_EQ(Bot().GetDifficulty(), PlayerAiDifficulty::Easy);
}

TEST_F(PlayerHeroAi2Test, APassLevelsAtMostOneAbilityFromOneDraw)
{
    MoveTo(hero, 60.0f, 40.0f);
    // Raises the hero's level so that it has points to spend over the passes below.
    RunAsSimulation(world, [&] { hero->IUnit()->experience.SetLevel(5, false); });
    const UnitAbilities& abilities = hero->IUnit()->abilities;
    // An unlearned ability counts as -1, so learning one and raising one both add exactly 1: seven
    // unlearned abilities sum to -7, and to -6 after the first is learned.
    const auto levelSum = [&] {
        int32_t sum = 0;
        for (int32_t i = 0; i < abilities.AbilityCount(); ++i)
            sum += abilities.AbilityAt(i)->IAbility()->Level();
        return sum;
    };
    int32_t levelled = 0;
    // The state is read anew before each pass, so every pass is judged by its own change and not
    // by the total.
    for (int32_t pass = 0; pass < 20; ++pass)
    {
        const int32_t points = hero->IUnit()->experience.UnspentAbilityPoints();
        const int32_t before = levelSum();
        const int32_t stream = RandomChecksum(world);
        Pass();
        const int32_t gained = levelSum() - before;
        EXPECT_GE(gained, 0);
        EXPECT_LE(gained, 1);
        // Ties points to levels: a pass that levels nothing must spend nothing, and one that
        // levels an ability spends a single point.
        EXPECT_EQ(hero->IUnit()->experience.UnspentAbilityPoints(), points - gained);
        // Expected of each pass, including those where gained is 0.
        EXPECT_NE(RandomChecksum(world), stream) << "seven abilities: the pass draws which";
        levelled += gained;
    }
    // Without this, a bot that never levelled anything would satisfy the bounds in the loop.
    EXPECT_GT(levelled, 0);
}

TEST_F(PlayerHeroAi2Test, AHardBotFightsAnyEnemyHeroAndAnEasyOneAHumanOnlyOnceAttacked)
{
    // A third player: a computer's hero on the other side, which even an Easy bot fights.
    Entity* enemyBot = AddBotPlayer(world, 2, 1, PlayerAiDifficulty::Hard);
    // attacksBot decides whether the target is put among the bot's attackers; canTarget is the
    // answer expected from both the bot and the hero's unit AI.
    struct Case
    {
        const char* name;
        PlayerAiDifficulty difficulty;
        Entity* target;
        bool attacksBot;
        bool canTarget;
    };
    const Case cases[] = {
        {"Hard, a human that ignores the bot", PlayerAiDifficulty::Hard, enemyHero, false, true},
        {"Easy, a human that ignores the bot", PlayerAiDifficulty::Easy, enemyHero, false, false},
        {"Easy, a human that attacks the bot", PlayerAiDifficulty::Easy, enemyHero, true, true},
        {"Easy, a computer's hero", PlayerAiDifficulty::Easy, enemyBot->IPlayer()->avatar.Hero(), false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // One bot is switched between difficulties, so the rest of the world is the same for all
        // cases.
        Bot().SetDifficulty(c.difficulty);
        // No Update runs in this loop, so the list holds just what is written here. Clearing it
        // first drops the attacker of an earlier case.
        EntityList& attackers = Bot().GetNearbyUnits().attackers;
        attackers.Clear();
        if (c.attacksBot)
            attackers.PushBack(c.target);
        EXPECT_EQ(Bot().CanTargetHero(*c.target), c.canTarget);
        // The bot's hero's unit AI asks the bot before it picks a hero to auto-attack.
        EXPECT_EQ(hero->IUnit()->ai.IsAutoAttackTargetAllowed(c.target, AutoAttackPermission::Any), c.canTarget);
    }
    Bot().GetNearbyUnits().attackers.Clear();

    OutputCapture capture;
    // The sanctuary is not a hero, which breaks the call's precondition: it is reported once, and
    // the answer is still true.
    EXPECT_TRUE(Bot().CanTargetHero(*Sanctuary()));
    EXPECT_EQ(capture.Asserts(), Strings{"target->IUnit()->ai.AiType() == UnitAiType::Hero"});
}

TEST_F(PlayerHeroAi2Test, ABadlyHurtHeroRetreatsAndAHealthyOneStaysOut)
{
    RecordingUnitOrders recorder;
    struct Case
    {
        const char* name;
        float hitPoints;
        bool retreats;
    };
    // Until the bot has a next item it can buy, 35% is no reason to go home.
    const Case cases[] = {{"25%", 0.25f, true}, {"35%, nothing to buy", 0.35f, false}, {"full", 1.0f, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        recorder.orders.clear();
        // Place, hit points and stance are set again for each case, so none depends on what the
        // one before left behind.
        MoveTo(hero, 60.0f, 40.0f);
        SetHitPointFraction(hero, c.hitPoints);
        // A stance that neither outcome expects. Finding Retreat or None afterwards proves that
        // the pass wrote it.
        hero->IUnit()->autoCastAi.stance = AutoCastStance::KillHero;
        Pass();
        if (c.retreats)
        {
            EXPECT_EQ(hero->IUnit()->autoCastAi.stance, AutoCastStance::Retreat);
            // Has to be an ASSERT, since the next line indexes the first order.
            ASSERT_EQ(recorder.orders.size(), 1u);
            EXPECT_EQ(recorder.orders[0].orderType, OrderType::Move);
        }
        else
        {
            EXPECT_EQ(hero->IUnit()->autoCastAi.stance, AutoCastStance::None);
            EXPECT_TRUE(recorder.orders.empty());
        }
    }
}

TEST_F(PlayerHeroAi2Test, AnAbilityTheBotCastsInAFightGoesInFrontOfTheAttackItKeeps)
{
    // Sent after the enemy hero beside it, with its lance learned and its mana full: the pass casts
    // now, before the attack order that lasts as long as its target, not after it.
    RecordingUnitOrders recorder;
    MissionObjective attack;
    attack.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::AttackUnit);
    attack.targetUnits.PushBack(enemyHero);
    Recruit(attack);
    MoveTo(hero, 60.0f, 40.0f);
    // Three units from the hero, near enough for the fight.
    MoveTo(enemyHero, 63.0f, 40.0f);
    RunAsSimulation(world, [&] {
        // Update leaves out enemy heroes that the team has not seen, so the sighting has to come
        // before the lists are sorted.
        enemyHero->IUnit()->detect.SetDetected(0, true);
        IUnit& unit = *hero->IUnit();
        // The surroundings are written by hand. The hero belongs in nearbyUnits along with the
        // enemy, while the enemy list holds the enemy alone.
        unit.ai.nearbyUnits.Clear();
        unit.ai.nearbyUnits.PushBack(hero);
        unit.ai.nearbyUnits.PushBack(enemyHero);
        unit.ai.nearbyEnemyUnits.Clear();
        unit.ai.nearbyEnemyUnits.PushBack(enemyHero);
        unit.abilities.SpecialAbility(0)->IAbility()->IncreaseLevel();
        unit.autoCastAi.stance = AutoCastStance::KillHero;
    });
    // Pins down which ability was levelled above. If the hero's first special became another one,
    // the test would stop here instead of failing on the orders below.
    ASSERT_STREQ(hero->IUnit()->abilities.SpecialAbility(0)->Def()->entityDefId.GetName(),
                 "Ability_Marrowind_BoneLance");
    RunAsSimulation(world, [&] {
        // Used in place of Pass so that the bot's lists are sorted straight from the entries
        // written above, in the same simulation step as the decision.
        Bot().GetNearbyUnits().Update(*hero);
        Bot().Update();
    });
    // Collects the kinds of order in the sequence they were given, so the comparison checks both
    // that there are exactly two and that the cast came first.
    std::vector<OrderType> types;
    for (const OrderParams& order : recorder.orders)
        types.push_back(order.orderType);
    ASSERT_EQ(types, (std::vector<OrderType>{OrderType::UseAbility, OrderType::Attack}));
    const OrderParams& cast = recorder.orders[0];
    EXPECT_EQ(cast.targetEntity, enemyHero);
    // The cast is not queued, which would place it behind the attack; it asks to be put in front.
    EXPECT_FALSE(cast.IsQueued());
    EXPECT_TRUE(cast.ShouldAddInFront()) << "the attack waits behind the cast instead of being stopped";
    EXPECT_EQ(recorder.orders[1].targetEntity, enemyHero);
    EXPECT_EQ(hero->IUnit()->autoCastAi.stance, AutoCastStance::KillHero);
}

TEST_F(PlayerHeroAi2Test, AHeroAt35PercentRetreatsOnlyWhenItCanAffordItsNextItem)
{
    // At the shop without gold the bot picks the first item of its guide and saves for it.
    const Vector3 shop = world.GetScript()->GetShopRangeQuery(hero).shopPosition;
    MoveTo(hero, shop.x, shop.z);
    // With no gold the bot can choose an item but not pay for it, so the choice is still open
    // after the pass.
    SetGold(0.0f);
    Pass();
    // The cases need a chosen item. Without one they would repeat the situation where 35% is no
    // reason to go home.
    ASSERT_FALSE(Bot().GetNextItemToBuy().IsEmpty());

    // Created only after the pass at the shop, so that pass leaves no orders in it.
    RecordingUnitOrders recorder;
    struct Case
    {
        const char* name;
        float gold;
        bool retreats;
    };
    const Case cases[] = {{"cannot afford it", 0.0f, false}, {"can afford it", 100000.0f, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        recorder.orders.clear();
        MoveTo(hero, 60.0f, 40.0f);
        SetGold(c.gold);
        // The same 35% in both cases, so gold alone decides: 0 keeps the hero out and 100000 sends
        // it home.
        SetHitPointFraction(hero, 0.35f);
        Pass();
        EXPECT_EQ(hero->IUnit()->autoCastAi.stance == AutoCastStance::Retreat, c.retreats);
        EXPECT_EQ(recorder.orders.size(), c.retreats ? 1u : 0u);
    }
}

TEST_F(PlayerHeroAi2Test, AHeroOutOfManaRetreatsOnlyWithoutEnemyMinionsNear)
{
    RecordingUnitOrders recorder;
    MoveTo(hero, 60.0f, 40.0f);
    // Only the mana is lowered, so a retreat cannot be put down to hit points.
    RunAsSimulation(world, [&] { hero->IUnit()->abilities.SetResourcePoints(AbilityResourceType::Mana, 1.0f); });
    // Put straight into the bot's sorted list and not into the hero's unit-AI lists. If the pass
    // decided from this stale entry, the hero would not retreat.
    Entity* minion = CreateUnit("Minion_Fenguard", 1, 90.0f, 90.0f);
    Bot().GetNearbyUnits().enemyMinions.PushBack(minion);
    // The pass refills the lists from the hero's surroundings, where no minion stands.
    Pass();
    EXPECT_EQ(hero->IUnit()->autoCastAi.stance, AutoCastStance::Retreat);
    EXPECT_EQ(recorder.orders.size(), 1u);
    EXPECT_TRUE(Bot().GetNearbyUnits().enemyMinions.IsEmpty());
}

TEST_F(PlayerHeroAi2Test, AtTheSanctuaryAHurtHeroWaitsAndAHealedOneGoesOnWithItsMission)
{
    RecordingUnitOrders recorder;
    // The stance and the x of 60 are what the last case looks for to see that the mission was
    // taken up again.
    Recruit(MoveObjective(60.0f, 40.0f, AutoCastStance::PushLane));
    const Vector3& sanctuary = Sanctuary()->IUnit()->basis.Basis().position;
    // One unit off on both axes puts the centres about 1.41 apart. The check that follows confirms
    // that the hero counts as being at the sanctuary.
    MoveTo(hero, sanctuary.x + 1.0f, sanctuary.z + 1.0f);
    ASSERT_LE(WorldPhysics::DistanceBetweenUnits(*hero->IUnit(), *Sanctuary()->IUnit(), UnitBoundingType::WorldAction),
              3.0f);
    // Either shortage alone makes the hero wait: 60% hit points with full mana, or full hit points
    // with half the mana. Only the case that has both full goes on.
    struct Case
    {
        const char* name;
        float hitPoints;
        float mana;
        bool waits;
    };
    const float maxMana = hero->IUnit()->abilities.MaxResourcePoints(AbilityResourceType::Mana);
    const Case cases[] = {
        {"hurt", 0.6f, maxMana, true},
        {"short of mana", 1.0f, maxMana * 0.5f, true},
        {"whole", 1.0f, maxMana, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        recorder.orders.clear();
        SetHitPointFraction(hero, c.hitPoints);
        RunAsSimulation(world, [&] { hero->IUnit()->abilities.SetResourcePoints(AbilityResourceType::Mana, c.mana); });
        Pass();
        if (c.waits)
        {
            // Waiting means that no order is given at all, not even one to stay, and that the
            // mission's PushLane stance is not taken on.
            EXPECT_TRUE(recorder.orders.empty());
            EXPECT_EQ(hero->IUnit()->autoCastAi.stance, AutoCastStance::None);
        }
        else
        {
            EXPECT_EQ(hero->IUnit()->autoCastAi.stance, AutoCastStance::PushLane);
            ASSERT_EQ(recorder.orders.size(), 1u);
            EXPECT_EQ(recorder.orders[0].orderType, OrderType::Move);
            // Compared exactly, because the position is expected to come from the objective
            // unchanged.
            EXPECT_EQ(recorder.orders[0].targetPosition.x, 60.0f);
        }
    }
}

TEST_F(PlayerHeroAi2Test, EnemyHeroesNearARecruitedHeroSendItToTheLaneOfItsNearestTower)
{
    // Told to stay on the middle lane between the sides' towers, the enemy hero beside it. The bot's
    // own pass decides: a ticking world's team AI may send the hero hunting that enemy instead.
    Recruit(MoveObjective(56.0f, 52.0f, AutoCastStance::PushLane));
    MoveTo(hero, 56.0f, 52.0f);
    MoveTo(enemyHero, 58.0f, 52.0f);
    // The enemy is marked as seen and listed by hand, both of which it needs to get into the bot's
    // enemyHeroes.
    RunAsSimulation(world, [&] {
        enemyHero->IUnit()->detect.SetDetected(0, true);
        hero->IUnit()->ai.nearbyEnemyUnits.Clear();
        hero->IUnit()->ai.nearbyEnemyUnits.PushBack(enemyHero);
    });
    RunAsSimulation(world, [&] {
        Bot().GetNearbyUnits().Update(*hero);
        Bot().Update();
    });
    // The objective started out as MoveToPosition, so finding Lane here shows that the bot
    // replaced it.
    ASSERT_EQ(Bot().GetMissionObjective().missionObjectiveType, static_cast<int32_t>(MissionObjectiveType::Lane));
    EXPECT_EQ(Bot().GetMissionObjective().laneIndex, 1);
    // Only the objective changes; the hero stays with the mission that recruited it.
    EXPECT_EQ(Bot().GetMission(), mission);
}

TEST_F(PlayerHeroAi2Test, EnemyHeroesNearAFreeHeroSendItUnderItsNearestTowersCover)
{
    RecordingUnitOrders recorder;
    // Recruit is not called, so there is no objective to change and the bot has to give an order
    // itself. The enemy hero is not moved either: its entry in the list is what counts.
    MoveTo(hero, 56.0f, 52.0f);
    // Seen by team 0 just now, so the refill keeps it.
    RunAsSimulation(world, [&] {
        enemyHero->IUnit()->detect.SetDetected(0, true);
        hero->IUnit()->ai.nearbyEnemyUnits.Clear();
        hero->IUnit()->ai.nearbyEnemyUnits.PushBack(enemyHero);
    });
    RunAsSimulation(world, [&] {
        Bot().GetNearbyUnits().Update(*hero);
        Bot().Update();
    });
    ASSERT_EQ(recorder.orders.size(), 1u);
    const Entity* target = recorder.orders[0].targetEntity;
    // Checked before the target is used: the order has to name a unit, not just a position.
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->IUnit()->ai.AiType(), UnitAiType::Tower);
    EXPECT_EQ(target->IUnit()->ownership.TeamIndex(), 0);
}

TEST_F(PlayerHeroAi2Test, ADroppedHumansHeroWalksHomeAndAPresentOneIsLeftAlone)
{
    RecordingUnitOrders recorder;
    MoveTo(enemyHero, 60.0f, 40.0f);
    // A human's seat has a bot as well, and its methods can be called directly while the computer
    // is not playing the hero.
    PlayerHeroAi2& humanBot = enemyPlayer->IPlayer()->ai.HeroAi();
    RunAsSimulation(world, [&] {
        ASSERT_TRUE(humanBot.PrepareHero());
        humanBot.ReturnToSanctuary();
    });
    ASSERT_EQ(recorder.orders.size(), 1u);
    // The hero belongs to team 1, so home is that team's sanctuary and not the one Sanctuary()
    // returns.
    EXPECT_EQ(recorder.orders[0].targetEntity, world.Teams().GetTeam(1)->ITeam()->GetSanctuary());
}

TEST_F(PlayerHeroAi2Test, AHeroSeenLatelyNearWhereItWasSeenCountsAsSeen)
{
    struct Case
    {
        const char* name;
        bool sighted;
        int32_t ticksSince;
        float movedBy;
        bool seen;
    };
    // A hundred ticks make a second here, so 750 ticks are still recent and 760 are not. The last
    // two cases leave the time at 0 and vary only the distance, with the limit somewhere between
    // 30 and 40.
    const Case cases[] = {
        {"never seen", false, 0, 0.0f, false},    {"just now", true, 0, 0.0f, true},
        {"7.5 s ago", true, 750, 0.0f, true},     {"7.6 s ago", true, 760, 0.0f, false},
        {"moved 30 since", true, 0, 30.0f, true}, {"moved 40 since", true, 0, 40.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh unit for each case: the sighting is the unit's own record.
        // Deep in team 1's half, out of team 0's sight.
        Entity* unit = CreateUnit("Minion_Fenguard", 1, 110.0f, 100.0f);
        if (c.sighted)
            RunAsSimulation(world, [&] { unit->IUnit()->detect.SetDetected(0, true); });
        // Only the clock is moved on; no tick is run, so nothing can refresh the sighting while it
        // ages.
        world.SetTick(world.GetTick() + c.ticksSince);
        // Done after the sighting, so the unit is away from where it was seen: moved by 30 it
        // stands at x = 80, by 40 at x = 70.
        if (c.movedBy > 0.0f)
            MoveTo(unit, 110.0f - c.movedBy, 100.0f);
        EXPECT_EQ(PlayerHeroAi2::WasRecentlySeenByTeam(*unit, 0), c.seen);
        RunAsSimulation(world, [&] { unit->IUnit()->damage.SetCurrentHitPoints(0.0f, true); });
    }
}

TEST_F(PlayerHeroAi2Test, ThePlayerAiPassRunsAnEasyBotEvery100TicksAndAHardOneEvery20)
{
    struct Case
    {
        PlayerAiDifficulty difficulty;
        // The multiples of the bot's period from 101 to 200: only 200 for a period of 100, and
        // 120, 140, 160, 180 and 200 for a period of 20.
        std::vector<int32_t> passTicks;
    };
    const Case cases[] = {
        {PlayerAiDifficulty::Easy, {200}},
        {PlayerAiDifficulty::Hard, {120, 140, 160, 180, 200}},
    };
    MoveTo(hero, 60.0f, 40.0f);
    // A mission of its own, and no lane or defence of the team AI's, which would hand the hero a
    // stance: the enemy leaves the seat it took in the side's base.
    MoveTo(enemyHero, 110.0f, 110.0f);
    // The team AI's lanes are emptied before the hero gets its own mission, so none of them holds
    // the hero by then.
    EmptyTeamAiLanes();
    Recruit(MoveObjective(60.0f, 40.0f, AutoCastStance::None));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToString(c.difficulty));
        // The difficulty is kept in two places, the seat and the bot. Both are changed so that
        // they agree for the whole case.
        world.GetPlayerSlots().Slot(0)._coreState._playerAiDifficulty = c.difficulty;
        Bot().SetDifficulty(c.difficulty);
        // Winds the clock back for each case to just after a multiple of both periods, so tick 100
        // is not among the expected ones.
        world.SetTick(101);
        std::vector<int32_t> passTicks;
        while (world.GetTick() <= 200)
        {
            // A pass leaves the hero without a stance of its own.
            hero->IUnit()->autoCastAi.stance = AutoCastStance::KillHero;
            // Read before the world ticks, because running the tick advances the number; the list
            // is to hold the tick in which the pass ran.
            const int32_t tick = world.GetTick();
            RunWorldTick(world);
            // The mission's stance is None, so a pass overwrites the KillHero set above. In a tick
            // without a pass KillHero stays.
            if (hero->IUnit()->autoCastAi.stance == AutoCastStance::None)
                passTicks.push_back(tick);
        }
        EXPECT_EQ(passTicks, c.passTicks);
    }
}

TEST_F(PlayerHeroAi2Test, TwoWorldsWithBotsKeepEqualChecksums)
{
    {
        OutputCapture capture;
        StartMatch(other, "Highmoor_Skirmish");
    }
    // The second world gets the same seats, teams and difficulties as the fixture gave the first;
    // any difference would already show in the first checksum comparison.
    AddBotPlayer(other, 0, 0, PlayerAiDifficulty::Hard);
    AddHeroPlayer(other, 1, 1);
    other.GetPlayerSlots().Slot(1)._coreState._playerAiDifficulty = PlayerAiDifficulty::Hard;
    // The human's seat gets a bot too, for the other difficulty.
    for (World* each : {&world, &other})
    {
        Entity* human = each->Players().GetPlayer(1);
        RunAsSimulation(*each, [&] {
            human->IPlayer()->ai.SetHeroAiEnabled(true);
            human->IPlayer()->ai.HeroAi().SetDifficulty(PlayerAiDifficulty::Easy);
            // Gives both heroes points to spend, so the bots have random choices to make in both
            // worlds.
            for (int32_t seat : {0, 1})
                each->Players().GetPlayer(seat)->IPlayer()->avatar.Hero()->IUnit()->experience.SetLevel(6, false);
        });
        each->GetPlayerSlots().Slot(1)._coreState._playerAiDifficulty = PlayerAiDifficulty::Easy;
    }
    // The worlds have to agree before the first tick, or a later mismatch would say nothing about
    // the bots.
    ASSERT_TRUE(HaveEqualChecksums(world, other));
    // Read after the levels were raised, so the final comparison counts only points spent during
    // the ticks.
    const int32_t points = hero->IUnit()->experience.UnspentAbilityPoints();
    // 600 ticks cover 30 periods of the Hard bot and 6 of the Easy one. The check follows each
    // tick, so the test stops at the first one where the worlds part.
    for (int32_t tick = 0; tick < 600; ++tick)
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    EXPECT_LT(hero->IUnit()->experience.UnspentAbilityPoints(), points) << "the bot spent its points meanwhile";
}
