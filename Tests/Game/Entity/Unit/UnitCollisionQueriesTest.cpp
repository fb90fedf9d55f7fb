// The program's answers to unit collisions come from the unit's own orders.
#include "Game/Entity/Unit/UnitCollisionQueries.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

namespace
{
class UnitCollisionQueriesTest : public HighmoorHeroesMatch
{
};
} // namespace

TEST_F(UnitCollisionQueriesTest, TheCurrentOrderAndWhatItFollowsAreTheUnitsOwn)
{
    const UnitCollisionQueries& queries = *g_unitCollisionQueries;
    // The match's ticks report on their own; this is about the answers.
    OutputCapture capture;
    // The hero of another player of the same side, a long walk off.
    Entity* ally = AddHeroPlayer(world, 5, 0)->IPlayer()->avatar.Hero();
    ASSERT_NE(ally, nullptr);
    const Vector3 away = hero->IUnit()->basis.Basis().position + Vector3(40.0f, 0.0f, 0.0f);
    RunAsSimulation(world, [&] { ally->IUnit()->basis.TeleportTo(Basis(Matrix33(), away)); });
    RunWorldTick(world);
    ASSERT_EQ(hero->IUnit()->orders.CurrentOrder(), nullptr);
    EXPECT_FALSE(queries.HasCurrentOrder(*hero));
    EXPECT_EQ(queries.CurrentFollowTarget(*hero), nullptr);

    struct Case
    {
        const char* name;
        bool follows;
    };
    for (const Case& c : {Case{"a move to the ally", false}, Case{"following the ally", true}})
    {
        SCOPED_TRACE(c.name);
        OrderParams params;
        params.SetupMoveToEntity(OrderSourceType::Command, *hero, ally, 0, Vector3());
        params.hasfollowTarget = c.follows;
        params.forceAttemptStopAllOrders = true;
        RunAsSimulation(world, [&] { hero->IUnit()->orders.AddOrder(params); });
        RunWorldTick(world);
        ASSERT_NE(hero->IUnit()->orders.CurrentOrder(), nullptr);
        EXPECT_TRUE(queries.HasCurrentOrder(*hero));
        EXPECT_EQ(queries.CurrentFollowTarget(*hero), c.follows ? ally : nullptr);
    }
}
