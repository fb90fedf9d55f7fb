/*
 * Checks how a target filter accepts or rejects a unit, which parts the standard filters are built
 * from, how a filter survives being written and read back, and how filter validation and point
 * targets report failures. The fixture tests create units in a small world and hand a unit, a
 * filter and the shared params to a query, then read its rank, its failed ownership or constraint
 * and its feedback. The params are mutable, so reassigning the aiming ownership changes the
 * viewpoint of later queries in the same test. The other tests work without that world, on filters
 * or validity records directly. Where asserts or errors are expected, an output capture has to be
 * open before the call that raises them.
 */
#include "Game/Entity/Target/TargetFilter.h"

#include "Game/Entity/Target/PointTargetValidity.h"
#include "Game/Entity/Target/TargetConstraintSatisfiedQuery.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedEntitySystems.h"
#include "Support/WorldActionAbility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Side = TargetFilterOwnership;
using Kind = TargetConstraintType;

// Reduces the constraints to their types in stored order. Comparing the result with an expected
// vector therefore checks count and order together, but not the settings inside a constraint,
// which need checks of their own.
std::vector<Kind> KindsOf(const TargetFilter& filter)
{
    std::vector<Kind> kinds;
    for (const TargetConstraint& constraint : filter.constraints)
        kinds.push_back(constraint.constraintType);
    return kinds;
}

// Starts from a fresh filter on each call, because setting up one that is already valid raises the
// "!isValid" assert.
TargetFilter Standard(TargetFilterType type)
{
    TargetFilter filter;
    filter.SetUpStandard(type);
    return filter;
}

// Aims from team 0's player 0 at minions of every side.
class TargetFilterTest : public FenUnitWorld
{
protected:
    // Units created with a player and team pass them in that order, as Ownership does here. Tests
    // that need another viewpoint overwrite the ownership before they query.
    TargetFilterTest()
    {
        params.world = &world;
        params.firstSpawner = CreateUnit("Minion_Reedslinger", 0, 0);
        params.ownershipUnitOwnership = Ownership(0, 0);
    }

    // The query is built from the address of the filter, and its failed constraint points into
    // that same filter, so the filter must outlive any use of that pointer. A temporary filter is
    // fine when the result is read within the same expression. The params are read afresh on each
    // call. The target may be null, which ranks as a failure of its own.
    TargetConstraintSatisfiedQuery Query(Entity* target, const TargetFilter& filter)
    {
        return TargetConstraintSatisfiedQuery::Build(target, &filter, params);
    }

    // Kills the unit through its death component while the capture and the random scope are open;
    // both close again on return. The entity is not removed, so tests keep using the same pointer
    // to query the dead unit.
    static void Kill(World& in, Entity* unit)
    {
        OutputCapture capture;
        World::RandModifiableScope simulating(in);
        unit->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints);
    }

    WorldActionParams params;
};

// The ownership list is an alternative: one matching side is enough, and an empty list accepts
// both units tried with it. When no side matches, the query names the first entry of the list, not
// the last one tried. For example, {Player, Enemy} against an ally reports Player, while {Player,
// Allied} against the same ally passes on its second entry.
TEST_F(TargetFilterTest, OwnershipPassesOnTheFirstMatchingSideAndNamesTheFirstOtherwise)
{
    // A unit takes its player's team; the targetter aims as player 10 of team 0.
    const int32_t team = 0;
    // Both players must be registered before their units are created, since the units get their
    // team from them.
    AddPlayer(10, team);
    AddPlayer(11, team);
    Entity* own = CreateUnit("Minion_Fenguard", 10);
    params.ownershipUnitOwnership = own->IUnit()->ownership.GetOwnership();
    // Stops the test here if the unit did not take player 10, because the own and ally cases below
    // would otherwise compare the wrong owners.
    ASSERT_EQ(params.ownershipUnitOwnership.playerIndex, 10);
    Entity* ally = CreateUnit("Minion_Fenguard", 11);
    ASSERT_EQ(ally->IUnit()->ownership.TeamIndex(), team);
    // Player -1 with team 1 - 0 = 1 gives a unit that has an opposing team but no player. The next
    // unit is given neither, and the table expects it to count as an enemy as well.
    Entity* enemy = CreateUnit("Minion_Fenguard", -1, 1 - team);
    Entity* neutral = CreateUnit("Minion_Fenguard");
    struct Case
    {
        const char* name;
        std::vector<Side> sides;
        Entity* target;
        // The side the query should name as failed; Invalid means the ownership check passes.
        Side failed;
    };
    const std::vector<Case> cases = {
        {"an empty list takes the enemy", {}, enemy, Side::Invalid},
        {"an empty list takes the own player", {}, own, Side::Invalid},
        {"Player takes the own player", {Side::Player}, own, Side::Invalid},
        {"Player refuses an ally", {Side::Player}, ally, Side::Player},
        {"Allied refuses the own player", {Side::Allied}, own, Side::Allied},
        {"Allied takes an ally", {Side::Allied}, ally, Side::Invalid},
        {"Friendly takes the own player", {Side::Friendly}, own, Side::Invalid},
        {"Friendly refuses the enemy", {Side::Friendly}, enemy, Side::Friendly},
        {"Enemy refuses the own player", {Side::Enemy}, own, Side::Enemy},
        {"Enemy takes a unit without a team", {Side::Enemy}, neutral, Side::Invalid},
        {"the first entry is named", {Side::Player, Side::Enemy}, ally, Side::Player},
        {"a later entry passes", {Side::Player, Side::Allied}, ally, Side::Invalid},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        TargetFilter filter;
        // The object type has to match first. A minion tested against a filter for another type
        // ranks 6, which would hide the ownership failure that ranks 5.
        filter.objects.PushBack(UnitTrait::Minion);
        for (Side side : each.sides)
            filter.ownership.PushBack(side);
        const TargetConstraintSatisfiedQuery query = Query(each.target, filter);
        EXPECT_EQ(query.failedOwnership, each.failed);
        EXPECT_EQ(query.IsSatisfied(), each.failed == Side::Invalid);
        // Ownership is the sole thing that can fail here, so the rank is either 0 or 5.
        EXPECT_EQ(query.FailureRank(), each.failed == Side::Invalid ? 0 : 5);
    }

    // Params without a player: Player never matches, even a unit without one.
    params.ownershipUnitOwnership = Ownership(-1, -1);
    TargetFilter player;
    player.objects.PushBack(UnitTrait::Minion);
    player.ownership.PushBack(Side::Player);
    // The neutral unit has no player and the aiming side has none either. Two missing players must
    // not be taken for the same player, so the match has to require a real one.
    EXPECT_EQ(Query(neutral, player).failedOwnership, Side::Player);
}

// A higher rank means the target failed at a more basic level: 7 for no target, 6 for the wrong
// object type, 5 for the wrong side, 3 for a failed NotDead, 2 and 1 for traits that block enemies
// or allies, and 0 for no failure. Rank 4 belongs to static constraint failures and has its own
// test.
TEST_F(TargetFilterTest, FailuresRankFromNoTargetToBlockingTraits)
{
    Entity* enemy = CreateUnit("Minion_Fenguard", 1, 1);
    Entity* dead = CreateUnit("Minion_Fenguard", 1, 1);
    Kill(world, dead);
    Entity* friendly = CreateUnit("Minion_Fenguard", 2, 0);
    const TargetFilter enemyMinions = Standard(TargetFilterType::EnemyMinions);

    EXPECT_EQ(Query(nullptr, enemyMinions).FailureRank(), 7);
    EXPECT_FALSE(Query(nullptr, enemyMinions).IsSatisfied());
    // The unit is an enemy but a minion, so the object type fails before its side matters.
    EXPECT_EQ(Query(enemy, Standard(TargetFilterType::EnemyHeroes)).FailureRank(), 6);
    // Here the object type matches and the side does not: the unit belongs to player 2 of team 0,
    // the team that aims.
    EXPECT_EQ(Query(friendly, enemyMinions).FailureRank(), 5);
    const TargetConstraintSatisfiedQuery deadQuery = Query(dead, enemyMinions);
    EXPECT_EQ(deadQuery.FailureRank(), 3);
    EXPECT_EQ(deadQuery.constraintResult.inputFeedbackId, InputFeedbackId::TargetConstraintFailedNotDead);
    // The same dead unit passes once the filter has no NotDead constraint, which shows that death
    // alone caused the rank of 3.
    EXPECT_TRUE(Query(dead, Standard(TargetFilterType::EnemyMinionsAllowDead)).IsSatisfied());
    // This has to run before the blocking trait is added to the unit below; after that, the same
    // query ranks 2 and is no longer satisfied.
    EXPECT_EQ(Query(enemy, enemyMinions).FailureRank(), 0);
    EXPECT_TRUE(Query(enemy, enemyMinions).IsSatisfied());

    // The blocking traits rank whether or not the filter respects them.
    enemy->IUnit()->traits.AddDynamicTrait(UnitTrait::CannotBeTargetedByEnemiesDynamic);
    friendly->IUnit()->traits.AddDynamicTrait(UnitTrait::CannotBeTargetedByAlliesDynamic);
    // Rank and satisfaction part ways for this filter: the trait still gives rank 2, yet the query
    // is satisfied because the filter does not respect such traits. A nonzero rank therefore does
    // not by itself mean that the target is refused.
    TargetFilter ignoring = Standard(TargetFilterType::EnemyMinions);
    ignoring.respectCannotBeTargetedTraits = false;
    TargetFilter friendlyIgnoring = Standard(TargetFilterType::FriendlyMinions);
    friendlyIgnoring.respectCannotBeTargetedTraits = false;
    struct Case
    {
        Entity* target;
        // Refers to the named filters declared outside the table, so they must stay alive while
        // the cases run.
        const TargetFilter& filter;
        int32_t rank;
        bool satisfied;
    };
    const TargetFilter friendlyMinions = Standard(TargetFilterType::FriendlyMinions);
    const Case cases[] = {
        {enemy, enemyMinions, 2, false},
        {enemy, ignoring, 2, true},
        {friendly, friendlyMinions, 1, false},
        {friendly, friendlyIgnoring, 1, true},
    };
    for (const Case& each : cases)
    {
        // Gives each row its own trace number: rank 2 yields 20 when refused and 21 when
        // satisfied, rank 1 yields 10 and 11.
        SCOPED_TRACE(each.rank * 10 + each.satisfied);
        const TargetConstraintSatisfiedQuery query = Query(each.target, each.filter);
        EXPECT_EQ(query.FailureRank(), each.rank);
        EXPECT_EQ(query.IsSatisfied(), each.satisfied);
    }
}

// A failed dynamic constraint is remembered but does not stop the walk, since a later static
// failure is more telling. NotDead fails first on the dead minion, then HasEntityDefId fails
// because the unit is a Fenguard and not a Reedslinger. That static failure takes the place of the
// first and stops the walk, so the rank is 4 instead of 3.
TEST_F(TargetFilterTest, AStaticFailureReplacesAnEarlierDynamicOneAndEndsTheWalk)
{
    Entity* dead = CreateUnit("Minion_Fenguard", 1, 1);
    Kill(world, dead);
    TargetFilter filter;
    filter.objects.PushBack(UnitTrait::Minion);
    filter.constraints.PushBack() = TargetConstraint(Kind::NotDead);
    filter.constraints.PushBack() = TargetConstraint(Kind::HasEntityDefId);
    // Index 1 is the constraint pushed just before, and the pointer check below relies on the same
    // position. Inserting a constraint ahead of it means changing both.
    filter.constraints[1].hasEntityDefId.unitDefId.SetName("Minion_Reedslinger");
    filter.constraints.PushBack() = TargetConstraint(Kind::IsDead);
    // Never evaluated: the dead minion already failed.
    filter.constraints.PushBack() = TargetConstraint(Kind::IsWaveUnit);

    // Opened after the kill, so the assert check covers the query alone.
    OutputCapture capture;
    const TargetConstraintSatisfiedQuery query = Query(dead, filter);
    EXPECT_TRUE(capture.Asserts().empty());
    // Compares addresses, not contents: the query must point at the constraint stored in this very
    // filter.
    EXPECT_EQ(query.failedConstraint, &filter.constraints[1]);
    EXPECT_EQ(query.constraintResult.inputFeedbackId, InputFeedbackId::TargetConstraintFailedHasEntityDefId);
    // The text names the definition of the target that was refused, not the one the constraint
    // asked for.
    EXPECT_STREQ(query.constraintResult.text, "Minion_Fenguard");
    EXPECT_TRUE(query.HasFailedStatic());
    // False although NotDead failed earlier, because the query keeps a single failed constraint
    // and that is now the static one.
    EXPECT_FALSE(query.HasFailedDynamic());
    EXPECT_EQ(query.FailureRank(), 4);
    EXPECT_FALSE(query.IsSatisfied());
}

// The neutral filter combines the Enemy side with HasNoTeam. A unit without a team counts as an
// enemy and so passes both, while a unit of team 1 passes the side check and then fails the
// constraint, which gives rank 3 and not 5.
TEST_F(TargetFilterTest, NeutralMinionsAreEnemiesWithoutATeam)
{
    Entity* neutral = CreateUnit("Minion_Fenguard");
    Entity* enemy = CreateUnit("Minion_Fenguard", 1, 1);
    const TargetFilter neutrals = Standard(TargetFilterType::NeutralMinions);
    EXPECT_TRUE(Query(neutral, neutrals).IsSatisfied());
    const TargetConstraintSatisfiedQuery teamed = Query(enemy, neutrals);
    EXPECT_EQ(teamed.FailureRank(), 3);
    EXPECT_EQ(teamed.constraintResult.inputFeedbackId, InputFeedbackId::TargetConstraintFailedHasNoTeam);
    // Seen from a targetter without a team, too.
    params.ownershipUnitOwnership = Ownership(-1, -1);
    // Neither side has a team now, and the unit must still count as an enemy. Comparing the two
    // missing teams as equal would make it friendly and break this.
    EXPECT_TRUE(Query(neutral, neutrals).IsSatisfied());
    // Comes last because death is not undone: from here on only the variant that allows dead units
    // accepts this minion.
    Kill(world, neutral);
    EXPECT_FALSE(Query(neutral, neutrals).IsSatisfied());
    EXPECT_TRUE(Query(neutral, Standard(TargetFilterType::NeutralMinionsAllowDead)).IsSatisfied());
}

// Pins the content of each standard filter listed, in order. Where a filter has a twin that allows
// dead units, the twin must have the same objects, and its constraints must equal the filter's
// once NotDead is appended.
TEST(TargetFilterSetUpTest, StandardFiltersAndTheirTwinsDifferOnlyByNotDead)
{
    using T = UnitTrait;
    struct Case
    {
        TargetFilterType type;
        std::vector<T> objects;
        Side side;
        std::vector<Kind> constraints;
        // The variant that allows dead units, or Invalid when the row has none to compare.
        TargetFilterType twin;
    };
    const std::vector<Case> cases = {
        {TargetFilterType::FriendlyHeroes,
         {T::Hero},
         Side::Friendly,
         {Kind::NotDead},
         TargetFilterType::FriendlyHeroesAllowDead},
        {TargetFilterType::FriendlyMinions,
         {T::Minion},
         Side::Friendly,
         {Kind::NotDead},
         TargetFilterType::FriendlyMinionsAllowDead},
        {TargetFilterType::FriendlyStructures,
         {T::Structure},
         Side::Friendly,
         {Kind::NotDead},
         TargetFilterType::Invalid},
        {TargetFilterType::FriendlyAbilityLocations,
         {T::Hero, T::Minion, T::Structure},
         Side::Friendly,
         {Kind::HasTraits, Kind::NotDead},
         TargetFilterType::Invalid},
        {TargetFilterType::FriendlyHeroesMinions,
         {T::Hero, T::Minion},
         Side::Friendly,
         {Kind::NotDead},
         TargetFilterType::FriendlyHeroesMinionsAllowDead},
        {TargetFilterType::EnemyHeroes,
         {T::Hero},
         Side::Enemy,
         {Kind::NotDead},
         TargetFilterType::EnemyHeroesAllowDead},
        {TargetFilterType::EnemyMinions,
         {T::Minion},
         Side::Enemy,
         {Kind::NotDead},
         TargetFilterType::EnemyMinionsAllowDead},
        {TargetFilterType::EnemyStructures, {T::Structure}, Side::Enemy, {Kind::NotDead}, TargetFilterType::Invalid},
        {TargetFilterType::EnemyHeroesMinions,
         {T::Hero, T::Minion},
         Side::Enemy,
         {Kind::NotDead},
         TargetFilterType::EnemyHeroesMinionsAllowDead},
        {TargetFilterType::EnemyHeroesMinionsStructures,
         {T::Hero, T::Minion, T::Structure},
         Side::Enemy,
         {Kind::NotDead},
         TargetFilterType::EnemyHeroesMinionsStructuresAllowDead},
        {TargetFilterType::EnemyHeroesSkillShotTargets,
         {T::Hero, T::SkillShotTarget},
         Side::Enemy,
         {Kind::NotDead},
         TargetFilterType::Invalid},
        {TargetFilterType::EnemyHeroesMinionsSkillShotTargets,
         {T::Hero, T::Minion, T::SkillShotTarget},
         Side::Enemy,
         {Kind::NotDead},
         TargetFilterType::Invalid},
        {TargetFilterType::EnemyDamagableHeroesMinionsStructuresWards,
         {T::Hero, T::Minion, T::Structure, T::Ward},
         Side::Enemy,
         {Kind::HasTraits, Kind::NotDead},
         TargetFilterType::Invalid},
        {TargetFilterType::EnemyDamagableHeroesMinionsStructures,
         {T::Hero, T::Minion, T::Structure},
         Side::Enemy,
         {Kind::HasTraits, Kind::NotDead},
         TargetFilterType::Invalid},
        {TargetFilterType::EnemyDamagableHeroesMinionsStructuresIgnoreCritters,
         {T::Hero, T::Minion, T::Structure},
         Side::Enemy,
         {Kind::HasTraits, Kind::NotDead, Kind::DoesNotHaveTraits},
         TargetFilterType::Invalid},
        {TargetFilterType::EnemyHeroesMinionsStructuresWardsAllowDead,
         {T::Hero, T::Minion, T::Structure, T::Ward},
         Side::Enemy,
         {},
         TargetFilterType::Invalid},
        {TargetFilterType::NeutralMinions,
         {T::Minion},
         Side::Enemy,
         {Kind::HasNoTeam, Kind::NotDead},
         TargetFilterType::NeutralMinionsAllowDead},
    };
    int32_t setUpCount = 0;
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.type));
        // A new capture for each row, so an assert is reported under the trace of the filter that
        // raised it.
        OutputCapture capture;
        const TargetFilter filter = Standard(each.type);
        EXPECT_TRUE(capture.Asserts().empty());
        EXPECT_TRUE(filter.isValid);
        EXPECT_TRUE(filter.respectCannotBeTargetedTraits);
        // Copied into a vector so that it can be compared with the table; the order of the traits
        // counts too.
        EXPECT_EQ(std::vector<T>(filter.objects.begin(), filter.objects.end()), each.objects);
        EXPECT_EQ(std::vector<Side>(filter.ownership.begin(), filter.ownership.end()), std::vector<Side>{each.side});
        EXPECT_EQ(KindsOf(filter), each.constraints);
        ++setUpCount;
        if (each.twin == TargetFilterType::Invalid)
            continue;
        const TargetFilter twin = Standard(each.twin);
        std::vector<Kind> alive = KindsOf(twin);
        // Appending works because NotDead is the last constraint in each row that has a twin.
        // NeutralMinions, for instance, has a twin with HasNoTeam alone, which becomes HasNoTeam,
        // NotDead. A row with NotDead in the middle could not be checked this way.
        alive.push_back(Kind::NotDead);
        EXPECT_EQ(alive, each.constraints);
        EXPECT_EQ(std::vector<T>(twin.objects.begin(), twin.objects.end()), each.objects);
        ++setUpCount;
    }
    // The 17 rows and their 8 twins make 25 filters. Adding a row raises the number by one, or by
    // two if it names a twin.
    EXPECT_EQ(setUpCount, 25);

    // The trait constraints' suppression: the ability location honours it, CanBeDamaged does not.
    EXPECT_TRUE(Standard(TargetFilterType::FriendlyAbilityLocations).constraints[0].hasTraits.includeSuppression);
    const TargetFilter critters = Standard(TargetFilterType::EnemyDamagableHeroesMinionsStructuresIgnoreCritters);
    // The positions follow the table above: HasTraits is at 0 and DoesNotHaveTraits at 2, with
    // NotDead between them. Reordering the constraints would make these lines read the settings of
    // another type.
    EXPECT_FALSE(critters.constraints[0].hasTraits.includeSuppression);
    EXPECT_EQ(critters.constraints[2].doesNotHaveTraits.traits[0], T::Critter);

    // Misuse raises asserts that are captured, and the code runs on. The custom type has no
    // standard setup and gives "false"; setting up the same filter twice gives "!isValid". The
    // expected list depends on this order.
    OutputCapture capture;
    Standard(TargetFilterType::CustomTargetFilter0);
    TargetFilter twice = Standard(TargetFilterType::EnemyHeroes);
    twice.SetUpStandard(TargetFilterType::EnemyHeroes);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"false", "!isValid"}));
}

// Fills the trait list to its limit of four and uses several sides and constraints, so that the
// counts as well as the elements have to survive each archive form.
TEST(TargetFilterRecordTest, AFullFilterRoundTripsAndAFifthTraitIsRefused)
{
    TargetFilter source;
    for (UnitTrait trait : {UnitTrait::Hero, UnitTrait::Minion, UnitTrait::Ward, UnitTrait::Familiar})
        source.objects.PushBack(trait);
    for (Side side : {Side::Player, Side::Allied, Side::Friendly, Side::Enemy})
        source.ownership.PushBack(side);
    for (Kind kind : {Kind::NotDead, Kind::HasNoTeam, Kind::IsDetected, Kind::HasSkinWithIndex, Kind::NotSelf})
        source.constraints.PushBack() = TargetConstraint(kind);
    // Index 3 is HasSkinWithIndex, the fourth kind pushed. Giving it a value shows that a
    // constraint's own settings are written along with its type.
    source.constraints[3].hasSkinWithIndex.index = 2;
    source.respectCannotBeTargetedTraits = false;
    // The text form serves as the yardstick. Whatever form a filter was read from, it is written
    // as text again and compared with this, so a lost or altered field that the text contains
    // shows up as a difference.
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, source);
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        TargetFilter read;
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, source), read);
        EXPECT_TRUE(result.IsClean());
        EXPECT_TRUE(result.consumedAll);
        // The source was filled by hand without a standard setup, so this checks that reading
        // marks the filter as valid.
        EXPECT_TRUE(read.isValid);
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, read), text);
    }

    TargetFilter kept;
    // A trait that differs from those in the refused record, so that a partial read or a cleared
    // list would be noticed.
    kept.objects.PushBack(UnitTrait::Structure);
    const RoundTrip::ReadResult refused =
        RoundTrip::Read(RoundTrip::Form::Text,
                        RoundTrip::Lines({"traitCount 5", "trait \"Hero\"", "trait \"Hero\"", "trait \"Hero\"",
                                          "trait \"Hero\"", "trait \"Hero\""}),
                        kept);
    // The rest of the record is not read.
    ASSERT_FALSE(refused.errors.empty());
    EXPECT_EQ(refused.errors[0], "traitCount exceeds the maximum allowed. 5 requested but only 4 allowed.");
    // The count is settled before the element is read. One remaining Structure shows that the
    // oversized count was refused before the existing list was touched.
    ASSERT_EQ(kept.objects.Count(), 1);
    EXPECT_EQ(kept.objects[0], UnitTrait::Structure);

    TargetFilter empty;
    const RoundTrip::ReadResult noObjects =
        RoundTrip::Read(RoundTrip::Form::Text,
                        RoundTrip::Lines({"traitCount 0", "ownershipCount 0", "constraintCount 0",
                                          "respectCannotBeTargetedTraits true"}),
                        empty);
    // Of the three zero counts, only the missing objects raise an assert; empty ownership and
    // constraint lists are allowed.
    EXPECT_EQ(noObjects.asserts, std::vector<std::string>{"objects.Count() > 0"});
}

// Validation does not stop at the first problem. It reports each unsuitable trait separately, ends
// each message with the name of the definition it was given, and still checks the constraints
// after an object error.
TEST(TargetFilterRecordTest, ValidationReportsEveryErrorWithTheDefinitionName)
{
    ScopedEntitySystems entitySystems;
    WorldActionAbility owner("Owner");
    TargetFilter filter;
    // The context is left at its default, which is neither Attack nor Special, so this constraint
    // raises an assert each time the filter is validated.
    filter.constraints.PushBack() = TargetConstraint(Kind::HasUnitAbilityWithContext);
    OutputCapture capture;
    // The first pass sees no objects and gives the "needs objects" error. The second sees three
    // traits and objects to Critter and Stunned, while Hero between them is accepted.
    filter.Validate(owner.def);
    filter.objects.PushBack(UnitTrait::Critter);
    filter.objects.PushBack(UnitTrait::Hero);
    filter.objects.PushBack(UnitTrait::Stunned);
    filter.Validate(owner.def);
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{"Target filter needs objects: Owner",
                                        "Target filter has invalid UnitTrait Critter in objects: Owner",
                                        "Target filter has invalid UnitTrait Stunned in objects: Owner"}));
    // This must match the asserted condition word for word. It is expected twice, once for each
    // validation.
    const std::string contextAssert = "context == AbilityContext::Attack || context == AbilityContext::Special";
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{contextAssert, contextAssert}));
}

// Each case starts from a point that passes and changes what one requirement needs to fail or be
// met, so the feedback can be traced to that requirement.
TEST(PointTargetValidityTest, EachFailureHasItsFeedback)
{
    // The baseline sets just the nav mesh flag; the first case leaves it unchanged to prove that
    // it is valid.
    const auto valid = [] {
        PointTargetValidity validity;
        validity.isOnValidNavMesh = true;
        return validity;
    };
    struct Case
    {
        const char* name;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*change)(PointTargetValidity&);
        InputFeedbackId feedback;
    };
    const Case cases[] = {
        {"on the mesh", [](PointTargetValidity&) {}, InputFeedbackId::Invalid},
        {"out of range", [](PointTargetValidity& v) { v.requiresInRange = true; },
         InputFeedbackId::PointTargetFailedUnableToBeInRange},
        {"able to come into range",
         [](PointTargetValidity& v) {
             // Requiring range fails on its own, as the case before shows. Being able to come into
             // range meets the requirement, so the pair gives no failure.
             v.requiresInRange = true;
             v.canBeInRange = true;
         },
         InputFeedbackId::Invalid},
        {"off the mesh", [](PointTargetValidity& v) { v.isOnValidNavMesh = false; },
         InputFeedbackId::PointTargetFailedInvalidNavMesh},
        {"undetected", [](PointTargetValidity& v) { v.requiresDetection = true; },
         InputFeedbackId::PointTargetFailedNotDetected},
        {"no unit nearby", [](PointTargetValidity& v) { v.requiresValidNearbyUnit = true; },
         InputFeedbackId::PointTargetFailedNoValidNearbyUnit},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Built anew for each case, so that one change does not carry over into the next.
        PointTargetValidity validity = valid();
        each.change(validity);
        EXPECT_EQ(validity.FailureFeedback(), each.feedback);
        // Validity and feedback must agree: a point is valid exactly when its feedback is Invalid,
        // which here stands for nothing to report.
        EXPECT_EQ(validity.IsValid(), each.feedback == InputFeedbackId::Invalid);
    }
}
} // namespace
