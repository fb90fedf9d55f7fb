/*
 * Exercises a world's entity registry through real worlds: id assignment, the lists and checksums
 * of a kind, state round trips with entity references, lookups and signals. In the round trips,
 * world is the source and other is the world read into. StateWithReferences wraps the registry's
 * content calls into one Archivable, so the archive helpers can drive begin, entities, references
 * and end in that order. Loops that fill a world once per case tear it down at the end of the
 * pass, as its entities would otherwise carry over into the next case. Captured errors, asserts
 * and prints are compared with exact expected text.
 */
#include "Game/World/Entities/WorldEntities.h"

#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/EntityLists.h"
#include "Support/FakeWorldClient.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The registry's state followed by a record that refers to entities, as a world state holds them.
class StateWithReferences : public Archivable
{
public:
    // The registry is held by reference and not owned, so its world must outlive this record.
    explicit StateWithReferences(WorldEntities& entities)
        : entities(entities)
    {
    }

    void Write(Archive& archive) override
    {
        entities.BeginWriteContent(archive);
        entities.Write(archive);
        // References follow the entities, so a reader has created the entities before it comes to
        // the ids that name them.
        entities.WriteEntityReference(archive, "owner", &owner);
        entities.WriteEntityReference(archive, "nobody", &nobody);
        entities.WriteEntityReferenceList(archive, "allies", allies);
        entities.WriteEntityReferenceList(archive, "enemies", enemies);
        entities.EndWriteContent(archive);
    }

    void Read(Archive& archive) override
    {
        entities.BeginReadContent(archive);
        entities.Read(archive);
        // After a failed entity read the references are not attempted, so the pointers and lists
        // keep what they held. The damaged-state test counts on this: it expects exactly one error
        // and a null owner.
        if (!entities.HasReadFailed())
        {
            entities.ReadEntityReference(archive, "owner", &owner);
            entities.ReadEntityReference(archive, "nobody", &nobody);
            entities.ReadEntityReferenceList(archive, "allies", allies);
            entities.ReadEntityReferenceList(archive, "enemies", enemies);
        }
        // Called on the failure path too, so each begin has its end. The result covers the
        // references as well as the entities: a state whose only damage is a dangling owner must
        // give false here.
        isRead = entities.EndReadContent(archive);
    }

    WorldEntities& entities;
    Entity* owner = nullptr;
    // Null in a source record, which writes it as -1. The round trip sets it in the target
    // beforehand, to see that reading -1 clears it.
    Entity* nobody = nullptr;
    EntityList allies;
    EntityList enemies;
    // False both before any read and after a failed one.
    bool isRead = false;
};

// Holds the messages by value, so they outlive the capture that collected them.
struct ReadReports
{
    std::vector<std::string> errors;
    std::vector<std::string> asserts;
};

// Reads a text state body, keeping the reports with their locations.
ReadReports ReadText(const std::string& text, Archivable& record)
{
    // Declared first, so it is active while the stream and archive are built and read. The result
    // is copied out before their destructors run.
    OutputCapture capture;
    MemoryStream stream(text.data(), static_cast<uint32_t>(text.size()));
    TextStreamArchive archive(&stream, false);
    record.Read(archive);
    return ReadReports{capture.Errors(), capture.Asserts()};
}

class WorldEntitiesTest : public testing::Test
{
protected:
    // The body runs while all members still exist, so both worlds are emptied before any member is
    // destroyed.
    ~WorldEntitiesTest() override
    {
        world.TeardownState();
        other.TeardownState();
    }

    static EntityDef* PlayerDef()
    {
        EntityDefId id;
        id.SetName("Player");
        return id.EntityDef();
    }

    Entity* CreatePlayer(World& target, int32_t playerIndex)
    {
        Entity* player = target.Entities().CreateEntity(PlayerDef(), nullptr);
        // A failed creation is handed back as null; only a real entity gets its index.
        if (player != nullptr)
            player->IPlayer()->playerIndex = playerIndex;
        return player;
    }

    // Declared before the worlds, so it is constructed first and destroyed last, and the worlds
    // exist only while the systems do.
    ScopedWorldSystems systems;
    World world{"Server"};
    World other{"Client"};
};
} // namespace

TEST_F(WorldEntitiesTest, IdsCountFromZeroAndAreNeverReusedWithinAMatch)
{
    std::vector<Entity*> players;
    {
        // The player pool overflows into the heap after its one warning.
        OutputCapture capture;
        // The index wraps at 16, so the player at i = 16 gets index 0 again. Only the ids have to
        // be unique.
        for (int32_t i = 0; i < 100; ++i)
            players.push_back(CreatePlayer(world, i % 16));
        EXPECT_TRUE(capture.IsClean());
    }
    EXPECT_EQ(players.front()->GetId(), 0);
    EXPECT_EQ(players.back()->GetId(), 99);
    // Releases ids 0, 2, up to 98, which leaves the odd ones.
    for (int32_t i = 0; i < 100; i += 2)
        world.Entities().ReleaseEntity(players[i]);
    // The next id counts creations, not living entities: it stays at 100 while the entity count
    // drops to 50.
    EXPECT_EQ(world.Entities().NextEntityId(), 100);
    EXPECT_EQ(world.Entities().EntityCount(), 50);
    const std::vector<int32_t> ids = EntityIdsOf(world.Entities().Players());
    ASSERT_EQ(ids.size(), 50u);
    // Position 0 holds id 1, position 1 holds id 3 and position 49 holds id 99, so the list keeps
    // creation order and closes the gaps.
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(ids[i], static_cast<int32_t>(2 * i + 1));
    // The fifty freed ids are passed over: the new player gets 100, not 0.
    EXPECT_EQ(CreatePlayer(world, 0)->GetId(), 100);
    EXPECT_EQ(world.Entities().FindEntityOfAnyKind(2), nullptr);
    EXPECT_EQ(world.Entities().FindEntityOfAnyKind(3), players[3]);
}

// Each player of the list's id plus its own checksum, summed as the world's checksum must.
uint32_t SumOverList(const EntityList& players)
{
    // Unsigned, so a sum past 32 bits wraps in a defined way.
    uint32_t sum = 0;
    for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
    {
        // Zeroed for each player, so nothing carries over from the one before.
        int32_t own = 0;
        (*i)->GetChecksum(own);
        // Both terms are cast before they are added, as a signed addition could overflow.
        sum += static_cast<uint32_t>((*i)->GetId()) + static_cast<uint32_t>(own);
    }
    return sum;
}

// The expected sum is taken from the list afresh in each case, so the test holds whether the
// registry keeps a running sum or walks the list itself.
TEST_F(WorldEntitiesTest, AKindsChecksumSumsTheEntitiesInItsListThroughCreationsReleasesAndReads)
{
    // Releases of the first, a middle and the newest entity, then of every entity, each followed
    // by creations; past the pool's 32 players the kind's entities come from the heap.
    struct Case
    {
        const char* name;
        int32_t createdCount;
        // Positions in creation order, not ids, released in the order given here.
        std::vector<int32_t> released;
        int32_t createdAfter;
    };
    // "several" creates six, releases the last, second and fourth, then creates three, so six
    // remain. "past the pool" ends with 40 - 3 + 4 = 41.
    const Case cases[] = {
        {"first", 5, {0}, 1},         {"middle", 5, {2}, 2},    {"newest", 5, {4}, 0},
        {"several", 6, {5, 1, 3}, 3}, {"all", 3, {0, 1, 2}, 2}, {"past the pool", 40, {0, 20, 39}, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OutputCapture capture;
        std::vector<Entity*> players;
        for (int32_t i = 0; i < c.createdCount; ++i)
            players.push_back(CreatePlayer(world, i % 16));
        for (int32_t i : c.released)
            world.Entities().ReleaseEntity(players[static_cast<size_t>(i)]);
        for (int32_t i = 0; i < c.createdAfter; ++i)
            CreatePlayer(world, 7 + i);
        const uint32_t expected = SumOverList(world.Entities().Players());
        EXPECT_EQ(world.Entities().GetKindChecksum(EntityType::Player), expected);
        // With players only, the player sum is the one kind term. In the first case the count is 5
        // - 1 + 1 = 5 and the next id is 6, so 11 is added to that sum.
        EXPECT_EQ(world.Entities().GetChecksum(true), static_cast<uint32_t>(world.Entities().EntityCount()) +
                                                          static_cast<uint32_t>(world.Entities().NextEntityId()) +
                                                          expected);

        // A state read lists the entities it creates in the same way.
        StateWithReferences source(world.Entities());
        StateWithReferences target(other.Entities());
        const RoundTrip::ReadResult result =
            RoundTrip::Read(RoundTrip::Form::Binary, RoundTrip::Write(RoundTrip::Form::Binary, source), target);
        EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors);
        // The list's own sum is checked before the kind checksum, which tells wrongly read
        // entities from a wrongly kept checksum.
        EXPECT_EQ(SumOverList(other.Entities().Players()), expected);
        EXPECT_EQ(other.Entities().GetKindChecksum(EntityType::Player), expected);
        // An empty registry must be back at a checksum of 0, or the remainder would be counted
        // into the next case.
        world.TeardownState();
        other.TeardownState();
        EXPECT_EQ(world.Entities().GetKindChecksum(EntityType::Player), 0u);
        EXPECT_EQ(other.Entities().GetKindChecksum(EntityType::Player), 0u);
        // Checked last, so reports made during teardown count too.
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    }
}

TEST_F(WorldEntitiesTest, AStateReadIntoAnEmptyWorldGivesTheSameIdsListsAndReferences)
{
    Entity* first = CreatePlayer(world, 4);
    Entity* released = CreatePlayer(world, 5);
    Entity* third = CreatePlayer(world, 6);
    Entity* fourth = CreatePlayer(world, 7);
    // Leaves ids 0, 2 and 3. The gap shows whether a read takes the ids from the state or counts
    // them anew.
    world.Entities().ReleaseEntity(released);
    StateWithReferences source(world.Entities());
    source.owner = third;
    // Id 3 goes in before id 0, so a list that came back sorted by id would be noticed.
    source.allies.PushBack(fourth);
    source.allies.PushBack(first);

    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, source);
    // No entity is -1, an empty list its count alone.
    EXPECT_NE(text.find("nobody -1\r\nallies 2\r\nid 3\r\nid 0\r\nenemies 0\r\n"), std::string::npos) << text;

    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        StateWithReferences target(other.Entities());
        target.nobody = first; // a reference read as none is cleared
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, source), target);
        EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors);
        EXPECT_TRUE(target.isRead);
        // The next id comes from the state. Deriving it from the count of three would give 3, an
        // id already in use.
        EXPECT_EQ(other.Entities().NextEntityId(), 4);
        EXPECT_EQ(other.Entities().EntityCount(), 3);
        EXPECT_EQ(EntityIdsOf(other.Entities().Players()), (std::vector<int32_t>{0, 2, 3}));
        ASSERT_NE(target.owner, nullptr);
        EXPECT_EQ(target.owner->GetId(), 2);
        // The id must resolve to the entity in the world being read, not to the source's own
        // pointer.
        EXPECT_EQ(target.owner->World(), &other);
        EXPECT_EQ(target.owner->IPlayer()->playerIndex, 6);
        EXPECT_EQ(target.nobody, nullptr);
        EXPECT_EQ(EntityIdsOf(target.allies), (std::vector<int32_t>{3, 0}));
        EXPECT_EQ(target.enemies.Count(), 0);
        // Emptied before the teardown, so the list never holds pointers to entities that are gone.
        target.allies.Clear();
        other.TeardownState();
    }
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // Takes the last occurrence. In a state of two players this damages the second one's defId and
    // leaves the first intact, hence a created count of 1 for that case.
    const size_t at = text.rfind(from);
    // Does not stop the test: on a miss the text comes back unchanged.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

TEST_F(WorldEntitiesTest, ADamagedStateFailsTheReadAtItsLocationAndCreatesNothingFromIt)
{
    Entity* first = CreatePlayer(world, 1);
    StateWithReferences source(world.Entities());
    source.owner = CreatePlayer(world, 2);
    source.allies.PushBack(first);
    const std::string valid = RoundTrip::Write(RoundTrip::Form::Text, source);
    source.allies.Clear();
    struct Case
    {
        const char* name;
        std::string from;
        std::string to;
        std::string error;
        // How many entities the world holds after the failed read: those read before the damage
        // was met.
        int32_t createdCount;
    };
    // A refused count stops before any entity, giving 0; damage in the second player gives 1;
    // damage in a reference comes after both, giving 2. An id of -1 is valid for a single
    // reference, where it means none, but not as a list entry.
    const Case cases[] = {
        {"unknown definition", "defId \"Player\"", "defId \"NoSuchThing\"",
         "Entity definition names no entity of a world: NoSuchThing { Id:1 }", 1},
        {"repeated id", "id>>> 1", "id>>> 0", "Entity id repeats or is out of order. { Id:0 }", 1},
        {"id not below nextEntityId", "id>>> 1", "id>>> 5", "Entity id is not below nextEntityId. { Id:5 }", 1},
        {"huge count", "entityCount 2", "entityCount 2000000000",
         "entityCount is more than the state can hold. { Count:2000000000 , NextEntityId:2 }", 0},
        {"dangling reference", "owner 1", "owner 7",
         "An entity reference names an entity the state does not hold. { Id:7 }", 2},
        {"released reference", "owner 1", "owner -2", "An entity reference names no entity a state can hold. { Id:-2 }",
         2},
        {"empty list entry", "allies 1\r\nid 0", "allies 1\r\nid -1",
         "An entity reference names no entity a state can hold. { Id:-1 }", 2},
        {"dangling list reference", "allies 1\r\nid 0", "allies 1\r\nid 9",
         "An entity reference names an entity the state does not hold. { Id:9 }", 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string text = Replaced(valid, c.from, c.to);
        StateWithReferences target(other.Entities());
        const ReadReports reports = ReadText(text, target);
        EXPECT_FALSE(target.isRead);
        EXPECT_TRUE(reports.asserts.empty()) << testing::PrintToString(reports.asserts);
        ASSERT_EQ(reports.errors.size(), 1u) << testing::PrintToString(reports.errors);
        EXPECT_EQ(RoundTrip::WithoutLocation(reports.errors[0]), c.error);
        // A search from the end that starts at position 0 can match only there, so this is a
        // prefix test.
        EXPECT_EQ(reports.errors[0].rfind("MemoryStream(", 0), 0u) << reports.errors[0];
        EXPECT_EQ(other.Entities().EntityCount(), c.createdCount);
        // Holds in the two list cases too, where "owner 1" is itself valid: a read that fails
        // later must hand out no reference.
        EXPECT_EQ(target.owner, nullptr);
        target.allies.Clear();
        // A separate capture, so that tearing down a partly read world is checked on its own.
        OutputCapture teardown;
        other.TeardownState();
        EXPECT_TRUE(teardown.IsClean()) << testing::PrintToString(teardown.Asserts());
    }
}

TEST_F(WorldEntitiesTest, APlayerControlsOnlyItselfAndAnAbsentEntityIsRefusedSilently)
{
    Entity* mine = CreatePlayer(world, 3);
    Entity* theirs = CreatePlayer(world, 4);
    struct Case
    {
        int32_t id;
        EntityType kind;
        Entity* expected;
        std::vector<std::string> prints;
    };
    // Player index 3 owns id 0 and index 4 owns id 1. The expected print names the asking player
    // by index, 3, and the refused entity by id, 1. An absent id and a wrong kind give null
    // without a print.
    const Case cases[] = {
        {mine->GetId(), EntityType::Player, mine, {}},
        {theirs->GetId(), EntityType::Player, nullptr, {"Entity is not valid for player:3 to control: Player:1\n"}},
        {7, EntityType::Player, nullptr, {}},
        {mine->GetId(), EntityType::Unit, nullptr, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        OutputCapture capture;
        EXPECT_EQ(world.Entities().FindControllableEntity(3, c.id, c.kind), c.expected);
        EXPECT_EQ(capture.Prints(), c.prints);
        EXPECT_TRUE(capture.IsClean());
    }
}

TEST_F(WorldEntitiesTest, FindEntitiesKeepsTheOrderOfTheIdsAndSkipsAbsentOnes)
{
    Entity* a = CreatePlayer(world, 0);
    Entity* b = CreatePlayer(world, 1);
    EntityIdList ids;
    ids.PushBack(EntityId(b));
    ids.PushBack(EntityId(9));
    ids.PushBack(EntityId(a));
    EntityList found = world.Entities().FindEntities(ids, EntityType::Player);
    // Ids 1, 9 and 0 were asked for: 9 is left out without a null in its place, and 1 stays ahead
    // of 0.
    EXPECT_EQ(EntityIdsOf(found), (std::vector<int32_t>{1, 0}));
    found.Clear();
}

TEST_F(WorldEntitiesTest, AReleaseIsSignalledOnlyByAClientWorldWithItsSignalsOn)
{
    FakeWorldClient client;
    other.SetWorldClient(&client, nullptr);
    RecordingGameSlots slots;
    // Only other was given a client, so this release must stay silent.
    world.Entities().ReleaseEntity(CreatePlayer(world, 0));
    EXPECT_TRUE(slots.signals.empty());
    client.shouldSendGameSignals = false;
    other.Entities().ReleaseEntity(CreatePlayer(other, 0));
    EXPECT_TRUE(slots.signals.empty());
    client.shouldSendGameSignals = true;
    // Created with signals on, yet only the release may show up below, so creation must signal
    // nothing here.
    Entity* player = CreatePlayer(other, 0);
    other.Entities().ReleaseEntity(player);
    ASSERT_EQ(slots.Types(), std::vector<GameSignalType>{GameSignalType::EntityReleased});
    // Only the address is compared; the released player is not dereferenced.
    EXPECT_EQ(slots.signals[0].entity, player);
}

TEST_F(WorldEntitiesTest, ADefinitionChangeReachesOnlyThatSignalAndClosesTheStreamAgain)
{
    CreatePlayer(world, 0);
    GameSignal changed(GameSignalType::EntityDefReloaded);
    changed.entityDef = PlayerDef();
    OutputCapture capture;
    world.Entities().OnSignal(changed);
    EXPECT_TRUE(capture.IsClean());
    EXPECT_FALSE(world.IsRandModifiable());
    // A signal the registry does not expect ends in its assert, while the definition change above
    // left the capture clean.
    world.Entities().OnSignal(GameSignal(GameSignalType::WorldLoaded));
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
}
