/*
 * Checks that game-level fields written to an archive read back the same, and that small records
 * keep their written bytes. StateWithGameFields writes an entity registry and then a list of
 * references in one content block, using a single Visit for both directions; the tests fill it
 * from one world and read it into another, in each archive form. A reference of the wrong kind
 * must be dropped without disturbing the fields around it. The second half compares records with
 * stored text and hexadecimal forms, and archives quest states with no world state around them.
 */
#include "Game/World/Entities/GameFieldIo.h"

#include "Game/AI/NavMesh/NavMeshCustomBlockedTile.h"
#include "Game/AI/NavMesh/NavMeshTransitInfo.h"
#include "Game/Entity/Ability/AbilityResourceCost.h"
#include "Game/Entity/Ability/AutoCastConditions.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/HeavenEscortTeamState.h"
#include "Game/Entity/Quest/NecromancerQuest.h"
#include "Game/Entity/Quest/QuestItemUnitWatcher.h"
#include "Game/Entity/Quest/VIPEscortTeamState.h"
#include "Game/Entity/Unit/Hero/UnitHeroStrengthDef.h"
#include "Game/Entity/Unit/UnitAiDef.h"
#include "Game/Entity/Unit/UnitAttributesDef.h"
#include "Game/Entity/Unit/UnitMeshPointGroupDef.h"
#include "Game/Entity/Unit/UnitRenderBoundsDef.h"
#include "Game/ServiceRecords/GoodRewardsDef.h"
#include "Game/World/Bounties/BountyLibrary.h"
#include "Game/World/Const/UseAbilityOrdersBehaviorConstData.h"
#include "Game/World/Lobby/LobbySlotChange.h"
#include "Game/World/PlayerSlots/PlayerSlotCoreState.h"
#include "Game/World/PlayerSlots/PlayerSlotHumanServerDetails.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/EntityLists.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
// A registry's state followed by one field list that takes every game-level step, ended by a
// plain value: a step whose reader and writer disagree on keys or counts misreads what follows.
class StateWithGameFields : public Archivable
{
public:
    explicit StateWithGameFields(WorldEntities& entities)
        : entities(entities)
    {
    }

    // Empties the lists before the members themselves are destroyed. They only refer to entities,
    // which belong to a world or are shared proxies.
    ~StateWithGameFields()
    {
        allies.Clear();
        kinds.Clear();
        questTargets.Clear();
    }

    void Write(Archive& archive) override
    {
        // The fields go between BeginWriteContent and EndWriteContent because Visit asks the
        // archive for its registry and needs one there. The entities come first, so that the
        // references after them can name entities already read.
        entities.BeginWriteContent(archive);
        entities.Write(archive);
        GameFieldWriter writer{{archive}};
        Visit(writer);
        entities.EndWriteContent(archive);
    }

    void Read(Archive& archive) override
    {
        entities.BeginReadContent(archive);
        entities.Read(archive);
        // After a failed registry read the fields are skipped, as there would be nothing sound for
        // them to refer to. EndReadContent is still called to match the begin, and its result is
        // kept for the test.
        if (!entities.HasReadFailed())
        {
            GameFieldReader reader{{archive}};
            Visit(reader);
        }
        isRead = entities.EndReadContent(archive);
    }

    WorldEntities& entities;
    Entity* owner = nullptr;
    Entity* leader = nullptr;
    EntityList allies;
    Entity* pair[2] = {nullptr, nullptr};
    Entity* kind = nullptr;
    EntityList kinds;
    Entity* questTarget = nullptr;
    EntityList questTargets;
    // The plain value that ends the list: it reads back right only if the steps before it took
    // exactly what was written for them.
    int32_t after = 0;
    // The kinds the read asks of the two references cleared when of another kind.
    EntityType leaderKind = EntityType::Player;
    EntityType questTargetKind = EntityType::Player;
    bool isRead = false;

private:
    // The order of these calls is the written format, shared by writer and reader, so a step added
    // or moved here changes both together. The function returns void because ASSERT_NE needs that
    // to leave early.
    template <typename Io>
    void Visit(Io& io)
    {
        WorldEntities* registry = io.Entities();
        ASSERT_NE(registry, nullptr);
        io.EntityReference(*registry, "owner", &owner, EntityType::Player);
        io.EntityReferenceOrClear(*registry, "leader", &leader, leaderKind);
        io.EntityReferenceList(*registry, "allies", allies, EntityType::Player);
        io.EntityReferences("pair", pair, 2);
        io.ProxyEntityReference("kind", kind);
        io.ProxyEntityList(kinds);
        io.QuestReference("questTarget", questTarget, questTargetKind);
        io.QuestReferenceList("questTargets", questTargets, EntityType::Player);
        io.Int("after", after);
    }
};

class GameFieldIoTest : public testing::Test
{
protected:
    GameFieldIoTest()
    {
        // Three players with indices 0 to 2, so that references, pairs and lists can name
        // different entities and a mix-up shows.
        for (int32_t i = 0; i < 3; ++i)
            players.push_back(CreatePlayer(i));
    }

    ~GameFieldIoTest() override
    {
        world.TeardownState();
        other.TeardownState();
    }

    // The proxy stands for the kind of entity and not for one living in a world. Both worlds
    // therefore give the same pointer, and the tests may compare it directly.
    static Entity* PlayerProxy()
    {
        EntityDefId id;
        id.SetName("Player");
        return id.GetProxyEntity();
    }

    Entity* CreatePlayer(int32_t playerIndex)
    {
        EntityDefId id;
        id.SetName("Player");
        Entity* player = world.Entities().CreateEntity(id.EntityDef(), nullptr);
        if (player != nullptr)
            player->IPlayer()->playerIndex = playerIndex;
        return player;
    }

    // Every step given a value that differs from a fresh record's.
    void Fill(StateWithGameFields& source) const
    {
        // The allies are added as player 1 and then player 0, against the order of creation, so a
        // list that came back sorted by id would be noticed.
        source.owner = players[2];
        source.leader = players[1];
        source.allies.PushBack(players[1]);
        source.allies.PushBack(players[0]);
        source.pair[0] = players[0];
        source.pair[1] = players[2];
        source.kind = PlayerProxy();
        source.kinds.PushBack(PlayerProxy());
        source.questTarget = players[0];
        source.questTargets.PushBack(players[2]);
        source.after = 77;
    }

    // Members are built from top to bottom and destroyed in reverse: the systems exist before both
    // worlds and outlive them. The players are plain pointers into the first world, whose state
    // the fixture's destructor tears down.
    ScopedWorldSystems systems;
    World world{"Server"};
    World other{"Client"};
    std::vector<Entity*> players;
};
} // namespace

TEST_F(GameFieldIoTest, EveryStepReadsBackWhatItsWriterWroteInEveryForm)
{
    // Without this a missing proxy would be null on both sides, and the comparisons of kind below
    // would pass without testing anything.
    ASSERT_NE(PlayerProxy(), nullptr);
    StateWithGameFields source(world.Entities());
    Fill(source);
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        // A new target for each form, so that no value left from the form before can stand in for
        // one that was not read.
        StateWithGameFields target(other.Entities());
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, source), target);
        EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors)
                                      << testing::PrintToString(result.asserts);
        EXPECT_TRUE(result.consumedAll);
        EXPECT_TRUE(target.isRead);
        ASSERT_NE(target.owner, nullptr);
        // Entities are compared by id, since the copy in the other world is a different object.
        // The check of its world below makes sure that the reference was not resolved to the
        // source's own player.
        EXPECT_EQ(target.owner->GetId(), players[2]->GetId());
        EXPECT_EQ(target.owner->World(), &other);
        ASSERT_NE(target.leader, nullptr);
        EXPECT_EQ(target.leader->GetId(), players[1]->GetId());
        EXPECT_EQ(EntityIdsOf(target.allies), EntityIdsOf(source.allies));
        ASSERT_NE(target.pair[0], nullptr);
        ASSERT_NE(target.pair[1], nullptr);
        EXPECT_EQ(target.pair[0]->GetId(), players[0]->GetId());
        EXPECT_EQ(target.pair[1]->GetId(), players[2]->GetId());
        EXPECT_EQ(target.kind, PlayerProxy());
        ASSERT_EQ(target.kinds.Count(), 1);
        EXPECT_EQ(*target.kinds.Begin(), PlayerProxy());
        ASSERT_NE(target.questTarget, nullptr);
        EXPECT_EQ(target.questTarget->GetId(), players[0]->GetId());
        EXPECT_EQ(EntityIdsOf(target.questTargets), EntityIdsOf(source.questTargets));
        EXPECT_EQ(target.after, 77);
        // The target is destroyed only at the end of the pass, after the teardown, so the lists
        // that name entities of this world are emptied first. The list of kinds holds a shared
        // proxy and can wait for the destructor. The teardown then clears the registry for the
        // next form.
        target.allies.Clear();
        target.questTargets.Clear();
        other.TeardownState();
    }
}

TEST_F(GameFieldIoTest, AReferenceOfAnotherKindIsLeftEmptyReportedAndTheStateReadOn)
{
    StateWithGameFields source(world.Entities());
    Fill(source);
    struct Case
    {
        const char* name;
        bool isLeader;
        int32_t id;
    };
    // The ids are those that Fill gives to the two references: player 1 for the leader and player
    // 0 for the quest target.
    const Case cases[] = {
        {"leader", true, players[1]->GetId()},
        {"quest target", false, players[0]->GetId()},
    };
    for (const Case& c : cases)
    {
        for (RoundTrip::Form form : RoundTrip::kAllForms)
        {
            SCOPED_TRACE(std::string(c.name) + ", " + RoundTrip::FormName(form));
            // Only the target asks for a unit; the source has written a player as before. The
            // mismatch therefore comes up while reading, and in just one of the two references per
            // case.
            StateWithGameFields target(other.Entities());
            (c.isLeader ? target.leaderKind : target.questTargetKind) = EntityType::Unit;
            const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, source), target);
            ASSERT_EQ(result.errors.size(), 1u) << testing::PrintToString(result.errors);
            // The location is cut from the message, leaving the text and the id of the entity that
            // was refused.
            EXPECT_EQ(RoundTrip::WithoutLocation(result.errors[0]),
                      "An entity reference names an entity of another kind and is left empty. { Id:" +
                          std::to_string(c.id) + " }");
            EXPECT_TRUE(result.asserts.empty()) << testing::PrintToString(result.asserts);
            EXPECT_TRUE(target.isRead);
            // Exactly the reference of the case is empty. The other one, read with its proper
            // kind, must still be set.
            EXPECT_EQ(target.leader == nullptr, c.isLeader);
            EXPECT_EQ(target.questTarget == nullptr, !c.isLeader);
            ASSERT_NE(target.owner, nullptr);
            // The owner is read before the refused reference and the final value after it, so
            // together they show that the read went on in step.
            EXPECT_EQ(target.owner->GetId(), players[2]->GetId());
            EXPECT_EQ(target.after, 77);
            target.allies.Clear();
            target.questTargets.Clear();
            other.TeardownState();
        }
    }
}

namespace
{
// The bytes small game records write in the text and the binary archive, kept: data files, saves
// and fuzz corpora were written in these forms, so a record's field list must go on writing them
// to the byte, whichever way the list is described.
// The text form with its line ends as "\n", to keep it readable below.
std::string TextOf(Archivable& record)
{
    std::string text = RoundTrip::Write(RoundTrip::Form::Text, record);
    std::string lines;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // Drops the carriage return only where a line feed follows: "a\r\nb" becomes "a\nb", while
        // a lone carriage return stays and would show up as a difference.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        lines += text[i];
    }
    return lines;
}

// The record's text form and its binary form in hexadecimal.
struct WrittenForms
{
    std::string text;
    std::string binaryHex;
};

// One record with its expected forms. The writing is held as a function because the table is
// filled during static initialisation, while the record should be built and archived only when the
// test runs.
struct RecordBytesCase
{
    const char* name;
    std::function<WrittenForms()> write;
    const char* text;
    const char* binaryHex;
};

// Turns a lambda that sets fields into a function that makes a default record, fills it and writes
// both forms from that same record. T has to be named by the caller; the type of the lambda is
// deduced. Fields the lambda leaves alone show the record's defaults in the expected output.
template <typename T, typename Fill>
std::function<WrittenForms()> Filled(Fill fill)
{
    return [fill] {
        T record;
        fill(record);
        return WrittenForms{TextOf(record), BinaryHexOf(record)};
    };
}

PlayerSlotCoreState OccupiedSeat()
{
    PlayerSlotCoreState seat;
    seat.status = PlayerSlotStatus::OccupiedWithHuman;
    seat._playerAiDifficulty = static_cast<PlayerAiDifficulty>(1);
    seat.teamIndex = 1;
    // Wider than 32 bits on purpose of the check: it reads 4886718345 in the text and takes eight
    // bytes in the binary form, 8967452301000000, lowest byte first.
    seat._humanDetails.accountId = 0x123456789ll;
    seat._humanDetails.playerName.Append("Seat one");
    seat._humanDetails.playerLevel = 17;
    seat._humanDetails.unitAiEnabled = false;
    seat.humanServerDetails.warningLevel = 2;
    seat.humanServerDetails.canBeRewardedChest = true;
    seat.humanServerDetails.rewardPoints = 40;
    return seat;
}

// The text form names its keys and indents nested records by a tab; the binary form holds the
// values alone, in the same order. There an integer takes four bytes with the lowest first, so 7
// is 07000000, a bool takes one byte, and a string is its length followed by its characters.
// Renaming a key changes only the text, but reordering fields or changing a default written here
// changes both.
const RecordBytesCase kCases[] = {
    {"UnitAttributesDef", Filled<UnitAttributesDef>([](auto& r) { r.isAffectedByPlayerItemsAndAttributes = true; }),
     R"(isAffectedByPlayerItemsAndAttributes true
)",
     "01"},
    {"AbilityResourceCost", Filled<AbilityResourceCost>([](auto& r) {
         // These enumerations are written by name and not by number. In binary Health is the
         // length 06000000 followed by 4865616c7468, so renaming a value changes the written data
         // in both forms. The status of a player slot further down is written as a number instead.
         r.resourceType = static_cast<decltype(r.resourceType)>(1);
         r.resourceValue = static_cast<decltype(r.resourceValue)>(2);
     }),
     R"(resourceType "Health"
resourceValue "FixedOne"
)",
     "060000004865616c74680800000046697865644f6e65"},
    {"AutoCastConditions", Filled<AutoCastConditions>([](auto&) {}), R"(casterAutoCastConditions
	conditionCount 0
targetAutoCastConditions
	conditionCount 0
)",
     "0000000000000000"},
    {"UnitHeroStrengthDef", Filled<UnitHeroStrengthDef>([](auto& r) {
         r.type = static_cast<HeroStrengthType>(1);
         r.powerRating = 7;
     }),
     R"(type "Healer"
powerRating 7
)",
     "060000004865616c657207000000"},
    {"UnitMeshPointGroupDef", Filled<UnitMeshPointGroupDef>([](auto& r) {
         r.groupId = static_cast<UnitMeshPointGroupId>(1);
         // The radius of the first point is not set and is written all the same, as 0.0. A list is
         // its count followed by its elements, with no separate mark between them in binary.
         r.meshPoints.PushBack().id = static_cast<MeshPointId>(1);
         UnitMeshPointDef& second = r.meshPoints.PushBack();
         second.id = static_cast<MeshPointId>(2);
         // As a four-byte float with the lowest byte first, 1.5 is 0000c03f.
         second.radius = 1.5f;
     }),
     R"(groupId "Addon1"
meshPointCount 2
meshPoint
	id "Addon1"
	radius 0.0
meshPoint
	id "Addon2"
	radius 1.5
)",
     "060000004164646f6e3102000000060000004164646f6e3100000000060000004164646f6e320000c03f"},
    {"UnitRenderBoundsDef picking", Filled<UnitRenderBoundsDef>([](auto& r) {
         r.useMeshPicking = true;
         // This flag is written only because mesh picking is on. The next case leaves picking off,
         // and its output goes straight from useMeshPicking to the position: 29 bytes there
         // against 30 here.
         r.useBoneTransformsForMeshPicking = true;
         r.boundingPosition = Vector3(1.0f, 2.0f, 3.0f);
         r.boundingSphereRadius = 4.25f;
         r.boundingBoxExtents = Vector3(5.0f, 6.0f, 7.0f);
     }),
     R"(useMeshPicking true
useBoneTransformsForMeshPicking true
boundingPosition 1.0, 2.0, 3.0
boundingSphereRadius 4.25
boundingBoxExtents 5.0, 6.0, 7.0
)",
     "01010000803f0000004000004040000088400000a0400000c0400000e040"},
    {"UnitRenderBoundsDef", Filled<UnitRenderBoundsDef>([](auto& r) { r.boundingSphereRadius = 2.0f; }),
     R"(useMeshPicking false
boundingPosition 0.0, 0.0, 0.0
boundingSphereRadius 2.0
boundingBoxExtents 0.0, 0.0, 0.0
)",
     "0000000000000000000000000000000040000000000000000000000000"},
    {"HeavenEscortTeamState", Filled<HeavenEscortTeamState>([](auto& r) {
         // Only the spawn position is set; the destination is still written, as three zeros, since
         // a default value is no reason to leave a field out here.
         r.escortState.PushBack().spawnPosition = Vector3(1.0f, 2.0f, 3.0f);
         r.completedEscortCount = 2;
     }),
     R"(escortStateCount 1
escortState
	spawnPosition 1.0, 2.0, 3.0
	destinationPosition 0.0, 0.0, 0.0
completedEscortCount 2
)",
     "010000000000803f000000400000404000000000000000000000000002000000"},
    {"PlayerSlotCoreState", Filled<PlayerSlotCoreState>([](auto& r) { r = OccupiedSeat(); }), R"(status 1
playerAiDifficulty 1
teamIndex 1
humanDetails
	accountId 4886718345
	playerName "Seat one"
	playerLevel 17
	unitAiEnabled false
humanServerDetails
	warningLevel 2
	canBeRewardedChest true
	rewardPoints 40
)",
     "01000000010000000100000089674523010000000800000053656174206f6e651100000000020000000128000000"},
    {"LobbySlotChange", Filled<LobbySlotChange<PlayerSlotHumanServerDetails>>([](auto& r) {
         // A nested record adds a key and a level of indent to the text but nothing to the binary
         // form. The last nine bytes, 020000000128000000, are the same ones that end the player
         // slot above, which holds equal server details.
         r.playerIndex = 3;
         r.data.warningLevel = 2;
         r.data.canBeRewardedChest = true;
         r.data.rewardPoints = 40;
     }),
     R"(playerIndex 3
data
	warningLevel 2
	canBeRewardedChest true
	rewardPoints 40
)",
     "03000000020000000128000000"},
    {"NavMeshTransitInfo", Filled<NavMeshTransitInfo>([](auto& r) {
         r.isUpdated = true;
         r.startPosition = Vector2(1.0f, -2.0f);
         // The two nodes put into the path do not reach the archive: the kept form has funnelPath
         // 0 in the text and four zero bytes at its end.
         r.funnelPath.PushBack(NavMeshFunnelPathNode(Vector2(3.0f, 4.0f)));
         r.funnelPath.PushBack(NavMeshFunnelPathNode(Vector2(5.0f, 6.0f)));
     }),
     R"(isUpdated true
startPosition 1.0, -2.0
funnelPath 0
)",
     "010000803f000000c000000000"},
    {"NavMeshCustomBlockedTile",
     Filled<NavMeshCustomBlockedTile>([](auto& r) { r.tileTriangleStates[1].blocked = true; }),
     R"(tileTriangleStates 2
tileTriangleState
	blocked false
tileTriangleState
	blocked true
)",
     "020000000001"},
    {"GoodRewardsDef", Filled<GoodRewardsDef>([](auto& r) {
         // The hexadecimal form is split over two adjacent string literals, which the language
         // joins into one. The split falls between the two digits of a byte, the 02 that starts
         // the item's rarity, so neither half can be read or edited by itself.
         r.chestDropGroupName = "Chests";
         GoodRewardsDef::DropGroup& group = r.dropGroup.PushBack();
         group.name = "Chests";
         group.dropWeight = 3;
         // Items sit inside their group with a count of their own. A reader therefore meets the
         // group count, the group's fields, the item count and the items, and after them the
         // rarity weights.
         GoodRewardsDef::DropGroupItem& item = group.item.PushBack();
         item.goodType = static_cast<Qor::GoodType>(1);
         item.goodName = "Chest";
         item.rarity = 2;
         item.minQuantity = 1;
         item.maxQuantity = 4;
         GoodRewardsDef::RarityDropWeight& weight = r.rarityDropWeight.PushBack();
         weight.rarity = 2;
         weight.dropWeight = 9;
     }),
     R"(chestDropGroupName "Chests"
dropGroupCount 1
dropGroup
	name "Chests"
	dropWeight 3
	itemCount 1
	item
		goodType "HeroKitSlot"
		goodName "Chest"
		rarity 2
		minQuantity 1
		maxQuantity 4
rarityDropWeightCount 1
rarityDropWeight
	rarity 2
	dropWeight 9
)",
     "06000000436865737473010000000600000043686573747303000000010000000b0000004865726f4b6974536c6f740500000043686573740"
     "20000000100000004000000010000000200000009000000"},
    {"UseAbilityOrdersBehaviorConstData", Filled<UseAbilityOrdersBehaviorConstData>([](auto&) {}), R"(Default
	hasConditions false
	noConditions
		preserveMoveOrder false
		preserveAttackOrder false
EntityTargetted
	hasConditions false
	noConditions
		preserveMoveOrder false
		preserveAttackOrder false
PointTargetted
	hasConditions false
	noConditions
		preserveMoveOrder false
		preserveAttackOrder false
DisruptiveUntargetted
	hasConditions false
	noConditions
		preserveMoveOrder false
		preserveAttackOrder false
UndisruptiveUntargetted
	hasConditions false
	noConditions
		preserveMoveOrder false
		preserveAttackOrder false
ConeAttack
	hasConditions false
	noConditions
		preserveMoveOrder false
		preserveAttackOrder false
SkillShotAttack
	hasConditions false
	noConditions
		preserveMoveOrder false
		preserveAttackOrder false
SkillShotPull
	hasConditions false
	noConditions
		preserveMoveOrder false
		preserveAttackOrder false
DashLine
	hasConditions false
	noConditions
		preserveMoveOrder false
		preserveAttackOrder false
DashLineReverse
	hasConditions false
	noConditions
		preserveMoveOrder false
		preserveAttackOrder false
DashPointTargetted
	hasConditions false
	noConditions
		preserveMoveOrder false
		preserveAttackOrder false
DashEntityTargetted
	hasConditions false
	noConditions
		preserveMoveOrder false
		preserveAttackOrder false
Toggle
	hasConditions false
	noConditions
		preserveMoveOrder false
		preserveAttackOrder false
GlyphBlink
	hasConditions false
	noConditions
		preserveMoveOrder false
		preserveAttackOrder false
GlyphPortal
	hasConditions false
	noConditions
		preserveMoveOrder false
		preserveAttackOrder false
)",
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"},
    {"UnitAiDef hero", Filled<UnitAiDef>([](auto& r) {
         // The type decides which fields follow the common ones. A hero writes its roles,
         // positions and glyph pairs and no creep fields; the quest creep below writes the creep
         // and quest fields and no hero lists.
         r.aiType = UnitAiType::Hero;
         r.followTolerence = 3.0f;
         r.heroAiRoles.PushBack(static_cast<HeroAiRole>(1));
     }),
     R"(aiType "Hero"
autoAttackTargetTypeOverride ""
autoAttackTargetterTypeOverride ""
canAutoAttackNonStructures true
trackTarget false
followTolerence 3.0
heroAiRolesCount 1
role "Support"
heroAiPositionsCount 0
recommendedGlyphPairCount 0
)",
     "040000004865726f00000000000000000100000040400100000007000000537570706f72740000000000000000"},
    {"UnitAiDef quest creep", Filled<UnitAiDef>([](auto& r) {
         // The ranges and the run time are not set here and appear with their default of -1.0,
         // which is 000080bf in binary. The tolerance likewise shows its default of 1.0, where the
         // hero case had set 3.0.
         r.aiType = UnitAiType::QuestCreep;
         r.questCreepPreWaitTime = 1.0f;
         r.questCreepWaitTime = 2.0f;
         r.questCreepRunFromDamage = true;
     }),
     R"(aiType "QuestCreep"
autoAttackTargetTypeOverride ""
autoAttackTargetterTypeOverride ""
canAutoAttackNonStructures true
trackTarget false
followTolerence 1.0
creepAutoAggroRange -1.0
creepHasLeash true
creepLeashRange -1.0
creepCanUsePassivRegen true
questCreepWanderRange -1.0
questCreepPreWaitTime 1.0
questCreepWaitTime 2.0
questCreepRunFromDamage true
questCreepRunTime -1.0
)",
     "0a00000051756573744372656570000000000000000001000000803f000080bf01000080bf01000080bf0000803f0000004001000080bf"},
    {"BountyLibrary", Filled<BountyLibrary>([](auto& r) {
         // Two definitions, to show that they are written in the order they were added. Their
         // unset strings are written as well, each as a zero length of four bytes, and the second
         // one's unset points as 0.
         auto* first = new BountyDef();
         first->typeName = "First";
         first->requiredPoints = 5;
         r.AddBounty(first);
         auto* second = new BountyDef();
         second->typeName = "Second";
         r.AddBounty(second);
     }),
     R"(bountyCount 2
bounty
	typeName "First"
	closedIcon ""
	openIcon ""
	name ""
	desc ""
	rewardExperience 0
	requiredPoints 5
	pointType ""
bounty
	typeName "Second"
	closedIcon ""
	openIcon ""
	name ""
	desc ""
	rewardExperience 0
	requiredPoints 0
	pointType ""
)",
     "0200000005000000466972737400000000000000000000000000000000000000000500000000000000060000005365636f6e6400000000000"
     "000000000000000000000000000000000000000000000"},
};

} // namespace

TEST(GameFieldIoRecordBytesTest, RecordsWriteTheirKeptBytesInBothForms)
{
    for (const RecordBytesCase& entry : kCases)
    {
        SCOPED_TRACE(entry.name);
        const WrittenForms written = entry.write();
        // Both forms are checked without stopping at the first failure, so one run shows whether a
        // change touched the text, the binary form or both, and in which records.
        EXPECT_EQ(written.text, entry.text);
        EXPECT_EQ(written.binaryHex, entry.binaryHex);
    }
}

// A quest's states are also archived on their own, outside a world state (a record's test, a
// definition's tool): their references then name nothing, in either direction, and nothing is
// reported; the fields around them still read back.
TEST(GameFieldIoQuestRecordTest, QuestStatesArchivedOutsideAWorldStateNameNothingAndReportNothing)
{
    HeavenEscortTeamState heaven;
    heaven.completedEscortCount = 2;
    VIPEscortTeamState vip;
    vip.totalCheckpointCount = 3;
    // Built without a quest entity behind it, and the watcher below with two unnamed definitions:
    // neither has anything in a world to refer to.
    NecromancerQuest necromancer(nullptr);
    QuestItemUnitWatcher watcher{EntityDefId(), EntityDefId()};
    struct Case
    {
        const char* name;
        // A reference, so the loop reads the data back into the very record it was written from,
        // and what one form has read is what the next one writes.
        Archivable& record;
    };
    const Case cases[] = {{"HeavenEscortTeamState", heaven},
                          {"VIPEscortTeamState", vip},
                          {"NecromancerQuest", necromancer},
                          {"QuestItemUnitWatcher", watcher}};
    for (const Case& each : cases)
    {
        for (RoundTrip::Form form : RoundTrip::kAllForms)
        {
            SCOPED_TRACE(std::string(each.name) + " " + RoundTrip::FormName(form));
            OutputCapture capture;
            const std::string data = RoundTrip::Write(form, each.record);
            // The message after the check is evaluated only when the check fails, so the first
            // assert is not looked up in an empty list.
            EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
            const RoundTrip::ReadResult result = RoundTrip::Read(form, data, each.record);
            EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.asserts);
            // Reading must use up the whole data even though the references name nothing, or
            // reader and writer would disagree about what stands in their place.
            EXPECT_TRUE(result.consumedAll);
        }
    }
    // The two values have passed through each form in turn by now, so a misread in one of them
    // would have been carried on to this point.
    EXPECT_EQ(heaven.completedEscortCount, 2);
    EXPECT_EQ(vip.totalCheckpointCount, 3);
}
