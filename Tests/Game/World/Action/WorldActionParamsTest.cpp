/*
 * Covers the context that a world action carries along: who takes part, which abilities supply its
 * values and which event set it off. Lookups by actor or by ability type turn an enum into one of
 * the entities held in the params, and value lookups go through the source ability or its proxy.
 * The tests separate two kinds of empty answer, a silent one where nothing is set and an asserted
 * one where the request itself is wrong. The last tests resolve and archive WorldActionAbilities,
 * a record that names abilities by type and is resolved against these params.
 */
#include "Game/World/Action/WorldActionParams.h"

#include "Game/Entity/EntityList.h"
#include "Game/World/Action/WorldActionAbilities.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedEntitySystems.h"
#include "Support/TextArchiveLabels.h"
#include "Support/WorldActionAbility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Actor = WorldActionActor;
using Abilities = WorldActionAbilitiesType;

// Gives every role an ability of its own, so a returned pointer tells which role was looked up.
// Primary and secondary are not stored in the params; the tests pass them as arguments or assign
// them where needed.
class WorldActionParamsTest : public testing::Test
{
protected:
    WorldActionParamsTest()
    {
        params.currentSpawner = &current.proxy;
        params.target = &target.proxy;
        params.firstSpawner = &first.proxy;
        params.previousSpawner = &previous.proxy;
        params.damageDealer = &dealer.proxy;
    }

    // Copies the resolved list into a vector, in order, so that a test can compare the whole
    // answer, including an empty one, in a single expectation.
    std::vector<Entity*> Resolve(const WorldActionAbilities& abilities) const
    {
        EntityList list;
        abilities.Resolve(params, list);
        std::vector<Entity*> entities;
        for (EntityList::ConstIterator each = list.Begin(); each != list.End(); ++each)
            entities.push_back(*each);
        return entities;
    }

    // Stands first among the members, so it exists before the abilities are built and outlives
    // them.
    ScopedEntitySystems entitySystems;
    WorldActionAbility current{"Current"};
    WorldActionAbility target{"Target"};
    WorldActionAbility first{"First"};
    WorldActionAbility previous{"Previous"};
    WorldActionAbility dealer{"Dealer"};
    WorldActionAbility primary{"Primary"};
    WorldActionAbility secondary{"Secondary"};
    WorldActionParams params;
};

// Fixes what an action sees for a field nobody filled in. The skin index, both parts of the
// ownership and the override levels start at -1, while the level starts at 0, which is a usable
// index into a value's levels.
TEST_F(WorldActionParamsTest, StartsAtTheDefaults)
{
    const WorldActionParams fresh;
    EXPECT_EQ(fresh.world, nullptr);
    EXPECT_EQ(fresh.time, 0.0f);
    EXPECT_EQ(fresh.firstSpawnerSkinDefIndex, -1);
    EXPECT_EQ(fresh.ownershipUnitOwnership, Ownership(-1, -1));
    EXPECT_EQ(fresh.level, 0);
    EXPECT_TRUE(fresh.firstSpawnerCachedState == WorldActionCachedEntityState());
    for (int32_t i = 0; i < AbilityAmplifiedUseStates::kCount; ++i)
    {
        EXPECT_FALSE(fresh.sourceAbilityAmplifiedUseStates.states[i].isAmplified);
        EXPECT_EQ(fresh.sourceAbilityAmplifiedUseStates.states[i].overrideLevel, -1);
        EXPECT_FALSE(fresh.triggerEventAmplifiedUseStates.states[i].isAmplified);
    }
    EXPECT_EQ(fresh.eventPhysicsType, UnitEventPhysicsEventType::Invalid);
    EXPECT_EQ(fresh.eventPhysicsStopType, UnitEventPhysicsStopType::Invalid);
    EXPECT_EQ(fresh.deathType, DeathType::Invalid);
    EXPECT_EQ(fresh.damageInfo, nullptr);
    // The label must be an empty string and not null, which this comparison treats as different.
    EXPECT_STREQ(fresh.explicitTriggerEventLabel, "");

    // A nested effect takes a copy and replaces some fields; the original keeps its own.
    WorldActionParams nested = params;
    // The amplified states have to be held by value for this to work: setting state 2 in the copy
    // may not reach the original. Entity pointers are copied as pointers, so both still name the
    // same target.
    nested.currentSpawner = &primary.proxy;
    nested.sourceAbilityAmplifiedUseStates.states[2].isAmplified = true;
    EXPECT_EQ(params.currentSpawner, &current.proxy);
    EXPECT_FALSE(params.sourceAbilityAmplifiedUseStates.states[2].isAmplified);
    EXPECT_EQ(nested.target, &target.proxy);
}

TEST_F(WorldActionParamsTest, ActorsNameTheirEntities)
{
    // Invalid, Null and BuffCompareUnit are legitimate requests that name nobody here, so they
    // give null without a report. Primary and Secondary are answered from the two arguments.
    const std::pair<Actor, Entity*> cases[] = {
        {Actor::Invalid, nullptr},
        {Actor::Null, nullptr},
        {Actor::CurrentSpawner, &current.proxy},
        {Actor::Target, &target.proxy},
        {Actor::FirstSpawner, &first.proxy},
        {Actor::PreviousSpawner, &previous.proxy},
        {Actor::BuffCompareUnit, nullptr},
        {Actor::DamageDealer, &dealer.proxy},
        {Actor::Primary, &primary.proxy},
        {Actor::Secondary, &secondary.proxy},
    };
    for (const auto& [actor, expected] : cases)
    {
        SCOPED_TRACE(static_cast<int32_t>(actor));
        OutputCapture capture;
        EXPECT_EQ(params.GetActorEntity(actor, &primary.proxy, &secondary.proxy), expected);
        EXPECT_TRUE(capture.IsClean());
    }
    // These two are refused with an assertion as well as null. One asks for the first spawner's
    // cached state, the other is the count itself, one past the last actor.
    for (Actor refused : {Actor::FirstSpawnerCachedState, static_cast<Actor>(kWorldActionActorCount)})
    {
        OutputCapture capture;
        EXPECT_EQ(params.GetActorEntity(refused, &primary.proxy, &secondary.proxy), nullptr);
        EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
    }
}

// The level counts from 0, so level 3 picks the fourth of the five numbers: 4 from the proxy and
// 40 from the instance.
TEST_F(WorldActionParamsTest, ValuesComeFromTheSourceAbilityElseFromItsProxy)
{
    WorldActionAbility instance{"Ability_Instance"};
    WorldActionAbility proxy{"Ability_Proxy"};
    instance.def.SetFixed(WorldActionValueType::Damage0, 10.0f, 20.0f, 30.0f, 40.0f, 50.0f);
    proxy.def.SetFixed(WorldActionValueType::Damage0, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f);
    params.level = 3;
    params.proxySourceAbility = &proxy.proxy;
    EXPECT_EQ(params.GetValue(WorldActionValueType::Damage0, nullptr, nullptr), 4.0f);
    // The proxy is still set here, so the change from 4 to 40 shows that the source ability takes
    // precedence.
    params.sourceAbility = &instance.proxy;
    EXPECT_EQ(params.GetValue(WorldActionValueType::Damage0, nullptr, nullptr), 40.0f);

    // A definition that offers no tables answers 0.
    WorldActionParams plain;
    plain.proxySourceAbility = &current.proxy;
    current.def.tables[0] = WorldActionValueTable();
    EXPECT_EQ(plain.GetValue(WorldActionValueType::Invalid, nullptr, nullptr), 0.0f);
}

// The params have their actors but no ability. The two lookups state different needs: a plain
// value accepts either ability, while a vector asks for the proxy and signals failure through
// isValid instead of a zero vector.
TEST_F(WorldActionParamsTest, WithoutAnyAbilityNothingIsReadThroughAMissingDefinition)
{
    OutputCapture capture;
    EXPECT_EQ(params.GetValue(WorldActionValueType::Damage0, nullptr, nullptr), 0.0f);
    EXPECT_FALSE(params.GetVector3(WorldActionVector3ValueType::CustomPosition0, nullptr, nullptr, Vector3()).isValid);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"sourceAbility != NULL || proxySourceAbility != NULL",
                                                           "proxySourceAbility != NULL"}));
}

TEST_F(WorldActionParamsTest, TheRootProxyMustBeTheRootAbilitysOwn)
{
    OutputCapture capture;
    // Passing the same entity twice is the matching case, because this ability's definition names
    // that entity as its proxy. The two calls after it leave one side null, and then there is
    // nothing to compare and nothing to report.
    params.SetRootTriggerEventAbilities(&first.proxy, &first.proxy);
    params.SetRootTriggerEventAbilities(&first.proxy, nullptr);
    params.SetRootTriggerEventAbilities(nullptr, &target.proxy);
    EXPECT_TRUE(capture.IsClean());
    params.SetRootTriggerEventAbilities(&first.proxy, &target.proxy);
    EXPECT_EQ(capture.Asserts(),
              std::vector<std::string>{"rootTriggerEventAbility->Def()->proxyEntity == proxyRootTriggerEventAbility"});
    // The mismatch is reported but not undone: the new proxy is stored all the same, so a caller
    // cannot count on the old one surviving.
    EXPECT_EQ(params.proxyRootTriggerEventAbility, &target.proxy);
}

TEST_F(WorldActionParamsTest, AbilitiesOfTheParamsTypes)
{
    params.sourceAbility = &primary.proxy;
    params.rootTriggerEventAbility = &secondary.proxy;
    params.proxyRootTriggerEventAbility = &secondary.proxy;
    params.currentTriggerEventAbility = &dealer.proxy;
    // The proxy of the current trigger event is left unset on purpose. A missing ability must give
    // an empty list, not a list that holds a null entry.
    const std::pair<Abilities, Entity*> cases[] = {
        {Abilities::SourceAbility, &primary.proxy},
        {Abilities::RootTriggerEventAbility, &secondary.proxy},
        {Abilities::ProxyRootTriggerEventAbility, &secondary.proxy},
        {Abilities::CurrentTriggerEventAbility, &dealer.proxy},
        {Abilities::ProxyCurrentTriggerEventAbility, nullptr},
    };
    for (const auto& [type, expected] : cases)
    {
        SCOPED_TRACE(ToString(type));
        WorldActionAbilities abilities;
        abilities.abilityType = type;
        EXPECT_EQ(Resolve(abilities), expected != nullptr ? std::vector<Entity*>{expected} : std::vector<Entity*>{});
    }
    // Repeats the empty case for the source ability, this time by clearing a field that was set.
    WorldActionAbilities none;
    none.abilityType = Abilities::SourceAbility;
    params.sourceAbility = nullptr;
    EXPECT_TRUE(Resolve(none).empty());
}

// The target here is an ability's entity and not a unit, so it has no abilities to offer. That
// counts as a normal outcome and stays silent, whereas a source ability without a secondary one is
// reported.
TEST_F(WorldActionParamsTest, AbilitiesOfAnActorWithoutAUnitOrASecondaryAbilityAreNone)
{
    OutputCapture capture;
    for (Abilities type :
         {Abilities::AllSpecialAbilities, Abilities::SpecialAbilityAtIndex,
          Abilities::AllSpecialAbilitiesButSourceAbility, Abilities::AttackAbility, Abilities::RecallAbility})
    {
        WorldActionAbilities abilities;
        abilities.abilityType = type;
        abilities.actorWithAbilities = Actor::Target;
        EXPECT_TRUE(Resolve(abilities).empty()) << ToString(type);
    }
    EXPECT_TRUE(capture.IsClean());
    WorldActionAbilities secondaryAbility;
    secondaryAbility.abilityType = Abilities::SourceAbilitySecondaryAbility;
    params.sourceAbility = &primary.proxy;
    EXPECT_TRUE(Resolve(secondaryAbility).empty());
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"secondaryAbility != NULL"});
    // Emptied so that the last expectation sees just the report of the record whose type was never
    // set.
    capture.Clear();
    WorldActionAbilities unknown;
    EXPECT_TRUE(Resolve(unknown).empty());
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
}

TEST_F(WorldActionParamsTest, AbilitiesArchiveTheKeysOfTheirType)
{
    // The expected keys also steer the setup: more than one key means that the actor is filled in,
    // more than two that the index is as well.
    struct KeyCase
    {
        Abilities type;
        std::vector<std::string> keys;
    };
    const KeyCase cases[] = {
        {Abilities::SourceAbility, {"abilityType"}},
        {Abilities::ProxyCurrentTriggerEventAbility, {"abilityType"}},
        {Abilities::AllSpecialAbilities, {"abilityType", "actorWithAbilities"}},
        {Abilities::RecallAbility, {"abilityType", "actorWithAbilities"}},
        {Abilities::SpecialAbilityAtIndex, {"abilityType", "actorWithAbilities", "abilityIndex"}},
    };
    for (const KeyCase& each : cases)
    {
        SCOPED_TRACE(ToString(each.type));
        WorldActionAbilities abilities;
        abilities.abilityType = each.type;
        // Just the fields that the type archives are given a value. Anything else would be dropped
        // on writing and come back at its default, and the round trip would no longer match.
        if (each.keys.size() > 1)
            abilities.actorWithAbilities = Actor::FirstSpawner;
        if (each.keys.size() > 2)
            abilities.abilityIndex = 3;
        EXPECT_EQ(TopLevelLabels(RoundTrip::Write(RoundTrip::Form::Text, abilities)), each.keys);
        ExpectRoundTrip(abilities);
    }
}
}
