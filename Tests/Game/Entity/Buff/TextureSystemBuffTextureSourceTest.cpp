/*
 * Checks how buff textures come out of the texture system: which pool and quality group they
 * belong to, that one file gives one shared texture, and that creating its resource is a step of
 * its own. With no texture system present, lookups give null and the other calls must accept null.
 */
#include "Game/Entity/Buff/TextureSystemBuffTextureSource.h"

#include "Core/Render/Texture/Texture.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

TEST(TextureSystemBuffTextureSourceTest, BuffTexturesAreMainViewMeshTexturesOfGroupFourWithMipMaps)
{
    OutputCapture capture;
    ScopedDataFolder data;
    data.Write("Texture/frost_matcap.dds", "dds");
    FakeTextureSystem textures;
    TextureSystemBuffTextureSource source;

    Texture* texture = source.FindOrLoadTexture("frost_matcap.dds", "BuffOverrideShaderDef::MatCap");
    ASSERT_NE(nullptr, texture);
    EXPECT_EQ(&textures.GetPool(TexturePoolType::MeshMainView), texture->GetPool());
    EXPECT_EQ(MakeTextureQualityGroup(4), texture->QualityGroup());
    EXPECT_TRUE(texture->UsesMipMaps());
    // Shared with the next user of the same file.
    EXPECT_EQ(texture, source.FindOrLoadTexture("frost_matcap", "BuffOverrideShaderDef::RimLight"));
    // One reference per lookup, though the second name came without the extension.
    EXPECT_EQ(2, texture->RefCount());

    // A lookup alone creates no resource; that waits for FinishLoading.
    EXPECT_FALSE(FakeTextureSystem::Fake(texture).hasResource);
    source.FinishLoading(texture);
    EXPECT_TRUE(FakeTextureSystem::Fake(texture).hasResource);

    // One release for each of the two lookups, 2 - 2 = 0.
    source.ReleaseTexture(texture);
    source.ReleaseTexture(texture);
    EXPECT_EQ(0, texture->RefCount());
    EXPECT_TRUE(capture.IsClean());
}

TEST(TextureSystemBuffTextureSourceTest, WithoutATextureSystemThereIsNoTexture)
{
    TextureSystemBuffTextureSource source;
    EXPECT_EQ(nullptr, source.FindOrLoadTexture("frost_matcap", "BuffOverrideShaderDef::MatCap"));
    source.FinishLoading(nullptr);
    source.ReleaseTexture(nullptr);
}
