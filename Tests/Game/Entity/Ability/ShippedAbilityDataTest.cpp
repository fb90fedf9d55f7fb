// The ability definitions the game ships: they load without a report, validate, and their attacks
// and specials do what their names promise when a hero uses them in a match.
#include "Game/Entity/Ability/AutoCastConditions.h"
#include "Game/Entity/Ability/AutoCastStance.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/ApplyDamageOperatorAtomic.h"
#include "Game/World/Action/Operator/PlayProjectileEffectFromSecondaryEntityOperatorAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnSingleEntityAtomic.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/PlayerSlots/PlayerSlot.h"
#include "Support/AbilityActionRun.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenUnitWorld.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TestPaths.h"
#include "Support/TestSeats.h"
#include "Support/WorldStateRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
// The first test takes these names twice: once to load and validate, then again to check how the
// attack is built. In that second pass only the name "Ability_Attack_Melee" is treated as a strike
// without a missile, so any other name added here must also carry a flight operator.
const char* const kAttacks[] = {"Ability_Attack_Melee", "Ability_Attack_Ranged", "Ability_Attack_Tower"};
// A name added here must have auto-cast conditions for a fight with a hero, or be skipped by name
// in that test as Ability_Recall is.
const char* const kSpecials[] = {"Ability_Marrowind_BoneLance",
                                 "Ability_Marrowind_Gravequake",
                                 "Ability_Marrowind_Marrowmend",
                                 "Ability_Marrowind_Leap",
                                 "Ability_Marrowind_RaiseThrall",
                                 "Ability_Sedgeborn_ThornDart",
                                 "Ability_Sedgeborn_ReedStorm",
                                 "Ability_Sedgeborn_MossCloak",
                                 "Ability_Sedgeborn_Dash",
                                 "Ability_Sedgeborn_SeedShot",
                                 "Ability_Recall"};

// Passes on whatever the id finds, null included. The load test and the first auto-cast loop
// assert on the result before they use it; the other callers dereference it at once.
Entity* AbilityProxy(const char* name)
{
    EntityDefId id;
    id.SetName(name);
    return id.GetProxyEntity();
}

TEST(ShippedAbilityDataTest, EveryShippedAbilityLoadsAndValidatesWithoutAReport)
{
    ScopedWorldSystems systems(false);
    // The data directory has to be known before the two Setup calls below, which load from it.
    systems.Data().GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    // Capturing starts before the setup, so a report made while the constants or definitions load
    // fails the test just as one from Validate does.
    OutputCapture capture;
    systems.EntitySystems().Constants().Setup();
    systems.EntitySystems().DefSystem().Setup();
    // Three attacks and eleven specials, so fourteen names go through the same checks.
    std::vector<const char*> names(std::begin(kAttacks), std::end(kAttacks));
    names.insert(names.end(), std::begin(kSpecials), std::end(kSpecials));
    for (const char* name : names)
    {
        SCOPED_TRACE(name);
        Entity* proxy = AbilityProxy(name);
        ASSERT_NE(proxy, nullptr);
        EntityDef& def = *proxy->Def();
        const IAbilityDef* ability = IAbilityDef::FromDef(&def);
        ASSERT_NE(ability, nullptr);
        // A fatal check, because the atomic is dereferenced below. It ends the whole test, so the
        // names after a broken one are not looked at in that run.
        ASSERT_NE(ability->activeAction.atomic, nullptr);
        // The three Validate calls give nothing back that is used here. What they find reaches the
        // test only through the capture, which is compared after the loop.
        def.Validate(nullptr);
        ability->activeAction.constraint.Validate(def);
        ability->activeAction.atomic->Validate(def);
        EXPECT_GT(ability->ExecuteTime(), 0.0f);
        // The action must take place no later than the use ends. Equal times pass.
        EXPECT_LE(ability->ExecuteTime(), ability->StopTime());
        // Only the presence of a cooldown table is asked for, not its values.
        EXPECT_NE(ability->ValueTable(WorldActionValueType::AbilityCooldown), nullptr);
    }
    // Comparing with an empty list, and not just asking whether there are reports, makes a failure
    // print the messages themselves.
    EXPECT_EQ(capture.Errors(), std::vector<std::string>());
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>());

    // Each attack strikes its target within a range, with damage; a missile shows its flight from
    // the attacker to the target and its hit.
    for (const char* name : kAttacks)
    {
        SCOPED_TRACE(name);
        // Dereferenced without a check: the loop above has asserted the proxy and the ability for
        // these same names, and a failure there would have ended the test.
        const IAbilityDef& attack = *IAbilityDef::FromDef(AbilityProxy(name)->Def());
        EXPECT_EQ(attack.context, AbilityContext::Attack);
        // The type tells which class the atomic really is. The static_cast on the next line checks
        // nothing itself, so this has to be fatal and come first.
        ASSERT_EQ(attack.activeAction.type, WorldActionType::UseEntityOperatorsOnSingleEntity);
        const auto& single = static_cast<const UseEntityOperatorsOnSingleEntityAtomic&>(*attack.activeAction.atomic);
        EXPECT_EQ(single.primaryActor, WorldActionActor::Target);
        EXPECT_TRUE(single.range.hasRange);
        const bool isMissile = std::string(name) != "Ability_Attack_Melee";
        // The exact count makes the indexing below valid: entry 0 is there for each attack, and
        // entry 1 for the ranged and the tower attack only.
        ASSERT_EQ(single.operators.entries.Count(), isMissile ? 2 : 1);
        EXPECT_EQ(single.operators.entries[0].entityOperator.operatorType, WorldActionEntityOperatorType::ApplyDamage);
        if (!isMissile)
            continue;
        // The order of the operators is part of what is checked: damage first, the flight second.
        // Swapping them in the data fails the test although both would still be there.
        const WorldActionEntityOperator& flight = single.operators.entries[1].entityOperator;
        // As with the action above, the type must be right before the cast to the projectile
        // operator.
        ASSERT_EQ(flight.operatorType, WorldActionEntityOperatorType::PlayProjectileEffectFromSecondaryEntity);
        const auto& played = static_cast<const PlayProjectileEffectFromSecondaryEntityOperatorAtomic&>(*flight.atomic);
        EXPECT_STREQ(played.effects.travelEffectId.GetName(), "Trailing_Projectile");
        EXPECT_STREQ(played.effects.hitEffectId.GetName(), "Hit_Spark");
    }
}

// The computer players use an ability only in the stances its data gives conditions for: the ones
// their heroes take in a fight with a hero, on a lane and on a quest, not the stances no bot takes.
TEST(ShippedAbilityDataTest, EveryHeroSpecialIsAutoCastInAFightWithAHero)
{
    ScopedWorldSystems systems(false);
    systems.Data().GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    OutputCapture capture;
    systems.EntitySystems().Constants().Setup();
    systems.EntitySystems().DefSystem().Setup();
    // An entry for the stance is not enough: with no caster conditions and no target conditions it
    // counts as none. One condition on either side will do, so 0 for the caster and 1 for the
    // target gives true, while 0 and 0 gives false.
    const auto HasConditions = [](const IAbilityDef& def, AutoCastStance stance) {
        const AutoCastConditions* conditions = def.autoCastConditions.GetConditions(stance);
        return conditions != nullptr && (conditions->casterConditions.conditions.Count() > 0 ||
                                         conditions->targetConditions.conditions.Count() > 0);
    };
    for (const char* name : kSpecials)
    {
        // The recall is listed among the specials for the load test but is no fighting ability, so
        // ten names are left to check.
        if (std::string(name) == "Ability_Recall")
            continue;
        SCOPED_TRACE(name);
        Entity* proxy = AbilityProxy(name);
        ASSERT_NE(proxy, nullptr);
        const IAbilityDef& def = *IAbilityDef::FromDef(proxy->Def());
        EXPECT_TRUE(HasConditions(def, AutoCastStance::KillHero));
    }
    // Each hero also has abilities for the lane and for quest monsters.
    for (const std::vector<const char*>& hero :
         {std::vector<const char*>{"Ability_Marrowind_BoneLance", "Ability_Marrowind_Gravequake"},
          std::vector<const char*>{"Ability_Sedgeborn_ThornDart", "Ability_Sedgeborn_ReedStorm",
                                   "Ability_Sedgeborn_SeedShot"}})
    {
        // These five names were already checked for the fight with a hero in the loop above, so
        // only the two other stances are asked for here.
        for (const char* name : hero)
        {
            SCOPED_TRACE(name);
            const IAbilityDef& def = *IAbilityDef::FromDef(AbilityProxy(name)->Def());
            EXPECT_TRUE(HasConditions(def, AutoCastStance::FarmLane));
            EXPECT_TRUE(HasConditions(def, AutoCastStance::KillQuestMinions));
        }
    }
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

// Aiming a special with the cursor shows where it lands: an enemy target by a circle at it, a
// point by a circle brought back onto the range, a direction by a line of the missile's width.
TEST(ShippedAbilityDataTest, EverySpecialAimedWithTheCursorShowsTheDecalOfItsTargeting)
{
    ScopedWorldSystems systems(false);
    systems.Data().GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    OutputCapture capture;
    systems.EntitySystems().Constants().Setup();
    EntityDefSystem& defs = systems.EntitySystems().DefSystem();
    defs.Setup();
    std::vector<AbilityUiDecal> shown;
    // Walks all loaded definitions and not the list of names at the top, so a special added to the
    // data is covered without a change here.
    for (int32_t i = 0; i < defs.GetDefCount(); ++i)
    {
        const IAbilityDef* ability = IAbilityDef::FromDef(defs.GetDef(i));
        // The null check must stay first, since definitions that are no abilities come through
        // this loop too and the other two conditions read through the pointer.
        if (ability == nullptr || ability->context != AbilityContext::Special ||
            ability->activeAction.atomic == nullptr)
            continue;
        const AbilityUiDecalDef& decal = ability->activeActionUiDecal;
        SCOPED_TRACE(defs.GetDef(i)->entityDefId.GetName());
        // Set by each case that goes on to the checks below; the default case leaves the loop pass
        // before the value is read.
        WorldActionValueType size = WorldActionValueType::Invalid;
        // The targeting type decides two things at once: the shape the decal must have, and which
        // of its values gives the size. Circles are measured by a radius, the line by half its
        // width.
        switch (ability->activeAction.TargetingType())
        {
        case WorldActionTargetingType::EntityTarget:
            EXPECT_EQ(decal.decalType, AbilityUiDecal::RangeAndEntityRadius);
            size = decal.radiusValue;
            break;
        case WorldActionTargetingType::PointTarget:
            EXPECT_EQ(decal.decalType, AbilityUiDecal::RangeAndPointRadius);
            size = decal.radiusValue;
            break;
        case WorldActionTargetingType::DirectionTarget:
            EXPECT_EQ(decal.decalType, AbilityUiDecal::FixedLengthTargetedLine);
            size = decal.lineHalfWidthValue;
            break;
        default:
            // This continue belongs to the for loop, not the switch: an ability with any other
            // targeting is passed over and adds nothing to the shapes seen.
            continue;
        }
        shown.push_back(decal.decalType);
        // Range and size both need a table in the ability itself, and its first value must be
        // above zero; a table that starts with 0 fails.
        for (WorldActionValueType measure : {decal.rangeValue, size})
        {
            const WorldActionValueTable* table = ability->ValueTable(measure);
            ASSERT_NE(table, nullptr) << ToString(measure);
            EXPECT_GT(table->GetFixedValue(0, 0.0f), 0.0f) << ToString(measure);
        }
    }
    // Keeps the loop above from passing on nothing. If no special in the data aimed in a
    // direction, the line case would never run and no check would fail there, but its shape would
    // be absent from the list and is reported here.
    for (AbilityUiDecal shape : {AbilityUiDecal::RangeAndEntityRadius, AbilityUiDecal::RangeAndPointRadius,
                                 AbilityUiDecal::FixedLengthTargetedLine})
        EXPECT_NE(std::find(shown.begin(), shown.end(), shape), shown.end()) << ToString(shape);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

// The tests on this fixture run an action directly. They do not learn the ability, ask
// CanUseAbility or call StartUse; the hero test further down takes that longer way.
class ShippedAbilityUseTest : public FenUnitWorld
{
protected:
    // The ability's action run for caster on target, as a use of it would.
    void Use(const char* name, Entity* caster, Entity* target) { RunAbilityAction(world, name, caster, target); }
};

TEST_F(ShippedAbilityUseTest, AttacksAndSpecialsDamageEnemiesAndTheHealRestoresItsUser)
{
    Entity* hero = CreateUnit("Hero_Sedgeborn", -1, 0);
    // Built from parameters because the minion needs a team and a place of its own: team 1, four
    // units along x from the origin.
    CreateUnitParams minionParams(FenUnitWorld::Proxy("Minion_Fenguard"), Vector3(4.0f, 0.0f, 0.0f), Matrix33());
    minionParams.teamIndex = 1;
    Entity* minion = nullptr;
    {
        // The braces keep the scope to the creation alone; it has ended before the attacks run.
        World::RandModifiableScope simulating(world);
        minion = world.Entities().CreateUnit(minionParams);
    }
    ASSERT_NE(minion, nullptr);
    IUnit& target = *minion->IUnit();
    // Read before anything is used on the minion, as the mark the area special's damage is
    // measured against.
    const float full = target.damage.CurrentHitPoints();

    // A ranged attack flies: its damage waits in the target's queue.
    OutputCapture capture;
    Use("Ability_Attack_Ranged", hero, minion);
    // Fatal, because the next line reads the first queued damage and there must be one. The test
    // runs no ticks of its own between the attack and this look at the queue.
    ASSERT_EQ(target.damage.PendingDamages().Count(), 1);
    EXPECT_GT(target.damage.PendingDamages().Begin()->baseDamageDealt, 0.0f);

    // The area special hits the minion next to the hero at once.
    Use("Ability_Sedgeborn_ReedStorm", hero, nullptr);
    EXPECT_LT(target.damage.CurrentHitPoints(), full);

    IUnit& self = *hero->IUnit();
    // Takes the hero 200 below its maximum first. At full hit points a heal would have no room to
    // show itself.
    RunAsSimulation(world, [&] { self.damage.SetCurrentHitPoints(self.damage.MaxHitPoints() - 200.0f, false); });
    // Read back from the unit and not worked out from the 200, so the heal is measured from what
    // was really stored.
    const float hurt = self.damage.CurrentHitPoints();
    Use("Ability_Sedgeborn_MossCloak", hero, nullptr);
    EXPECT_GT(self.damage.CurrentHitPoints(), hurt);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

// The abilities each shipped unit's record names, in its order: the attack first, then the specials,
// then a hero's capture.
TEST_F(ShippedAbilityUseTest, EveryShippedFighterIsCreatedWithItsAbilitiesAndTheTowerReachesFarther)
{
    // The names are in slot order. A hero's seven are one attack, five specials and the capture,
    // which makes its specialCount 7 - 1 - 1 = 5. The capture stands fifth, between the third and
    // the fourth special, and is not counted as one. Minions and the tower have the attack alone
    // and so 0 specials.
    struct Case
    {
        const char* unit;
        std::vector<std::string> abilities;
        int32_t specialCount;
    };
    const Case cases[] = {
        {"Hero_Marrowind",
         {"Ability_Attack_Melee", "Ability_Marrowind_BoneLance", "Ability_Marrowind_Gravequake",
          "Ability_Marrowind_Marrowmend", "Ability_Capture", "Ability_Marrowind_Leap", "Ability_Marrowind_RaiseThrall"},
         5},
        {"Hero_Sedgeborn",
         {"Ability_Attack_Sedgeborn", "Ability_Sedgeborn_ThornDart", "Ability_Sedgeborn_ReedStorm",
          "Ability_Sedgeborn_MossCloak", "Ability_Capture", "Ability_Sedgeborn_Dash", "Ability_Sedgeborn_SeedShot"},
         5},
        {"Minion_Fenguard", {"Ability_Attack_Melee"}, 0},
        {"Minion_Reedslinger", {"Ability_Attack_Ranged"}, 0},
        {"Tower_Highmoor", {"Ability_Attack_Tower"}, 0},
    };
    OutputCapture capture;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.unit);
        FenUnitWorld::Proxy(c.unit)->Def()->Validate(nullptr);
        const UnitAbilities& abilities = CreateUnit(c.unit, -1, 0)->IUnit()->abilities;
        // Collected first and compared as one list, so an extra, absent or misplaced ability shows
        // in a single failure with both lists printed.
        std::vector<std::string> names;
        for (int32_t i = 0; i < abilities.AbilityCount(); ++i)
            names.push_back(abilities.AbilityAt(i)->Def()->entityDefId.GetName());
        EXPECT_EQ(names, c.abilities);
        // The attack is the same entity as the one in slot 0, not merely one with the same
        // definition.
        EXPECT_EQ(abilities.AttackAbility(), abilities.AbilityAt(0));
        EXPECT_EQ(abilities.SpecialCount(0), c.specialCount);
        // This world's mode has no recall, so even a hero that may recall has none, quietly.
        EXPECT_EQ(abilities.RecallAbility(), nullptr);
    }
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());

    // Creates another unit on each call and asks its attack for the range at the level that attack
    // has at that moment, so no level is assumed here.
    const auto AttackRange = [&](const char* unit) {
        const IAbility& attack = *CreateUnit(unit, -1, 0)->IUnit()->abilities.AttackAbility()->IAbility();
        return attack.ActiveRange(attack.Level());
    };
    // The three checks make one chain: 0 < Fenguard < Reedslinger < tower. The tower therefore
    // also outranges the melee minion without a check of its own.
    EXPECT_GT(AttackRange("Minion_Fenguard"), 0.0f);
    EXPECT_GT(AttackRange("Tower_Highmoor"), AttackRange("Minion_Reedslinger"));
    EXPECT_GT(AttackRange("Minion_Reedslinger"), AttackRange("Minion_Fenguard"));
}

// Takes a hero through a whole use in a running match: learn the special, start it, run ticks to
// the strike, then on until the damage has landed.
class ShippedHeroUseTest : public HighmoorMatch
{
};

TEST_F(ShippedHeroUseTest, AHeroLearnsItsFirstSpecialAndCastsItAtAnEnemy)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 95.5f, 25.5f);
    // Three units from the hero along x and on the other team. That this is a valid target is
    // asserted below, before the use starts.
    Entity* minion = CreateUnit("Minion_Fenguard", 1, 98.5f, 25.5f);
    IUnit& caster = *hero->IUnit();
    Entity* lance = caster.abilities.SpecialAbility(0);
    ASSERT_NE(lance, nullptr);
    ASSERT_STREQ(lance->Def()->entityDefId.GetName(), "Ability_Marrowind_BoneLance");
    IAbility& ability = *lance->IAbility();
    // Levels count from 0, so an ability nobody has learned stands at -1 and the first increase
    // brings it to 0.
    EXPECT_EQ(ability.Level(), -1) << "not learned yet";
    {
        OutputCapture quiet;
        // Adds points only until there is one to spend. If the hero already has one, the loop does
        // nothing. Reports made meanwhile go to the inner capture, which ends with the block.
        while (caster.experience.UnspentAbilityPoints() < 1)
            caster.experience.RefundAbilityPoint();
    }
    RunAsSimulation(world, [&] { ability.IncreaseLevel(); });
    ASSERT_EQ(ability.Level(), 0);
    // This and the target check are fatal so that a hero not ready to cast fails here and not
    // later as a strike that never came.
    ASSERT_TRUE(ability.CanUseAbility());
    ASSERT_TRUE(ability.IsEntityTargetValid(minion).IsSatisfied());

    // Mana and hit points are read after learning and right before the use, so the changes
    // measured below belong to the cast.
    const float mana = caster.abilities.ResourcePoints(AbilityResourceType::Mana);
    const float hitPoints = minion->IUnit()->damage.CurrentHitPoints();
    OutputCapture capture;
    RunAsSimulation(world, [&] { ability.StartUse(minion, Vector3()); });
    // Checks done before each tick, so a condition that already holds costs no tick. The tick
    // number is moved on by hand after every executed tick. Running out of the 100 ticks is not
    // reported here; the checks after each call have to catch it.
    const auto runUntil = [this](const std::function<bool()>& done) {
        for (int32_t i = 0; i < 100 && !done(); ++i)
        {
            world.ExecuteTick();
            world.SetTick(world.GetTick() + 1);
        }
    };
    // Stops at the tick of the strike, so the 60 mana is compared before later ticks can change
    // the mana again.
    runUntil([&] { return ability.useState.hasActionExecuted; });
    EXPECT_FLOAT_EQ(caster.abilities.ResourcePoints(AbilityResourceType::Mana), mana - 60.0f) << "paid on the strike";
    // Both parts are needed. The use may be over while the lance's damage still waits in the
    // minion's queue, and the queue may be empty while the use goes on.
    runUntil([&] { return !ability.IsUsingAbility() && minion->IUnit()->damage.PendingDamages().Count() == 0; });
    EXPECT_FALSE(ability.IsUsingAbility());
    EXPECT_LT(minion->IUnit()->damage.CurrentHitPoints(), hitPoints);
    EXPECT_GT(ability.ActiveCooldownRemainingPercentage(), 0.0f) << "a 9 s cooldown runs";
    EXPECT_FALSE(ability.CanUseAbility());
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>());
}
// Sets up players whose heroes differ only in gear, so that a value table can be compared between
// an ability with the gear's change and one without it.
class ShippedGearTest : public HighmoorMatch
{
protected:
    // A human player of team teamIndex whose kit holds gear (a shipped gear item's name, or none).
    Entity* AddPlayer(int32_t playerIndex, int32_t teamIndex, const char* gear)
    {
        PlayerSlot seat;
        seat._coreState.teamIndex = teamIndex;
        SeatHuman(seat, "Seat");
        seat._heroState._heroDefId.SetName("Hero_Marrowind");
        // With null the first gear slot is left as the new seat has it, which gives the plain
        // player to compare with.
        if (gear != nullptr)
            seat._heroState._heroKit._gearDefIds[0].SetName(gear);
        // Covers the creation of the player up to the return.
        World::RandModifiableScope simulating(world);
        return world.Entities().CreatePlayer(playerIndex, seat);
    }

    // Relies on the seat's hero being Marrowind, whose first special is the bone lance. Nothing on
    // the way is checked, so the player must already have its hero.
    static const IAbility& Lance(Entity* player)
    {
        return *player->IPlayer()->avatar.Hero()->IUnit()->abilities.SpecialAbility(0)->IAbility();
    }
};

TEST_F(ShippedGearTest, TheGearsTableStandsInForItsAbilitysOwnForItsPlayerAlone)
{
    OutputCapture capture;
    Entity* geared = AddPlayer(3, 0, "Item-HeroGear-Bonecarver");
    Entity* plain = AddPlayer(4, 1, nullptr);
    // Exactly one gear item, which makes reading the first one on the next line valid.
    ASSERT_EQ(geared->IPlayer()->items.gearItems.Count(), 1);
    const IItemDef& gear = *(*geared->IPlayer()->items.gearItems.Begin())->IItem()->Def();
    // The tables below are compared by address. A table with equal numbers but from another owner
    // does not pass.
    const WorldActionValueTable* gearDamage = &gear.gearAbilityModifiers[0].modifierValues[0].valueTable;
    const IAbility& lance = Lance(geared);
    const IAbilityDef& lanceDef = *IAbilityDef::FromDef(lance.ThisEntity()->Def());

    EXPECT_EQ(lance.GetValueTable(WorldActionValueType::Damage0), gearDamage);
    EXPECT_EQ(lance.GetValueTable(WorldActionValueType::AbilityCooldown),
              lanceDef.GetValueTable(WorldActionValueType::AbilityCooldown, nullptr))
        << "the gear changes only its own value type";
    EXPECT_EQ(Lance(plain).GetValueTable(WorldActionValueType::Damage0),
              lanceDef.GetValueTable(WorldActionValueType::Damage0, nullptr));
    // The proxy is no player's own ability, so the player handed in is what brings the gear's
    // table.
    EXPECT_EQ(
        AbilityProxy("Ability_Marrowind_BoneLance")->IAbility()->GetValueTable(WorldActionValueType::Damage0, geared),
        gearDamage)
        << "a proxy asked for the player answers as the player's ability";
    // The reverse case: the geared player's own ability, asked on behalf of the player without
    // gear, gives the definition's table.
    EXPECT_EQ(lance.GetValueTable(WorldActionValueType::Damage0, plain),
              lanceDef.GetValueTable(WorldActionValueType::Damage0, nullptr))
        << "a caller's own player decides";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());

    // The cache is not part of the state: a world read from it builds it anew.
    const std::string data = WriteWorldState(world, RoundTrip::Form::Binary);
    // The second world needs its map loaded before the state is read into it.
    ASSERT_TRUE(other.LoadWorld("Highmoor_Open"));
    ASSERT_TRUE(ReadWorldState(other, RoundTrip::Form::Binary, data, world));
    Entity* copy = other.Entities().FindPlayerAtIndex(3);
    ASSERT_NE(copy, nullptr);
    // The expected table is found through the copied player's own item, so the comparison does not
    // lean on any pointer taken from the first world.
    const IItemDef& copiedGear = *(*copy->IPlayer()->items.gearItems.Begin())->IItem()->Def();
    EXPECT_EQ(Lance(copy).GetValueTable(WorldActionValueType::Damage0),
              &copiedGear.gearAbilityModifiers[0].modifierValues[0].valueTable);
}
}
