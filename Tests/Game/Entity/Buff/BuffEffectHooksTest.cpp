// A buff's effects play on its pair of effect hooks, which are its owner's from the buff's set-up
// to its release (a hook still bound when the buff goes reports) and again after a state was read.
#include "Game/Effect/EntityEffectHookPair.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/BuffUnitWorld.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

namespace
{
class BuffEffectHooksTest : public BuffUnitWorld
{
protected:
    static bool IsBoundTo(Entity* buff, const Entity* owner)
    {
        EntityEffectHookPair& hooks = buff->IBuff()->EffectHooks();
        return hooks.first.GetOwnerEntity() == owner && hooks.second.GetOwnerEntity() == owner;
    }
};
} // namespace

TEST_F(BuffEffectHooksTest, ThePairIsTheOwnersFromTheSetUpToTheReleaseAndAfterAStateRead)
{
    OutputCapture output;
    Entity* unit = CreateUnit("Test_Plain");
    Entity* pending = CreateBuff("Test_BuffA", unit, unit);
    EXPECT_TRUE(IsBoundTo(pending, unit)) << "bound at the set-up";
    ReleaseBuff(server, pending);

    Entity* active = AddActiveBuff(server, unit, "Test_BuffB");
    ASSERT_NE(active, nullptr);
    EXPECT_TRUE(IsBoundTo(active, unit));
    const int32_t activeId = active->GetId();
    ASSERT_TRUE(CopyStateToClient());
    Entity* copy = client.Entities().FindEntity(activeId, EntityType::Buff);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(IsBoundTo(copy, copy->IBuff()->Owner()));
    EXPECT_NE(copy->IBuff()->Owner(), nullptr);

    active->IBuff()->MakeDead(true);
    ReleaseBuff(server, active);
    EXPECT_TRUE(output.Asserts().empty()) << output.Asserts().front();
}
