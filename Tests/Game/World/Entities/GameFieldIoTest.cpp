#include "Game/World/Entities/GameFieldIo.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/EntityLists.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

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

    ~StateWithGameFields()
    {
        allies.Clear();
        kinds.Clear();
        questTargets.Clear();
    }

    void Write(Archive& archive) override
    {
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
    int32_t after = 0;
    // The kinds the read asks of the two references cleared when of another kind.
    EntityType leaderKind = EntityType::Player;
    EntityType questTargetKind = EntityType::Player;
    bool isRead = false;

private:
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
        for (int32_t i = 0; i < 3; ++i)
            players.push_back(CreatePlayer(i));
    }

    ~GameFieldIoTest() override
    {
        world.TeardownState();
        other.TeardownState();
    }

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

    ScopedWorldSystems systems;
    World world{"Server"};
    World other{"Client"};
    std::vector<Entity*> players;
};
} // namespace

TEST_F(GameFieldIoTest, EveryStepReadsBackWhatItsWriterWroteInEveryForm)
{
    ASSERT_NE(PlayerProxy(), nullptr);
    StateWithGameFields source(world.Entities());
    Fill(source);
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        StateWithGameFields target(other.Entities());
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, source), target);
        EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors)
                                      << testing::PrintToString(result.asserts);
        EXPECT_TRUE(result.consumedAll);
        EXPECT_TRUE(target.isRead);
        ASSERT_NE(target.owner, nullptr);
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
    const Case cases[] = {
        {"leader", true, players[1]->GetId()},
        {"quest target", false, players[0]->GetId()},
    };
    for (const Case& c : cases)
    {
        for (RoundTrip::Form form : RoundTrip::kAllForms)
        {
            SCOPED_TRACE(std::string(c.name) + ", " + RoundTrip::FormName(form));
            StateWithGameFields target(other.Entities());
            (c.isLeader ? target.leaderKind : target.questTargetKind) = EntityType::Unit;
            const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, source), target);
            ASSERT_EQ(result.errors.size(), 1u) << testing::PrintToString(result.errors);
            EXPECT_EQ(RoundTrip::WithoutLocation(result.errors[0]),
                      "An entity reference names an entity of another kind and is left empty. { Id:" +
                          std::to_string(c.id) + " }");
            EXPECT_TRUE(result.asserts.empty()) << testing::PrintToString(result.asserts);
            EXPECT_TRUE(target.isRead);
            EXPECT_EQ(target.leader == nullptr, c.isLeader);
            EXPECT_EQ(target.questTarget == nullptr, !c.isLeader);
            ASSERT_NE(target.owner, nullptr);
            EXPECT_EQ(target.owner->GetId(), players[2]->GetId());
            EXPECT_EQ(target.after, 77);
            target.allies.Clear();
            target.questTargets.Clear();
            other.TeardownState();
        }
    }
}
