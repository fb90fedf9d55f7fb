/*
 * Checks that an effect has no definition until SetDef is given one, that it then holds that very
 * pointer and not a copy's address, and that its hook is still null afterwards.
 */
#include "Core/Effect/Effect.h"

#include "Core/Effect/EffectDef.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedParticleStateFactories.h"

#include <gtest/gtest.h>

namespace
{
class StillEffect : public Effect
{
public:
    bool Update(float, float) override { return true; }
};
}

TEST(EffectTest, AnEffectStoresTheDefinitionItRuns)
{
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedParticleStateFactories factories;
    EffectDef def("Glow", DataAddress());
    StillEffect effect;
    EXPECT_EQ(nullptr, effect.def);
    effect.SetDef(&def);
    EXPECT_EQ(&def, effect.def);
    EXPECT_EQ(nullptr, effect.hook);
}
