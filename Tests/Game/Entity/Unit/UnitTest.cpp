/*
 * Exercises a unit entity as a whole: the state it writes and reads, its checksum against the sum
 * of its parts, its creation from a pool or as a proxy, and its presentation in a client or a
 * server world. Most tests build units from one definition shared through the fixture, and a unit
 * refers to that definition by address. The helpers cut a unit's text state apart or splice other
 * lines into it, so they depend on its CRLF line ends and tab indents. The round trip through a
 * whole world uses a fixture of its own with two worlds.
 */
#include "Game/Entity/EntityPool.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAbilityResource.h"
#include "Game/Entity/Unit/UnitEntity.h"
#include "Game/Entity/Unit/UnitEntityDef.h"
#include "Game/Entity/Unit/UnitWaveSpawnerWaveDef.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeWorldClient.h"
#include "Support/FenUnitWorld.h"
#include "Support/KeptPartChanges.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedEntitySystems.h"
#include "Support/WorldStateRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
class UnitTest : public testing::Test
{
protected:
    UnitTest()
    {
        // The pool picks its kind by this type, so the pool test finds its entity in the Unit
        // pool.
        def.entityType = EntityType::Unit;
        def.entityDefId.SetName("Minion_Fenguard");
    }

    static int32_t ChecksumOf(const Checksummable& value)
    {
        // Starts at zero so that the result holds nothing but what this object puts in.
        int32_t checksum = 0;
        value.GetChecksum(checksum);
        return checksum;
    }

    // The sum of the simulated components' checksums, each asked afresh from its component.
    static int32_t SumOfParts(const IUnit& part)
    {
        // The terms are added as unsigned because signed overflow is undefined, while unsigned
        // sums wrap: a term of -2 becomes 4294967294, and adding 2 gives 0 again. The parts named
        // mesh and shop appear in the text state but have no term here. A part that begins to
        // count in the unit's checksum needs a term too, or the comparisons with this sum fail.
        return static_cast<int32_t>(
            static_cast<uint32_t>(ChecksumOf(part.render)) + static_cast<uint32_t>(ChecksumOf(part.movePhysics)) +
            static_cast<uint32_t>(ChecksumOf(part.eventPhysics)) + static_cast<uint32_t>(ChecksumOf(part.gate)) +
            static_cast<uint32_t>(ChecksumOf(part.experience)) + static_cast<uint32_t>(ChecksumOf(part.ownership)) +
            static_cast<uint32_t>(ChecksumOf(part.detect)) + static_cast<uint32_t>(ChecksumOf(part.abilityDetect)) +
            static_cast<uint32_t>(ChecksumOf(part.abilities)) + static_cast<uint32_t>(ChecksumOf(part.damage)) +
            static_cast<uint32_t>(ChecksumOf(part.death)) + static_cast<uint32_t>(ChecksumOf(part.buffs)) +
            static_cast<uint32_t>(ChecksumOf(part.orders)) + static_cast<uint32_t>(ChecksumOf(part.attributes)) +
            static_cast<uint32_t>(ChecksumOf(part.basis)) + static_cast<uint32_t>(ChecksumOf(part.addons)) +
            static_cast<uint32_t>(ChecksumOf(part.ai)) + static_cast<uint32_t>(ChecksumOf(part.autoCastAi)) +
            static_cast<uint32_t>(ChecksumOf(part.captureSource)) + static_cast<uint32_t>(ChecksumOf(part.pet)) +
            static_cast<uint32_t>(ChecksumOf(part.traits)) + static_cast<uint32_t>(ChecksumOf(part.script)) +
            static_cast<uint32_t>(ChecksumOf(part.captureTarget)) + static_cast<uint32_t>(ChecksumOf(part.quest)) +
            static_cast<uint32_t>(ChecksumOf(part.pickUp)) + static_cast<uint32_t>(ChecksumOf(part.renderBounds)) +
            static_cast<uint32_t>(ChecksumOf(part.waveMember)) + static_cast<uint32_t>(ChecksumOf(part.wave)) +
            static_cast<uint32_t>(ChecksumOf(part.waveSpawner)) + static_cast<uint32_t>(ChecksumOf(part.creep)) +
            static_cast<uint32_t>(ChecksumOf(part.creepCamp)) +
            static_cast<uint32_t>(ChecksumOf(part.creepCampSpawner)) + static_cast<uint32_t>(ChecksumOf(part.skins)));
    }

    // The unlabelled top level of a unit's text state: its components' keys and the meta data flag.
    static std::vector<std::string> TopLevelLines(const std::string& text)
    {
        std::vector<std::string> lines;
        size_t begin = 0;
        // Takes one line per CRLF found, so text after the last CRLF is dropped. For
        // "render\r\n\tscaleAdjust 1.5\r\nhasMetaData false\r\n" the result is "render" and
        // "hasMetaData false", as the tab marks the middle line as belonging to a component.
        for (size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", begin))
        {
            if (text[begin] != '\t')
                lines.push_back(text.substr(begin, end - begin));
            begin = end + 2;
        }
        return lines;
    }

    // A fresh unit's text state with other ownership lines and meta data lines.
    std::string StateWith(const std::string& ownershipLines, const std::string& metaDataLines)
    {
        UnitEntity fresh(&def);
        std::string text = RoundTrip::Write(RoundTrip::Form::Text, fresh);
        const std::string freshOwnership = RoundTrip::Lines({"\tteamIndex -1", "\tplayerIndex -1"});
        // If the fresh lines are not found, replace gets npos and throws std::out_of_range, so a
        // change in how a fresh unit writes its ownership stops the test here instead of passing
        // on unedited text. The same holds for the meta data line below.
        text.replace(text.find(freshOwnership), freshOwnership.size(), ownershipLines);
        const std::string freshMetaData = RoundTrip::Lines({"hasMetaData false"});
        text.replace(text.find(freshMetaData), freshMetaData.size(), metaDataLines);
        return text;
    }

    // Declared before the definition, so it is constructed first and destroyed last; units local
    // to a test body are gone before either.
    ScopedEntitySystems systems;
    UnitEntityDef def;
};
} // namespace

TEST_F(UnitTest, AFreshUnitIsUnownedAndWritesNoMetaData)
{
    UnitEntity unit(&def);
    EXPECT_EQ(
        TopLevelLines(RoundTrip::Write(RoundTrip::Form::Text, unit)),
        (std::vector<std::string>{
            "mesh",        "render",        "movePhysics",   "eventPhysics", "experience",   "ownership",
            "detect",      "abilityDetect", "abilities",     "damage",       "death",        "buffs",
            "attributes",  "orders",        "basis",         "addons",       "ai",           "autoCastAi",
            "gate",        "traits",        "script",        "creep",        "creepCamp",    "creepCampSpawner",
            "skins",       "captureSource", "captureTarget", "pet",          "waveMember",   "wave",
            "waveSpawner", "quest",         "pickUp",        "shop",         "renderBounds", "hasMetaData false"}));
    const IUnit& part = *unit.IUnit();
    // Team and player are both -1 in a fresh unit, and together they make -2.
    EXPECT_EQ(ChecksumOf(part.ownership), -2);
    EXPECT_EQ(ChecksumOf(unit), SumOfParts(part));
    // Compared by address: the unit uses the definition's own iUnitDef and no copy, so the
    // definition has to outlive the unit.
    EXPECT_EQ(unit.IUnit()->Def(), &def.iUnitDef);
    EXPECT_EQ(unit.IUnit()->ThisEntity(), &unit);
    EXPECT_EQ(unit.IPlayer(), nullptr);
}

// The unit gathers the kept sums of the parts whose whole checksum is kept: a change of each
// through each of its writers moves the unit's sum, which stays the sum of its parts, and a change
// of one leaves the others' terms.
TEST_F(UnitTest, AChangeOfEachKeptPartMovesTheUnitsChecksumToTheSumOfItsParts)
{
    // The part's text state with the first line that starts with key (after its indent) replaced
    // by lines, each at that indent.
    const auto edited = [](Archivable& part, const std::string& key, const std::vector<std::string>& lines) {
        std::string text = RoundTrip::Write(RoundTrip::Form::Text, part);
        // Finds the first occurrence anywhere in the text, so the key has to appear first at the
        // start of its line's content; whatever stands before it on that line is taken for the
        // indent.
        const size_t at = text.find(key);
        EXPECT_NE(at, std::string::npos) << key << " in " << text;
        // An ASSERT macro returns without a value, which a lambda returning a string does not
        // allow, so the missing key is reported above and the text goes back unchanged.
        if (at == std::string::npos)
            return text;
        const size_t lineStart = text.rfind("\r\n", at) == std::string::npos ? 0 : text.rfind("\r\n", at) + 2;
        const std::string indent = text.substr(lineStart, at - lineStart);
        std::string replacement;
        // The first line gets no indent because the original one stays in the text before the key.
        // With a one-tab indent, the lines "a" and "b" become "a\r\n\tb", and the CRLF that ended
        // the replaced line then ends "b".
        for (const std::string& line : lines)
            replacement += (replacement.empty() ? "" : "\r\n" + indent) + line;
        text.replace(at, text.find("\r\n", at) - at, replacement);
        return text;
    };
    const auto readInto = [](Archivable& part, const std::string& text) {
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, part);
        EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors)
                                      << testing::PrintToString(result.asserts);
    };
    // Entities the parts refer to, each counted by its id.
    UnitEntity other(&def);
    // The ids differ from each other, so pointing a part from one entity to the other changes its
    // sum; with equal ids such a change would not show.
    other.SetId(41);
    UnitEntity another(&def);
    another.SetId(57);
    // The cases share one unit, so an entry builds on those above it: "captureSource clear" needs
    // the target set just before it, and "pet cleared" needs a player to clear. Moving or removing
    // an entry can turn a later one into a change that changes nothing.
    const KeptPartChange<IUnit> cases[] = {
        {"ownership team", [](IUnit& unit) { unit.ownership.SetupTeamIndex(1); }},
        {"ownership player", [](IUnit& unit) { unit.ownership.SetupPlayerIndex(3); }},
        {"ownership team change", [](IUnit& unit) { unit.ownership.SetTeamIndex(0); }},
        {"ownership read",
         [&](IUnit& unit) {
             // Team and player go from (-1, -1) through (1, -1), (1, 3) and (0, 3) to (1, 4).
             // Their sums are -2, 0, 4, 3 and 5, so no step hides behind an equal total.
             readInto(unit.ownership, RoundTrip::Lines({"teamIndex 1", "playerIndex 4"}));
         }},
        {"captureSource set", [&](IUnit& unit) { unit.captureSource.SetCaptureTarget(&other); }},
        {"captureSource clear", [&](IUnit& unit) { unit.captureSource.ClearCaptureTarget(&other); }},
        {"captureSource set again", [&](IUnit& unit) { unit.captureSource.SetCaptureTarget(&another); }},
        {"captureSource released target", [&](IUnit& unit) { unit.captureSource.ClearReferencesTo(&another); }},
        {"pet set", [&](IUnit& unit) { unit.pet.SetPlayer(&other); }},
        {"pet cleared", [](IUnit& unit) { unit.pet.SetPlayer(nullptr); }},
        {"waveMember wave", [&](IUnit& unit) { unit.waveMember.SetWave(&other); }},
        {"waveMember index", [](IUnit& unit) { unit.waveMember.SetWaveMemberDefIndex(2); }},
        {"waveMember released wave", [&](IUnit& unit) { unit.waveMember.ClearReferencesTo(&other); }},
        {"waveMember wave again", [&](IUnit& unit) { unit.waveMember.SetWave(&another); }},
        {"waveMember forgotten", [](IUnit& unit) { unit.waveMember.ForgetUnits(); }},
        {"quest set", [](IUnit& unit) { unit.quest.SetHasQuestOverlay(true); }},
        {"quest read", [&](IUnit& unit) { readInto(unit.quest, RoundTrip::Lines({"hasQuestOverlay false"})); }},
        {"pickUp set", [](IUnit& unit) { unit.pickUp.SetPickUp(EntityDefId(), 2, 3); }},
        {"pickUp read",
         [&](IUnit& unit) {
             readInto(unit.pickUp, RoundTrip::Lines({"pickUpItemIndex 0", "pickUpItemLevel 2", "pickUpCount 7"}));
         }},
        {"render", [&](IUnit& unit) { readInto(unit.render, RoundTrip::Lines({"scaleAdjust 1.5"})); }},
        {"renderBounds", [](IUnit& unit) { unit.renderBounds.SetBoundingRadiusOverride(2.5f); }},
        {"attributes",
         [&](IUnit& unit) {
             // Starts from the text the part itself writes and swaps just the count line, so the
             // reader still meets the part's other lines in their places. The count of 1 has to
             // match the one pair of name and value that follows it.
             readInto(unit.attributes,
                      edited(unit.attributes, "nonZeroModifierCount",
                             {"nonZeroModifierCount 1", "modifier \"TenacityAdditive\"", "value 0.5"}));
         }},
        {"waveSpawner", [](IUnit& unit) { unit.waveSpawner.InitSpawnTimes(); }},
        {"abilityDetect",
         [&](IUnit& unit) { readInto(unit.abilityDetect, edited(unit.abilityDetect, "isActive", {"isActive true"})); }},
        {"traits", [](IUnit& unit) { unit.traits.AddDynamicTrait(UnitTrait::Stunned); }},
        {"buffs earner set", [&](IUnit& unit) { unit.buffs.SetOverrideDeathRewardEarner(&other); }},
        {"buffs earner cleared", [](IUnit& unit) { unit.buffs.SetOverrideDeathRewardEarner(nullptr); }},
        {"abilities points gained",
         [](IUnit& unit) { unit.abilities.AddResourcePoints(AbilityResourceType::Mana, 10.0f, false); }},
        {"abilities points spent",
         [](IUnit& unit) { unit.abilities.RemoveResourcePoints(AbilityResourceType::Mana, 4.0f); }},
        {"abilities points emptied", [](IUnit& unit) { unit.abilities.EmptyResourcePoints(); }},
        {"experience refund", [](IUnit& unit) { unit.experience.RefundAbilityPoint(); }},
        {"experience glyph points", [](IUnit& unit) { unit.experience.SetUnspentGlyphPoints(5); }},
        {"experience read",
         [&](IUnit& unit) {
             readInto(unit.experience, RoundTrip::Lines({"experiencePoints 12.5", "level 1", "unspentAbilityPoints 2",
                                                         "unspentGlyphPoints 1"}));
         }},
        {"captureTarget capturer", [&](IUnit& unit) { unit.captureTarget.SetCaptureSource(&other); }},
        {"captureTarget capturer gone", [](IUnit& unit) { unit.captureTarget.SetCaptureSource(nullptr); }},
    };
    // A schedule for the wave spawner to start.
    UnitWaveSpawnerWaveDef wave;
    wave.initialSpawnTime = 30.0f;
    // The definition is completed before the tested unit is constructed below. The two entities
    // made earlier serve the cases as targets to refer to, so it does not matter that they were
    // built from the shorter definition.
    def.iUnitDef.waveSpawner.waveDefs.PushBack(wave);
    // A pool of mana for the abilities' points.
    UnitAbilityResource mana;
    mana.type = AbilityResourceType::Mana;
    // The cases add 10 points of mana and take 4 away, which leaves a net gain of 6 for the
    // emptying to remove.
    mana.baseMaxPoints = 100.0f;
    def.iUnitDef.abilities.resources.PushBack(mana);
    UnitEntity unit(&def);
    // Two separate routes to one number: the lambda asks the unit for its gathered sum, while
    // SumOfParts asks each part again. A writer that changes its part without the unit's sum
    // following makes the two differ.
    ExpectEachKeptPartChangeMovesTheTotal(
        *unit.IUnit(), cases, [&unit] { return ChecksumOf(unit); }, SumOfParts);
}

// A unit's state names other entities (its killers, its dealers), so it reads back only inside
// a world's state.
class UnitStateTest : public FenUnitWorld
{
protected:
    // The helper of the same name in UnitTest is a protected member of an unrelated fixture and
    // cannot be reached from here.
    static int32_t ChecksumOf(const Checksummable& value)
    {
        int32_t checksum = 0;
        value.GetChecksum(checksum);
        return checksum;
    }
};

TEST_F(UnitStateTest, AUnitStateReadsBackWithItsChecksumInEveryForm)
{
    // The player has to be there first, because the unit is then created for player 3.
    AddPlayer(3, 1);
    Entity* unit = CreateUnit("Minion_Fenguard", 3);
    ASSERT_NE(unit, nullptr);
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        OutputCapture capture;
        // The second world is loaded anew for each form and torn down at the end of the pass, so a
        // unit found in it below comes from this form's read and not from the one before.
        ASSERT_TRUE(other.LoadWorld("Fen_Open"));
        WorldStateRecord written(world);
        WorldStateRecord read(other);
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, written), read);
        EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors);
        ASSERT_TRUE(read.isRead);
        // Looked up by the original's id, which therefore has to survive the round trip as well.
        const Entity* copy = other.Entities().FindEntity(unit->GetId(), EntityType::Unit);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->IUnit()->ownership.GetOwnership(), unit->IUnit()->ownership.GetOwnership());
        EXPECT_EQ(copy->IUnit()->damage.CurrentHitPoints(), unit->IUnit()->damage.CurrentHitPoints());
        // Decimal text may round the unit's random reward share.
        if (form != RoundTrip::Form::Text)
        {
            EXPECT_EQ(ChecksumOf(*copy), ChecksumOf(*unit));
        }
        other.TeardownState();
        other.Teardown();
    }
}

TEST_F(UnitTest, TheMeshValueIsPresentationAndStaysOutOfTheChecksum)
{
    UnitEntity a(&def);
    UnitEntity b(&def);
    // Set on one unit alone: if the value reached the checksum or the text, the two otherwise
    // equal units would differ.
    b.IUnit()->meshValue = 2.5f;
    EXPECT_EQ(ChecksumOf(a), ChecksumOf(b));
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, a), RoundTrip::Write(RoundTrip::Form::Text, b));
}

TEST_F(UnitTest, StatesThatCannotBeReadIntoAUnitAreReported)
{
    struct Case
    {
        const char* name;
        std::string body;
        std::vector<std::string> errors;
        // Team first, then player, as they stand after the read. An index out of range becomes -1
        // while the other is kept: team 2 with player 5 gives {-1, 5}.
        Ownership expected;
    };
    // The first two cases use the lowest value past each upper limit, 2 for teams and 16 for
    // seats. -1 means none and is accepted, so the last case reads a player of -1 without an
    // error, while -2 and -7 are reported, the team before the player.
    const Case cases[] = {
        {"team beyond the two teams",
         StateWith(RoundTrip::Lines({"\tteamIndex 2", "\tplayerIndex 5"}), RoundTrip::Lines({"hasMetaData false"})),
         {"teamIndex is outside the world's tables: 2"},
         {-1, 5}},
        {"player beyond the sixteen seats",
         StateWith(RoundTrip::Lines({"\tteamIndex 0", "\tplayerIndex 16"}), RoundTrip::Lines({"hasMetaData false"})),
         {"playerIndex is outside the world's tables: 16"},
         {0, -1}},
        {"negative indices other than none",
         StateWith(RoundTrip::Lines({"\tteamIndex -2", "\tplayerIndex -7"}), RoundTrip::Lines({"hasMetaData false"})),
         {"teamIndex is outside the world's tables: -2", "playerIndex is outside the world's tables: -7"},
         {-1, -1}},
        {"meta data",
         StateWith(
             RoundTrip::Lines({"\tteamIndex 1", "\tplayerIndex -1"}),
             RoundTrip::Lines({"hasMetaData true", "metaData", "\tpointGroupName \"MidLane\"", "\tskinGroupName \"\"",
                               "\tunitSpawnerSkinGroupNameUsePercentage 1.0", "\tlaneIndex 2", "\tscriptLabel \"\"",
                               "\tquestLabel \"\"", "\thasQuestLabel false", "\teffectId \"\"", "\tspawnSoundId \"\"",
                               "\tcanPlayIfNotDetected false", "\tspawnMeshPointId \"Invalid\"",
                               "\tvisibleDuringDay true", "\tvisibleDuringNight true"})),
         {},
         {1, -1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UnitEntity unit(&def);
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, c.body, unit);
        EXPECT_EQ(result.errors, c.errors);
        EXPECT_EQ(unit.IUnit()->ownership.GetOwnership(), c.expected);
        // The meta data case alone supplies a lane index, so the three others, whose units have no
        // meta data to dereference, pass over this check.
        if (unit.IUnit()->HasMetaData())
        {
            EXPECT_EQ(unit.IUnit()->MetaData()->laneIndex, 2);
        }
    }
}

TEST_F(UnitTest, UnitsComeFromTheUnitPool)
{
    Entity* unit = systems.Pool().CreateEntity(&def);
    ASSERT_NE(unit, nullptr);
    EXPECT_NE(unit->IUnit(), nullptr);
    EXPECT_TRUE(systems.Pool().GetKindPool(EntityType::Unit)->IsPtrInPool(unit));
    unit->SetId(0);
    systems.Pool().ReleaseEntity(unit);
    // The unit above is the one object this test took from the pool, so a count of zero shows that
    // its place was given back.
    EXPECT_EQ(systems.Pool().GetKindPool(EntityType::Unit)->ObjectCount(), 0u);

    Entity* proxy = systems.Pool().CreateProxy(&def);
    ASSERT_NE(proxy, nullptr);
    EXPECT_NE(proxy->IUnit(), nullptr);
    // A proxy lies outside the pool, so it is not handed to ReleaseEntity: the test tears it down
    // and then deletes it itself.
    EXPECT_FALSE(systems.Pool().GetKindPool(EntityType::Unit)->IsPtrInPool(proxy));
    OutputCapture capture;
    proxy->TeardownProxy();
    EXPECT_TRUE(capture.IsClean());
    delete proxy;
}

TEST_F(UnitTest, OnlyAClientWorldPresentsUnits)
{
    FakeWorldClient fakeClient;
    World server("Server");
    World client("Client");
    client.SetWorldClient(&fakeClient, nullptr);
    // Declared after both worlds and so destroyed before them, which keeps its world pointer valid
    // for its whole life.
    UnitEntity unit(&def);
    OutputCapture capture;
    unit.SetWorld(&client);
    unit.IUnit()->UpdateVisiblePresentation();
    EXPECT_TRUE(capture.IsClean());
    // The same unit moves to the world without a client. The capture is still the one found clean
    // above, so the assert expected below comes from this second update.
    unit.SetWorld(&server);
    unit.IUnit()->UpdateVisiblePresentation();
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"thisEntity->WorldClient() != NULL"});
}
