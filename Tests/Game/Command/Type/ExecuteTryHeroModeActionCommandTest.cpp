/*
 * Runs the four actions of the try-hero mode through the world's command path and checks what each
 * does to heroes, items, gold and time of day. Execute issues an action for a player from that
 * player's own seat; Learn and the purchases prepare state that a reset must undo. Captured prints
 * and asserts show how an action was logged or refused. Further tests cover a foreign seat, a
 * match in another mode and two worlds that must stay equal.
 */
#include "Game/Command/Type/ExecuteTryHeroModeActionCommand.h"

#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/Command/Type/IncreaseAbilityLevelCommand.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/DayNight/WorldDayNight.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/TryHeroMatch.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
constexpr const char* kFailedLine =
    "ExecuteTryHeroModeActionCommand::Execute - FAILED - Invalid change type requested\n";

class ExecuteTryHeroModeActionCommandTest : public TryHeroMatch
{
protected:
    // Issued by the first human for itself.
    void Execute(World& target, Entity* issuer, TryHeroModeActionType action)
    {
        // The id and the seat must name the same player; a mismatch is refused with an assert,
        // which a later test provokes by filling the command itself.
        ExecuteTryHeroModeActionCommand command;
        command.playerId.id = issuer->GetId();
        command.actionType = action;
        target.ExecuteCommand(command, issuer->IPlayer()->playerIndex);
    }
    void Execute(TryHeroModeActionType action) { Execute(world, humans[0], action); }

    // The line is printed before the action is carried out, so an unknown action prints it as
    // well, with an empty name.
    static std::string ExecutedLine(int32_t playerIndex, const char* actionName)
    {
        return "ExecuteTryHeroModeActionCommand::Execute - playerIndex: " + std::to_string(playerIndex) +
               " ActionType: " + actionName + "\n";
    }

    // The order is fixed, humans first and then bots, and tests index into it: entry 0 is the
    // issuer's hero and entry 3 the second bot's.
    std::vector<Entity*> Heroes() const
    {
        std::vector<Entity*> heroes;
        for (Entity* player : {humans[0], humans[1], bots[0], bots[1]})
            heroes.push_back(player->IPlayer()->avatar.Hero());
        return heroes;
    }
    static int32_t LevelOf(const Entity* hero) { return hero->IUnit()->experience.Level(); }

    // The player learns one level of its hero's special in slot, through the command.
    static void Learn(World& target, Entity* player, int32_t slot)
    {
        IncreaseAbilityLevelCommand command;
        // The special's id is read without a null check, so the slot must hold an ability.
        command.abilityId.id = SpecialOf(player, slot)->GetId();
        target.ExecuteCommand(command, player->IPlayer()->playerIndex);
    }
    static Entity* SpecialOf(const Entity* player, int32_t slot)
    {
        return player->IPlayer()->avatar.Hero()->IUnit()->abilities.SpecialAbility(slot);
    }
};
} // namespace

TEST_F(ExecuteTryHeroModeActionCommandTest, EveryHeroRisesOneLevelUpToTheTopWhileExperienceMayBeGained)
{
    Entity* top = Heroes()[3];
    // One hero starts at the top so that the two raises below can be seen to stop there.
    RunAsSimulation(world, [&] { top->IUnit()->experience.SetLevel(UnitExperience::kMaxLevel, false); });
    Entity* creep = CreateUnit("Minion_Fenguard", 1, 60.0f, 60.0f);
    ASSERT_NE(creep, nullptr);
    const int32_t creepLevel = LevelOf(creep);
    OutputCapture capture;
    Execute(TryHeroModeActionType::IncreaseHeroLevel);
    Execute(TryHeroModeActionType::IncreaseHeroLevel);
    const std::vector<Entity*> heroes = Heroes();
    // Levels count from 0, so two raises bring the other three heroes to 2.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(LevelOf(heroes[i]), 2) << i;
    EXPECT_EQ(LevelOf(top), UnitExperience::kMaxLevel);
    EXPECT_EQ(LevelOf(creep), creepLevel);
    EXPECT_EQ(capture.Prints(), Strings(2, ExecutedLine(0, "IncreaseHeroLevel")));

    // The same switch that stops ordinary experience also blocks this action: the level stays at 2
    // and nothing asserts.
    world.GetDebugWorldState().disableExperienceGain = true;
    Execute(TryHeroModeActionType::IncreaseHeroLevel);
    EXPECT_EQ(LevelOf(heroes[0]), 2);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
}

// Every hero starts over with its items sold back at their full price; a computer player loses its
// gold, a human keeps its refunds. What the humans' items were once worth stays the mark.
TEST_F(ExecuteTryHeroModeActionCommandTest, ResettingSellsEveryItemAndStartsEveryHeroOver)
{
    GiveGold(bots[0], 400.0f);
    Buy(world, humans[0], "Item_IronBlade");
    Buy(world, bots[0], "Item_ThornGuard");
    ASSERT_EQ(Gold(bots[0]), 450.0f);
    Execute(TryHeroModeActionType::IncreaseHeroLevel);
    Entity* hero = Heroes()[0];
    HeroMoveToPositionCommand move;
    move.x = 80.0f;
    move.z = 80.0f;
    world.ExecuteCommand(move, 0);
    // One tick turns the move command into a current order, so the reset has something to cancel.
    RunWorldTick(world);
    ASSERT_NE(hero->IUnit()->orders.CurrentOrder(), nullptr);
    int32_t scriptChecksum = 0;
    // The script's own checksum is taken before the reset and must be the same after it, since a
    // reset may not lower the recorded item value.
    script.GetChecksum(scriptChecksum);

    OutputCapture capture;
    Execute(TryHeroModeActionType::ResetHeroes);
    for (Entity* each : Heroes())
        EXPECT_EQ(LevelOf(each), 0);
    EXPECT_EQ(hero->IUnit()->orders.CurrentOrder(), nullptr);
    for (Entity* player : {humans[0], humans[1], bots[0], bots[1]})
        EXPECT_EQ(player->IPlayer()->items.inventoryItems.CountItems(), 0);
    // 300 is the full price of the blade, and the script's mark further down shows the same
    // figure. The bot had 450 in hand as well as an item to refund, and ends with 0.
    EXPECT_EQ(Gold(humans[0]), 300.0f);
    EXPECT_EQ(Gold(bots[0]), 0.0f);
    EXPECT_EQ(Gold(bots[1]), 0.0f);
    int32_t after = 0;
    script.GetChecksum(after);
    EXPECT_EQ(after, scriptChecksum);
    EXPECT_EQ(script.State().humanPlayerOwnedItemsMaxValue, 300.0f);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
}

// A hero starts over with nothing learned and no glyph: its learned levels come back as the one
// point of level 0 with their cooldowns ready, its glyphs leave the world and count as never
// owned, so that each may be bought again, and its mana is full.
TEST_F(ExecuteTryHeroModeActionCommandTest, ResettingForgetsLearnedAbilitiesAndGlyphs)
{
    Entity* player = humans[0];
    Entity* hero = player->IPlayer()->avatar.Hero();
    // The reference stays in use after the reset, which works because the hero is set back in
    // place and not replaced by a new entity.
    IUnit& unit = *hero->IUnit();
    Execute(TryHeroModeActionType::IncreaseHeroLevel);
    Execute(TryHeroModeActionType::IncreaseHeroLevel);
    // Level 2 gives three ability points, one for each of the levels 0, 1 and 2. Two go to slot 0,
    // which climbs from -1 to 1, and one to slot 1, which climbs from -1 to 0, so none is left.
    Learn(world, player, 0);
    Learn(world, player, 0);
    Learn(world, player, 1);
    ASSERT_EQ(SpecialOf(player, 0)->IAbility()->Level(), 1);
    ASSERT_EQ(SpecialOf(player, 1)->IAbility()->Level(), 0);
    ASSERT_EQ(unit.experience.UnspentAbilityPoints(), 0);
    // A quarter of the way through its cooldown; 1 means ready, which is what the reset must
    // restore.
    SpecialOf(player, 0)->IAbility()->useState.cooldownProgress.progress = 0.25f;
    Buy(world, player, "Item_GlyphOfMending");
    PlayerItems& items = player->IPlayer()->items;
    ASSERT_EQ(items.glyphItems.CountItems(), 1);
    // The id is kept rather than the pointer, because the reset removes the item and the later
    // lookup by id has to find nothing.
    const int32_t glyphId = items.glyphItems.ItemAt(0)->GetId();
    ASSERT_EQ(items.proxyAllGlyphItems.Count(), 1);
    unit.abilities.SetResourcePoints(AbilityResourceType::Mana, 10.0f);

    OutputCapture capture;
    Execute(TryHeroModeActionType::ResetHeroes);
    // Level -1 means not learned, while 0 is already the first learned level.
    for (const int32_t slot : {0, 1})
        EXPECT_EQ(SpecialOf(player, slot)->IAbility()->Level(), -1) << slot;
    EXPECT_EQ(SpecialOf(player, 0)->IAbility()->useState.cooldownProgress.progress, 1.0f);
    EXPECT_EQ(unit.experience.UnspentAbilityPoints(), 1);
    EXPECT_EQ(items.glyphItems.CountItems(), 0);
    // This list must be emptied along with the glyph slots, or the glyph would still count as
    // owned and could not be bought again.
    EXPECT_TRUE(items.proxyAllGlyphItems.IsEmpty());
    EXPECT_EQ(world.Entities().FindEntity(glyphId, EntityType::Item), nullptr);
    EXPECT_EQ(unit.abilities.ResourcePoints(AbilityResourceType::Mana),
              unit.abilities.MaxResourcePoints(AbilityResourceType::Mana));

    Buy(world, player, "Item_GlyphOfMending");
    EXPECT_EQ(items.glyphItems.CountItems(), 1) << "bought again with the level-0 glyph point";
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
}

// The shipped mode's match starts by day.
TEST_F(ExecuteTryHeroModeActionCommandTest, DayAndNightTurnAtOnce)
{
    ASSERT_EQ(world.DayNight().GetState(), WorldDayNightState::Day);
    Execute(TryHeroModeActionType::ToggleDayNight);
    // No world tick runs between the command and this check, so the change has to happen inside
    // the command.
    EXPECT_EQ(world.DayNight().GetState(), WorldDayNightState::Night);
    Execute(TryHeroModeActionType::ToggleDayNight);
    EXPECT_EQ(world.DayNight().GetState(), WorldDayNightState::Day);
}

// Resetting the map changes nothing; an action outside the four is logged as failed. Neither
// touches the world.
TEST_F(ExecuteTryHeroModeActionCommandTest, TheMapResetAndUnknownActionsLeaveTheWorldAsItWas)
{
    // The values -1 and 4 lie just outside the valid actions 0 to 3. Both print the usual line
    // with an empty name, then the failure line, and assert once.
    const struct
    {
        int32_t action;
        Strings prints;
        Strings asserts;
    } cases[] = {
        {3, {ExecutedLine(0, "ResetMap")}, {}},
        {-1, {ExecutedLine(0, ""), kFailedLine}, {"false"}},
        {4, {ExecutedLine(0, ""), kFailedLine}, {"false"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.action);
        const WorldChecksum before = world.CalculateChecksum(WorldChecksumParams::Whole());
        // Created inside the loop, so each case sees its own prints and asserts and nothing from
        // the one before.
        OutputCapture capture;
        Execute(static_cast<TryHeroModeActionType>(c.action));
        EXPECT_EQ(capture.Prints(), c.prints);
        EXPECT_EQ(capture.Asserts(), c.asserts);
        EXPECT_TRUE(WorldChecksum::IsEqual(before, world.CalculateChecksum(WorldChecksumParams::Whole())));
    }
}

TEST_F(ExecuteTryHeroModeActionCommandTest, NothingHappensForAnotherSeatsPlayerOrOutsideTheMode)
{
    OutputCapture capture;
    ExecuteTryHeroModeActionCommand command;
    // The second human's id is sent from seat 0, so the player lookup fails.
    command.playerId.id = humans[1]->GetId();
    command.actionType = TryHeroModeActionType::IncreaseHeroLevel;
    world.ExecuteCommand(command, 0);
    EXPECT_EQ(capture.Asserts(), Strings{"player != NULL"});
    // The action would raise all heroes had it run, so looking at the issuer's hero is enough.
    EXPECT_EQ(LevelOf(Heroes()[0]), 0);

    // The shipped open mode runs on the base rules.
    StartMatch(other, "Highmoor_Open");
    Entity* player = AddHeroPlayer(other, 0, 0);
    Execute(other, player, TryHeroModeActionType::IncreaseHeroLevel);
    // The capture still holds the first assert, so the refusal outside the mode appears as a
    // second entry.
    EXPECT_EQ(capture.Asserts(), Strings({"player != NULL", "world->script->GetTryHeroWorldScript() != NULL"}));
    EXPECT_EQ(LevelOf(player->IPlayer()->avatar.Hero()), 0);
}

TEST_F(ExecuteTryHeroModeActionCommandTest, TwoWorldsGivenTheSameActionsStayEqual)
{
    // Built with the same steps in the same order as the first world, since any difference in
    // setup would count as a difference in the comparison.
    StartMatch(other, kGameMode);
    Configure(other);
    Entity* otherHumans[2] = {};
    Entity* otherBots[2] = {};
    AddPlayers(other, otherHumans, otherBots);
    const auto act = [&](World& each) {
        // Entities belong to one world, so the issuer is picked to match the world being acted on.
        Entity* issuer = &each == &world ? humans[0] : otherHumans[0];
        Buy(each, issuer, "Item_IronBlade");
        Buy(each, issuer, "Item_GlyphOfMending");
        Execute(each, issuer, TryHeroModeActionType::IncreaseHeroLevel);
        Learn(each, issuer, 0);
        Execute(each, issuer, TryHeroModeActionType::ResetHeroes);
        Execute(each, issuer, TryHeroModeActionType::IncreaseHeroLevel);
    };
    OutputCapture capture;
    EXPECT_TRUE(RunTwinWorlds(
        world, other, act, [] { return false; }, 30));
    // The hero rises to 1, falls back to 0 with the reset and rises once more. The glyph and the
    // learned special came before the reset, so both are gone.
    EXPECT_EQ(LevelOf(Heroes()[0]), 1);
    EXPECT_EQ(humans[0]->IPlayer()->items.glyphItems.CountItems(), 0);
    EXPECT_EQ(SpecialOf(humans[0], 0)->IAbility()->Level(), -1);
}
