/*
 * Checks how a mesh definition becomes GL buffers and material ranges, and what those ranges draw.
 * Definitions are built in memory from vertices, triangles and materials, then reach a resource
 * either through a written mesh file or by direct copy before setup. The fixture tests use a plain
 * white effect and fake textures, so a lit pixel stands for covered geometry, while the last tests
 * use the shipped mesh shaders. The resource system needs a living device and a shader system set
 * up beforehand, and is torn down before either goes away.
 */
#include "CorePlatform/OpenGl/GlMeshResource.h"

#include "Core/Math/Matrix44.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "CorePlatform/OpenGl/GlMeshResourceSystem.h"
#include "CorePlatform/OpenGl/GlResult.h"
#include "Support/FakeTextureSystem.h"
#include "Support/MeshFileBytes.h"
#include "Support/RecordingShaderSystem.h"
#include "Support/ScopedGlShaders.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>
#include <functional>
#include <string>
#include <vector>

namespace
{
// RgbAt yields red, green and blue as 0xRRGGBB; this is the full white that the test effect writes
// for each covered pixel.
constexpr uint32_t kMeshLit = 0xFFFFFF;
constexpr TextureQualityGroup kUnitDiffuseGroup = MakeTextureQualityGroup(1);

// Positions in clip space, drawn as they stand.
const std::string kClipSpaceVertex = "#version 330 core\n"
                                     "layout(location = 0) in vec3 inPosition;\n"
                                     "void main() { gl_Position = vec4(inPosition.xy, 0.0, 1.0); }\n";

void AddVertex(MeshDef& def, float x, float y)
{
    MeshVertex& vertex = def.vertices.PushBack();
    vertex.p = Vector3(x, y, 0.0f);
    vertex.n = Vector3(0.0f, 0.0f, 1.0f);
    // vertexCount is a separate field and has to follow the array; AddSquare takes its first index
    // from it.
    def.vertexCount = def.vertices.Count();
}

void AddTriangle(MeshDef& def, int32_t v0, int32_t v1, int32_t v2, int32_t material)
{
    MeshTriangle& triangle = def.triangles.PushBack();
    // Indices are stored in 16 bits, so a value above 65535 would wrap without notice.
    triangle.v0 = uint16_t(v0);
    triangle.v1 = uint16_t(v1);
    triangle.v2 = uint16_t(v2);
    triangle.m = uint16_t(material);
}

// A square of two triangles from (left, bottom), side wide, in clip space.
void AddSquare(MeshDef& def, float left, float bottom, float side, int32_t material)
{
    // Read before the corners are added, so the triangles refer to this square's own vertices. For
    // the second square of a mesh it is 4, giving 4, 5, 6 and 4, 6, 7.
    const int32_t first = def.vertexCount;
    AddVertex(def, left, bottom);
    AddVertex(def, left + side, bottom);
    AddVertex(def, left + side, bottom + side);
    AddVertex(def, left, bottom + side);
    AddTriangle(def, first, first + 1, first + 2, material);
    AddTriangle(def, first, first + 2, first + 3, material);
}

void AddMaterials(MeshDef& def, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
    {
        MeshMaterial& material = def.materials.PushBack();
        // The suffix ties a material to its files: material 1 names Skin1-c, Skin1-n, Skin1-d and
        // Skin1-m. The fixture writes such files for numbers 0 to 5, so count must not exceed 6
        // where textures have to be found.
        const std::string suffix = std::to_string(i);
        material.diffuseMap = ("Skin" + suffix + "-c").c_str();
        material.normalMap = ("Skin" + suffix + "-n").c_str();
        material.data0Map = ("Skin" + suffix + "-d").c_str();
        material.matCapMap = ("Skin" + suffix + "-m").c_str();
    }
}

class GlMeshResourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shaders.IsCreated());
        // Empty files are enough, since the fixture's fake texture system stands in for real
        // loading.
        for (const char* name : {"DefaultDiffuseMap", "DefaultNormalMap", "DefaultDataMap"})
            shaders.data.Write(std::string("Texture/") + name + ".dds", "");
        for (int32_t i = 0; i < 6; ++i)
            for (const char* kind : {"-c", "-n", "-d", "-m"})
                shaders.data.Write("Texture/Skin" + std::to_string(i) + kind + ".dds", "");
        // White without depth test or culling: neither the winding of a triangle nor the order of
        // drawing can change a pixel, only the coverage.
        shaders.WriteEffect(ShaderId::Mesh_Static, GlShaderTexts::Technique("Render", kClipSpaceVertex,
                                                                            GlShaderTexts::Fragment("", "vec4(1.0)"),
                                                                            "    ZEnable FALSE\n    CullMode NONE\n"));
        meshShader = &shaders.SetupWith(ShaderId::Mesh_Static);
        system.Setup();
        ASSERT_TRUE(system.IsRegistered());
        // Messages from the setup are dropped, so the tests count only what their own meshes
        // cause.
        shaders.capture.Clear();
    }

    void TearDown() override
    {
        // The device test tears the system down itself, so a second teardown has to be skipped
        // here.
        if (system.IsSetup())
            system.Teardown();
    }

    // The resource of a mesh file written from def, its vertices streamed from the file.
    GlMeshResource* LoadFromFile(const char* name, MeshDef& def)
    {
        // The file has to exist before the lookup below. That call leaves the resource set up,
        // whereas SetUpInMemory makes the setup call itself.
        shaders.data.Write(std::string("Mesh/") + name + ".mesh", MeshFileBytes::Of(def, RoundTrip::Form::Binary));
        return static_cast<GlMeshResource*>(system.FindOrLoadMeshResource(MeshResourceVertexContent::OnlyVertexCount,
                                                                          kUnitDiffuseGroup, name, "GlMeshResourceTest",
                                                                          kMeshQualityKindNone, true));
    }

    // A resource holding def in memory (no file), then set up.
    GlMeshResource* SetUpInMemory(const char* name, const MeshDef& def)
    {
        auto* resource = static_cast<GlMeshResource*>(
            system.FindOrLoadMeshResource(MeshResourceVertexContent::FullVertices, kUnitDiffuseGroup, name,
                                          "GlMeshResourceTest", kMeshQualityKindNone, false));
        if (resource == nullptr)
            return nullptr;
        *resource->GetDef() = def;
        // Clears what the lookup of a name without a file may have reported, and also the errors
        // of an earlier mesh in the same test. What is captured afterwards comes from
        // SetupResource.
        shaders.capture.Clear();
        resource->SetupResource();
        return resource;
    }

    RenderedImage DrawSubMeshes(GlMeshResource& resource, const std::vector<int32_t>& subMeshes)
    {
        // The shader is started once around all ranges. Within it each range is prepared, drawn
        // and finished in turn, as the bindings made by PrepareSubMesh belong to one range.
        return shaders.scoped.DrawFrame([&] {
            meshShader->Start(ShaderTechnique::Render);
            for (int32_t index : subMeshes)
            {
                resource.PrepareSubMesh(index, ShaderTechnique::Render, meshShader, MeshTextureOverrides());
                resource.RenderSubMesh(index);
                resource.FinishSubMesh();
            }
            meshShader->Stop();
        });
    }

    bool HasError(const std::string& text) const
    {
        for (const std::string& error : shaders.capture.Errors())
            if (error.find(text) != std::string::npos)
                return true;
        return false;
    }

    // The system takes its Gl from shaders, so shaders must be declared first; destruction then
    // runs the other way and the device outlives the system.
    ScopedGlShaders shaders;
    FakeTextureSystem textures;
    GlMeshResourceSystem system{shaders.scoped.GetGl()};
    GlShader* meshShader = nullptr;
};

TEST_F(GlMeshResourceTest, TrianglesAreSortedByMaterialIntoOneRangeEachAndUnusedVerticesAreDropped)
{
    MeshDef def;
    AddMaterials(def, 2);
    // Quarters of the view, left ones material 1 and right ones material 0, listed alternately.
    AddSquare(def, -1.0f, 0.0f, 1.0f, 1);
    AddSquare(def, 0.0f, 0.0f, 1.0f, 0);
    AddSquare(def, -1.0f, -1.0f, 1.0f, 1);
    AddSquare(def, 0.0f, -1.0f, 1.0f, 0);
    // Vertex 16 is used by no triangle, so it must not reach the buffer.
    AddVertex(def, 0.5f, 0.5f);
    GlMeshResource* resource = LoadFromFile("Quarters", def);
    ASSERT_NE(resource, nullptr);
    ASSERT_TRUE(resource->IsResourceSetup());
    EXPECT_TRUE(shaders.capture.Errors().empty());

    ASSERT_EQ(resource->GetSubMeshCount(), 2);
    struct Range
    {
        int32_t material, faceStart, faceCount, vertexStart, vertexCount;
    };
    // Each material has two squares, that is 4 triangles and 8 vertices. Material 0 comes first
    // although the mesh began with material 1, and material 1 then starts at triangle 4 and vertex
    // 8.
    const Range expected[] = {{0, 0, 4, 0, 8}, {1, 4, 4, 8, 8}};
    for (int32_t i = 0; i < 2; ++i)
    {
        const GlMeshResource::SubMesh& subMesh = resource->GetSubMesh(i);
        EXPECT_EQ(subMesh.material, expected[i].material) << i;
        EXPECT_EQ(subMesh.faceStart, expected[i].faceStart) << i;
        EXPECT_EQ(subMesh.faceCount, expected[i].faceCount) << i;
        EXPECT_EQ(subMesh.vertexStart, expected[i].vertexStart) << i;
        EXPECT_EQ(subMesh.vertexCount, expected[i].vertexCount) << i;
    }
    EXPECT_EQ(resource->GetBufferVertexCount(), 16);
    // 16 vertices of 68 bytes and 8 triangles of three 2-byte indices make 1088 + 48 = 1136 bytes.
    EXPECT_FLOAT_EQ(resource->GetResourceSizeInMegabytes(), float(16 * 68 + 8 * 6) / 1048576.0f);

    // Each range draws its own material's squares and no other.
    const RenderedImage left = DrawSubMeshes(*resource, {1});
    // Column 16 lies in the left half and column 48 in the right; rows 12 and 36 lie in the upper
    // and lower halves. Material 1 must light both left quarters and nothing on the right.
    EXPECT_EQ(left.RgbAt(16, 12), kMeshLit);
    EXPECT_EQ(left.RgbAt(16, 36), kMeshLit);
    EXPECT_EQ(left.RgbAt(48, 12), 0u);
    EXPECT_EQ(left.RgbAt(48, 36), 0u);
    const RenderedImage right = DrawSubMeshes(*resource, {0});
    EXPECT_EQ(right.RgbAt(16, 12), 0u);
    EXPECT_EQ(right.RgbAt(48, 12), kMeshLit);
    EXPECT_EQ(right.RgbAt(48, 36), kMeshLit);
    EXPECT_EQ(GlTakeError(), 0u);

    // Every map of both materials comes from the mesh pool, named by the file.
    for (int32_t i = 0; i < 2; ++i)
    {
        ASSERT_NE(resource->GetDiffuseMap(i), nullptr);
        EXPECT_STREQ(resource->GetDiffuseMap(i)->GetName(), ("Skin" + std::to_string(i) + "-c").c_str());
        EXPECT_EQ(resource->GetDiffuseMap(i)->GetPool(), &textures.GetPool(TexturePoolType::MeshMainView));
        EXPECT_EQ(resource->GetDiffuseMap(i)->QualityGroup(), kUnitDiffuseGroup);
        // The normal map does not take the diffuse group as it is but the one derived from it.
        EXPECT_EQ(resource->GetNormalMap(i)->QualityGroup(), GetNormalMapQualityGroup(kUnitDiffuseGroup));
        EXPECT_NE(resource->GetDataMap(i), nullptr);
        EXPECT_NE(resource->GetMatCapMap(i), nullptr);
    }
    // There are two materials, so index 2 lies just past the end and gives null.
    EXPECT_EQ(resource->GetDiffuseMap(2), nullptr);
}

TEST_F(GlMeshResourceTest, ADegenerateTriangleIsReportedWithTheMeshIdAndStillDrawn)
{
    MeshDef def;
    AddMaterials(def, 1);
    AddSquare(def, -1.0f, -1.0f, 1.0f, 0);
    // Two corners at one place.
    AddVertex(def, 0.5f, 0.5f);
    AddVertex(def, 0.5f, 0.5f);
    AddVertex(def, 0.9f, 0.9f);
    // Vertices 4 and 5 coincide, so the triangle has no area, but its three indices are all
    // different: only comparing the positions reveals it.
    AddTriangle(def, 4, 5, 6, 0);
    GlMeshResource* resource = SetUpInMemory("Folded", def);
    ASSERT_NE(resource, nullptr);
    ASSERT_EQ(shaders.capture.Errors().size(), 1u);
    EXPECT_TRUE(HasError("D3DXCleanMesh Failed. This is most likely caused by a degenerate triangle where two "
                         "vertices share the same location. Check for any errors when exporting.\n\nId : 'Folded'"));
    ASSERT_EQ(resource->GetSubMeshCount(), 1);
    // Two triangles of the square and the folded one: the error does not remove it from the range.
    EXPECT_EQ(resource->GetSubMesh(0).faceCount, 3);
    const RenderedImage drawn = DrawSubMeshes(*resource, {0});
    EXPECT_EQ(drawn.RgbAt(16, 36), kMeshLit);
    // This pixel lies near the doubled corner and stays black, as a triangle without area covers
    // nothing.
    EXPECT_EQ(drawn.RgbAt(48, 12), 0u);
}

TEST_F(GlMeshResourceTest, SixMaterialsLoadTheGeometryButNoTexture)
{
    MeshDef def;
    AddMaterials(def, 6);
    for (int32_t i = 0; i < 6; ++i)
        AddSquare(def, -1.0f + 0.25f * float(i), -1.0f, 0.25f, i);
    // The default maps are alive already, so the check compares with this number and not with
    // zero.
    const size_t defaultTextureCount = textures.liveTextures.size();
    GlMeshResource* resource = SetUpInMemory("Patchwork", def);
    ASSERT_NE(resource, nullptr);
    EXPECT_TRUE(HasError("Mesh has too many materials: ???\n\nTell programmers to increase MaxTextureCount!"));
    EXPECT_EQ(textures.liveTextures.size(), defaultTextureCount);
    EXPECT_EQ(resource->GetSubMeshCount(), 6);
    EXPECT_EQ(resource->GetDiffuseMap(0), nullptr);
    // Drawn without textures, material 5 included.
    const RenderedImage drawn = DrawSubMeshes(*resource, {0, 5});
    // Each square is 0.25 wide in clip space, which is 8 columns by 6 rows. Square 0 covers
    // columns 0 to 7, square 5 columns 40 to 47, both at the bottom of the frame. Column 20
    // belongs to square 2, which is not drawn.
    EXPECT_EQ(drawn.RgbAt(4, 46), kMeshLit);
    EXPECT_EQ(drawn.RgbAt(44, 46), kMeshLit);
    EXPECT_EQ(drawn.RgbAt(20, 46), 0u);
    EXPECT_TRUE(shaders.capture.Asserts().empty());
}

TEST_F(GlMeshResourceTest, AMeshOfMoreVerticesThanSixteenBitIndicesReachIsReportedAndNotDrawn)
{
    MeshDef def;
    AddMaterials(def, 1);
    // The positions cycle through the four corners of a unit square, so vertices 0, 1 and 3 form a
    // real triangle.
    for (int32_t i = 0; i < GlMeshResource::kMaxVertexCount + 1; ++i)
        AddVertex(def, float(i % 2), float((i / 2) % 2));
    AddTriangle(def, 0, 1, 3, 0);
    GlMeshResource* resource = SetUpInMemory("Crowd", def);
    ASSERT_NE(resource, nullptr);
    // The limit applies to the vertices of the definition before unused ones are dropped: this
    // mesh is refused although its triangle uses only three.
    EXPECT_TRUE(HasError("Mesh has too many vertices for 16-bit indices"));
    // A refused mesh still counts as set up. Whether it can be drawn is told by HasDeviceObjects
    // and the number of ranges.
    EXPECT_TRUE(resource->IsResourceSetup());
    EXPECT_FALSE(resource->HasDeviceObjects());
    EXPECT_EQ(resource->GetSubMeshCount(), 0);
    EXPECT_EQ(resource->GetResourceSizeInMegabytes(), 0.0f);

    // One vertex fewer fits.
    def.vertices.PopBack();
    def.vertexCount = def.vertices.Count();
    GlMeshResource* fitting = SetUpInMemory("FullCrowd", def);
    ASSERT_NE(fitting, nullptr);
    // SetUpInMemory emptied the capture before this mesh was set up, so the error of the first one
    // is not seen here.
    EXPECT_TRUE(shaders.capture.Errors().empty());
    EXPECT_EQ(fitting->GetSubMeshCount(), 1);
    // Only the three vertices used reach the buffer.
    EXPECT_EQ(fitting->GetBufferVertexCount(), 3);
}

TEST_F(GlMeshResourceTest, PrepareSubMeshBindsTheMapsEachTechniqueNeeds)
{
    MeshDef def;
    AddMaterials(def, 1);
    AddSquare(def, -1.0f, -1.0f, 1.0f, 0);
    GlMeshResource* resource = SetUpInMemory("Mapped", def);
    ASSERT_NE(resource, nullptr);
    // Skin5 is not used by the mesh itself, whose single material names Skin0, so an override
    // cannot be mistaken for the material's own map.
    Texture* overrideNormal =
        textures.FindOrLoadTexture("Skin5-n", "test", TexturePoolType::MeshMainView, kUnitDiffuseGroup, true, true);
    Texture* rimLight =
        textures.FindOrLoadTexture("Skin5-c", "test", TexturePoolType::MeshMainView, kUnitDiffuseGroup, true, true);
    MeshTextureOverrides overrides;
    overrides.normalMap = overrideNormal;
    overrides.rimLightMap = rimLight;

    struct Case
    {
        ShaderTechnique technique;
        bool useDefaultNormalMap;
        std::vector<ShaderParam> textures;
        bool setsTextureSize;
    };
    // Compared with the recorded entries as they are iterated, so the order here has to match that
    // iteration.
    const std::vector<ShaderParam> materialMaps = {ShaderParam::DiffuseTexture, ShaderParam::NormalTexture,
                                                   ShaderParam::DataTexture, ShaderParam::MatCapTexture,
                                                   ShaderParam::RimLightTexture};
    // The shadow techniques need only the diffuse map and the position one none. Only RenderDebug
    // also gets the texture size. The last case repeats Render with the switch on, to see which
    // normal map wins.
    const Case cases[] = {
        {ShaderTechnique::RenderShadowBlock, false, {ShaderParam::DiffuseTexture}, false},
        {ShaderTechnique::RenderShadowReceive, false, {ShaderParam::DiffuseTexture}, false},
        {ShaderTechnique::RenderPosition, false, {}, false},
        {ShaderTechnique::Render, false, materialMaps, false},
        {ShaderTechnique::RenderDebug, false, materialMaps, true},
        {ShaderTechnique::Render, true, materialMaps, false},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(std::string(ToString(item.technique)) + (item.useDefaultNormalMap ? " default normal" : ""));
        system.useDefaultNormalMap.SetValue(item.useDefaultNormalMap);
        // A new recorder for each case, so maps, colours and the commit count start empty.
        RecordingShader shader(ShaderId::Mesh_Static, DataAddress());
        shader.Start(item.technique);
        resource->PrepareSubMesh(0, item.technique, &shader, overrides);
        // Collected before the lookups below, because indexing the recorded map with a missing key
        // would add that key.
        std::vector<ShaderParam> set;
        for (const auto& [param, texture] : shader.textures)
            set.push_back(param);
        EXPECT_EQ(set, item.textures);
        EXPECT_EQ(shader.commitCount, 1);
        EXPECT_EQ(shader.SetCount(ShaderParam::TextureSize) == 1, item.setsTextureSize);
        // More than one expected map marks the techniques that use the whole material; the shadow
        // ones have a single map and are checked further down.
        if (item.textures.size() > 1)
        {
            EXPECT_EQ(shader.textures[ShaderParam::DiffuseTexture], resource->GetDiffuseMap(0));
            // The default normal map takes precedence even over an override: the override is still
            // passed in the last case and must be ignored.
            EXPECT_EQ(shader.textures[ShaderParam::NormalTexture],
                      item.useDefaultNormalMap ? system.GetDefaultNormalMap() : overrideNormal);
            EXPECT_EQ(shader.textures[ShaderParam::DataTexture], resource->GetDataMap(0));
            EXPECT_EQ(shader.textures[ShaderParam::RimLightTexture], rimLight);
            // Asserted before the colour is read, since indexing would otherwise create an entry
            // instead of failing.
            ASSERT_EQ(shader.colors.count(ShaderParam::AmbientColor), 1u);
            const Color ambient = shader.colors[ShaderParam::AmbientColor];
            EXPECT_EQ(std::vector<float>({ambient.r, ambient.g, ambient.b, ambient.a}),
                      std::vector<float>({1.0f, 1.0f, 1.0f, 1.0f}));
        }
        if (item.technique == ShaderTechnique::RenderShadowBlock)
        {
            EXPECT_EQ(shader.textures[ShaderParam::DiffuseTexture], resource->GetDiffuseMap(0));
        }
        resource->FinishSubMesh();
        shader.Stop();
    }
    system.useDefaultNormalMap.SetValue(false);
    // FindOrLoadTexture gave the test a reference to each override, and these two calls give them
    // back.
    textures.ReleaseTexture(overrideNormal);
    textures.ReleaseTexture(rimLight);
    EXPECT_TRUE(shaders.capture.Asserts().empty());
}

TEST_F(GlMeshResourceTest, AfterTheDeviceIsMadeAgainSetUpResourcesDrawWithTheirOwnTexturesAndTornDownOnesStayEmpty)
{
    MeshDef def;
    AddMaterials(def, 1);
    // A side of 2 covers the clip space from -1 to 1, so the middle pixel is lit whenever the mesh
    // is drawn.
    AddSquare(def, -1.0f, -1.0f, 2.0f, 0);
    GlMeshResource* kept = SetUpInMemory("Kept", def);
    GlMeshResource* dropped = SetUpInMemory("Dropped", def);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(dropped, nullptr);
    dropped->TeardownResource();
    Texture* diffuse = kept->GetDiffuseMap(0);
    ASSERT_NE(diffuse, nullptr);
    // Both meshes name the same Skin0 maps, so the numbers are taken after the dropped one has
    // been torn down.
    const int32_t references = diffuse->RefCount();
    const size_t textureCount = textures.liveTextures.size();

    // A lost back buffer leaves the buffers as they are.
    Gl& gl = shaders.scoped.GetGl();
    gl.ForcePresentFailure();
    // After the forced failure two frames are rendered, and by then the Gl must no longer count as
    // lost.
    shaders.scoped.Device().Render(false);
    shaders.scoped.Device().Render(false);
    ASSERT_FALSE(gl.IsLost());
    EXPECT_TRUE(kept->HasDeviceObjects());
    EXPECT_EQ(DrawSubMeshes(*kept, {0}).RgbAt(32, 24), kMeshLit);

    // What the owner tells its callbacks when it makes the device anew.
    GlDeviceChangeCallback& callback = system;
    callback.DestroyDeviceObjects(shaders.scoped.GetGl());
    EXPECT_FALSE(kept->HasDeviceObjects());
    EXPECT_EQ(kept->GetSubMeshCount(), 0);
    // The resource stays set up without buffers or ranges. This separates it from the torn-down
    // one: when objects are created again, only the kept mesh gets its buffers back.
    EXPECT_TRUE(kept->IsResourceSetup());
    callback.CreateDeviceObjects(shaders.scoped.GetGl());

    EXPECT_TRUE(kept->HasDeviceObjects());
    EXPECT_EQ(kept->GetSubMeshCount(), 1);
    EXPECT_FALSE(dropped->HasDeviceObjects());
    EXPECT_EQ(dropped->GetSubMeshCount(), 0);
    // The same texture with the same number of references shows that making the buffers again
    // neither reloads nor leaks the maps.
    EXPECT_EQ(kept->GetDiffuseMap(0), diffuse);
    EXPECT_EQ(diffuse->RefCount(), references);
    EXPECT_EQ(textures.liveTextures.size(), textureCount);
    // The four maps of the one material, made on demand.
    kept->EnsureTexturesLoaded();
    // The expected size counts 64 bytes for each of the four maps.
    EXPECT_FLOAT_EQ(kept->GetTextureMemorySize(), 4.0f * 64.0f / 1048576.0f);
    EXPECT_EQ(DrawSubMeshes(*kept, {0}).RgbAt(32, 24), kMeshLit);

    // Leaving the device's list at teardown releases every buffer.
    system.Teardown();
    EXPECT_FALSE(system.IsRegistered());
    EXPECT_TRUE(shaders.capture.Asserts().empty());
}
}

namespace
{
// Every mesh shader: the main view's render groups, the colour-effect ones of single units, the
// fogged forms props name, the effect meshes of mesh particles and the terrain props' own.
std::vector<ShaderId> ShippedMeshShaders()
{
    std::vector<ShaderId> ids;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: a name with "Mesh_" further in is not taken.
    for (int32_t i = 0; i < kShaderIdCount; ++i)
        if (std::string(ToString(static_cast<ShaderId>(i))).rfind("Mesh_", 0) == 0)
            ids.push_back(static_cast<ShaderId>(i));
    return ids;
}

TEST(GlMeshShadersTest, EveryShippedMeshShaderLinksTheTenTechniquesOfTheScenePasses)
{
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    const std::vector<ShaderId> ids = ShippedMeshShaders();
    // The exact count notices when a shader id with this prefix is added or removed; the number
    // has to be changed along with the list.
    ASSERT_EQ(ids.size(), 52u);
    for (ShaderId id : ids)
        ASSERT_TRUE(shaders.WriteShippedEffect(id)) << ToString(id);
    // This sets up the shader system with the first id, and the loop then creates each shader by
    // its id. The effect files were all written beforehand.
    shaders.SetupWith(ids[0]);
    for (ShaderId id : ids)
    {
        shaders.system->CreateShaderById(id);
        const GlShader& shader = shaders.Get(id);
        EXPECT_EQ(shader.IsSkinnedShader(), IsSkinned(id)) << ToString(id);
        // Relies on the order of the enumeration: all values from 0 up to and including
        // RenderBelowClipHeight are visited, except for the one debug technique skipped below.
        for (int32_t t = 0; t <= static_cast<int32_t>(ShaderTechnique::RenderBelowClipHeight); ++t)
        {
            const ShaderTechnique technique = static_cast<ShaderTechnique>(t);
            if (technique != ShaderTechnique::RenderShadowReceiveDebug)
            {
                EXPECT_NE(shader.GetProgram(technique), 0u) << ToString(id) << " " << ToString(technique);
            }
        }
    }
    // A program number alone does not tell where the program came from, so the printed messages
    // are checked as well.
    EXPECT_FALSE(HasCapturedPrint(shaders.capture, "corrupt"));
    EXPECT_FALSE(HasCapturedPrint(shaders.capture, "fallback"));
    EXPECT_TRUE(shaders.capture.Errors().empty());
}

// What a shipped static mesh shader draws of a mesh over the left half of the view, with the
// values the case gives its shader.
struct MeshShaderCase
{
    const char* what;
    ShaderId id;
    // Called inside the frame after the matrices are set and before the shader starts, so a case
    // may override any value set until then.
    std::function<void(Shader&)> values;
    uint32_t leftHalf;
};

TEST(GlMeshShadersTest, AStaticMeshDrawsWhatItsShippedShaderNames)
{
    const Color fog(0.0f, 0.0f, 1.0f, 1.0f);
    // The mesh lies in the plane z = 0; the eye stands 10 away from it.
    const Vector3 eye(0.0f, 0.0f, -10.0f);
    const auto fogged = [&](float begin, float end, float density) {
        // The inner function copies begin, end and density: it is stored in the case table and
        // runs after the call to fogged has returned, when references to the parameters would
        // dangle.
        return [=](Shader& shader) {
            shader.SetVector3(ShaderParam::ViewPosition, eye);
            shader.SetColor(ShaderParam::FogColor, fog);
            shader.SetFloat(ShaderParam::FogBegin, begin);
            shader.SetFloat(ShaderParam::FogEnd, end);
            shader.SetFloat(ShaderParam::FogDensity, density);
        };
    };
    // At distance 10, fog from 1 to 5 is complete and the mesh turns blue, while fog from 20 to 40
    // has not begun. Density 0 cancels the fog whatever the range, and Mesh_Static ignores the
    // same fog values.
    const MeshShaderCase cases[] = {
        // No map: the white texture, lit by the full ambient light.
        {"a plain static mesh", ShaderId::Mesh_Static, [](Shader&) {}, kMeshLit},
        {"behind the fog's end", ShaderId::Mesh_StaticWithFog, fogged(1.0f, 5.0f, 1.0f), 0x0000FF},
        {"before the fog's begin", ShaderId::Mesh_StaticWithFog, fogged(20.0f, 40.0f, 1.0f), kMeshLit},
        {"in fog of no density", ShaderId::Mesh_StaticWithFog, fogged(1.0f, 5.0f, 0.0f), kMeshLit},
        {"the wrapped light behind the fog's end", ShaderId::Mesh_StaticWithFogSSS, fogged(1.0f, 5.0f, 1.0f), 0x0000FF},
        {"the plain mesh in the fog", ShaderId::Mesh_Static, fogged(1.0f, 5.0f, 1.0f), kMeshLit},
        // An effect's mesh keeps its particle's colour whatever the light.
        {"a normal effect's mesh", ShaderId::Mesh_StaticWithNormalEffect,
         [](Shader& shader) {
             // With black ambient light, red can come only from the effect colour.
             shader.SetColor(ShaderParam::AmbientLightColor, Color(0.0f, 0.0f, 0.0f, 1.0f));
             shader.SetColor(ShaderParam::EffectColor, Color(1.0f, 0.0f, 0.0f, 1.0f));
         },
         0xFF0000},
        {"an additive effect's mesh", ShaderId::Mesh_StaticWithAdditiveEffect,
         [](Shader& shader) {
             shader.SetColor(ShaderParam::AmbientLightColor, Color(0.0f, 0.0f, 0.0f, 1.0f));
             shader.SetColor(ShaderParam::EffectColor, Color(0.0f, 1.0f, 0.0f, 1.0f));
         },
         0x00FF00},
        {"a normal effect's mesh faded out", ShaderId::Mesh_StaticWithNormalEffectWithAlphaBlend,
         [](Shader& shader) {
             shader.SetColor(ShaderParam::EffectColor, Color(1.0f, 0.0f, 0.0f, 1.0f));
             // Zero alpha blends the red away entirely and leaves the black background, which a
             // shader without blending would not.
             shader.SetFloat(ShaderParam::MaxAlpha, 0.0f);
         },
         0x000000},
        {"the lit tree of wrapped light", ShaderId::Mesh_TreeSSS, [](Shader&) {}, kMeshLit},
        {"the lit foliage of wrapped light", ShaderId::Mesh_FoliageSSS, [](Shader&) {}, kMeshLit},
    };
    for (const MeshShaderCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case builds its own device, shaders and textures, so no shader value set by one
        // case reaches the next.
        ScopedGlShaders shaders;
        ASSERT_TRUE(shaders.IsCreated());
        FakeTextureSystem textures;
        for (const char* name : {"DefaultDiffuseMap", "DefaultNormalMap", "DefaultDataMap"})
            shaders.data.Write(std::string("Texture/") + name + ".dds", "");
        ASSERT_TRUE(shaders.WriteShippedEffect(c.id));
        GlShader& shader = shaders.SetupWith(c.id);
        GlMeshResourceSystem system(shaders.scoped.GetGl());
        system.Setup();
        MeshDef def;
        // The left half of the view, clockwise on screen as the meshes are made.
        AddVertex(def, -1.0f, -1.0f);
        AddVertex(def, -1.0f, 1.0f);
        AddVertex(def, 0.0f, 1.0f);
        AddVertex(def, 0.0f, -1.0f);
        // The triangles name material 0 although the definition holds no materials, so the mesh
        // has to be drawn with the default maps.
        AddTriangle(def, 0, 1, 2, 0);
        AddTriangle(def, 0, 2, 3, 0);
        auto* resource = static_cast<GlMeshResource*>(system.FindOrLoadMeshResource(
            MeshResourceVertexContent::FullVertices, kUnitDiffuseGroup, "Half", "test", kMeshQualityKindNone, false));
        ASSERT_NE(resource, nullptr);
        *resource->GetDef() = def;
        // The definition must be copied in before this call, which builds the buffers from it.
        resource->SetupResource();
        Matrix44 identity;
        identity.SetIdentity();
        const RenderedImage drawn = shaders.scoped.DrawFrame([&] {
            // With identity matrices the vertex positions are clip coordinates already, so the
            // mesh covers columns 0 to 31 of the frame.
            shader.SetMatrix(ShaderParam::WorldTransform, identity);
            shader.SetMatrix(ShaderParam::ViewProjectionTransform, identity);
            shader.SetMatrix(ShaderParam::ViewTransform, identity);
            c.values(shader);
            shader.Start(ShaderTechnique::Render);
            // Render draws the whole mesh in one call, without the separate prepare, draw and
            // finish steps used by the fixture.
            resource->Render(ShaderTechnique::Render, &shader);
            shader.Stop();
        });
        EXPECT_EQ(drawn.RgbAt(16, 24), c.leftHalf);
        // The right half shows that the colour on the left comes from the mesh and not from the
        // clear.
        EXPECT_EQ(drawn.RgbAt(48, 24), 0u);
        EXPECT_FALSE(HasCapturedPrint(shaders.capture, "fallback"));
        // Releases the mesh while this pass's device still exists; both are gone when the loop
        // body ends.
        system.Teardown();
    }
}
}
