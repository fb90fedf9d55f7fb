/*
 * Follows texture reference counts while an overlay swaps textures by name: a reload drops the
 * reference to the held texture and takes one on the new, and destruction drops the last. The
 * second test runs the same call with no texture system set up.
 */
#include "Game/Debug/TerrainOverlayTexture.h"

#include "Core/Render/Texture/Texture.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>

TEST(TerrainOverlayTextureTest, ReloadGivesBackTheTextureHeldAndLoadsTheOneNamed)
{
    OutputCapture capture;
    ScopedDataFolder data;
    data.Write("Texture/guide_north.dds", "dds");
    data.Write("Texture/guide_south.dds", "dds");
    FakeTextureSystem textures;
    {
        // The inner scope destroys the overlay while the texture system still lives, so the count
        // can be read afterwards.
        TerrainOverlayTexture overlay(nullptr);
        EXPECT_EQ(nullptr, overlay.GetTexture());
        EXPECT_FLOAT_EQ(1.0f, overlay.GetScale());

        overlay.Reload("guide_north");
        Texture* north = overlay.GetTexture();
        ASSERT_NE(nullptr, north);
        EXPECT_EQ(std::string("guide_north"), north->GetName());
        EXPECT_EQ(&textures.GetPool(TexturePoolType::MeshMainView), north->GetPool());
        EXPECT_EQ(1, north->RefCount());

        // A path with folder and extension ends up under the bare name, just like the short form
        // above.
        overlay.Reload("Texture/guide_south.dds");
        ASSERT_NE(nullptr, overlay.GetTexture());
        EXPECT_EQ(std::string("guide_south"), overlay.GetTexture()->GetName());
        EXPECT_EQ(0, north->RefCount());

        Texture* south = overlay.GetTexture();
        // An empty name only releases: the overlay then holds null.
        overlay.Reload("");
        EXPECT_EQ(nullptr, overlay.GetTexture());
        EXPECT_EQ(0, south->RefCount());

        // The record gives back what it holds when it goes.
        overlay.Reload("guide_north");
        EXPECT_EQ(1, north->RefCount());
    }
    EXPECT_EQ(0, textures.GetTextures()[0]->RefCount());
    EXPECT_TRUE(capture.IsClean());
}

TEST(TerrainOverlayTextureTest, WithoutATextureSystemNothingIsLoaded)
{
    TerrainOverlayTexture overlay(nullptr);
    overlay.Reload("guide_north");
    EXPECT_EQ(nullptr, overlay.GetTexture());
}
