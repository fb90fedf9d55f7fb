/*
 * Checks the entity list, the id list built from it, the fixup map and the entity texts on real
 * player entities. The fixture owns the entities that Make creates and is itself the finder handed
 * to the map, so an id given to Make can be resolved again. Random picks are compared with a
 * second stream of the same seed, which keeps literal draw values out of the tests. Failing paths
 * are checked by the exact assert text they leave in the capture.
 */
#include "Game/Entity/EntityList.h"

#include "Core/Math/RandomStream.h"
#include "Game/Entity/EntityFinder.h"
#include "Game/Entity/EntityFixupMap.h"
#include "Game/Entity/EntityIdList.h"
#include "Game/Entity/Player/PlayerEntity.h"
#include "Game/Entity/Player/PlayerEntityDef.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedEntitySystems.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
class EntityListTest : public testing::Test, public EntityFinder
{
protected:
    EntityListTest() { def.entityDefId.SetName("Player"); }

    Entity* Make(int32_t id)
    {
        entities.push_back(std::make_unique<PlayerEntity>(&def));
        entities.back()->SetId(id);
        return entities.back().get();
    }

    // A linear search that returns the first match, so tests give each entity its own id. An
    // unknown id yields nullptr.
    Entity* FindEntityOfAnyKind(int32_t id) const override
    {
        for (const std::unique_ptr<PlayerEntity>& entity : entities)
        {
            if (entity->GetId() == id)
                return entity.get();
        }
        return nullptr;
    }

    static RandomStream SeededStream()
    {
        RandomStream stream;
        stream.SetSeed(4242);
        return stream;
    }

    // Declared first and therefore destroyed last: the definition and the entities go while the
    // systems still exist.
    ScopedEntitySystems systems;
    PlayerEntityDef def;
    std::vector<std::unique_ptr<PlayerEntity>> entities;
};
}

TEST_F(EntityListTest, GetRandomDrawsOnlyWhenThereIsAChoice)
{
    RandomStream stream = SeededStream();
    EXPECT_EQ(EntityList().GetRandom(stream), nullptr);
    Entity* only = Make(1);
    EXPECT_EQ(EntityList(only).GetRandom(stream), only);
    EXPECT_EQ(stream.NextFloat(), SeededStream().NextFloat()) << "no draw for one entity";

    EntityList three;
    three.PushBack(Make(2));
    three.PushBack(Make(3));
    three.PushBack(Make(4));
    // Round 3 throws away three draws on both streams and compares the fourth, so a pick that took
    // two draws or none would drift apart and fail.
    for (int32_t round = 0; round < 5; ++round)
    {
        RandomStream expected = SeededStream();
        for (int32_t draw = 0; draw < round; ++draw)
            expected.IntInRange(0, 2);
        const int32_t index = expected.IntInRange(0, 2);
        RandomStream actual = SeededStream();
        for (int32_t draw = 0; draw < round; ++draw)
            three.GetRandom(actual);
        EXPECT_EQ(three.GetRandom(actual), three.GetAt(index));
        EXPECT_EQ(actual.NextFloat(), expected.NextFloat()) << "exactly one draw per pick";
    }
}

TEST_F(EntityListTest, PositionsAndTextFollowTheListOrder)
{
    EntityList list;
    EXPECT_STREQ(list.ToString(), "[]");
    EXPECT_EQ(list.First(), nullptr);
    Entity* four = Make(4);
    Entity* seventeen = Make(17);
    list.PushBack(four);
    list.PushBack(seventeen);
    EXPECT_STREQ(list.ToString(), "[4, 17]");
    EXPECT_EQ(list.First(), four);
    EXPECT_EQ(list.GetAt(1), seventeen);

    OutputCapture capture;
    EXPECT_EQ(list.GetAt(2), nullptr);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"index < Count()"});

    list.PushBack(nullptr);
    EntityIdList ids;
    ids.AddIds(list);
    // The list now holds three entries, but the null one adds no id.
    ASSERT_EQ(ids.Count(), 2);
    EXPECT_EQ(ids.Begin()->GetId(), 4);
    // Position i adds i + (i + 1) * id, with a null entry counted as id 0: 4 + 35 + 2 = 41.
    // Swapping two entities therefore changes the sum.
    EXPECT_EQ(list.IdChecksum(), 0u + 1u * 4u + (1u + 2u * 17u) + (2u + 3u * 0u));
}

TEST_F(EntityListTest, AFixupPutsEachEntityInItsPlace)
{
    Entity* five = Make(5);
    Entity* known = nullptr;
    // These start at a real entity, so a nullptr afterwards proves the fixup wrote to them.
    Entity* none = five;
    Entity* unknown = five;
    EntityFixupMap map;
    map.Add(&known, EntityId(5));
    map.Add(&none, EntityId(kNoEntityId));
    map.Add(&unknown, EntityId(99));

    OutputCapture capture;
    map.FixupEntityIds(*this);
    EXPECT_EQ(known, five);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(unknown, nullptr);
    // Two pointers end up null but only one assert is raised: having no id is a valid state, an id
    // that finds nothing is not.
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"entity != NULL"});
    EXPECT_EQ(capture.Prints(),
              std::vector<std::string>{"EntityFixupMap : FixupEntityIds complete { EntityIdCount:3 }\n"});
    EXPECT_EQ(map.Count(), 0);
}

TEST_F(EntityListTest, EntityTextsNameTheDefinitionAndTheId)
{
    Entity* proxy = Make(kNoEntityId);
    Entity* first = Make(0);
    Entity* released = Make(kReleasedEntityId);
    EXPECT_STREQ(proxy->ToString(), "Player");
    EXPECT_STREQ(first->ToString(), "Player:0");
    // The entity text writes the released id as a plain number, whereas EntityId has a word for
    // it.
    EXPECT_STREQ(released->ToString(), "Player:-2");
    EXPECT_TRUE(released->IsReleased());
    EXPECT_EQ(first->IUnit(), nullptr);
    EXPECT_NE(first->IPlayer(), nullptr);
    EXPECT_STREQ(EntityId(static_cast<const Entity*>(nullptr)).ToString(), "(null)");
    EXPECT_STREQ(EntityId(kReleasedEntityId).ToString(), "*released*");
    EXPECT_STREQ(EntityId(first).ToString(), "0");
}
