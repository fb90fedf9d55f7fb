/*
 * Checks how a unit's traits are classed, counted, queried and stored. Static traits sit in a set
 * that the owner supplies, dynamic ones are counted up and down, and meta traits are worked out
 * from both when asked. A change of count can call back into the owner, and TraitsUnit plays that
 * owner, logging the calls so that tests can compare their order. Later tests use the set and the
 * counts on their own to cover their text form, their checksum and input that is out of range.
 */
#include "Game/Entity/Unit/UnitTraits.h"

#include "Game/Entity/Unit/UnitTraitSet.h"
#include "Game/Entity/Unit/UnitTraitType.h"
#include "Game/Entity/Unit/UnitTraitsOwner.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/ChecksumOf.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace
{
using T = UnitTrait;

// A unit reduced to what its traits need; it records the reactions in the order they come.
class TraitsUnit : public UnitTraitsOwner
{
public:
    // Adds no trait, but Add ends by clearing the log, so a new unit starts with no reactions
    // recorded.
    TraitsUnit() { Add({}); }

    // Hands out the member itself and not a copy, so flags set on it later reach the traits.
    const UnitTraitSet& StaticTraits() const override { return staticTraits; }
    bool IgnoresCannotBeDamagedTrait() const override { return ignoreCannotBeDamaged; }
    bool HasWorldClient() const override { return hasWorldClient; }
    FixedString<kEntityTextCapacity> DescribeUnit() const override
    {
        // This text appears inside expected reports, such as "Unit: Grub:7", so the two have to
        // change together.
        return FixedString<kEntityTextCapacity>("Grub:7");
    }
    void OnTraitCountCrossedZero() override { reactions.push_back("effects"); }
    void StopUsingAttackAbility(UnitTrait reason) override
    {
        // The reason goes into the log as well, so a test can tell which of several blocking
        // traits caused the stop.
        reactions.push_back(std::string("stop attack ") + ToString(reason));
    }
    void StopUsingAbilities(UnitTrait reason) override
    {
        reactions.push_back(std::string("stop abilities ") + ToString(reason));
    }
    void TriggerCannotUseAbilityDueToTraits() override { reactions.push_back("buff event"); }
    void OnAddonAnimationTraitChanged() override { reactions.push_back("addons"); }
    void ShowImmuneText() override { reactions.push_back("Immune"); }

    // Meant for setting up a unit: static traits go straight into the set, without the traits
    // object being told, and the rest are counted. The log is cleared at the end, so tests that
    // check reactions call AddDynamicTrait themselves.
    void Add(std::initializer_list<UnitTrait> traitsToAdd)
    {
        for (UnitTrait trait : traitsToAdd)
        {
            if (GetType(trait) == UnitTraitType::Static)
                staticTraits.Set(trait, true);
            else
                traits.AddDynamicTrait(trait);
        }
        reactions.clear();
    }

    UnitTraitSet staticTraits;
    bool ignoreCannotBeDamaged = false;
    bool hasWorldClient = false;
    std::vector<std::string> reactions;
    // Declared last because it is given the unit itself: the set, the flags and the log it can
    // reach through the callbacks are constructed before it and destroyed after it.
    UnitTraits traits{nullptr, *this};
};

// Walks the numbers upwards, so the result is ascending and the lists compared with it have to be
// ascending too.
std::vector<int32_t> TraitsOfType(UnitTraitType type)
{
    std::vector<int32_t> values;
    for (int32_t i = 0; i < kUnitTraitCount; ++i)
    {
        if (GetType(static_cast<UnitTrait>(i)) == type)
            values.push_back(i);
    }
    return values;
}

// Both ends are included: Range(62, 77) gives 16 values.
std::vector<int32_t> Range(int32_t first, int32_t last)
{
    std::vector<int32_t> values;
    for (int32_t i = first; i <= last; ++i)
        values.push_back(i);
    return values;
}

// Appends the parts in the order given without sorting them, so callers have to list them in
// ascending order.
std::vector<int32_t> Join(std::initializer_list<std::vector<int32_t>> parts)
{
    std::vector<int32_t> values;
    for (const std::vector<int32_t>& part : parts)
        values.insert(values.end(), part.begin(), part.end());
    return values;
}
}

TEST(UnitTraitsTest, EveryTraitHasItsFixedKind)
{
    // Counts are stored under these numbers: Stunned, for one, is written as "trait 62". Inserting
    // or moving a trait would change what stored counts refer to, and it would make these lists
    // fail.
    const std::vector<int32_t> meta = {30, 34, 40, 41, 42, 43, 44, 45, 54,  56,
                                       59, 78, 81, 84, 87, 90, 93, 96, 101, 112};
    const std::vector<int32_t> dynamic = Join({{32, 36, 57, 60},
                                               Range(62, 77),
                                               {79, 82, 85, 88, 91, 94, 97, 99, 100, 102, 104, 105, 106, 109, 110, 113},
                                               Range(115, 122),
                                               Range(124, 127),
                                               {129}});
    const std::vector<int32_t> statics =
        Join({Range(0, 29),
              {31, 33, 35, 37, 38, 39},
              Range(46, 53),
              {55, 58, 61, 80, 83, 86, 89, 92, 95, 98, 103, 107, 108, 111, 114, 123, 128}});
    // The sizes add up to 130, the number of traits, so with the exact matches below each number
    // from 0 to 129 has one of the three kinds.
    EXPECT_EQ(20u, meta.size());
    EXPECT_EQ(49u, dynamic.size());
    EXPECT_EQ(61u, statics.size());
    EXPECT_EQ(meta, TraitsOfType(UnitTraitType::Meta));
    EXPECT_EQ(dynamic, TraitsOfType(UnitTraitType::Dynamic));
    EXPECT_EQ(statics, TraitsOfType(UnitTraitType::Static));

    OutputCapture capture;
    EXPECT_EQ(UnitTraitType::Invalid, GetType(UnitTrait::Invalid));
    // The count itself is the first number past the last trait. Both this query and the one for
    // Invalid raise an assert whose text is "false", and both still return a kind.
    EXPECT_EQ(UnitTraitType::Invalid, GetType(static_cast<UnitTrait>(kUnitTraitCount)));
    EXPECT_EQ((std::vector<std::string>{"false", "false"}), capture.Asserts());
}

TEST(UnitTraitsTest, SuppressedDynamicTraitsNameTheirSuppressor)
{
    struct Case
    {
        UnitTrait trait;
        // The trait that is added to the unit, while suppressedBy is the one the answer names:
        // either CannotBeStunnedStatic or CannotBeStunnedDynamic leads to the meta trait
        // CannotBeStunned.
        UnitTrait grantedBy;
        UnitTrait suppressedBy;
    };
    const Case cases[] = {
        {T::Stunned, T::CannotBeStunnedStatic, T::CannotBeStunned},
        {T::Stunned, T::CannotBeStunnedDynamic, T::CannotBeStunned},
        {T::Rooted, T::CannotBeRootedStatic, T::CannotBeRooted},
        {T::Rooted, T::CannotBeRootedDynamic, T::CannotBeRooted},
        {T::Silenced, T::CannotBeSilencedStatic, T::CannotBeSilenced},
        {T::Silenced, T::CannotBeSilencedDynamic, T::CannotBeSilenced},
        {T::Stealthed, T::CannotBeStealthed, T::CannotBeStealthed},
        // The slowing immunity is for others to ask: Slowed answers by its count alone.
        {T::Slowed, T::CannotBeSlowedStatic, T::Invalid},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToString(c.grantedBy));
        TraitsUnit unit;
        unit.Add({c.trait});
        EXPECT_TRUE(unit.traits.HasTrait(c.trait));
        // The immunity arrives after the trait is already held and confirmed, so it has to
        // suppress an existing count and not just refuse a new one.
        unit.Add({c.grantedBy});
        const UnitTraitResult result = unit.traits.HasTrait(c.trait);
        // Invalid as the expected suppressor means that the trait still holds, as it does for
        // Slowed.
        EXPECT_EQ(c.suppressedBy == T::Invalid, result.hasTrait);
        EXPECT_EQ(c.suppressedBy, result.suppressedBy);
        EXPECT_EQ(c.trait, result.trait);
    }
    TraitsUnit unit;
    EXPECT_FALSE(unit.traits.HasTrait(T::Stunned));
}

TEST(UnitTraitsTest, MetaTraitsFollowTheirRules)
{
    struct Case
    {
        const char* name;
        // An initializer_list only refers to its elements. They live as long as the cases array
        // because the lists are initialised in place there; a Case returned from a function would
        // not keep them alive.
        std::initializer_list<UnitTrait> traits;
        UnitTrait asked;
        bool hasTrait;
        UnitTrait suppressedBy;
    };
    // Where two blocking traits are given, the expected one shows the precedence: Stunned is named
    // before CannotAttack, and CanNeverMoveLinear before Stunned. A false answer does not have to
    // name a suppressor: AbilityTargetLocation is merely not granted on a plain unit, so it is
    // false with Invalid.
    const Case cases[] = {
        {"nothing blocks an attack", {}, T::CanAttack, true, T::Invalid},
        {"stunned cannot attack", {T::Stunned, T::CannotAttack}, T::CanAttack, false, T::Stunned},
        {"disarmed", {T::CannotAttack}, T::CanAttack, false, T::CannotAttack},
        {"a suppressed stun blocks nothing", {T::Stunned, T::CannotBeStunnedStatic}, T::CanAttack, true, T::Invalid},
        {"rooted cannot turn", {T::Rooted}, T::CanMoveAngular, false, T::Rooted},
        {"never moves linearly first",
         {T::CanNeverMoveLinear, T::Stunned},
         T::CanMoveLinear,
         false,
         T::CanNeverMoveLinear},
        {"never turns", {T::CanNeverMoveAngular}, T::CanMoveAngular, false, T::CanNeverMoveAngular},
        {"silenced", {T::Silenced}, T::CanUseAbility, false, T::Silenced},
        {"cannot use abilities", {T::CannotUseAbilities}, T::CanUseAbility, false, T::CannotUseAbilities},
        {"scripted invulnerability",
         {T::CannotBeDamagedFromScript},
         T::CanBeDamaged,
         false,
         T::CannotBeDamagedFromScript},
        {"never damaged", {T::CanNeverBeDamagedOrAttacked}, T::CanBeDamaged, false, T::CanNeverBeDamagedOrAttacked},
        {"capture blocked", {T::CannotBeCaptured}, T::CanBeCaptured, false, T::CannotBeCaptured},
        {"capture", {}, T::CanBeCaptured, true, T::Invalid},
        {"target location suppressed",
         {T::AlwaysAbilityTargetLocation, T::SuppressesAbilityTargetLocation},
         T::AbilityTargetLocation,
         false,
         T::SuppressesAbilityTargetLocation},
        {"target location", {T::AlwaysAbilityTargetLocation}, T::AbilityTargetLocation, true, T::Invalid},
        {"no target location", {}, T::AbilityTargetLocation, false, T::Invalid},
        {"collided with", {T::CanEverBeCollidedWith}, T::CanBeCollidedWith, true, T::Invalid},
        {"not collided with", {}, T::CanBeCollidedWith, false, T::Invalid},
        {"detected statically", {T::AlwaysDetectedStatic}, T::AlwaysDetected, true, T::Invalid},
        {"detected dynamically", {T::AlwaysDetectedDynamic}, T::AlwaysDetected, true, T::Invalid},
        {"not detected", {}, T::AlwaysDetected, false, T::Invalid},
        {"skill shots only",
         {T::CanOnlyCollideWithSkillShotsDynamic},
         T::CanOnlyCollideWithSkillShots,
         true,
         T::Invalid},
        {"skill shots and terrain",
         {T::CanOnlyCollideWithSkillShotsAndTerrainStatic},
         T::CanOnlyCollideWithSkillShotsAndTerrain,
         true,
         T::Invalid},
        {"unstoppable", {T::CannotBeStunnedDynamic}, T::CannotBeStunned, true, T::Invalid},
        {"unrootable", {T::CannotBeRootedStatic}, T::CannotBeRooted, true, T::Invalid},
        {"unsilenceable", {T::CannotBeSilencedDynamic}, T::CannotBeSilenced, true, T::Invalid},
        {"unslowable", {T::CannotBeSlowedStatic}, T::CannotBeSlowed, true, T::Invalid},
        {"undisplaceable", {T::CannotBeDisplacedDynamic}, T::CannotBeDisplaced, true, T::Invalid},
        {"untargetable by allies", {T::CannotBeTargetedByAlliesStatic}, T::CannotBeTargetedByAllies, true, T::Invalid},
        {"untargetable by enemies",
         {T::CannotBeTargetedByEnemiesDynamic},
         T::CannotBeTargetedByEnemies,
         true,
         T::Invalid},
        {"no healing", {T::CannotGainHealthStatic}, T::CannotGainHealth, true, T::Invalid},
        {"quest participation",
         {T::DamageTakenCausesQuestParticipationDynamic},
         T::DamageTakenCausesQuestParticipation,
         true,
         T::Invalid},
        {"no quest participation", {}, T::DamageTakenCausesQuestParticipation, false, T::Invalid},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TraitsUnit unit;
        unit.Add(c.traits);
        const UnitTraitResult result = unit.traits.HasTrait(c.asked);
        EXPECT_EQ(c.hasTrait, result.hasTrait);
        EXPECT_EQ(c.suppressedBy, result.suppressedBy);
        // The short query has to agree with the full one in every case.
        EXPECT_EQ(c.hasTrait, unit.traits.Has(c.asked));
    }
}

// The unit keeps its static set by address from the first query on: a flag set afterwards, as a
// definition read anew sets it, is still seen, by the static and the meta traits alike.
TEST(UnitTraitsTest, AStaticTraitSetAfterTheFirstQueryIsSeen)
{
    TraitsUnit unit;
    EXPECT_FALSE(unit.traits.Has(T::Hero));
    EXPECT_TRUE(unit.traits.Has(T::CanMoveLinear));
    unit.Add({T::Hero, T::CanNeverMoveLinear});
    EXPECT_TRUE(unit.traits.Has(T::Hero));
    const UnitTraitResult moves = unit.traits.HasTrait(T::CanMoveLinear);
    EXPECT_FALSE(moves.hasTrait);
    EXPECT_EQ(T::CanNeverMoveLinear, moves.suppressedBy);
    // The block comes from a static trait, so the query that leaves dynamic traits out reports it
    // as well.
    EXPECT_FALSE(unit.traits.HasTraitWithoutSuppression(T::CanMoveLinear).hasTrait);
}

TEST(UnitTraitsTest, TheDebugStateMakesEveryUnitDamageableButNotPermanently)
{
    TraitsUnit unit;
    unit.Add({T::CannotBeDamaged, T::CanNeverBeDamagedOrAttacked});
    unit.ignoreCannotBeDamaged = true;
    EXPECT_TRUE(unit.traits.HasTrait(T::CanBeDamaged));
    // The debug flag lifts both blocks for HasTrait, but this query does not heed it and still
    // names the permanent one. The dynamic CannotBeDamaged plays no part in the answer.
    const UnitTraitResult permanent = unit.traits.HasTraitWithoutSuppression(T::CanBeDamaged);
    EXPECT_FALSE(permanent.hasTrait);
    EXPECT_EQ(T::CanNeverBeDamagedOrAttacked, permanent.suppressedBy);
}

TEST(UnitTraitsTest, TheQueryWithoutSuppressionIgnoresDynamicTraits)
{
    struct Case
    {
        const char* name;
        std::initializer_list<UnitTrait> traits;
        UnitTrait asked;
        bool hasTrait;
        UnitTrait suppressedBy;
        // Null where the query has to stay silent, otherwise the full text of the one report
        // expected.
        const char* report;
    };
    const Case cases[] = {
        {"static", {T::Hero}, T::Hero, true, T::Invalid, nullptr},
        {"rooted still moves permanently", {T::Rooted, T::Stunned}, T::CanMoveLinear, true, T::Invalid, nullptr},
        {"never moves", {T::CanNeverMoveLinear}, T::CanMoveLinear, false, T::CanNeverMoveLinear, nullptr},
        {"never turns", {T::CanNeverMoveAngular}, T::CanMoveAngular, false, T::CanNeverMoveAngular, nullptr},
        {"damageable despite a buff", {T::CannotBeDamaged}, T::CanBeDamaged, true, T::Invalid, nullptr},
        {"other meta traits are not asked so", {}, T::CanAttack, false, T::Invalid, "false"},
        {"dynamic traits are refused",
         {T::Stunned},
         T::Stunned,
         false,
         T::Invalid,
         "Can only query Static and Meta traits from HasTraitWithoutSuppression.\nUnit: Grub:7\nTrait: Stunned"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TraitsUnit unit;
        unit.Add(c.traits);
        OutputCapture capture;
        const UnitTraitResult result = unit.traits.HasTraitWithoutSuppression(c.asked);
        EXPECT_EQ(c.hasTrait, result.hasTrait);
        EXPECT_EQ(c.suppressedBy, result.suppressedBy);
        std::vector<std::string> reports = capture.Asserts();
        // Asserts and errors are joined in one list, so a case need not say by which of the two
        // its report comes.
        reports.insert(reports.end(), capture.Errors().begin(), capture.Errors().end());
        // Null is tested first because a std::string must not be constructed from a null pointer.
        EXPECT_EQ(c.report == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.report}, reports);
    }
}

// One unit asked again after each change: an answer given before a change never stands after it,
// whether the counts change one by one, through a buff's traits or by a state read, or the static
// set changes.
TEST(UnitTraitsTest, MetaAnswersFollowEveryChangeAfterTheyWereGiven)
{
    TraitsUnit unit;
    // Asks through both HasTrait and Has at each step, so neither can keep an outdated answer
    // unnoticed.
    const auto expect = [&unit](const char* step, UnitTrait asked, bool hasTrait, UnitTrait suppressedBy) {
        SCOPED_TRACE(step);
        const UnitTraitResult result = unit.traits.HasTrait(asked);
        EXPECT_EQ(hasTrait, result.hasTrait);
        EXPECT_EQ(suppressedBy, result.suppressedBy);
        EXPECT_EQ(hasTrait, unit.traits.Has(asked));
    };
    expect("free", T::CanAttack, true, T::Invalid);
    expect("free to move", T::CanMoveLinear, true, T::Invalid);
    unit.traits.AddDynamicTrait(T::Stunned);
    expect("stunned", T::CanAttack, false, T::Stunned);
    expect("stunned in place", T::CanMoveLinear, false, T::Stunned);
    // The stun keeps its count of 1 and is merely suppressed, which is why it is back as soon as
    // this immunity is removed further down.
    unit.traits.AddDynamicTrait(T::CannotBeStunnedDynamic);
    expect("the stun suppressed", T::CanAttack, true, T::Invalid);
    expect("the stun suppressed, moving", T::CanMoveLinear, true, T::Invalid);
    const UnitTrait rooted[] = {T::Rooted, T::CannotAttack};
    // The second argument is the number of traits in the array. The removal below passes the same
    // array and number, which brings both counts back to where they were.
    unit.traits.AddBuffTraits(rooted, 2);
    expect("a root buff", T::CanMoveLinear, false, T::Rooted);
    expect("a disarm buff", T::CanAttack, false, T::CannotAttack);
    unit.traits.RemoveBuffTraits(rooted, 2);
    expect("the buff gone", T::CanMoveLinear, true, T::Invalid);
    unit.traits.RemoveDynamicTrait(T::CannotBeStunnedDynamic);
    expect("the stun back", T::CanAttack, false, T::Stunned);
    // Add writes this flag directly into the set, with no call to the traits object, so the answer
    // given just above has to be dropped without any notice of the change.
    unit.Add({T::CannotBeStunnedStatic});
    expect("a static stun immunity", T::CanAttack, true, T::Invalid);

    // The text form of the counts names a trait by its number, hence the conversion.
    const std::string silenced = "trait " + std::to_string(static_cast<int32_t>(T::Silenced));
    RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Lines({"nonZeroTraitCount 1", silenced, "refCount 1"}),
                    unit.traits);
    // Silenced does not block attacking, and the static immunity set above still covers the
    // earlier stun.
    expect("read silenced, attacking", T::CanAttack, true, T::Invalid);
    expect("read silenced", T::CanUseAbility, false, T::Silenced);
}

TEST(UnitTraitsTest, ReactionsRunOnTransitionsInOrder)
{
    TraitsUnit unit;
    // Counted during setup so that its removal at the end of the test takes it from 1 to 0 and
    // triggers the addon reaction.
    unit.Add({T::PlayAddonAnimations});
    unit.traits.AddDynamicTrait(T::Stunned);
    EXPECT_EQ((std::vector<std::string>{"effects", "stop attack Stunned", "stop abilities Stunned", "buff event"}),
              unit.reactions);

    unit.reactions.clear();
    // The count goes from 1 to 2 and back to 1. It neither leaves nor reaches zero, so nothing is
    // logged.
    unit.traits.AddDynamicTrait(T::Stunned);
    unit.traits.RemoveDynamicTrait(T::Stunned);
    EXPECT_TRUE(unit.reactions.empty());
    EXPECT_TRUE(unit.traits.HasTrait(T::Stunned));

    unit.traits.RemoveDynamicTrait(T::Stunned);
    // Removing the last stun crosses zero, but there is nothing to stop, so the effects reaction
    // comes alone.
    EXPECT_EQ((std::vector<std::string>{"effects"}), unit.reactions);
    EXPECT_FALSE(unit.traits.HasTrait(T::Stunned));

    // Silencing leaves the attack: only the abilities stop, for Silenced.
    unit.reactions.clear();
    unit.traits.AddDynamicTrait(T::Silenced);
    EXPECT_EQ((std::vector<std::string>{"effects", "stop abilities Silenced", "buff event"}), unit.reactions);

    // A unit that could not attack before is not stopped again.
    unit.reactions.clear();
    unit.traits.AddDynamicTrait(T::CannotAttack);
    // Silenced is still counted from the step before, so abilities are blocked already, and
    // CannotAttack has just blocked the attack. The stun takes nothing further away, and its
    // crossing from zero logs just "effects".
    unit.traits.AddDynamicTrait(T::Stunned);
    EXPECT_EQ((std::vector<std::string>{"effects", "stop attack CannotAttack", "effects"}), unit.reactions);

    unit.reactions.clear();
    unit.traits.RemoveDynamicTrait(T::PlayAddonAnimations);
    EXPECT_EQ((std::vector<std::string>{"effects", "addons"}), unit.reactions);
}

TEST(UnitTraitsTest, ASuppressedCrowdControlShowsImmuneOnAClientOnly)
{
    for (bool hasWorldClient : {false, true})
    {
        SCOPED_TRACE(hasWorldClient);
        TraitsUnit unit;
        unit.hasWorldClient = hasWorldClient;
        // One immunity is static and the other dynamic, so both ways of suppressing a trait are
        // covered.
        unit.Add({T::CannotBeStunnedStatic, T::CannotBeRootedDynamic});
        unit.traits.AddDynamicTrait(T::Stunned);
        EXPECT_FALSE(unit.traits.HasTrait(T::Stunned));
        EXPECT_TRUE(unit.traits.HasTrait(T::CanAttack));
        // A suppressed stun is still counted, so its count crosses zero and the effects reaction
        // comes. No stop follows, because the unit can go on attacking.
        std::vector<std::string> expected = {"effects"};
        if (hasWorldClient)
            expected.push_back("Immune");
        EXPECT_EQ(expected, unit.reactions);

        unit.reactions.clear();
        unit.traits.AddDynamicTrait(T::Rooted);
        unit.traits.AddDynamicTrait(T::Silenced);
        unit.traits.RemoveDynamicTrait(T::Rooted);
        expected = {"effects"};
        if (hasWorldClient)
            expected.push_back("Immune");
        // The first three entries belong to Silenced, which nothing suppresses here. The last
        // "effects" is the removal of the root, which shows no immune text although the root was
        // suppressed.
        expected.insert(expected.end(), {"effects", "stop abilities Silenced", "buff event", "effects"});
        EXPECT_EQ(expected, unit.reactions);
    }
}

TEST(UnitTraitsTest, RemovingBelowZeroIsReportedAndCounted)
{
    TraitsUnit unit;
    OutputCapture capture;
    unit.traits.RemoveDynamicTrait(T::Rooted);
    EXPECT_EQ(
        (std::vector<std::string>{"Attempting to remove Rooted trait from Grub:7 when ref count is already zero!"}),
        capture.Errors());
    // The count is not held at zero. The surplus removal leaves -1, so the next add merely brings
    // it to 0 and the trait is absent; the second add makes it 1 and present.
    EXPECT_EQ(-1, unit.traits.RefCounts()[T::Rooted]);
    unit.traits.AddDynamicTrait(T::Rooted);
    EXPECT_FALSE(unit.traits.HasTrait(T::Rooted));
    unit.traits.AddDynamicTrait(T::Rooted);
    EXPECT_TRUE(unit.traits.HasTrait(T::Rooted));
}

TEST(UnitTraitsTest, OnlyDynamicTraitsAreCounted)
{
    TraitsUnit unit;
    OutputCapture capture;
    unit.traits.AddDynamicTrait(T::Hero);
    EXPECT_EQ((std::vector<std::string>{"UnitTrait::GetType(trait) == UnitTraitType::Dynamic"}), capture.Asserts());
    // The assert does not stop the counting: Hero now has a count of 1. The query below is still
    // false, because a static trait is answered from the set and not from the counts.
    EXPECT_EQ(1, unit.traits.RefCounts()[T::Hero]);
    EXPECT_FALSE(unit.traits.HasTrait(T::Hero));

    unit.traits.AddDynamicTrait(static_cast<UnitTrait>(200));
    unit.traits.RemoveDynamicTrait(UnitTrait::Invalid);
    // One assert each for Hero, 200 and Invalid.
    EXPECT_EQ(3u, capture.Asserts().size());
    EXPECT_FALSE(unit.traits.HasTrait(static_cast<UnitTrait>(200)));
    int32_t checksum = 0;
    unit.traits.GetChecksum(checksum);
    // The 1 is Hero's count, so neither of the two numbers outside the range has added to the sum.
    EXPECT_EQ(1, checksum);
}

TEST(UnitTraitsTest, StaticSetReadsWritesAndValidates)
{
    UnitTraitSet set;
    RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text,
                        RoundTrip::Lines({"traitCount 5", "trait \"Structure\"", "trait \"Hero\"", "trait \"Nonsense\"",
                                          "trait \"\"", "trait \"Hero\""}),
                        set);
    // Five entries are announced but two traits are kept: the unknown name and the second Hero are
    // reported and add nothing.
    EXPECT_EQ(2, set.Count());
    EXPECT_TRUE(set.HasStaticTrait(T::Hero));
    EXPECT_TRUE(set.HasStaticTrait(T::Structure));
    ASSERT_EQ(2u, result.errors.size());
    EXPECT_EQ("Invalid Enum String found: Nonsense", result.errors[0]);
    // Just the start of the message is compared, because more text follows the bracket.
    EXPECT_NE(std::string::npos, result.errors[1].find("Duplicate trait found: Hero ("));

    // Structure was read first but Hero is written first, so the output does not follow the order
    // of the input.
    EXPECT_EQ(RoundTrip::Lines({"traitCount 2", "trait \"Hero\"", "trait \"Structure\""}),
              RoundTrip::Write(RoundTrip::Form::Text, set));
    ExpectRoundTrip(set);

    // A second read starts from an empty set.
    result = RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Lines({"traitCount 1", "trait \"Minion\""}), set);
    EXPECT_TRUE(result.IsClean());
    EXPECT_EQ(1, set.Count());

    OutputCapture capture;
    // Set takes traits of any kind, and HasStaticTrait then denies the dynamic one. It is Validate
    // that reports such traits, with the given text as context.
    set.Set(T::Stunned, true);
    set.Set(T::CanAttack, true);
    set.Set(T::CanOnlyCollideWithSkillShotsAndTerrainStatic, true);
    EXPECT_FALSE(set.HasStaticTrait(T::Stunned));
    set.Validate("Grub (Grub.entity)");
    EXPECT_EQ((std::vector<std::string>{
                  "Cannot use dynamic or meta trait 'CanAttack' as a static trait. Error Context: Grub (Grub.entity)",
                  "Cannot use dynamic or meta trait 'Stunned' as a static trait. Error Context: Grub (Grub.entity)",
                  "CanOnlyCollideWithSkillShotsStatic/CanOnlyCollideWithSkillShotsAndTerrainStatic trait must be "
                  "paired with CanEverBeCollidedWith. Error Context: Grub (Grub.entity)"}),
              capture.Errors());
    // The missing partner is added and the two wrong kinds are removed. The capture keeps its
    // earlier entries, so a total still at 3 means that the second Validate reported nothing.
    set.Set(T::CanEverBeCollidedWith, true);
    set.Set(T::Stunned, false);
    set.Set(T::CanAttack, false);
    set.Validate("Grub (Grub.entity)");
    EXPECT_EQ(3u, capture.Errors().size());
}

TEST(UnitTraitsTest, StateListsTheNonZeroCountsAndSumsThem)
{
    TraitsUnit unit;
    EXPECT_EQ(RoundTrip::Lines({"nonZeroTraitCount 0"}), RoundTrip::Write(RoundTrip::Form::Text, unit.traits));
    unit.Add({T::Stunned, T::Stunned, T::Bleeding});
    {
        // The removal below zero reports an error, which this capture takes in within a scope of
        // its own.
        OutputCapture capture;
        unit.traits.RemoveDynamicTrait(T::Rooted);
    }
    // Counts other than zero are listed by ascending trait number, and a negative one is listed
    // too: Stunned is 62 with 2, Rooted 63 with -1 and Bleeding 120 with 1.
    EXPECT_EQ(RoundTrip::Lines({"nonZeroTraitCount 3", "trait 62", "refCount 2", "trait 63", "refCount -1", "trait 120",
                                "refCount 1"}),
              RoundTrip::Write(RoundTrip::Form::Text, unit.traits));
    ExpectRoundTrip(unit.traits.RefCounts());
    int32_t checksum = 0;
    unit.traits.GetChecksum(checksum);
    // 2 - 1 + 1 = 2, so a negative count lowers the sum.
    EXPECT_EQ(2, checksum);
}

TEST(UnitTraitsTest, TheSumOfTheCountsFollowsEachAddAndARead)
{
    UnitTraitRefCounts counts;
    EXPECT_EQ(0, ChecksumOf(counts));
    counts.Add(T::Bleeding, 4);
    counts.Add(T::Rooted, -1);
    // 4 - 1 = 3.
    EXPECT_EQ(3, ChecksumOf(counts));
    // A read sets the listed counts and leaves the others.
    ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text,
                                RoundTrip::Lines({"nonZeroTraitCount 1", "trait 62", "refCount 2"}), counts)
                    .IsClean());
    // Stunned, number 62, goes from 0 to 2, while Bleeding keeps 4 and Rooted keeps -1, which
    // makes 5.
    EXPECT_EQ(5, ChecksumOf(counts));
    // Takes Stunned back to 0, so the sum returns to 3.
    counts.Add(T::Stunned, -2);
    EXPECT_EQ(3, ChecksumOf(counts));
}

TEST(UnitTraitsTest, AHostileStateNeverWritesOutsideTheCounts)
{
    UnitTraitRefCounts counts;
    // The two bad numbers lie on either side of the range and come before a good one. Each is
    // reported and its pair passed over, and reading goes on, so 129, the last valid number, still
    // gets its 4.
    RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text,
                        RoundTrip::Lines({"nonZeroTraitCount 3", "trait 200", "refCount 5", "trait -1", "refCount 5",
                                          "trait 129", "refCount 4"}),
                        counts);
    EXPECT_EQ((std::vector<std::string>{"trait out of range. 200 read but only 0 to 129 allowed.",
                                        "trait out of range. -1 read but only 0 to 129 allowed."}),
              result.errors);
    EXPECT_EQ(4, counts[T::PlayAddonAnimations]);

    // One pair more than there are traits.
    std::string overfull = RoundTrip::Lines({"nonZeroTraitCount 131"});
    // The loop includes the trait count itself, so it makes 131 pairs. The modulo turns the last
    // number, 130, into 0, which keeps each pair valid on its own and leaves the announced count
    // as the sole reason for refusal.
    for (int32_t i = 0; i <= kUnitTraitCount; ++i)
        overfull += RoundTrip::Lines({"trait " + std::to_string(i % kUnitTraitCount), "refCount 1"});
    UnitTraitRefCounts untouched;
    result = RoundTrip::Read(RoundTrip::Form::Text, overfull, untouched);
    EXPECT_EQ((std::vector<std::string>{"nonZeroTraitCount exceeds the maximum allowed. 131 requested but only 130 "
                                        "allowed."}),
              result.errors);
    // The count is refused before any pair is applied: although the pairs are valid, the object
    // still equals a new one.
    EXPECT_EQ(UnitTraitRefCounts(), untouched);
}
