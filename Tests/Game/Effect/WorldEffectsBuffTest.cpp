// A buff's effect plays on the buff's pair of effect hooks, at its owner, reaching to the entity
// its beam ends on, and winds down when the buff's effects stop.
#include "Core/Effect/EffectDefSystem.h"
#include "Core/Effect/EffectId.h"
#include "Game/Effect/EntityEffectHookPair.h"
#include "Game/Effect/PlayPointEffectParams.h"
#include "Game/Effect/WorldEffects.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Support/BuffUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

namespace
{
class WorldEffectsBuffTest : public BuffUnitWorld
{
protected:
    WorldEffectsBuffTest()
        : previousRegistry(g_effectDefSystem)
    {
        g_effectDefSystem = &registry;
        registry.Setup();
    }
    ~WorldEffectsBuffTest() override
    {
        registry.UnloadAll();
        g_effectDefSystem = previousRegistry;
    }

    OutputCapture output;
    ScopedDataFolder data;
    EffectDefSystem registry;
    EffectDefSystem* previousRegistry;
    EffectId glow{"Test_Glow"};
};
} // namespace

TEST_F(WorldEffectsBuffTest, ABuffsEffectStartsOnItsHooksAndWindsDownWhenItsEffectsStop)
{
    Entity* unit = CreateUnit("Test_Plain");
    Entity* other = CreateUnit("Test_Plain");
    Entity* buff = CreateBuff("Test_BuffA", unit, unit);
    // A viewer's effects: the hooks run on whatever effect system their owner's world has, here none.
    WorldEffects effects(nullptr);
    effects.SetupPools(1, 1);
    PlayPointEffectParams params(&glow, nullptr,
                                 WorldEffectClientVisibility(WorldEffectClientVisibilityType::Everyone, -1));
    params.sourceEntity = unit;
    params.sourceSpace = WorldEffectBasisSpace::MeshPoint;
    params.targetEntity = other;
    effects.PlayBuffEffect(*buff, params, true);
    EntityEffectHookPair& hooks = buff->IBuff()->EffectHooks();
    EXPECT_EQ(hooks.first.GetEffectId(), &glow);
    EXPECT_EQ(hooks.second.GetEffectId(), nullptr);
    EXPECT_FALSE(hooks.first.IsCleaningUp());
    EXPECT_EQ(effects.GetPointEffects().Count(), 0) << "nothing of the world effects' own";

    effects.StopBuffEffects(*buff);
    EXPECT_TRUE(hooks.first.IsCleaningUp());
    EXPECT_TRUE(hooks.second.IsCleaningUp());
    buff->IBuff()->MakeDead(true);
    ReleaseBuff(server, buff);
    EXPECT_TRUE(output.Asserts().empty()) << output.Asserts().front();
}
