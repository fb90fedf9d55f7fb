/*
 * Checks two shader classifications over the whole id range: each number below kShaderIdCount is
 * cast to a ShaderId and compared with an expected set, so ids wrongly let in fail as well as ids
 * left out.
 */
#include "Core/Render/Shader/ShaderId.h"

#include <gtest/gtest.h>

#include <set>

TEST(ShaderIdTest, SkinnedAreExactlyTheSkinnedMeshShaders)
{
    for (int32_t i = 0; i < kShaderIdCount; ++i)
    {
        const ShaderId id = static_cast<ShaderId>(i);
        EXPECT_EQ(i >= 50 && i <= 69, IsSkinned(id)) << ToString(id);
    }
}

TEST(ShaderIdTest, AdditiveAreTheNineAdditiveShadersWithoutTheStaticDissolveOne)
{
    const std::set<int32_t> additive = {15, 16, 19, 20, 21, 35, 36, 58, 59};
    for (int32_t i = 0; i < kShaderIdCount; ++i)
    {
        const ShaderId id = static_cast<ShaderId>(i);
        EXPECT_EQ(additive.count(i) == 1, IsAdditive(id)) << ToString(id);
    }
    EXPECT_FALSE(IsAdditive(ShaderId::Mesh_StaticWithDissolveAdditive));
}
