/*
 * Checks how a definition id turns a name into an index among the loaded definitions and how it
 * travels through archives. An id holds just its name until something needs the definition; then
 * the index is looked up without regard to case and cached, with -1 for none. Comparison follows
 * the index, so a test that looks at the cache must do so before it compares. The small records
 * below put an id, or a bare number in its place, through the archive forms.
 */
#include "Game/Entity/EntityDefId.h"

#include "Core/Type/UnorderedMap.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefIdList.h"
#include "Game/Entity/Skin/SkinGroupName.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/UnitEffectAliasId.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FixedTextRefusal.h"
#include "Support/OutputCapture.h"
#include "Support/PlayerAndTeamDefs.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedEntitySystems.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Two definitions, "Player" at index 0 and "TeamRed" at index 1, made as the loader makes them.
class EntityDefIdTest : public testing::Test
{
protected:
    // The members below are built before this body runs, so the folder and the systems exist when
    // the definitions are loaded.
    EntityDefIdTest() { LoadPlayerAndTeamDefs(folder, systems); }

    // Sets the name without looking it up, so the cached index is still -1 when the id is
    // returned.
    static EntityDefId Named(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return id;
    }

    ScopedDataFolder folder;
    ScopedEntitySystems systems;
};

// An id as the one field of a record, in one archive mode.
class IdRecord : public Archivable
{
public:
    // The mode is fixed at construction and decides whether the name or the index is stored, so
    // writer and reader must be given the same one.
    explicit IdRecord(EntityDefIdArchiveMode mode)
        : id(mode)
    {
    }
    void Read(Archive& archive) override { archive.ReadField("defId", id); }
    void Write(Archive& archive) override { archive.WriteField("defId", id); }

    EntityDefId id;
};

// Stores a plain number under the same field name as IdRecord, so that its output can be read as
// an id with an index that no definition has.
class IndexRecord : public Archivable
{
public:
    void Read(Archive& archive) override { archive.ReadInt("defId", index); }
    void Write(Archive& archive) override { archive.WriteInt("defId", index); }

    int32_t index = 0;
};
}

TEST_F(EntityDefIdTest, NamesResolveWithoutRegardToCaseAndEqualityFollowsTheDefinition)
{
    EXPECT_EQ(systems.DefSystem().FindDefIndex("tEAMrED"), 1);
    EXPECT_EQ(systems.DefSystem().FindDefIndex(""), -1);

    OutputCapture capture;
    const EntityDefId team = Named("teamred");
    // Must come before IsValid, which does the lookup and fills the cache even on a const id.
    EXPECT_EQ(team.CachedIndex(), -1) << "resolved only on use";
    EXPECT_TRUE(team.IsValid());
    EXPECT_EQ(team.CachedIndex(), 1);
    EXPECT_EQ(team, Named("TEAMRED"));
    EXPECT_NE(team, Named("Player"));
    EXPECT_EQ(EntityDefId(), EntityDefId());
    // Unequal texts still compare equal here, because both resolve to -1.
    EXPECT_EQ(EntityDefId(), Named("Nobody")) << "both name no definition";
    EXPECT_TRUE(Named("Player") < team);
    EXPECT_TRUE(capture.IsClean());

    UnorderedMap<EntityDefId, int32_t> map;
    // Added as "player" and found as "PLAYER": the hash has to ignore case just as equality does,
    // or the lookup would miss.
    map.Add(Named("player"), 7);
    EXPECT_TRUE(map.HasKey(Named("PLAYER")));
    EXPECT_FALSE(map.HasKey(team));
}

TEST_F(EntityDefIdTest, ANameThatNamesNothingIsReportedOnEveryUse)
{
    OutputCapture capture;
    const EntityDefId nobody = Named("Nobody");
    // Asking whether the id is valid is a quiet question. Asking for the definition or the index
    // is a use, and each of the two below reports the missing name once.
    EXPECT_FALSE(nobody.IsValid());
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(nobody.EntityDef(), nullptr);
    EXPECT_EQ(nobody.Index(), -1);
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{"EntityDefId not found: Nobody", "EntityDefId not found: Nobody"}));

    capture.Clear();
    // Resolving a list passes over the empty id in silence, caches index 0 for "Player" and
    // reports "Ghost" together with who asked.
    DynamicVector<EntityDefId> ids;
    ids.PushBack(EntityDefId());
    ids.PushBack(Named("Player"));
    ids.PushBack(Named("Ghost"));
    EntityDefId::ResolveAll(ids, "the test");
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"EntityDefId not found: Ghost\nRequested by: the test"});
    EXPECT_EQ(ids[1].CachedIndex(), 0);
}

TEST_F(EntityDefIdTest, ATypedProxyGetterRefusesADefinitionOfAnotherKind)
{
    OutputCapture capture;
    // The player definition has a proxy, but not of a unit, so the typed getter reports the
    // mismatch and returns null.
    EXPECT_EQ(Named("Player").GetProxyUnit(), nullptr);
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"Entity does not support IUnit : Player"});
    // The untyped getter hands out the definition's own proxy, not a new entity.
    EXPECT_EQ(Named("Player").GetProxyEntity(), systems.DefSystem().GetDef(0)->proxyEntity);
    const Entity* team = Named("TeamRed").GetProxyEntity();
    ASSERT_NE(team, nullptr);
    EXPECT_NE(team->ITeam(), nullptr);
    EXPECT_TRUE(team->IsProxy());
}

TEST_F(EntityDefIdTest, IdsTravelByNameAndByIndex)
{
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        for (EntityDefIdArchiveMode mode : {EntityDefIdArchiveMode::ByName, EntityDefIdArchiveMode::ByIndex})
        {
            IdRecord written(mode);
            written.id.SetName("teamRED");
            IdRecord read(mode);
            const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, written), read);
            EXPECT_TRUE(result.IsClean());
            // Read by index, the id knows its definition at once; read by name, it stays
            // unresolved. This check has to precede the comparison below, which resolves it.
            EXPECT_EQ(read.id.CachedIndex(), mode == EntityDefIdArchiveMode::ByIndex ? 1 : -1);
            EXPECT_EQ(read.id, written.id);
        }
    }
    IdRecord byName(EntityDefIdArchiveMode::ByName);
    byName.id.SetName("TeamRed");
    // The name is written as it was set. The binary form is a four-byte length, low byte first,
    // then the seven letters with no closing zero.
    ExpectWrittenForms(byName, {"defId \"TeamRed\""}, "070000005465616d526564");
    IdRecord byIndex(EntityDefIdArchiveMode::ByIndex);
    byIndex.id.SetName("TeamRed");
    ExpectWrittenForms(byIndex, {"defId 1"}, "01000000");
}

TEST_F(EntityDefIdTest, AnIndexThatNamesNoDefinitionLeavesTheIdEmpty)
{
    // With two definitions loaded, 7 lies past the end, -5 is negative, and -1 is the value that
    // stands for none.
    for (int32_t index : {7, -5, -1})
    {
        SCOPED_TRACE(index);
        IndexRecord peer;
        peer.index = index;
        IdRecord read(EntityDefIdArchiveMode::ByIndex);
        const RoundTrip::ReadResult result =
            RoundTrip::Read(RoundTrip::Form::Binary, RoundTrip::Write(RoundTrip::Form::Binary, peer), read);
        // Data from outside is no misuse: it is logged, never asserted.
        EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.asserts);
        EXPECT_EQ(read.id.CachedIndex(), -1);
        EXPECT_STREQ(read.id.GetName(), "");
        // Started after the read, so it hears just the use. An emptied id returns null without a
        // report, unlike an id whose name is unknown.
        OutputCapture capture;
        EXPECT_EQ(read.id.EntityDef(), nullptr);
        EXPECT_TRUE(capture.IsClean());
    }
}

TEST_F(EntityDefIdTest, AListTravelsByNameAndByIndex)
{
    for (EntityDefIdArchiveMode mode : {EntityDefIdArchiveMode::ByName, EntityDefIdArchiveMode::ByIndex})
    {
        EntityDefIdList written(mode);
        written.ids.PushBack(Named("TeamRed"));
        written.ids.PushBack(Named("Player"));
        EntityDefIdList read(mode);
        const RoundTrip::ReadResult result =
            RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Write(RoundTrip::Form::Text, written), read);
        EXPECT_TRUE(result.IsClean());
        ASSERT_EQ(read.ids.Count(), 2);
        // The order of the list must survive as well as its members.
        EXPECT_EQ(read.ids[0], written.ids[0]);
        EXPECT_EQ(read.ids[1], written.ids[1]);
    }
    EntityDefIdList byIndex(EntityDefIdArchiveMode::ByIndex);
    byIndex.ids.PushBack(Named("Player"));
    // The count comes first, then one field per id; "Player" is definition 0.
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, byIndex), "count 1\r\nentityDefIndex 0\r\n");
}

TEST(EntityDefIdReadTest, ANameFromOutsideTooLongForItsBufferNamesNothingInsteadOfAPrefix)
{
    // Each entry gives a label, the size of the name buffer and a way to read into it. The
    // definition id's constant is its longest name, so one is added for the closing zero.
    const FixedTextRefusal::Reader readers[] = {
        {"a definition id", EntityDefId::kMaxNameLength + 1,
         [](Archive& archive, const char* label) {
             // By name, because the index form carries no text that could be too long.
             EntityDefId id(EntityDefIdArchiveMode::ByName);
             id.Read(label, archive);
             return std::string(id.GetName());
         }},
        {"a skin group", SkinGroupName::kCapacity,
         [](Archive& archive, const char* label) {
             SkinGroupName name;
             name.Read(label, archive);
             return std::string(name.GetName());
         }},
        {"an effect alias", UnitEffectAliasId::kNameCapacity,
         [](Archive& archive, const char* label) {
             UnitEffectAliasId id;
             id.Read(label, archive);
             return std::string(id.GetName());
         }},
    };
    for (const FixedTextRefusal::Reader& reader : readers)
        FixedTextRefusal::ExpectLongerRefused(reader);
}
