/*
 * Runs debug action commands on a live match and checks their effect on units, players and the
 * world's debug state. Action builds a command from the ids of its targets, a test fills in the
 * fields that its action reads, and Run executes it as seat 3. Targets that must stay untouched
 * are checked beside those that change, and bad input is checked by an unchanged value, count or
 * checksum. The last test replays one list of commands in two worlds and compares them after each
 * tick.
 */
#include "Game/Command/Type/ExecuteDebugActionCommand.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Support/FakeWorldClient.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The shipped map with two human players (seats 3 and 4) and their heroes.
class ExecuteDebugActionCommandTest : public HighmoorHeroesMatch
{
protected:
    // Targets travel as ids in the order given, which matters to SwitchSkin, where the first unit
    // decides the definition. An empty list is valid and serves actions that name no entity, such
    // as SpawnUnits.
    static ExecuteDebugActionCommand Action(ExecuteDebugActionType action, std::initializer_list<const Entity*> targets)
    {
        ExecuteDebugActionCommand command;
        command.action = action;
        for (const Entity* target : targets)
        {
            command.entityIds.PushBack(EntityId(target->GetId()));
        }
        return command;
    }

    // Seat 3 issues all commands, also those aimed at seat 4's player or hero, so the tests show
    // that the targets come from the id list and not from the issuer.
    void Run(ExecuteDebugActionCommand& command, World& target) { target.ExecuteCommand(command, 3); }
    void Run(ExecuteDebugActionCommand& command) { Run(command, world); }

    static const Vector3& PositionOf(const Entity* unit) { return unit->IUnit()->basis.Basis().position; }
    static float Gold(const Entity* player) { return player->IPlayer()->economy.GetAssets().GetGold(); }

    // Compares definition names over the world's whole unit list, so callers take a count
    // beforehand and test the difference; units of that name that already stand on the map do no
    // harm.
    int32_t CountUnitsNamed(const char* name) const
    {
        int32_t count = 0;
        const EntityList& units = world.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
            count += std::string((*i)->Def()->entityDefId.GetName()) == name ? 1 : 0;
        return count;
    }
};
} // namespace

TEST_F(ExecuteDebugActionCommandTest, UnitActionsMoveLevelAndDamageTheNamedUnitsOnly)
{
    OutputCapture capture;
    ExecuteDebugActionCommand teleport = Action(ExecuteDebugActionType::Teleport, {hero});
    teleport.position = Vector3(40.0f, 0.0f, 44.0f);
    // An id that names no unit is passed over.
    teleport.entityIds.PushBack(EntityId());
    Run(teleport);
    EXPECT_FLOAT_EQ(PositionOf(hero).x, 40.0f);
    EXPECT_FLOAT_EQ(PositionOf(hero).z, 44.0f);

    const Vector3 enemyAt = PositionOf(enemyHero);
    ExecuteDebugActionCommand up = Action(ExecuteDebugActionType::TeleportUp, {enemyHero});
    Run(up);
    // TeleportUp works from where the unit stands and ignores the command's position: y grows by
    // 20 and x stays.
    EXPECT_FLOAT_EQ(PositionOf(enemyHero).y, enemyAt.y + 20.0f);
    EXPECT_FLOAT_EQ(PositionOf(enemyHero).x, enemyAt.x);

    const int32_t level = hero->IUnit()->experience.Level();
    ExecuteDebugActionCommand raise = Action(ExecuteDebugActionType::IncreaseLevel, {hero});
    Run(raise);
    EXPECT_EQ(hero->IUnit()->experience.Level(), level + 1);
    // Both heroes start at the same level, so the hero's old level also serves as the expected
    // level of the enemy, who was not named.
    EXPECT_EQ(enemyHero->IUnit()->experience.Level(), level);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
}

// The damage action has to get past the trait by turning on ignoreCannotBeDamagedTrait for its own
// duration. Running it with the switch off and then on proves that the earlier value is put back,
// rather than the switch simply being cleared.
TEST_F(ExecuteDebugActionCommandTest, DebugDamageHurtsAUnitThatCannotBeDamagedAndRestoresTheSwitch)
{
    hero->IUnit()->traits.AddDynamicTrait(UnitTrait::CannotBeDamagedFromScript);
    for (const bool switchBefore : {false, true})
    {
        SCOPED_TRACE(switchBefore);
        // The second pass leaves the switch on, and the check after the untyped damage below
        // relies on that.
        world.GetDebugWorldState().ignoreCannotBeDamagedTrait = switchBefore;
        const float before = hero->IUnit()->damage.CurrentHitPoints();
        ExecuteDebugActionCommand damage = Action(ExecuteDebugActionType::DoDamage, {hero});
        damage.actionAmount = 50.0f;
        damage.damageType = DamageType::Pure;
        Run(damage);
        EXPECT_LT(hero->IUnit()->damage.CurrentHitPoints(), before);
        EXPECT_EQ(world.GetDebugWorldState().ignoreCannotBeDamagedTrait, switchBefore);
    }

    // Without a damage type nothing lands, and the switch is left alone.
    OutputCapture capture;
    const float before = hero->IUnit()->damage.CurrentHitPoints();
    // damageType keeps its default here, which the damage code rejects with the assert expected
    // below; the hit points must not move.
    ExecuteDebugActionCommand untyped = Action(ExecuteDebugActionType::DoDamage, {hero});
    untyped.actionAmount = 50.0f;
    Run(untyped);
    EXPECT_FLOAT_EQ(hero->IUnit()->damage.CurrentHitPoints(), before);
    EXPECT_TRUE(world.GetDebugWorldState().ignoreCannotBeDamagedTrait);
    EXPECT_EQ(capture.Asserts(), Strings{"_damageInfo.damageType != DamageType::Invalid"});
}

TEST_F(ExecuteDebugActionCommandTest, AResourceIndexIsUsedOnlyWhenItIsAWholeIndexOfTheUnitsResources)
{
    UnitAbilities& abilities = hero->IUnit()->abilities;
    ASSERT_GT(abilities.Def().resources.Count(), 0);
    const AbilityResourceType type = abilities.ResourceTypeOfSlot(0);
    // Emptied first, so that a wrongly accepted index would show as a jump from 0 to 12.
    abilities.SetResourcePoints(type, 0.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = 3.0e9f;
    // Each value fails in its own way: -1 lies below the range, 0.5 is not whole, 7 lies past the
    // unit's resources, 3.0e9 exceeds the largest int32_t (2147483647) and cannot be converted to
    // one, and NaN makes every ordered comparison false, so a check written as "reject if below or
    // above" would let it through.
    for (const float index : {-1.0f, 0.5f, 7.0f, huge, nan})
    {
        SCOPED_TRACE(index);
        ExecuteDebugActionCommand set = Action(ExecuteDebugActionType::SetAbilityResource, {hero});
        set.resourceIndex = index;
        set.actionAmount = 12.0f;
        Run(set);
        EXPECT_FLOAT_EQ(abilities.ResourcePoints(type), 0.0f);
    }
    ExecuteDebugActionCommand set = Action(ExecuteDebugActionType::SetAbilityResource, {hero});
    set.resourceIndex = 0.0f;
    set.actionAmount = 12.0f;
    Run(set);
    // The amount is capped by the resource's maximum: a maximum of 200 would give 12, a maximum of
    // 10 would give 10.
    EXPECT_FLOAT_EQ(abilities.ResourcePoints(type), std::min(12.0f, abilities.MaxResourcePoints(type)));
}

TEST_F(ExecuteDebugActionCommandTest, PlayerActionsPayRaiseSwitchAndToggleTheNamedPlayers)
{
    OutputCapture capture;
    const float gold = Gold(player);
    ExecuteDebugActionCommand assets = Action(ExecuteDebugActionType::AddAssets, {player});
    assets.actionAmount = 250.0f;
    Run(assets);
    EXPECT_FLOAT_EQ(Gold(player), gold + 250.0f);
    // Both players start with equal gold, so the amount read from the first one is also the
    // baseline for the second, here and after the quick start.
    EXPECT_FLOAT_EQ(Gold(enemyPlayer), gold);

    ExecuteDebugActionCommand quickStart = Action(ExecuteDebugActionType::QuickStart, {enemyPlayer});
    Run(quickStart);
    // QuickStart does three things at once: it pays 30000 gold, lifts the hero to the top level
    // and teaches it abilities, of which the special in slot 0 is checked.
    EXPECT_FLOAT_EQ(Gold(enemyPlayer), gold + 30000.0f);
    EXPECT_EQ(enemyHero->IUnit()->experience.Level(), UnitExperience::kMaxLevel);
    Entity* special = enemyHero->IUnit()->abilities.SpecialAbility(0);
    ASSERT_NE(special, nullptr);
    EXPECT_GT(special->IAbility()->Level(), 0);

    // A new hero of the named definition keeps the old one's level.
    ExecuteDebugActionCommand switchHero = Action(ExecuteDebugActionType::SwitchHero, {enemyPlayer});
    switchHero.entityDefId.SetName("Hero_Sedgeborn");
    Run(switchHero);
    // The switch puts a new entity in the hero's place, so the hero is fetched again through the
    // avatar; enemyHero still points to the old one and must not be used from here on.
    const Entity* newHero = enemyPlayer->IPlayer()->avatar.Hero();
    ASSERT_NE(newHero, nullptr);
    EXPECT_STREQ(newHero->Def()->entityDefId.GetName(), "Hero_Sedgeborn");
    EXPECT_EQ(newHero->IUnit()->experience.Level(), UnitExperience::kMaxLevel);

    ExecuteDebugActionCommand toggle = Action(ExecuteDebugActionType::TogglePlayerAi, {player});
    Run(toggle);
    EXPECT_TRUE(player->IPlayer()->ai.IsHeroAiEnabled());
    EXPECT_FALSE(enemyPlayer->IPlayer()->ai.IsHeroAiEnabled());
    // The command holds no target state, so running the same object again flips the switch back.
    Run(toggle);
    EXPECT_FALSE(player->IPlayer()->ai.IsHeroAiEnabled());
}

TEST_F(ExecuteDebugActionCommandTest, AClientsChatShowsTheActionAndTheAiSwitch)
{
    FakeWorldClient client;
    client.world = &world;
    world.SetWorldClient(&client, nullptr);
    OutputCapture capture;
    ExecuteDebugActionCommand toggle = Action(ExecuteDebugActionType::TogglePlayerAi, {player});
    Run(toggle);
    const std::string name = player->IPlayer()->name.GetBuffer();
    // Two messages in a fixed order: the action is announced first, with the issuing player's
    // name, and the AI switch reports its result afterwards by seat number.
    EXPECT_EQ(client.matchMessages,
              Strings({name + " executing debug action : TogglePlayerAi", "player 3 AI enabled"}));
    // The client is a local variable and the world outlives it, so it is detached before the test
    // returns.
    world.SetWorldClient(nullptr, nullptr);
}

TEST_F(ExecuteDebugActionCommandTest, SpawnUnitsMakesCountUnitsTurnedByTheRotation)
{
    OutputCapture capture;
    const int32_t before = CountUnitsNamed("Creep_Bogwolf");
    ExecuteDebugActionCommand spawn;
    spawn.action = ExecuteDebugActionType::SpawnUnits;
    spawn.entityDefId.SetName("Creep_Bogwolf");
    spawn.position = Vector3(60.0f, 0.0f, 40.0f);
    spawn.spawnTeamIndex = 1;
    // The count has not been set yet, and its default spawns nothing even though the definition,
    // position and team are all valid.
    Run(spawn);
    EXPECT_EQ(CountUnitsNamed("Creep_Bogwolf"), before);

    // Indices outside the seats and teams spawn nothing.
    for (const auto& [playerIndex, teamIndex] : {std::pair{16, 1}, {-2, 1}, {-1, 2}, {-1, -2}})
    {
        ExecuteDebugActionCommand stray = spawn;
        // A count of 1 is needed to make the case meaningful: with the default count nothing would
        // appear whatever the indices were. The first two pairs have a bad player index, the last
        // two a bad team index.
        stray.count = 1;
        stray.spawnPlayerIndex = playerIndex;
        stray.spawnTeamIndex = teamIndex;
        Run(stray);
    }
    EXPECT_EQ(CountUnitsNamed("Creep_Bogwolf"), before);

    spawn.count = 2;
    spawn.initialRotation = 90.0f;
    Run(spawn);
    EXPECT_EQ(CountUnitsNamed("Creep_Bogwolf"), before + 2);
    // New units are appended to the list, so its last entry is one of the two just made.
    const Entity* spawned = world.Entities().Units().GetAt(world.Entities().Units().Count() - 1);
    // Row 2 of the rotation is the forward axis, (0, 0, 1) without a turn. A turn of 90 degrees
    // about the vertical moves its whole length from z to x; the absolute value leaves the
    // direction of the turn open.
    const Vector3 forward = spawned->IUnit()->basis.Basis().rotation.GetRow(2);
    EXPECT_NEAR(std::fabs(forward.x), 1.0f, 1e-4f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
    EXPECT_EQ(spawned->IUnit()->ownership.TeamIndex(), 1);
}

TEST_F(ExecuteDebugActionCommandTest, SwitchSkinMovesEveryUnitOfTheFirstUnitsDefinitionToTheGroup)
{
    OutputCapture capture;
    // Shares its definition with both player heroes, so naming this one unit must be enough to
    // change all three.
    Entity* thirdHero = CreateUnit(hero->Def()->entityDefId.GetName(), 0, 40.0f, 40.0f);
    Entity* minion = CreateUnit("Minion_Fenguard", 0, 42.0f, 40.0f);
    ASSERT_NE(thirdHero, nullptr);
    ASSERT_NE(minion, nullptr);
    const auto groupOf = [](const Entity* unit) { return unit->IUnit()->skins.SkinGroupIndex(); };
    EXPECT_EQ(groupOf(hero), 0);

    // The first unit names the definition; the others of the list change only by it.
    ExecuteDebugActionCommand frost = Action(ExecuteDebugActionType::SwitchSkin, {thirdHero, minion});
    // The minion is in the list too but has another definition, so it must stay in group 0.
    frost.skinGroupIndex = 1;
    Run(frost);
    for (const Entity* unit : {hero, enemyHero, thirdHero})
        EXPECT_EQ(groupOf(unit), 1);
    EXPECT_EQ(groupOf(minion), 0);
    // Only the group moves; the index of the skin within it stays 0.
    EXPECT_EQ(hero->IUnit()->skins.SkinIndex(), 0);

    // A group the definition does not have changes nothing.
    WorldChecksumParams full;
    // Taken while the heroes are in group 1, so that any stray switch would change the checksum.
    const WorldChecksum before = world.CalculateChecksum(full);
    for (const int32_t index : {2, -1})
    {
        ExecuteDebugActionCommand stray = Action(ExecuteDebugActionType::SwitchSkin, {hero});
        stray.skinGroupIndex = index;
        Run(stray);
    }
    // A player is not a unit, so the list yields no first unit and hence no definition. Group 0 is
    // a valid group and differs from the current one, which means a switch that went through would
    // be noticed.
    ExecuteDebugActionCommand noUnits = Action(ExecuteDebugActionType::SwitchSkin, {player});
    noUnits.skinGroupIndex = 0;
    Run(noUnits);
    EXPECT_TRUE(WorldChecksum::IsEqual(world.CalculateChecksum(full), before));
    EXPECT_EQ(groupOf(hero), 1);

    frost.skinGroupIndex = 0;
    Run(frost);
    EXPECT_EQ(groupOf(enemyHero), 0);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
}

TEST_F(ExecuteDebugActionCommandTest, TheDebugStateIsSyncedAndActionsOutsideTheTableChangeNothing)
{
    OutputCapture capture;
    DebugWorldState synced;
    synced.disableExperienceGain = true;
    ExecuteDebugActionCommand sync;
    sync.action = ExecuteDebugActionType::SyncDebugWorldState;
    // The state is copied from the command into the world as a whole, not merged field by field by
    // the caller.
    sync.debugWorldState = synced;
    Run(sync);
    EXPECT_TRUE(world.GetDebugWorldState().disableExperienceGain);
    // Experience gain is off now, so the level stays.
    const int32_t level = hero->IUnit()->experience.Level();
    ExecuteDebugActionCommand raise = Action(ExecuteDebugActionType::IncreaseLevel, {hero});
    Run(raise);
    EXPECT_EQ(hero->IUnit()->experience.Level(), level);

    // Checked before the stray actions, because the capture keeps collecting and the last check
    // expects exactly their two asserts.
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];

    WorldChecksumParams full;
    const WorldChecksum before = world.CalculateChecksum(full);
    for (const int32_t value : {-1, 17})
    {
        ExecuteDebugActionCommand stray = Action(static_cast<ExecuteDebugActionType>(value), {hero, player});
        // The targets and the amount are usable by real actions, so a value that slipped into a
        // neighbouring action would alter the world and its checksum.
        stray.actionAmount = 100.0f;
        Run(stray);
    }
    EXPECT_TRUE(WorldChecksum::IsEqual(world.CalculateChecksum(full), before));
    EXPECT_EQ(capture.Asserts(), Strings({"false", "false"}));
}

// Guards determinism: equal worlds given equal commands at equal ticks must never drift apart.
TEST_F(ExecuteDebugActionCommandTest, TwoWorldsRunningTheSameActionsStayEqual)
{
    HighmoorMatch::StartMatch(other);
    Entity* otherPlayer = AddHeroPlayer(other, 3, 0);
    AddHeroPlayer(other, 4, 1);
    // The commands carry ids taken from the first world, so they mean the same in the second only
    // if its entities were created in the same order and got the same ids.
    ASSERT_EQ(otherPlayer->GetId(), player->GetId());

    std::vector<ExecuteDebugActionCommand> commands;
    commands.push_back(Action(ExecuteDebugActionType::QuickStart, {player}));
    commands.push_back(Action(ExecuteDebugActionType::Teleport, {enemyHero}));
    commands.back().position = Vector3(50.0f, 0.0f, 50.0f);
    commands.push_back(Action(ExecuteDebugActionType::DoDamage, {enemyHero}));
    commands.back().damageType = DamageType::Physical;
    commands.back().actionAmount = 120.0f;
    commands.push_back(Action(ExecuteDebugActionType::SpawnUnits, {}));
    commands.back().entityDefId.SetName("Creep_Bogwolf");
    commands.back().count = 2;
    commands.back().position = Vector3(52.0f, 0.0f, 50.0f);
    commands.back().spawnTeamIndex = 1;
    commands.push_back(Action(ExecuteDebugActionType::RemoveBuffs, {hero, enemyHero}));
    commands.push_back(Action(ExecuteDebugActionType::SwitchSkin, {enemyHero}));
    commands.back().skinGroupIndex = 1;

    OutputCapture capture;
    WorldChecksumParams full;
    // The six commands go out at ticks 0, 60, 120, 180, 240 and 300, which leaves the last one 60
    // more ticks to show a late difference.
    for (int32_t tick = 0; tick < 360; ++tick)
    {
        for (World* each : {&world, &other})
        {
            // The command runs before the tick in both worlds; a different order in one of them
            // would itself make them differ.
            if (tick % 60 == 0 && tick / 60 < static_cast<int32_t>(commands.size()))
                Run(commands[tick / 60], *each);
            RunWorldTick(*each);
        }
        // Stops at the first unequal tick, which points to the command that caused the drift.
        ASSERT_TRUE(HaveEqualChecksums(world, other, full)) << "tick " << tick;
    }
}
