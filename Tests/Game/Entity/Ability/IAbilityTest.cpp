/*
 * Checks how an ability keeps its state, finds its level and answers range and action queries,
 * using units built in a server world. Most tests make a Test_TwoSets unit, take abilities by slot
 * index, change fields on the ability or its definition and read the result back through the
 * ability's own methods. The archive tests go further: CopyStateToClient carries the server state
 * into a second world, where entities are found again by id and compared by field and checksum.
 * Refused calls are recognised by the exact assert text an OutputCapture collected, together with
 * the fallback value returned. References and definition changes are often undone at the end of a
 * test, after the last check that needs them.
 */
#include "Game/Entity/Ability/IAbility.h"

#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionAtomic.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionValueTable.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/WorldStateRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// An active action that answers one property with one value type.
class PropertyAtomic : public WorldActionAtomic
{
public:
    PropertyAtomic(WorldActionProperty property, WorldActionValueType value)
        : property(property)
        , value(value)
    {
    }
    // The tests only ask this action for a property, so reading and writing do nothing and
    // executing gives a default result.
    void Read(Archive&) override {}
    void Write(Archive&) override {}
    WorldActionResult Execute(const WorldActionParams&) override { return WorldActionResult(); }
    // A query for another property is left as the caller made it, so a Range action gives
    // ActiveRadius nothing to find. That is how the assert on a property that was not found is
    // reached.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty asked, const void*) const override
    {
        if (asked != property)
            return;
        query.found = true;
        query.value = value;
    }

    WorldActionProperty property;
    // Names the value table to look in, such as Range0, and not the number itself: the 5.5 or 2.5
    // a test expects comes from the ability definition.
    WorldActionValueType value;
};

class IAbilityTest : public AbilityUnitWorld
{
protected:
    // GetChecksum works on the integer it is given, so the sum starts from zero here and two
    // results can be compared, even across worlds. It takes a whole entity as well as the ability
    // part alone.
    static int32_t ChecksumOf(const Checksummable& value)
    {
        int32_t checksum = 0;
        value.GetChecksum(checksum);
        return checksum;
    }

    // The ability in slot index of a new Test_TwoSets unit.
    Entity* AbilityOfNewUnit(int32_t index)
    {
        // Keeps the new unit in the fixture so a test can reach the other abilities of the same
        // unit. A second call would make another unit and replace this one, so siblings are taken
        // from unit directly.
        unit = CreateUnit("Test_TwoSets");
        return unit->IUnit()->abilities.AbilityAt(index);
    }

    // Null until AbilityOfNewUnit has run; a test that builds its own unit leaves it null.
    Entity* unit = nullptr;
};
} // namespace

TEST_F(IAbilityTest, ANewAbilityIsReadyAndOwned)
{
    // The tick is set before the unit is made because the ability stamps its progress time on
    // creation. 250 ticks read as 2.5 seconds, so 100 ticks make one second.
    server.SetTick(250);
    Entity* attack = AbilityOfNewUnit(0);
    const IAbility& part = *attack->IAbility();
    EXPECT_EQ(part.OwnerUnit(), unit);
    // A progress of 1 is a finished cooldown, so a new ability has nothing to wait for.
    EXPECT_EQ(part.useState.cooldownProgress.progress, 1.0f);
    EXPECT_EQ(part.passiveCooldownProgress.progress, 1.0f);
    EXPECT_FLOAT_EQ(part.useState.lastTimeProgressUpdated, 2.5f);
    EXPECT_EQ(part.Proxy(), Proxy("Test_Attack"));
    EXPECT_EQ(part.Level(), 0);
}

TEST_F(IAbilityTest, TheStateRoundTripsThroughAWorldStateWithItsReferences)
{
    Entity* strike = AbilityOfNewUnit(1);
    Entity* blast = unit->IUnit()->abilities.AbilityAt(2);
    Entity* target = CreateUnit("Test_Plain");
    IAbility& part = *strike->IAbility();
    // The values differ from those of a new ability, so a field lost on the way would show. The
    // fractions are exact in binary, which lets the copy be compared with EXPECT_EQ.
    part.isSwappedToChild = true;
    part.internalLevel = 2;
    part.charges = 3;
    part.amplifiedUseStates.states[1].isAmplified = true;
    part.amplifiedUseStates.states[1].overrideLevel = 4;
    part.useState.isUsingAbility = true;
    part.useState.cooldownRateVariance = 0.125f;
    part.useState.targetEntity = target;
    part.useState.targetPosition = Vector3(1.5f, 2.0f, -3.25f);
    part.useState.actionProgress.progress = 0.5f;
    part.useState.cooldownProgress.progress = 0.25f;
    part.passiveCooldownProgress.progress = 0.75f;
    part.lastExecuteTime = 12.5f;
    // The link is made from the secondary's side: Blast names Strike as its primary, and Strike
    // then reports Blast as its secondary.
    blast->IAbility()->SetPrimaryAbility(strike);

    // Stops the test on a failed read, since the lines below follow pointers into the client
    // world.
    ASSERT_TRUE(CopyStateToClient()) << testing::PrintToString(readResult.errors);
    EXPECT_TRUE(readResult.IsClean()) << testing::PrintToString(readResult.errors);
    const Entity* copy = client.Entities().FindEntity(strike->GetId(), EntityType::Ability);
    ASSERT_NE(copy, nullptr);
    const IAbility& read = *copy->IAbility();
    // The two worlds hold separate entities, so references are compared by id and not by pointer.
    EXPECT_EQ(read.OwnerUnit()->GetId(), unit->GetId());
    EXPECT_EQ(read.SecondaryAbility()->GetId(), blast->GetId());
    EXPECT_EQ(read.useState.targetEntity->GetId(), target->GetId());
    EXPECT_EQ(read.amplifiedUseStates, part.amplifiedUseStates);
    EXPECT_EQ(read.useState.targetPosition.z, -3.25f);
    EXPECT_EQ(read.lastExecuteTime, 12.5f);
    // The sums also cover fields not compared one by one above, such as charges and internalLevel.
    EXPECT_EQ(ChecksumOf(*copy), ChecksumOf(*strike));
    EXPECT_EQ(ChecksumOf(*copy->IAbility()), ChecksumOf(part));

    // The read world let go of its references before it goes.
    IAbility& readPart = *client.Entities().FindEntity(strike->GetId(), EntityType::Ability)->IAbility();
    readPart.useState.targetEntity = nullptr;
    part.useState.targetEntity = nullptr;
    // The primary being let go is passed in, and the call undoes both ends of the link: Strike no
    // longer has a secondary afterwards.
    blast->IAbility()->ClearPrimaryAbility(strike);
    client.Entities()
        .FindEntity(blast->GetId(), EntityType::Ability)
        ->IAbility()
        ->ClearPrimaryAbility(client.Entities().FindEntity(strike->GetId(), EntityType::Ability));
}

TEST_F(IAbilityTest, EveryArchivedFieldCountsInTheChecksum)
{
    Entity* strike = AbilityOfNewUnit(1);
    Entity* blast = unit->IUnit()->abilities.AbilityAt(2);
    Entity* other = CreateUnit("Test_Plain");
    IAbility& part = *strike->IAbility();
    AbilityUseState& use = part.useState;
    // One step of the walk below; the field name is printed when the checksum fails to move.
    struct Change
    {
        const char* field;
        std::function<void()> apply;
    };
    // The returned function holds a reference to the field itself, so it writes into the live
    // ability when the loop calls it and not when the table is built.
    const auto setFloat = [](float& field, float value) { return [&field, value] { field = value; }; };
    // The owner's cached numbers are set whole, as a use sets them.
    const auto setCached = [&use](auto change) {
        // Starts from the numbers now held and changes one of them, so earlier changes stay in
        // place and the step differs from the last by a single number.
        return [&use, change] {
            WorldActionCachedEntityState cached = use.CachedEntityState();
            change(cached);
            use.SetCachedEntityState(cached);
        };
    };
    using Cached = WorldActionCachedEntityState;
    // The steps build on each other and are never undone in between, so an entry must give its
    // field a value it does not already have, or the sum would stand still. The order matters too:
    // the last entry clears the three buff references set earlier. The charges entry uses the
    // largest int32_t, which takes the sum through the upper end of that field.
    const Change changes[] = {
        {"secondaryAbility", [&] { blast->IAbility()->SetPrimaryAbility(strike); }},
        {"isSwappedToChild", [&] { part.isSwappedToChild = true; }},
        {"internalLevel", [&] { part.internalLevel = 3; }},
        {"charges", [&] { part.charges = 2147483647; }},
        {"amplifiedUseStates[0].isAmplified", [&] { part.amplifiedUseStates.states[0].isAmplified = true; }},
        {"amplifiedUseStates[2].overrideLevel", [&] { part.amplifiedUseStates.states[2].overrideLevel = 1; }},
        {"isUsingAbility", [&] { use.isUsingAbility = true; }},
        {"isCriticalAttack", [&] { use.isCriticalAttack = true; }},
        {"hasActionExecuted", [&] { use.hasActionExecuted = true; }},
        {"hasCommitCompleted", [&] { use.hasCommitCompleted = true; }},
        {"watchedBuff", [&] { use.watchedBuff = other; }},
        {"targetEntity", [&] { use.targetEntity = other; }},
        {"secondaryActionBuff", [&] { use.secondaryActionBuff = other; }},
        {"cooldownRateVariance", setFloat(use.cooldownRateVariance, 0.125f)},
        // Before the world's time: a state whose timers moved later than its tick is refused.
        {"lastTimeProgressUpdated", setFloat(use.lastTimeProgressUpdated, -0.5f)},
        {"targetPosition.x", setFloat(use.targetPosition.x, -1.0f)},
        {"targetPosition.y", setFloat(use.targetPosition.y, 1.0f)},
        {"targetPosition.z", setFloat(use.targetPosition.z, 2.5f)},
        {"unitExperienceLevel", setCached([](Cached& cached) { cached.unitExperienceLevel = 7; })},
        {"totalMaxHitPoints", setCached([](Cached& cached) { cached.totalMaxHitPoints = 500.0f; })},
        {"bonusMaxHitPoints", setCached([](Cached& cached) { cached.bonusMaxHitPoints = 50.0f; })},
        {"currentHitPoints", setCached([](Cached& cached) { cached.currentHitPoints = 250.0f; })},
        {"totalAttackPower", setCached([](Cached& cached) { cached.totalAttackPower = 40.0f; })},
        {"bonusAttackPower", setCached([](Cached& cached) { cached.bonusAttackPower = 4.0f; })},
        {"totalSpecialPower", setCached([](Cached& cached) { cached.totalSpecialPower = 30.0f; })},
        {"bonusSpecialPower", setCached([](Cached& cached) { cached.bonusSpecialPower = 3.0f; })},
        {"totalPhysicalArmor", setCached([](Cached& cached) { cached.totalPhysicalArmor = 20.0f; })},
        {"bonusPhysicalArmor", setCached([](Cached& cached) { cached.bonusPhysicalArmor = 2.0f; })},
        {"totalMagicArmor", setCached([](Cached& cached) { cached.totalMagicArmor = 10.0f; })},
        {"bonusMagicArmor", setCached([](Cached& cached) { cached.bonusMagicArmor = 1.0f; })},
        {"resourceStates[0].type",
         setCached([](Cached& cached) { cached.resourceStates[0].type = AbilityResourceType::Mana; })},
        {"resourceStates[0].totalMaxPoints",
         setCached([](Cached& cached) { cached.resourceStates[0].totalMaxPoints = 300.0f; })},
        {"resourceStates[1].bonusMaxPoints",
         setCached([](Cached& cached) { cached.resourceStates[1].bonusMaxPoints = 5.0f; })},
        {"resourceStates[1].currentPoints",
         setCached([](Cached& cached) { cached.resourceStates[1].currentPoints = 6.0f; })},
        {"actionProgress", setFloat(use.actionProgress.progress, 0.25f)},
        {"commitProgress", setFloat(use.commitProgress.progress, 0.5f)},
        {"useProgress", setFloat(use.useProgress.progress, 0.75f)},
        {"cooldownProgress", setFloat(use.cooldownProgress.progress, 0.125f)},
        {"passiveCooldownProgress", setFloat(part.passiveCooldownProgress.progress, 0.5f)},
        {"activeCooldownResetBuff", [&] { part.activeCooldownResetBuff = other; }},
        {"lastExecuteTime", setFloat(part.lastExecuteTime, 1.0f)},
        // Back to no reference, which a state can carry to another world.
        {"references cleared",
         [&] { use.watchedBuff = use.secondaryActionBuff = part.activeCooldownResetBuff = nullptr; }},
    };
    // The sum of the untouched ability, against which the first change is measured.
    int32_t previous = ChecksumOf(part);
    for (const Change& change : changes)
    {
        change.apply();
        const int32_t now = ChecksumOf(part);
        // Compared with the sum just before and not with the first one, so a failure points at the
        // one field that was changed.
        EXPECT_NE(now, previous) << change.field;
        previous = now;
    }

    // The read copy sums its state afresh; the kept sum followed each change by its terms alone.
    ASSERT_TRUE(CopyStateToClient()) << testing::PrintToString(readResult.errors);
    IAbility& read = *client.Entities().FindEntity(strike->GetId(), EntityType::Ability)->IAbility();
    EXPECT_EQ(ChecksumOf(read), ChecksumOf(part));

    // The target and the secondary link are the references still set at this point, as the last
    // step cleared only the buffs. They are let go in both worlds.
    read.useState.targetEntity = nullptr;
    use.targetEntity = nullptr;
    blast->IAbility()->ClearPrimaryAbility(strike);
    client.Entities()
        .FindEntity(blast->GetId(), EntityType::Ability)
        ->IAbility()
        ->ClearPrimaryAbility(client.Entities().FindEntity(strike->GetId(), EntityType::Ability));
}

TEST_F(IAbilityTest, AReadStateBringsTheSumOfItsCachedNumbers)
{
    Entity* strike = AbilityOfNewUnit(1);
    IAbility& part = *strike->IAbility();
    // The second read lands on the entities of the first, whose sums were taken.
    for (const float hitPoints : {250.0f, 400.0f})
    {
        // Built afresh on each pass, so the two states differ only in their hit points.
        WorldActionCachedEntityState cached;
        cached.currentHitPoints = hitPoints;
        part.useState.SetCachedEntityState(cached);
        ASSERT_TRUE(CopyStateToClient()) << testing::PrintToString(readResult.errors);
        const IAbility& read = *client.Entities().FindEntity(strike->GetId(), EntityType::Ability)->IAbility();
        EXPECT_EQ(read.useState.CachedEntityState().currentHitPoints, hitPoints);
        // On the second pass a sum left over from 250 hit points would not match the server's sum
        // for 400.
        EXPECT_EQ(ChecksumOf(read), ChecksumOf(part)) << hitPoints;
    }
}

TEST_F(IAbilityTest, AStateNamingAnEntityOfTheWrongKindIsRefused)
{
    Entity* strike = AbilityOfNewUnit(1);
    // The wrong entity really exists in the world, so the refusal comes from its kind and not from
    // an unknown id.
    struct Case
    {
        const char* key;
        const Entity* wrongKind;
    };
    // An owner that is a team, a primary that is a unit, a watched buff that is a player.
    for (const Case& hostile : {Case{"ownerUnit", server.Entities().Teams().First()}, Case{"primaryAbility", unit},
                                Case{"watchedBuff", server.Entities().Players().First()}})
    {
        SCOPED_TRACE(hostile.key);
        // The callback edits the archived text between the server's write and the client's read.
        const bool isRead = CopyStateToClient([&](std::string& text) {
            // The key inside the ability's state, after its id line.
            const size_t state = text.find("id>>> " + std::to_string(strike->GetId()) + "\r\n");
            // Searching from the ability's id line skips equal keys of entities written earlier.
            // The leading tab and trailing space make it match the whole key.
            const size_t at = text.find(std::string("\t") + hostile.key + " ", state);
            // A missing id line ends here too, since a search that starts at npos finds nothing.
            // The assert leaves only the callback, with the text unedited.
            ASSERT_NE(at, std::string::npos);
            // Steps over the tab, the key and the space: for ownerUnit the value starts at + 1 + 9
            // + 1, which is 11 characters on.
            const size_t value = at + 1 + std::string(hostile.key).size() + 1;
            // Replaces up to the line end and keeps the line end itself, so the rest of the
            // archive stays well formed and only the reference is wrong.
            text.replace(value, text.find("\r\n", value) - value, std::to_string(hostile.wrongKind->GetId()));
        });
        EXPECT_FALSE(isRead);
        EXPECT_FALSE(readResult.errors.empty());
    }
}

TEST_F(IAbilityTest, TheLevelFollowsItsSource)
{
    Entity* strike = AbilityOfNewUnit(1);
    IAbility& part = *strike->IAbility();
    IAbilityDef& def = AbilityDef("Test_Strike");
    // Level 8 does not divide evenly by three, so the Div3 source shows that it rounds down: 8 / 3
    // gives 2.
    unit->IUnit()->experience.SetLevel(8, false);
    struct Case
    {
        AbilityLevelSource source;
        int32_t level;
    };
    // Differs from the level the other sources give, so an answer of 3 can only come from the
    // internal level.
    part.internalLevel = 3;
    for (const Case& each :
         {Case{AbilityLevelSource::FixedLevel0, 0}, Case{AbilityLevelSource::Internal, 3},
          Case{AbilityLevelSource::OwnerExperienceLevel, 8}, Case{AbilityLevelSource::OwnerExperienceLevelDiv3, 2},
          Case{AbilityLevelSource::ParentItemLevel, -1}})
    {
        SCOPED_TRACE(ToString(each.source));
        def.levelSource = each.source;
        // A new capture for each source: even the item source, which has no item here and gives
        // -1, must do so without an assert.
        OutputCapture capture;
        EXPECT_EQ(part.Level(), each.level);
        EXPECT_TRUE(capture.IsClean());
    }
    def.levelSource = AbilityLevelSource::ParentItemLevel;
    // The second argument is the parent item's level, and this source hands it back unchanged.
    EXPECT_EQ(part.CalculateLevel(unit, 4), 4);
    def.levelSource = AbilityLevelSource::OwnerExperienceLevelDiv3;
    // Without an owner there is no experience to read, so the level is -1.
    EXPECT_EQ(part.CalculateLevel(nullptr, -1), -1);
}

TEST_F(IAbilityTest, ADefaultSetAbilityFollowsTheSetZeroAbilityInItsPlace)
{
    // Set 1 holds Test_Surge in special slot 1, where set 0 holds Test_Blast.
    Entity* surge = AbilityOfNewUnit(5);
    Entity* blast = unit->IUnit()->abilities.AbilityAt(2);
    AbilityDef("Test_Blast").levelSource = AbilityLevelSource::Internal;
    // Surge has no level of its own here: it looks up the set 0 ability in the same special slot,
    // Blast, and takes that one's internal level 2.
    blast->IAbility()->internalLevel = 2;
    EXPECT_EQ(surge->IAbility()->Level(), 2);
    // Blast stands in slot 1 of set 0 itself: following set 0 it would follow itself.
    AbilityDef("Test_Blast").levelSource = AbilityLevelSource::DefaultAbilitySetAbilityLevel;
    OutputCapture capture;
    // The lookup gives back Blast itself, so it is stopped with an assert and -1 instead of
    // calling itself again.
    EXPECT_EQ(blast->IAbility()->Level(), -1);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"defaultAbility != thisEntity"});
    // An ability without a place in the sets has no default-set level.
    AbilityDef("Test_Grab").levelSource = AbilityLevelSource::DefaultAbilitySetAbilityLevel;
    // Drops the assert already checked, so the capture below speaks only for Test_Grab. Having no
    // place in the sets is an ordinary case and gives -1 quietly.
    capture.Clear();
    EXPECT_EQ(unit->IUnit()->abilities.AbilityAt(4)->IAbility()->Level(), -1);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(IAbilityTest, ASecondaryFollowsItsPrimaryAndWithoutOneHasNoLevel)
{
    Entity* strike = AbilityOfNewUnit(1);
    Entity* blast = unit->IUnit()->abilities.AbilityAt(2);
    AbilityDef("Test_Strike").levelSource = AbilityLevelSource::Internal;
    AbilityDef("Test_Blast").levelSource = AbilityLevelSource::PrimaryAbilityLevel;
    strike->IAbility()->internalLevel = 1;
    {
        OutputCapture capture;
        // With no primary to follow, the level is -1 and the assert reports the missing link.
        EXPECT_EQ(blast->IAbility()->Level(), -1);
        EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"primaryAbility != NULL"});
    }
    blast->IAbility()->SetPrimaryAbility(strike);
    EXPECT_EQ(blast->IAbility()->Level(), 1);
    EXPECT_EQ(IAbility::ActiveSwapAbility(strike), strike);
    // The flag alone decides which of the linked pair is active: Strike before, its secondary
    // Blast after.
    strike->IAbility()->isSwappedToChild = true;
    EXPECT_EQ(IAbility::ActiveSwapAbility(strike), blast);
    // The search starts at Strike and goes on to its secondary. Test_Wave is neither of the two,
    // so it gives null.
    EXPECT_EQ(IAbility::FindAbilityForProxy(strike, Proxy("Test_Blast")), blast);
    EXPECT_EQ(IAbility::FindAbilityForProxy(strike, Proxy("Test_Wave")), nullptr);
    blast->IAbility()->ClearPrimaryAbility(strike);
    EXPECT_EQ(strike->IAbility()->SecondaryAbility(), nullptr);
    // Surge follows Blast by its set place and Blast follows Surge as its primary: a ring.
    Entity* surge = unit->IUnit()->abilities.AbilityAt(5);
    blast->IAbility()->SetPrimaryAbility(surge);
    {
        OutputCapture capture;
        // Each ability asks the other for its level until the depth limit stops the chain. Only
        // one assert is raised, and the -1 from the deepest call comes back through the others.
        EXPECT_EQ(blast->IAbility()->Level(), -1);
        EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"levelChainDepth <= kMaxLevelChainDepth"});
    }
    blast->IAbility()->ClearPrimaryAbility(surge);
}

TEST_F(IAbilityTest, AProxyHasNoLearnedLevel)
{
    AbilityDef("Test_Strike").levelSource = AbilityLevelSource::Internal;
    OutputCapture capture;
    // An internal level belongs to an ability a unit owns, so asking the proxy raises an assert
    // and gives -1.
    EXPECT_EQ(Proxy("Test_Strike")->IAbility()->Level(), -1);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"!thisEntity->IsProxy()"});
}

TEST_F(IAbilityTest, TheDeathOfTheResetBuffStartsTheCooldownAndAReleaseOnlyLetsGo)
{
    IAbility& part = *AbilityOfNewUnit(1)->IAbility();
    // Any entity serves as the buff: only its identity counts.
    Entity* buff = CreateUnit("Test_Plain");
    part.activeCooldownResetBuff = buff;
    part.OnBuffReleased(buff);
    // Releasing the buff clears the reference but leaves the cooldown finished at 1.
    EXPECT_EQ(part.useState.cooldownProgress.progress, 1.0f);
    EXPECT_EQ(part.activeCooldownResetBuff, nullptr);

    part.activeCooldownResetBuff = buff;
    // The same buff is put in three references, to show that its death clears each of them and not
    // only the one that resets the cooldown.
    part.useState.watchedBuff = buff;
    part.useState.secondaryActionBuff = buff;
    part.isSwappedToChild = true;
    part.OnBuffMadeDead(buff);
    // Death sets the progress back to 0, the start of a full cooldown, and swaps the ability back
    // from its child.
    EXPECT_EQ(part.useState.cooldownProgress.progress, 0.0f);
    EXPECT_FALSE(part.isSwappedToChild);
    EXPECT_EQ(part.activeCooldownResetBuff, nullptr);
    EXPECT_EQ(part.useState.watchedBuff, nullptr);
    EXPECT_EQ(part.useState.secondaryActionBuff, nullptr);
}

TEST_F(IAbilityTest, ActiveRangeAndRadiusReadTheTablesTheActiveActionNames)
{
    Entity* attack = AbilityOfNewUnit(0);
    IAbilityDef& def = AbilityDef("Test_Attack");
    def.activeAction.atomic =
        std::make_unique<PropertyAtomic>(WorldActionProperty::Range, WorldActionValueType::Range0);
    EXPECT_FLOAT_EQ(attack->IAbility()->ActiveRange(0), 5.5f);
    // This query takes whichever of the two properties the action has: 5.5 from the range here,
    // and 2.5 further down once the action answers for a radius.
    EXPECT_FLOAT_EQ(attack->IAbility()->ActiveRangeOrRadius(0), 5.5f);
    {
        OutputCapture capture;
        // The action answers only for Range, so the radius falls back to 0 with an assert.
        EXPECT_EQ(attack->IAbility()->ActiveRadius(0), 0.0f);
        EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"query.wasPropertyFound"});
        capture.Clear();
        // -1 is what Level gives when there is no level, so it can reach this call; it is refused
        // with 0 and an assert.
        EXPECT_EQ(attack->IAbility()->ActiveRange(-1), 0.0f);
        EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"_level != -1"});
    }
    // Assigning the new action destroys the Range one, so from here the definition answers only
    // for Radius.
    def.activeAction.atomic =
        std::make_unique<PropertyAtomic>(WorldActionProperty::Radius, WorldActionValueType::Radius0);
    EXPECT_FLOAT_EQ(attack->IAbility()->ActiveRadius(0), 2.5f);
    EXPECT_FLOAT_EQ(attack->IAbility()->ActiveRangeOrRadius(0), 2.5f);
    def.activeAction.atomic.reset();
}

// A table by level alone answers at once; one that scales its values by a quantity of the moment
// is still worked out through the action parameters, which carry that quantity.
TEST_F(IAbilityTest, ARangeScaledByAQuantityOfTheMomentIsWorkedOutWithIt)
{
    struct Case
    {
        WorldActionValueTransformType transform;
        float range;
    };
    // At tick 300 the world time is 3 seconds, so the table's 5.5 becomes 16.5 when scaled by
    // time. Scaled by an action level of 0 it becomes 0.
    const Case cases[] = {
        {WorldActionValueTransformType::Fixed, 5.5f},
        {WorldActionValueTransformType::WorldTime, 5.5f * 3.0f},
        {WorldActionValueTransformType::ActionLevel, 0.0f},
    };
    Entity* attack = AbilityOfNewUnit(0);
    server.SetTick(300);
    IAbilityDef& def = AbilityDef("Test_Attack");
    def.activeAction.atomic =
        std::make_unique<PropertyAtomic>(WorldActionProperty::Range, WorldActionValueType::Range0);
    // Tables are indexed by the number of their value type. This is a reference into the
    // definition, so a changed transform counts from the next ActiveRange call.
    WorldActionValueTable& table = def.valueTables[static_cast<int32_t>(WorldActionValueType::Range0)];
    for (const Case& each : cases)
    {
        table.transformType = each.transform;
        EXPECT_FLOAT_EQ(attack->IAbility()->ActiveRange(0), each.range) << static_cast<int32_t>(each.transform);
    }
    // Puts back the transform and removes the action, so the definition no longer carries the
    // changes made here.
    table.transformType = WorldActionValueTransformType::Fixed;
    def.activeAction.atomic.reset();
}

TEST_F(IAbilityTest, ActionParamsNameTheAbilityAndItsOwner)
{
    // The second argument is the index of the owning player, which the ownership and OwnerPlayer
    // checks below rely on.
    Entity* hero = CreateUnit("Test_TwoSets", 0);
    Entity* strike = hero->IUnit()->abilities.AbilityAt(1);
    server.SetTick(300);
    // Set before the parameters are made, because they take their own record of the amplified
    // uses.
    strike->IAbility()->amplifiedUseStates.states[0].isAmplified = true;
    WorldActionParams params;
    strike->IAbility()->CreateActionParams(params, WorldActionValueType::Invalid, hero, 2);
    EXPECT_EQ(params.world, &server);
    EXPECT_FLOAT_EQ(params.time, 3.0f);
    // The one unit passed in fills both spawner roles and the ownership unit.
    EXPECT_EQ(params.firstSpawner, hero);
    EXPECT_EQ(params.currentSpawner, hero);
    EXPECT_EQ(params.ownershipUnit, hero);
    EXPECT_EQ(params.ownershipUnitOwnership, Ownership(hero->IUnit()->ownership.TeamIndex(), 0));
    // Checked first so that the comparison below cannot pass merely because both sides are -1.
    EXPECT_NE(params.firstSpawnerSkinDefIndex, -1);
    EXPECT_EQ(params.firstSpawnerSkinDefIndex, hero->IUnit()->skins.GetCurrentSkinDefIndex());
    EXPECT_EQ(params.sourceAbility, strike);
    EXPECT_EQ(params.proxySourceAbility, Proxy("Test_Strike"));
    EXPECT_EQ(params.level, 2);
    EXPECT_TRUE(params.sourceAbilityAmplifiedUseStates.states[0].isAmplified);
    EXPECT_EQ(strike->IAbility()->OwnerPlayer(), server.Entities().FindPlayerAtIndex(0));

    WorldActionParams passive;
    // The passive action has a type only while its parameters are made and is set back to Invalid
    // straight after.
    AbilityDef("Test_Strike").passiveAction.type = static_cast<WorldActionType>(0);
    strike->IAbility()->CreatePassiveActionParams(passive);
    AbilityDef("Test_Strike").passiveAction.type = WorldActionType::Invalid;
    // Strike is still amplified from above, but a passive action does not take that over. It also
    // finds its spawner from the ability's owner, as no unit is passed in.
    EXPECT_FALSE(passive.sourceAbilityAmplifiedUseStates.states[0].isAmplified);
    EXPECT_EQ(passive.level, 0);
    EXPECT_EQ(passive.firstSpawner, hero);
}

TEST_F(IAbilityTest, TheBestAmplifiedUseIsTheHighestIndexSet)
{
    AbilityAmplifiedUseStates states;
    // With no amplified use set, both the index and the level are -1.
    EXPECT_EQ(IAbility::BestAmplifiedUseIndex(states), -1);
    EXPECT_EQ(IAbility::BestAmplifiedUseLevel(states), -1);
    states.states[0].isAmplified = true;
    // Two uses are set, and the higher index 1 wins. The level then comes from that use's own
    // override, 3.
    states.states[1].isAmplified = true;
    states.states[1].overrideLevel = 3;
    EXPECT_EQ(IAbility::BestAmplifiedUseIndex(states), 1);
    EXPECT_EQ(IAbility::BestAmplifiedUseLevel(states), 3);
}
