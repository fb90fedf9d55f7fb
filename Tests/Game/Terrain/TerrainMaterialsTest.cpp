/*
 * Checks a set of five terrain material slots: reading and writing them as text, binding their
 * names to library items and textures, following library changes and handing the values to a
 * shader. The fixture fills a library of its own with five items, writes a small file for each
 * colour and normal texture, and puts the library behind a global pointer. Read fills the slots,
 * LibraryAttach binds them and LibraryDetach gives the bindings back. A test that attaches also
 * detaches before the fixture tears the library down, and the count of held texture references
 * shows whether the two balance.
 */
#include "Game/Terrain/TerrainMaterials.h"

#include "Core/Render/Texture/Texture.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingShaderSystem.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
// The first four names match items of the fixture's library and the last is empty, which gives the
// tests one slot that stays unbound. The item "stone" is in the library but in no slot here.
const std::string kFiveMaterials =
    RoundTrip::Lines({"colorTextureScale 0.25", "materialCount 5", "material", "\tmaterialName \"grass\"", "material",
                      "\tmaterialName \"moss\"", "material", "\tmaterialName \"dirt\"", "material",
                      "\tmaterialName \"path\"", "material", "\tmaterialName \"\""});

class TerrainMaterialsTest : public testing::Test
{
protected:
    TerrainMaterialsTest()
        : previousLibrary(g_terrainMaterialLibrary)
    {
        g_terrainMaterialLibrary = &library;
        for (const char* name : {"grass", "moss", "dirt", "path", "stone"})
        {
            // NewItem returns the index of the new item, so the items keep the order of the list:
            // grass is 0 and moss is 1, which later tests rely on.
            TerrainMaterialDef& def = library.GetItemAt(library.NewItem());
            def.name = name;
            def.colorTextureFileName = std::string(name).append("_color").c_str();
            def.normalTextureFileName = std::string(name).append("_normal").c_str();
            // The count already includes the new item, so the exponents run from 1 for grass to 5
            // for stone. Distinct values let a test tell which item reached which shader slot.
            def.specularExponent = static_cast<float>(library.GetItemCount());
            // The definition names a texture without folder or extension, while the file lies
            // under Texture with the extension .dds.
            data.Write(std::string("Texture/") + name + "_color.dds", "DDS ");
            data.Write(std::string("Texture/") + name + "_normal.dds", "DDS ");
        }
    }

    ~TerrainMaterialsTest() override
    {
        // The library is torn down and the old global restored before the members go, so no later
        // test sees a pointer into this fixture.
        library.Teardown();
        g_terrainMaterialLibrary = previousLibrary;
    }

    // Reads into the fixture's own slots. The errors are kept instead of checked, because one test
    // expects a failure; each call replaces those of the call before.
    void Read(const std::string& text)
    {
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, materials);
        readErrors = result.errors;
    }

    // A bound slot holds two references, one to its colour texture and one to its normal texture.
    int32_t HeldReferences() const { return textures.HeldReferences(); }

    // The order matters for destruction: the materials are declared after the texture system and
    // the library, so they go first.
    PoolRegistryScope pools;
    ScopedDataFolder data;
    FakeTextureSystem textures;
    TerrainLibrary<TerrainMaterialDef> library;
    TerrainMaterials materials;
    std::vector<std::string> readErrors;

private:
    TerrainLibrary<TerrainMaterialDef>* previousLibrary;
};
}

TEST_F(TerrainMaterialsTest, ReadsTheScaleAndExactlyFiveNamesAndWritesThemBack)
{
    Read(kFiveMaterials);
    EXPECT_TRUE(readErrors.empty());
    // 0.25 and 2 have exact float forms, so the scales can be compared without a tolerance.
    EXPECT_EQ(materials.colorTextureScale, 0.25f);
    EXPECT_STREQ(materials.materials[1].materialName, "moss");
    EXPECT_STREQ(materials.materials[4].materialName, "");
    TerrainMaterials copy;
    // Reading the written text into a second object shows that the writer produces what the reader
    // accepts, including the empty name.
    const std::string written = RoundTrip::Write(RoundTrip::Form::Text, materials);
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, written, copy);
    EXPECT_TRUE(result.IsClean());
    EXPECT_EQ(copy.colorTextureScale, 0.25f);
    for (int32_t i = 0; i < TerrainMaterials::kMaterialCount; ++i)
        EXPECT_STREQ(copy.materials[i].materialName, materials.materials[i].materialName);
}

TEST_F(TerrainMaterialsTest, AnotherMaterialCountIsReportedAndReadsNoSlot)
{
    Read(RoundTrip::Lines({"colorTextureScale 2", "materialCount 4", "material", "\tmaterialName \"grass\"", "material",
                           "\tmaterialName \"moss\"", "material", "\tmaterialName \"dirt\"", "material",
                           "\tmaterialName \"path\""}));
    // ASSERT, because the next check indexes the first error.
    ASSERT_EQ(readErrors.size(), 1u);
    EXPECT_NE(readErrors[0].find("materialCount does not have correct count. 4 specified but 5 required."),
              std::string::npos);
    // The scale stands before the count in the text, so it is already read when the count of 4 is
    // refused. The names that follow are not taken over, not even in part.
    EXPECT_EQ(materials.colorTextureScale, 2.0f);
    for (int32_t i = 0; i < TerrainMaterials::kMaterialCount; ++i)
        EXPECT_STREQ(materials.materials[i].materialName, "");
}

TEST_F(TerrainMaterialsTest, AttachBindsEveryNamedSlotAndDetachGivesEverythingBack)
{
    Read(kFiveMaterials);
    // Starting the capture after Read limits it to what attaching reports.
    OutputCapture capture;
    materials.LibraryAttach();
    // The empty name of the last slot binds nothing, quietly.
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(library.GetCallbackCount(), 1);
    for (int32_t i = 0; i < 4; ++i)
    {
        const TerrainMaterial& material = materials.materials[i];
        // These are ASSERTs because the lines after them dereference the pointers.
        ASSERT_NE(material.materialDef, nullptr);
        EXPECT_STREQ(material.materialDef->name, material.materialName);
        ASSERT_NE(material.colorTexture, nullptr);
        ASSERT_NE(material.normalTexture, nullptr);
        EXPECT_EQ(std::string(material.colorTexture->GetName()), std::string(material.materialName) + "_color");
        EXPECT_EQ(material.colorTexture->GetPool(), &textures.GetPool(TexturePoolType::MeshMainView));
    }
    EXPECT_EQ(materials.materials[4].materialDef, nullptr);
    EXPECT_EQ(materials.materials[4].colorTexture, nullptr);
    // Four bound slots with a colour and a normal texture each make 8; the empty slot adds none.
    EXPECT_EQ(HeldReferences(), 8);

    materials.EnsureTexturesLoaded();
    EXPECT_TRUE(FakeTextureSystem::Fake(materials.materials[0].colorTexture).hasResource);

    // Detaching clears the names too, so the slots must be read again before another attach can
    // bind anything.
    materials.LibraryDetach();
    EXPECT_EQ(HeldReferences(), 0);
    EXPECT_EQ(library.GetCallbackCount(), 0);
    for (int32_t i = 0; i < TerrainMaterials::kMaterialCount; ++i)
    {
        EXPECT_EQ(materials.materials[i].materialDef, nullptr);
        EXPECT_EQ(materials.materials[i].colorTexture, nullptr);
        EXPECT_STREQ(materials.materials[i].materialName, "");
    }
}

TEST_F(TerrainMaterialsTest, ANameWithoutAnItemIsReportedAndWithoutATextureSystemNothingLoads)
{
    Read(kFiveMaterials);
    // The name is replaced between reading and attaching, since attaching is what looks it up.
    materials.materials[2].materialName = "heather";
    {
        OutputCapture capture;
        materials.LibraryAttach();
        ASSERT_EQ(capture.Errors().size(), 1u);
        EXPECT_NE(capture.Errors()[0].find("Terrain-Material failed to FindItem: heather"), std::string::npos);
    }
    EXPECT_EQ(materials.materials[2].materialDef, nullptr);
    EXPECT_EQ(materials.materials[2].colorTexture, nullptr);
    materials.LibraryDetach();

    // A host or a headless client binds the items but loads no texture.
    TextureSystem* const textureSystem = g_textureSystem;
    // The fixture's texture system stays alive; just the global is hidden, and it is put back at
    // the end of the test.
    g_textureSystem = nullptr;
    Read(kFiveMaterials);
    materials.LibraryAttach();
    EXPECT_NE(materials.materials[0].materialDef, nullptr);
    EXPECT_EQ(materials.materials[0].colorTexture, nullptr);
    // Nothing is compared after these two calls: they have to get through with items bound but
    // neither textures nor a texture system.
    materials.EnsureTexturesLoaded();
    materials.LibraryDetach();
    g_textureSystem = textureSystem;
}

TEST_F(TerrainMaterialsTest, ARenamedItemDropsItsSlotWhenTheLibraryChanges)
{
    Read(kFiveMaterials);
    materials.LibraryAttach();
    // The slot keeps looking for "moss", the name it was read with, so a renamed item counts as
    // missing at the next notification.
    library.GetItemAt(1).name = "lichen";
    {
        OutputCapture capture;
        library.NotifyChanged();
        // Counts the one message that matters, so that other output of the notification would not
        // fail the test.
        EXPECT_EQ(std::count_if(capture.Errors().begin(), capture.Errors().end(),
                                [](const std::string& error) {
                                    return error.find("Terrain-Material failed to FindItem: moss") != std::string::npos;
                                }),
                  1);
    }
    EXPECT_EQ(materials.materials[1].materialDef, nullptr);
    EXPECT_EQ(materials.materials[1].colorTexture, nullptr);
    EXPECT_NE(materials.materials[0].materialDef, nullptr);
    EXPECT_NE(materials.materials[0].colorTexture, nullptr);
    // The moss slot gave back its two references, which leaves 8 - 2 = 6 for the other three.
    EXPECT_EQ(HeldReferences(), 6);
    materials.LibraryDetach();
    EXPECT_EQ(HeldReferences(), 0);
}

TEST_F(TerrainMaterialsTest, AppliesEverySlotToTheShaderAndTheDefaultMapsWhereASlotHasNoItem)
{
    RecordingShaderSystem shaders;
    RecordingShader& shader = shaders.Get(ShaderId::TerrainSurface);
    Read(kFiveMaterials);
    materials.LibraryAttach();
    OutputCapture capture;
    // Two calls stand for two frames, so a report made at every call would show up twice. With
    // false as the last argument no TextureSize is sent, as checked below.
    materials.ApplyShaderParams(shader, false);
    materials.ApplyShaderParams(shader, false);
    // The slot without an item is reported once, not at every frame.
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"materialDef != NULL"});
    EXPECT_EQ(shader.floats[ShaderParam::MaterialColorScale0], 0.25f);
    EXPECT_EQ(shader.textures[ShaderParam::MaterialColorTexture1], materials.materials[1].colorTexture);
    EXPECT_EQ(shader.textures[ShaderParam::MaterialNormalTexture3], materials.materials[3].normalTexture);
    // Slot 2 is dirt, the third item added, hence the exponent 3.
    EXPECT_EQ(shader.floats[ShaderParam::MaterialSpecularExponent2], 3.0f);
    EXPECT_EQ(shader.colors[ShaderParam::MaterialSpecularColor0].g, 1.0f);
    // Without mesh resources the default maps are none, which binds the white texture.
    EXPECT_EQ(shader.SetCount(ShaderParam::MaterialColorTexture4), 2);
    // The null alone could also mean that the parameter was never set; the count of 2 above rules
    // that out.
    EXPECT_EQ(shader.textures[ShaderParam::MaterialColorTexture4], nullptr);
    EXPECT_EQ(shader.SetCount(ShaderParam::TextureSize), 0);
    materials.LibraryDetach();
}

TEST_F(TerrainMaterialsTest, TheTextureSizeIsTheSmallestOfTheColourTextures)
{
    RecordingShaderSystem shaders;
    RecordingShader& shader = shaders.Get(ShaderId::TerrainSurface);
    Read(kFiveMaterials);
    // Filling the last slot before the attach gives all five a colour texture, so each takes part
    // in the minimum.
    materials.materials[4].materialName = "stone";
    // The attach shares the textures loaded here first, each of its own width.
    const int32_t widths[] = {1024, 512, 2048, 1024, 1024};
    const char* const names[] = {"grass_color", "moss_color", "dirt_color", "path_color", "stone_color"};
    std::vector<Texture*> held;
    for (int32_t i = 0; i < 5; ++i)
    {
        // The heights are 4096, 2048, 1024, 512 and 256. The smallest width, 512, belongs to moss
        // and the smallest height, 256, to stone, so the expected size mixes two textures and
        // shows that each axis is reduced on its own.
        textures.fileTextureSize = Size(widths[i], 4096 >> i);
        held.push_back(textures.FindOrLoadTexture(names[i], "test", TexturePoolType::MeshMainView,
                                                  MakeTextureQualityGroup(12), true, true));
    }
    materials.LibraryAttach();
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(materials.materials[i].colorTexture, held[size_t(i)]);
    materials.ApplyShaderParams(shader, true);
    EXPECT_EQ(shader.vector2s[ShaderParam::TextureSize].x, 512.0f);
    EXPECT_EQ(shader.vector2s[ShaderParam::TextureSize].y, 256.0f);
    materials.LibraryDetach();
    // The test took a reference of its own with each load, apart from those of the slots, and
    // gives it back after the detach.
    for (Texture* texture : held)
        textures.ReleaseTexture(texture);
}
