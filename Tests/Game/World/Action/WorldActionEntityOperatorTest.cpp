/*
 * Checks one entity operator at two levels: as a record that is archived, queried and validated,
 * and as an action applied to units in a simulated world. Choosing a kind with SetType creates the
 * atomic that holds that kind's fields, so a test sets the kind first and then casts the atomic to
 * fill it in. The world tests share a fixture whose params name the hero as spawner and owner.
 * Numbers come from the ability's definition, and the tests read the outcome back from pending
 * damage queues, hit points, quests or a fake script.
 */
#include "Game/World/Action/WorldActionEntityOperator.h"

#include "Game/Entity/Quest/NecromancerQuestDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/ApplyDamageOperatorAtomic.h"
#include "Game/World/Action/Operator/ForceRespawnCreepCampSpawnerOperatorAtomic.h"
#include "Game/World/Action/Operator/GiveAssetsOperatorAtomic.h"
#include "Game/World/Action/Operator/GiveExperienceOperatorAtomic.h"
#include "Game/World/Action/Operator/MakeDeadOperatorAtomic.h"
#include "Game/World/Action/Operator/PlayUnitDialogOperatorAtomic.h"
#include "Game/World/Action/Operator/RemoveAbilityResourcePointsOperatorAtomic.h"
#include "Game/World/Action/Operator/RestoreAbilityResourcePointsOperatorAtomic.h"
#include "Game/World/Action/Operator/RestoreHitPointsOperatorAtomic.h"
#include "Game/World/Action/Operator/SendTriggerToActiveQuestOperatorAtomic.h"
#include "Game/World/Action/Operator/SetCreepHomeBasisOperatorAtomic.h"
#include "Game/World/Action/Operator/SetLifetimeOperatorAtomic.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeWorldScript.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestRecordText.h"
#include "Support/RecordingQuestBehavior.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScheduledQuest.h"
#include "Support/WorldActionAbility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using WorldActionEntityOperatorKind = WorldActionEntityOperatorType;
using Value = WorldActionValueType;
using Strings = std::vector<std::string>;

// The cast is unchecked and the pointer is dereferenced, so the caller must name the atomic class
// that belongs to the kind already given to SetType. A kind that leaves the atomic null must not
// come through here.
template <typename Atomic>
Atomic& WorldActionEntityOperatorAs(WorldActionEntityOperator& entityOperator)
{
    return static_cast<Atomic&>(*entityOperator.atomic);
}

TEST(WorldActionEntityOperatorRecordTest, ArchivesTheKindThenItsAtomicOneIndentDeeper)
{
    WorldActionEntityOperator entityOperator;
    entityOperator.SetType(WorldActionEntityOperatorKind::ApplyDamage);
    auto& damage = WorldActionEntityOperatorAs<ApplyDamageOperatorAtomic>(entityOperator);
    damage.damageDealerActor = WorldActionActor::CurrentSpawner;
    damage.damageInfo.damageType = DamageType::Magic;
    damage.valueTypes.PushBack(Value::Damage0);
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, entityOperator);
    // A find result of 0 pins this text to the very start of the output: the kind stands first
    // without an indent, and the atomic's fields follow with one tab.
    EXPECT_EQ(text.find("operatorType \"ApplyDamage\"\r\n\tdamageDealerActor \"CurrentSpawner\"\r\n\tdamageInfo"), 0u)
        << text;
    // The list is written as its count and then one line for its single entry. The AI override was
    // left unset but still gets its key, with an empty string as the value.
    EXPECT_NE(text.find("\tvalueTypeCount 1\r\n\tvalueType \"Damage0\"\r\n\toverrideDamageForAi \"\""),
              std::string::npos)
        << text;
    ExpectRoundTrip(entityOperator);

    // These kinds are archived with just the fields SetType leaves them, so this part shows that a
    // freshly made atomic can be written and read back before anyone fills it in.
    for (WorldActionEntityOperatorKind kind :
         {WorldActionEntityOperatorKind::RestoreHitPoints, WorldActionEntityOperatorKind::MakeDead,
          WorldActionEntityOperatorKind::ResetMakeDeadWhenCannotDie, WorldActionEntityOperatorKind::GiveExperience,
          WorldActionEntityOperatorKind::GiveAssets, WorldActionEntityOperatorKind::SetLifetime,
          WorldActionEntityOperatorKind::RestoreAbilityResourcePoints,
          WorldActionEntityOperatorKind::RemoveAbilityResourcePoints})
    {
        SCOPED_TRACE(ToString(kind));
        WorldActionEntityOperator each;
        each.SetType(kind);
        // The fatal form of the check leaves the test here, so a kind without an atomic is not
        // carried on into the round trip.
        ASSERT_NE(each.atomic, nullptr);
        ExpectRoundTrip(each);
    }
}

// An ApplyDamage record whose value list claims three entries.
std::string OverlongDamage()
{
    // The broken record is made from a real one: a default ApplyDamage is written out and its
    // count edited, so the keys before the count stay in step with what the archive writes.
    WorldActionEntityOperator damage;
    damage.SetType(WorldActionEntityOperatorKind::ApplyDamage);
    std::string text = RoundTrip::Write(RoundTrip::Form::Text, damage);
    const std::string count = "valueTypeCount 0";
    // The search relies on the list being empty, which is what writes a count of 0. If that text
    // were not found, the position would be npos and replace would throw std::out_of_range.
    text.replace(text.find(count), count.size(), "valueTypeCount 3");
    // The text is cut straight after the count: "valueTypeCount 3" is 16 characters long, 14 for
    // the key, one space and one digit. None of the three claimed entries follow, and there is no
    // line break at the end.
    return text.substr(0, text.find("valueTypeCount 3") + 16);
}

TEST(WorldActionEntityOperatorRecordTest, AKindWithoutAnAtomicOrAnOverlongListLeavesNothingToApply)
{
    struct Case
    {
        std::vector<std::string> lines;
        // The kind expected after the read. An unknown name falls back to Invalid, while a refused
        // list does not undo the kind that was read before it.
        WorldActionEntityOperatorKind kind;
        bool hasAtomic;
        Strings errors;
        Strings asserts;
    };
    const Case cases[] = {
        {{"operatorType \"\""}, WorldActionEntityOperatorKind::Invalid, false, {}, {}},
        {{"operatorType \"Unknown\""},
         WorldActionEntityOperatorKind::Invalid,
         false,
         {"Invalid Enum String found: Unknown"},
         {}},
        {{OverlongDamage()},
         WorldActionEntityOperatorKind::ApplyDamage,
         true,
         {"valueTypeCount exceeds the maximum allowed. 3 requested but only 2 allowed."},
         {}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.lines[0]);
        std::string text;
        // Ends a line only where it has no line break yet, since OverlongDamage returns several
        // lines in one string and stops without a final break. Calling back() requires the string
        // to be non-empty.
        for (const std::string& line : each.lines)
            text += line + (line.back() == '\n' ? "" : "\r\n");
        WorldActionEntityOperator entityOperator;
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, entityOperator);
        // Only the first error is compared, so a case says nothing about errors that may follow
        // it. A read without errors must match an empty list.
        EXPECT_EQ(result.errors.empty() ? Strings() : Strings{result.errors.front()}, each.errors);
        EXPECT_EQ(result.asserts, each.asserts);
        EXPECT_EQ(entityOperator.operatorType, each.kind);
        EXPECT_EQ(entityOperator.atomic != nullptr, each.hasAtomic);
        if (each.hasAtomic)
        {
            // The list is refused as a whole. Three entries are requested and two allowed, yet the
            // count ends at 0 rather than being clipped to 2.
            EXPECT_EQ(WorldActionEntityOperatorAs<ApplyDamageOperatorAtomic>(entityOperator).valueTypes.Count(), 0);
        }
    }
    // Nothing to apply: a zero result without touching anything.
    WorldActionEntityOperator empty;
    // This operator never had SetType called, and both entities are null, so Apply has to return
    // before it needs either of them.
    EXPECT_EQ(empty.Apply(WorldActionParams(), nullptr, nullptr, 1.0f, 0.0f, 0.0f).damageAbsorbed, 0.0f);
}

TEST(WorldActionEntityOperatorRecordTest, TheSizeReportKnowsTheAtomicsInTheProgram)
{
    OutputCapture capture;
    EXPECT_EQ(WorldActionEntityOperator::AtomicSize(WorldActionEntityOperatorKind::ApplyDamage),
              sizeof(ApplyDamageOperatorAtomic));
    EXPECT_EQ(WorldActionEntityOperator::AtomicSize(WorldActionEntityOperatorKind::PlayUnitDialog),
              sizeof(PlayUnitDialogOperatorAtomic));
    // Checked before the next call, because the capture keeps collecting: the two known kinds must
    // be silent on their own account.
    EXPECT_TRUE(capture.Asserts().empty());
    // A value for which no size is known gives 0 and also raises an assert. The captured text is
    // the failed expression itself, here the literal false.
    EXPECT_EQ(WorldActionEntityOperator::AtomicSize(static_cast<WorldActionEntityOperatorKind>(33)), 0u);
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
}

TEST(WorldActionEntityOperatorRecordTest, PropertiesAnswerDamageAndHealing)
{
    WorldActionEntityOperator damage;
    damage.SetType(WorldActionEntityOperatorKind::ApplyDamage);
    auto& atomic = WorldActionEntityOperatorAs<ApplyDamageOperatorAtomic>(damage);
    // A new query object is used for each question, so a found flag or a value from an earlier
    // answer cannot make a later check pass.
    WorldActionPropertyQuery none;
    // With no entries in the value list there is no amount to name, so the property stays unfound
    // even though the kind is ApplyDamage.
    damage.QueryProperty(none, WorldActionProperty::Damage);
    EXPECT_FALSE(none.found);

    atomic.valueTypes.PushBack(Value::Damage1);
    atomic.valueTypes.PushBack(Value::Damage2);
    // With two entries in the list the first one answers: Damage1 is returned and Damage2 is not
    // mentioned.
    WorldActionPropertyQuery first;
    damage.QueryProperty(first, WorldActionProperty::Damage);
    EXPECT_TRUE(first.found);
    EXPECT_EQ(first.value, Value::Damage1);
    // The comparison is by address: the query points into the operator's own atomic instead of
    // carrying a copy, so the pointer is good only as long as that atomic exists.
    EXPECT_EQ(first.extra, &atomic.damageInfo);

    // The AI override wins over the list in the answer. The list still begins with Damage1, but
    // the query now returns Damage4.
    atomic.overrideDamageForAi = Value::Damage4;
    WorldActionPropertyQuery overridden;
    damage.QueryProperty(overridden, WorldActionProperty::Damage);
    EXPECT_EQ(overridden.value, Value::Damage4);
    // Being a damage operator does not make it answer for healing: a property that belongs to
    // another kind is left unfound.
    WorldActionPropertyQuery otherProperty;
    damage.QueryProperty(otherProperty, WorldActionProperty::HitPointsRestored);
    EXPECT_FALSE(otherProperty.found);

    WorldActionEntityOperator heal;
    heal.SetType(WorldActionEntityOperatorKind::RestoreHitPoints);
    WorldActionEntityOperatorAs<RestoreHitPointsOperatorAtomic>(heal).restoreValue = Value::HealthRestored1;
    WorldActionPropertyQuery restored;
    heal.QueryProperty(restored, WorldActionProperty::HitPointsRestored);
    EXPECT_TRUE(restored.found);
    EXPECT_EQ(restored.value, Value::HealthRestored1);
}

TEST(WorldActionEntityOperatorRecordTest, DamageWithoutADamageTypeIsReportedByValidation)
{
    WorldActionAbility ability("Ability");
    WorldActionEntityOperator damage;
    damage.SetType(WorldActionEntityOperatorKind::ApplyDamage);
    OutputCapture capture;
    // The damage type was never set, and validation reports it through an assert. The expected
    // string is the asserted expression, so renaming that field in the atomic also changes this
    // test.
    damage.Validate(ability.def);
    EXPECT_EQ(capture.Asserts(), Strings{"_damageInfo.damageType != DamageType::Invalid"});
}

TEST(WorldActionEntityOperatorRecordTest, ADrainArchivesItsDamageInformationOnlyWithADamagePerPoint)
{
    WorldActionEntityOperator drain;
    drain.SetType(WorldActionEntityOperatorKind::RemoveAbilityResourcePoints);
    auto& atomic = WorldActionEntityOperatorAs<RemoveAbilityResourcePointsOperatorAtomic>(drain);
    atomic.removedResourceType = AbilityResourceType::Mana;
    atomic.resourceRemovedValue = Value::AbilityResourceDrain0;
    // Nothing has been set for the damage per removed point yet, so the whole damageInfo block is
    // left out of the text.
    const std::string without = RoundTrip::Write(RoundTrip::Form::Text, drain);
    EXPECT_EQ(without.find("damageInfo"), std::string::npos) << without;
    // Setting the value is what brings the block into the archive. The type is set along with it
    // so that the block carries something other than defaults into the round trip.
    atomic.damageDealtPerResourceRemovedValue = Value::Damage0;
    atomic.damageInfo.damageType = DamageType::Magic;
    const std::string with = RoundTrip::Write(RoundTrip::Form::Text, drain);
    EXPECT_NE(with.find("\tdamageDealtPerResourceRemovedValue \"Damage0\"\r\n\tdamageInfo\r\n"), std::string::npos)
        << with;
    // The reader has to use the same condition as the writer. If it looked for damageInfo in every
    // drain, the shorter form above could not be read.
    ExpectRoundTrip(drain);
}

TEST(WorldActionEntityOperatorRecordTest, ResourceKindsNamingNoResourceOrHitPointsAreReportedByValidation)
{
    using Resource = AbilityResourceType;
    // One table serves both kinds. The gained type and the gain per point are used by the removing
    // kind and ignored for the restoring one.
    struct Case
    {
        WorldActionEntityOperatorKind kind;
        // Goes to resourceType when the kind restores and to removedResourceType when it removes.
        Resource first;
        Resource gained;
        Value gainPerPoint;
        // The expected messages in the order they are raised. The last case fails on both types
        // and lists the removed one before the gained one.
        Strings errors;
    };
    const Case cases[] = {
        {WorldActionEntityOperatorKind::RestoreAbilityResourcePoints,
         Resource::Mana,
         Resource::Invalid,
         Value::Invalid,
         {}},
        {WorldActionEntityOperatorKind::RestoreAbilityResourcePoints,
         Resource::Invalid,
         Resource::Invalid,
         Value::Invalid,
         {"Ability has RestoreAbilityResourcePoints with invalid resourceType Invalid"}},
        {WorldActionEntityOperatorKind::RestoreAbilityResourcePoints,
         Resource::Health,
         Resource::Invalid,
         Value::Invalid,
         {"Ability has RestoreAbilityResourcePoints with invalid resourceType Health"}},
        // The gained type counts only with a gain.
        {WorldActionEntityOperatorKind::RemoveAbilityResourcePoints,
         Resource::Energy,
         Resource::Invalid,
         Value::Invalid,
         {}},
        {WorldActionEntityOperatorKind::RemoveAbilityResourcePoints,
         Resource::Health,
         Resource::Rage,
         Value::AbilityResourceRestored0,
         {"Ability has RemoveAbilityResourcePoints with invalid removedResourceType Health"}},
        {WorldActionEntityOperatorKind::RemoveAbilityResourcePoints,
         Resource::Invalid,
         Resource::Health,
         Value::AbilityResourceRestored0,
         {"Ability has RemoveAbilityResourcePoints with invalid removedResourceType Invalid",
          "Ability has RemoveAbilityResourcePoints with invalid resourceGainedType Health"}},
    };
    WorldActionAbility ability("Ability");
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.errors.empty() ? std::string("valid") : each.errors[0]);
        WorldActionEntityOperator entityOperator;
        entityOperator.SetType(each.kind);
        // The branch follows the kind because the cast does no checking: choosing the wrong atomic
        // class here would write to fields of an object that is not there.
        if (each.kind == WorldActionEntityOperatorKind::RestoreAbilityResourcePoints)
        {
            WorldActionEntityOperatorAs<RestoreAbilityResourcePointsOperatorAtomic>(entityOperator).resourceType =
                each.first;
        }
        else
        {
            auto& drain = WorldActionEntityOperatorAs<RemoveAbilityResourcePointsOperatorAtomic>(entityOperator);
            drain.removedResourceType = each.first;
            drain.resourceGainedType = each.gained;
            drain.resourceGainedPerResourceRemovedValue = each.gainPerPoint;
        }
        // Opened after the operator has been filled in, so the list holds just what Validate says.
        // These findings arrive as errors, not as asserts like the missing damage type.
        OutputCapture capture;
        entityOperator.Validate(ability.def);
        EXPECT_EQ(capture.Errors(), each.errors);
    }
}

// Supplies a world with one quest entity, a hero on team 0 and an enemy minion on team 1, together
// with params ready for Apply. Changes to world state in the tests go through RunAsSimulation.
class WorldActionEntityOperatorTest : public FenUnitWorld
{
protected:
    // The base class is built first, so the world exists by the time the units are created. The
    // entity count in the text is 1 and has to agree with the single quest record and definition
    // appended after it.
    WorldActionEntityOperatorTest()
        : FenUnitWorld("TXT\r\nversionNumber 0\r\nentityCount 1\r\n" +
                       QuestEntityText("Quest_Open", "Necromancer", 0, -1, 0.0f) +
                       EmptyTypeRecord<NecromancerQuestDef>("necromancerQuestDef"))
        , hero(CreateUnit("Hero_Marrowind", 0, 0))
        , minion(CreateUnit("Minion_Fenguard", -1, 1))
    {
        params.world = &world;
        // The time is read once, when the fixture is built. The tests here do not advance the
        // world, so it stays current; one that did would have to set it again.
        params.time = world.GetTimeSeconds();
        params.proxySourceAbility = &ability.proxy;
        // The hero fills both spawner roles and the owner's, and the Apply helper passes it as the
        // secondary entity too, so one expected pointer serves whichever of these an operator
        // consults.
        params.currentSpawner = hero;
        params.firstSpawner = hero;
        params.ownershipUnit = hero;
        params.ownershipUnitOwnership = hero->IUnit()->ownership.GetOwnership();
    }

    // Applies the operator to a primary entity, which may be null, with the hero as the secondary.
    // With the default arguments the scale is 1 and there is neither delay nor travel time.
    WorldActionResult Apply(WorldActionEntityOperator& entityOperator, Entity* primary, float scale = 1.0f,
                            float delayTime = 0.0f, float travelTime = 0.0f)
    {
        WorldActionResult result;
        // The operator changes units, so it runs inside a simulation scope. The result is carried
        // out by reference and stays at its defaults until the callback has run.
        RunAsSimulation(world,
                        [&] { result = entityOperator.Apply(params, primary, hero, scale, delayTime, travelTime); });
        return result;
    }

    // Dereferences both the entity and its unit part, so it is only for entities known to be
    // units.
    static IUnit& UnitOf(Entity* entity) { return *entity->IUnit(); }

    // Declared before params, which hold a pointer to its proxy. Members are destroyed in reverse
    // order, so the params go first.
    WorldActionAbility ability{"Ability"};
    WorldActionParams params;
    Entity* hero;
    Entity* minion;
};

TEST_F(WorldActionEntityOperatorTest, DamageIsQueuedWithTheScaledSumOfItsValuesFromItsDealer)
{
    ability.def.SetFixed(Value::Damage0, 30.0f);
    ability.def.SetFixed(Value::Damage1, 10.0f);
    WorldActionEntityOperator damage;
    damage.SetType(WorldActionEntityOperatorKind::ApplyDamage);
    auto& atomic = WorldActionEntityOperatorAs<ApplyDamageOperatorAtomic>(damage);
    // The secondary actor is resolved to the entity Apply passes second, which is the hero. That
    // is why the queued entry names the hero as dealer.
    atomic.damageDealerActor = WorldActionActor::Secondary;
    atomic.damageInfo.damageType = DamageType::Magic;
    atomic.valueTypes.PushBack(Value::Damage0);
    atomic.valueTypes.PushBack(Value::Damage1);
    params.isSourceCriticalAttack = true;
    // Marks one entry of the amplified states so that the test can see the source's state arrive
    // in the queued damage at the same index.
    params.sourceAbilityAmplifiedUseStates.states[1].isAmplified = true;

    OutputCapture capture;
    const WorldActionResult result = Apply(damage, minion, 0.5f, 0.25f, 0.5f);
    EXPECT_EQ(result.addedDamageBeforeCriticalStrike, 0.0f);
    const PendingDamageList& queue = UnitOf(minion).damage.PendingDamages();
    // A fatal check, because the next line dereferences the first element of the queue.
    ASSERT_EQ(queue.Count(), 1);
    const PendingDamage& queued = *queue.Begin();
    EXPECT_TRUE(queued.isDamage);
    // The values are summed before scaling: 30 plus 10 is 40, and a scale of 0.5 makes 20.
    EXPECT_EQ(queued.baseDamageDealt, 20.0f);
    EXPECT_EQ(queued.damageInfo.damageType, DamageType::Magic);
    EXPECT_EQ(queued.damageDealer, hero);
    EXPECT_EQ(queued.damageDealerOwnership, hero->IUnit()->ownership.GetOwnership());
    EXPECT_EQ(queued.proxyAbilityUsed, &ability.proxy);
    EXPECT_TRUE(queued.isCriticalAttack);
    EXPECT_TRUE(queued.abilityAmplifiedUseStates.states[1].isAmplified);
    EXPECT_TRUE(queued.registerForStats && queued.registerForAssists && queued.showFeedbackText);
    // Delay and travel time add up: the damage starts 0.25 plus 0.5, so 0.75 seconds, after the
    // present time.
    EXPECT_EQ(queued.timeOfDamageStart, world.GetTimeSeconds() + 0.25f + 0.5f);
    // Damage accepts a travel time without complaint. The heal test below shows a kind that
    // reports one.
    EXPECT_TRUE(capture.Asserts().empty());

    // A dead unit, or an entity that is no unit, takes nothing more.
    RunAsSimulation(world, [&] { UnitOf(minion).death.MakeDeadByType(DeathType::MadeDeadByBuff); });
    Apply(damage, minion, 1.0f, 0.0f, 1.0f);
    Apply(damage, nullptr, 1.0f, 0.0f, 1.0f);
    // The count of 1 is the entry queued while the minion was alive. Dying did not remove it, and
    // neither of the two later calls added another.
    EXPECT_EQ(UnitOf(minion).damage.PendingDamages().Count(), 1);
}

TEST_F(WorldActionEntityOperatorTest, AHealOfNothingIsNotQueuedAndALaterHealWaits)
{
    WorldActionEntityOperator heal;
    heal.SetType(WorldActionEntityOperatorKind::RestoreHitPoints);
    WorldActionEntityOperatorAs<RestoreHitPointsOperatorAtomic>(heal).restoreValue = Value::HealthRestored0;
    IUnit& unit = UnitOf(minion);
    const float full = unit.damage.MaxHitPoints();
    // Leaves 100 points missing, so the heals that follow are not cut off at the maximum and their
    // exact size can be read.
    RunAsSimulation(world, [&] { unit.damage.SetCurrentHitPoints(full - 100.0f, false); });

    ability.def.SetFixed(Value::HealthRestored0, 0.0f);
    Apply(heal, minion);
    EXPECT_EQ(unit.damage.CurrentHitPoints(), full - 100.0f);
    // The check on the hero shows that a heal of 0 is not recorded on the dealer's side either.
    EXPECT_EQ(hero->IUnit()->damage.DealtPendingDamageCount(), 0);

    ability.def.SetFixed(Value::HealthRestored0, 20.0f);
    Apply(heal, minion, 1.5f);
    // The heal is scaled: 20 times 1.5 is 30, so of the 100 missing points 70 are left. Without
    // delay or travel it takes effect during Apply.
    EXPECT_EQ(unit.damage.CurrentHitPoints(), full - 70.0f);

    // A time given to an immediate kind is reported; the heal still waits for it.
    OutputCapture capture;
    Apply(heal, minion, 1.0f, 0.0f, 2.0f);
    EXPECT_EQ(capture.Asserts(), Strings{"travelTime == 0.f"});
    ASSERT_EQ(unit.damage.PendingDamages().Count(), 1);
    const PendingDamage& queued = *unit.damage.PendingDamages().Begin();
    // Heals share the pending queue with damage; this flag is what tells the two apart.
    EXPECT_FALSE(queued.isDamage);
    EXPECT_EQ(queued.healContext, HealContext::WorldAction);
    EXPECT_EQ(queued.damageDealer, hero);
    EXPECT_EQ(queued.timeOfDamageStart, world.GetTimeSeconds() + 2.0f);
}

TEST_F(WorldActionEntityOperatorTest, MakeDeadKillsForTheFirstSpawnerAndLifetimeStartsNow)
{
    WorldActionEntityOperator kill;
    kill.SetType(WorldActionEntityOperatorKind::MakeDead);
    Apply(kill, minion);
    EXPECT_TRUE(UnitOf(minion).death.IsDead());
    EXPECT_EQ(UnitOf(minion).death.GetDeathType(), DeathType::MadeDeadByBuff);

    // The first minion is dead by now, so the second death type needs a living unit of its own.
    Entity* other = CreateUnit("Minion_Fenguard", -1, 1);
    // The same operator is reused with the flag changed, so the flag alone accounts for the
    // different death type.
    WorldActionEntityOperatorAs<MakeDeadOperatorAtomic>(kill).overridesCannotDie = true;
    Apply(kill, other);
    EXPECT_EQ(UnitOf(other).death.GetDeathType(), DeathType::MadeDeadByBuffOverrideCannotDie);

    WorldActionEntityOperator lifetime;
    lifetime.SetType(WorldActionEntityOperatorKind::SetLifetime);
    WorldActionEntityOperatorAs<SetLifetimeOperatorAtomic>(lifetime).lifetimeValue = Value::Duration0;
    ability.def.SetFixed(Value::Duration0, 8.0f);
    Entity* third = CreateUnit("Minion_Fenguard", -1, 1);
    Apply(lifetime, third, 3.0f);
    EXPECT_TRUE(UnitOf(third).death.HasFiniteLifetime());
    // A remaining fraction of 1 shows that no part of the lifetime has passed yet. It says nothing
    // about the length, whether 8 seconds or a scaled amount.
    EXPECT_EQ(UnitOf(third).death.GetLifetimeRemainingFraction(), 1.0f);
}

TEST_F(WorldActionEntityOperatorTest, ASpawnerIsForcedToRespawnItsBaitedCampAndACreepGetsANewHome)
{
    WorldActionEntityOperator respawn;
    respawn.SetType(WorldActionEntityOperatorKind::ForceRespawnCreepCampSpawner);
    WorldActionEntityOperatorAs<ForceRespawnCreepCampSpawnerOperatorAtomic>(respawn).baitIndexValue = Value::Charges0;
    ability.def.SetFixed(Value::Charges0, 0.75f);
    // A unit that is no spawner is left alone.
    Apply(respawn, minion);
    Entity* spawner = CreateUnit("CreepCampSpawner_Bogwolf");
    {
        // The package has no walkable ground: each creep's place is reported.
        OutputCapture capture;
        Apply(respawn, spawner);
    }
    const Entity* camp = UnitOf(spawner).creepCampSpawner.CreepCamp();
    // A fatal check, since the camp is dereferenced from here on.
    ASSERT_NE(camp, nullptr);
    // 0.75 truncates to the first baited camp.
    EXPECT_STREQ(camp->Def()->entityDefId.GetName(), "CreepCamp_BogwolfPack");
    EXPECT_EQ(UnitOf(spawner).creepCampSpawner.SpawnCount(), 1);

    Entity* creep = camp->IUnit()->creepCamp.Units().First();
    // Taken by value before the home is changed, so it still holds the creep's own facing when the
    // new home is compared with it.
    const Matrix33 facing = UnitOf(creep).basis.Basis().rotation;
    WorldActionEntityOperator home;
    home.SetType(WorldActionEntityOperatorKind::SetCreepHomeBasis);
    WorldActionEntityOperatorAs<SetCreepHomeBasisOperatorAtomic>(home).positionValue =
        WorldActionVector3ValueType::CustomPosition0;
    // The position value is named, but the ability has no vector set for it yet. The home must
    // stay at the place where the creep stands.
    Apply(home, creep);
    // Without such a vector the home stays.
    EXPECT_EQ(UnitOf(creep).creep.StartBasis().position.x, UnitOf(creep).basis.Basis().position.x);
    // Vector returns a reference into the definition, so filling it in here changes what the next
    // Apply finds. The secondary actor makes the hero's position the new home.
    WorldActionVector3& position = ability.def.Vector(WorldActionVector3ValueType::CustomPosition0);
    position.sourceType = WorldActionVector3SourceType::ActorPosition;
    position.contextActor = WorldActionActor::Secondary;
    Apply(home, creep);
    const Basis& start = UnitOf(creep).creep.StartBasis();
    EXPECT_EQ(start.position.x, UnitOf(hero).basis.Basis().position.x);
    EXPECT_EQ(start.position.z, UnitOf(hero).basis.Basis().position.z);
    // Only the position moves to the hero. The rotation of the home remains the creep's facing
    // from before.
    EXPECT_EQ(start.rotation.GetRow(2).x, facing.GetRow(2).x);
    EXPECT_EQ(start.rotation.GetRow(2).z, facing.GetRow(2).z);
}

TEST_F(WorldActionEntityOperatorTest, ATriggerReachesTheActiveQuestsBehaviourOnly)
{
    WorldActionEntityOperator trigger;
    trigger.SetType(WorldActionEntityOperatorKind::SendTriggerToActiveQuest);
    auto& atomic = WorldActionEntityOperatorAs<SendTriggerToActiveQuestOperatorAtomic>(trigger);
    atomic.triggerLabel = "TowerHurt";
    atomic.triggerValue = Value::Charges0;
    ability.def.SetFixed(Value::Charges0, 0.25f);
    Entity* quest = ScheduleOnlyQuest(world, "Quest_Open");
    ASSERT_NE(quest, nullptr);
    // Lives on the stack of this test, whereas the quest belongs to the world, which outlives it.
    // It therefore has to be detached again before the test ends.
    RecordingQuestBehavior behavior(quest);
    quest->IQuest()->SetBehavior(&behavior);

    // Scheduled but not yet running: nobody hears it.
    Apply(trigger, minion);
    EXPECT_EQ(behavior.triggerCount, 0);

    RunAsSimulation(world, [&] { world.Quests().StartQuest(quest); });
    Apply(trigger, minion);
    // The count is 1 and not 2: the trigger sent before the start was dropped, not kept for later
    // delivery.
    EXPECT_EQ(behavior.triggerCount, 1);
    EXPECT_EQ(behavior.lastTriggerLabel, "TowerHurt");
    EXPECT_EQ(behavior.lastTriggerTarget, minion);
    // The value arrives as a fraction. It is not truncated the way the bait index is in the camp
    // test.
    EXPECT_EQ(behavior.lastTriggerValue, 0.25f);
    // Takes the pointer to the local recorder off the quest. The checks since it was attached are
    // non-fatal, so a failing one still gets this far.
    quest->IQuest()->SetBehavior(nullptr);
}

TEST_F(WorldActionEntityOperatorTest, ExperienceStopsAtTheTopLevel)
{
    WorldActionEntityOperator experience;
    experience.SetType(WorldActionEntityOperatorKind::GiveExperience);
    WorldActionEntityOperatorAs<GiveExperienceOperatorAtomic>(experience).experienceValue = Value::ExperienceGiven0;
    ability.def.SetFixed(Value::ExperienceGiven0, 40.0f);
    UnitExperience& gained = UnitOf(hero).experience;
    // A scale of 5 would turn 40 points into 200; the check below expects 40.
    Apply(experience, hero, 5.0f);
    // The scale does not apply to experience.
    EXPECT_EQ(gained.ExperiencePoints(), 40.0f);

    RunAsSimulation(world, [&] { gained.SetLevel(UnitExperience::kMaxLevel, false); });
    // Read after the level change, so that it includes whatever points the top level brings with
    // it.
    const float atTop = gained.ExperiencePoints();
    OutputCapture capture;
    Apply(experience, hero);
    EXPECT_EQ(gained.ExperiencePoints(), atTop);
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(WorldActionEntityOperatorTest, GoldGoesThroughTheScriptToTheOwnersPlayerOnly)
{
    auto* script = new FakeWorldScript();
    // The script must be in place before gold is given, since the awards are read from it. The
    // test keeps the pointer for that and does not delete the object.
    world.ReplaceScript(script);
    Entity* player = AddPlayer(2, 0);
    ASSERT_NE(player, nullptr);
    Entity* owned = CreateUnit("Hero_Sedgeborn", 2, 0);
    const float goldBefore = player->IPlayer()->economy.GetGold();
    WorldActionEntityOperator gold;
    gold.SetType(WorldActionEntityOperatorKind::GiveAssets);
    auto& atomic = WorldActionEntityOperatorAs<GiveAssetsOperatorAtomic>(gold);
    atomic.goldValue = Value::GoldGiven0;
    atomic.visualsContextActor = WorldActionActor::Secondary;
    atomic.playGoldOnDeathEffect = true;
    ability.def.SetFixed(Value::GoldGiven0, 75.0f);

    Apply(gold, minion);
    // The minion was created with player index -1, so there is no player to pay and the script is
    // not called.
    EXPECT_TRUE(script->awards.empty());
    Apply(gold, owned, 2.0f);
    ASSERT_EQ(script->awards.size(), 1u);
    EXPECT_EQ(script->awards[0].player, player);
    // The scale of 2 is ignored: the award is 75 and not 150.
    EXPECT_EQ(script->awards[0].gold, 75.0f);
    EXPECT_EQ(script->awards[0].reason, EconomyReason::AbilityIncome);
    // The unit passed with the award is the one named by visualsContextActor, here the secondary,
    // so it is the hero and not the unit whose player is paid.
    EXPECT_EQ(script->awards[0].unit, hero);
    EXPECT_EQ(player->IPlayer()->economy.GetGold(), goldBefore + 75.0f);
    EXPECT_TRUE(script->awards[0].showEffect);
}

TEST_F(WorldActionEntityOperatorTest, ResourcesAreRestoredUpToTheirMaximumAndDrainedAsFarAsTheyGo)
{
    // The drained unit, from the fixture's hero as the secondary entity and first spawner.
    Entity* drained = CreateUnit("Hero_Sedgeborn", -1, 1);
    UnitAbilities& drainedAbilities = UnitOf(drained).abilities;
    UnitAbilities& heroAbilities = UnitOf(hero).abilities;
    const float drainedMax = drainedAbilities.MaxResourcePoints(AbilityResourceType::Mana);
    const float heroMax = heroAbilities.MaxResourcePoints(AbilityResourceType::Mana);
    // The cases start the drained unit at up to 200 points, so its maximum must lie above that for
    // the starting amounts to hold.
    ASSERT_GT(drainedMax, 200.0f);
    ASSERT_GT(heroMax, 100.0f);

    WorldActionEntityOperator restore;
    restore.SetType(WorldActionEntityOperatorKind::RestoreAbilityResourcePoints);
    auto& restoreAtomic = WorldActionEntityOperatorAs<RestoreAbilityResourcePointsOperatorAtomic>(restore);
    restoreAtomic.resourceType = AbilityResourceType::Mana;
    restoreAtomic.restoreValue = Value::AbilityResourceRestored0;

    WorldActionEntityOperator drain;
    drain.SetType(WorldActionEntityOperatorKind::RemoveAbilityResourcePoints);
    auto& drainAtomic = WorldActionEntityOperatorAs<RemoveAbilityResourcePointsOperatorAtomic>(drain);
    drainAtomic.removedResourceType = AbilityResourceType::Mana;
    drainAtomic.resourceRemovedValue = Value::AbilityResourceDrain0;
    // Three effects hang on each point drained: 2 damage to the drained unit, 1 hit point for the
    // hero and 0.5 mana for the hero.
    drainAtomic.damageDealtPerResourceRemovedValue = Value::Damage0;
    drainAtomic.damageInfo.damageType = DamageType::Pure;
    drainAtomic.hitPointsGainedPerResourceRemovedValue = Value::HealthRestored0;
    drainAtomic.resourceGainedType = AbilityResourceType::Mana;
    drainAtomic.resourceGainedPerResourceRemovedValue = Value::AbilityResourceRestored1;
    ability.def.SetFixed(Value::Damage0, 2.0f);
    ability.def.SetFixed(Value::HealthRestored0, 1.0f);
    ability.def.SetFixed(Value::AbilityResourceRestored1, 0.5f);

    struct Case
    {
        const char* name;
        WorldActionEntityOperator* entityOperator;
        float pointsBefore;
        float value;
        float scale;
        float pointsAfter;
        // What the drain did: the points it took, which the damage, heal and gain follow.
        float removed;
    };
    // In the scaled drain 25 times 2 takes 50 of 200 points, so the unit loses 100 hit points
    // while the hero gains 50 hit points and 25 mana. In the partial one 30 of the wanted 50 are
    // there, and the effects follow the 30: 60 damage, 30 healed and 15 mana.
    const Case cases[] = {
        {"a restore, scaled", &restore, 100.0f, 25.0f, 2.0f, 150.0f, 0.0f},
        {"a restore to the maximum", &restore, drainedMax - 10.0f, 40.0f, 1.0f, drainedMax, 0.0f},
        {"a negative restore adds nothing", &restore, 100.0f, -20.0f, 1.0f, 100.0f, 0.0f},
        {"a whole drain, scaled", &drain, 200.0f, 25.0f, 2.0f, 150.0f, 50.0f},
        {"a partial drain takes what there is", &drain, 30.0f, 50.0f, 1.0f, 0.0f, 30.0f},
        {"a drain of nothing", &drain, 0.0f, 50.0f, 1.0f, 0.0f, 0.0f},
        {"a negative drain adds nothing", &drain, 100.0f, -20.0f, 1.0f, 100.0f, 0.0f},
    };
    IUnit& drainedUnit = UnitOf(drained);
    IUnit& heroUnit = UnitOf(hero);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Both values are set whatever the case, since the restore reads one and the drain reads
        // the other.
        ability.def.SetFixed(Value::AbilityResourceRestored0, each.value);
        ability.def.SetFixed(Value::AbilityResourceDrain0, each.value);
        // Puts both units back to a known state, so no case builds on the one before. The hero
        // starts 200 hit points short, more than the largest heal of 50, so healing is never cut
        // off.
        RunAsSimulation(world, [&] {
            drainedAbilities.SetResourcePoints(AbilityResourceType::Mana, each.pointsBefore);
            heroAbilities.SetResourcePoints(AbilityResourceType::Mana, 100.0f);
            drainedUnit.damage.SetCurrentHitPoints(drainedUnit.damage.MaxHitPoints(), false);
            heroUnit.damage.SetCurrentHitPoints(heroUnit.damage.MaxHitPoints() - 200.0f, false);
        });
        OutputCapture capture;
        Apply(*each.entityOperator, drained, each.scale);
        // The index into the list is evaluated only when the check fails, and then the list has at
        // least one entry.
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
        EXPECT_EQ(drainedAbilities.ResourcePoints(AbilityResourceType::Mana), each.pointsAfter);
        // The same formulas serve the restores: their removed amount is 0, so hit points and the
        // hero's mana must be unchanged.
        EXPECT_EQ(drainedUnit.damage.CurrentHitPoints(), drainedUnit.damage.MaxHitPoints() - 2.0f * each.removed);
        EXPECT_EQ(heroUnit.damage.CurrentHitPoints(), heroUnit.damage.MaxHitPoints() - 200.0f + each.removed);
        EXPECT_EQ(heroAbilities.ResourcePoints(AbilityResourceType::Mana), 100.0f + 0.5f * each.removed);
    }

    // A dead unit gains nothing; nor does an entity that is no unit.
    RunAsSimulation(world, [&] {
        drainedAbilities.SetResourcePoints(AbilityResourceType::Mana, 100.0f);
        drainedUnit.death.MakeDeadByType(DeathType::MadeDeadByBuff);
    });
    // Read after the death, so the comparison holds even if dying itself changes the points.
    const float atDeath = drainedAbilities.ResourcePoints(AbilityResourceType::Mana);
    Apply(restore, drained);
    Apply(restore, nullptr);
    EXPECT_EQ(drainedAbilities.ResourcePoints(AbilityResourceType::Mana), atDeath);
}
}
