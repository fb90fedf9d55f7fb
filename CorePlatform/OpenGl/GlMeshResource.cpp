/*
 * Turns a mesh definition into a vertex array, a vertex buffer and an index buffer, and draws them
 * one material run at a time. SetupResource builds the buffers first and then loads the maps; the
 * two halves are independent, so the buffers can be destroyed and rebuilt while the maps stay. To
 * draw, PrepareSubMesh binds the textures and the vertex array, RenderSubMesh issues the call, and
 * FinishSubMesh unbinds. A zero vertexArray marks the state without buffers, which the drawing and
 * size methods test.
 */
#include "CorePlatform/OpenGl/GlMeshResource.h"

#include "Core/Math/Vector2.h"
#include "Core/Render/Color.h"
#include "Core/Render/Mesh/MeshResourceSystem.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/Gl.h"
#include "CorePlatform/OpenGl/GlDrawCounts.h"
#include "CorePlatform/OpenGl/GlMeshVertex.h"
#include "CorePlatform/OpenGl/GlResult.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace
{
// The streaming callback's view of the vertices being read.
struct GlMeshVertexSink
{
    std::vector<GlMeshVertex>* vertices = nullptr;
    int32_t storedCount = 0;
};

// Receives one vertex at a time from StreamVertices, with the sink passed through the untyped
// callback pointer. An index outside the presized array is dropped and not counted, so
// ReadVertices can compare the count with the number it expects.
void StoreStreamedMeshVertex(int32_t index, void* callbackData, const MeshVertex& vertex)
{
    auto* sink = static_cast<GlMeshVertexSink*>(callbackData);
    if (index < 0 || index >= static_cast<int32_t>(sink->vertices->size()))
        return;
    GlMeshVertex::StoreVertex(index, sink->vertices->data(), vertex);
    ++sink->storedCount;
}

// Exact comparison: corners that differ by the smallest amount count as different places.
bool HaveSamePosition(const GlMeshVertex& a, const GlMeshVertex& b)
{
    return a.position[0] == b.position[0] && a.position[1] == b.position[1] && a.position[2] == b.position[2];
}

// A triangle with two corners at one place has no area and no facing.
bool IsDegenerate(const MeshTriangle& triangle, const std::vector<GlMeshVertex>& vertices)
{
    // The corners index the vertices directly, so the caller must have range-checked the triangle
    // first.
    const GlMeshVertex& a = vertices[triangle.v0];
    const GlMeshVertex& b = vertices[triangle.v1];
    const GlMeshVertex& c = vertices[triangle.v2];
    return HaveSamePosition(a, b) || HaveSamePosition(b, c) || HaveSamePosition(a, c);
}

// Gives back one reference per filled slot, matching the one load per slot in LoadTextures.
// Clearing the slot makes a second call harmless and lets a later load fill it again.
void ReleaseMaps(FixedArray<Texture*, GlMeshResource::kMaxTextureCount>& maps)
{
    for (int32_t i = 0; i < GlMeshResource::kMaxTextureCount; ++i)
    {
        if (maps[i] != nullptr && g_textureSystem != nullptr)
            g_textureSystem->ReleaseTexture(maps[i]);
        maps[i] = nullptr;
    }
}

// Works by slot, so a texture that two materials share is counted twice.
float SumMapSizes(const FixedArray<Texture*, GlMeshResource::kMaxTextureCount>& maps)
{
    float megabytes = 0.0f;
    for (int32_t i = 0; i < GlMeshResource::kMaxTextureCount; ++i)
        if (maps[i] != nullptr)
            megabytes += maps[i]->GetMemoryUsageMb();
    return megabytes;
}
}

GlMeshResource::GlMeshResource(Gl& gl_, const MeshResourceSystem& system_, const char* name, const DataAddress& address,
                               MeshResourceVertexContent vertexContent, TextureQualityGroup textureQualityGroup_)
    : MeshResource(name, address, vertexContent)
    , gl(gl_)
    , system(system_)
    , textureQualityGroup(textureQualityGroup_)
{
    // LoadTextures fills only empty slots and ReleaseMaps releases only filled ones, so every slot
    // has to start as null.
    for (int32_t i = 0; i < kMaxTextureCount; ++i)
    {
        diffuseMaps[i] = nullptr;
        normalMaps[i] = nullptr;
        dataMaps[i] = nullptr;
        matCapMaps[i] = nullptr;
    }
}

// Releases nothing itself: TeardownResource must have run before, and the checks report a resource
// that was skipped.
GlMeshResource::~GlMeshResource()
{
    ASSERT_AS(vertexBuffer == 0 && indexBuffer == 0 && vertexArray == 0, "d3dxMesh == NULL");
    ASSERT_AS(subMeshes.IsEmpty(), "attributeTableSize == 0");
    ASSERT_AS(!isResourceSetup, "!isResourceSetup");
}

void GlMeshResource::SetupResource()
{
    if (!ASSERT_AS(!IsResourceSetup(), "!IsResourceSetup()"))
        return;
    const uint32_t startMilliseconds = RealTime::GetMilliseconds();
    // This may leave no buffers, for instance without a device. The resource still counts as set
    // up, which is what lets the mesh system build them once a device is made.
    CreateDeviceObjects();
    LoadTextures();
    isResourceSetup = true;
    loadTime = static_cast<float>(RealTime::GetMilliseconds() - startMilliseconds) / 1000.0f;
}

void GlMeshResource::TeardownResource()
{
    DestroyDeviceObjects();
    ReleaseMaps(diffuseMaps);
    ReleaseMaps(normalMaps);
    ReleaseMaps(dataMaps);
    ReleaseMaps(matCapMaps);
    isResourceSetup = false;
}

bool GlMeshResource::ReadVertices(std::vector<GlMeshVertex>& vertices) const
{
    const MeshDef& def = *GetDef();
    // Sized up front because the streaming callback writes by index and rejects whatever lies
    // outside the array.
    vertices.assign(static_cast<size_t>(def.vertexCount), GlMeshVertex());
    // The vertices in memory are used only when all of them are there; a partial set is ignored in
    // favour of the file.
    if (def.vertices.Count() == def.vertexCount)
    {
        for (int32_t i = 0; i < def.vertexCount; ++i)
            vertices[static_cast<size_t>(i)] = GlMeshVertex::ConvertVertex(def.vertices[i]);
        return true;
    }
    // Resources that keep fewer vertices in memory read them from the file again.
    GlMeshVertexSink sink;
    sink.vertices = &vertices;
    def.StreamVertices(GetAddress(), def.vertexCount, &StoreStreamedMeshVertex, &sink);
    return sink.storedCount == def.vertexCount;
}

void GlMeshResource::CreateDeviceObjects()
{
    // Building over existing buffers would lose their names and append a second set of runs, so
    // DestroyDeviceObjects has to come first.
    if (!ASSERT_AS(vertexArray == 0 && subMeshes.IsEmpty(), "d3dxMesh == NULL"))
        return;
    const MeshDef& def = *GetDef();
    // Neither case is an error: the mesh simply has nothing to draw for now.
    if (gl.Device() == nullptr || def.vertexCount == 0)
        return;
    if (def.vertexCount > kMaxVertexCount)
    {
        // 16-bit indices cannot name the vertices past the first 65,536: the mesh is not drawn
        // rather than drawn with triangles folded onto the wrong vertices.
        REPORT_ERROR("Mesh has too many vertices for 16-bit indices: %s\n\nId : '%s'\nVertices: %d of at most %d",
                     GetPath(), GetName(), def.vertexCount, kMaxVertexCount);
        return;
    }
    std::vector<GlMeshVertex> vertices;
    if (!ReadVertices(vertices))
    {
        REPORT_ERROR("Mesh vertices could not be read: %s", GetPath());
        return;
    }

    // Triangles naming a vertex the definition lacks are left out; the rest keep their order
    // within each material.
    std::vector<int32_t> order;
    order.reserve(static_cast<size_t>(def.triangles.Count()));
    bool hasDegenerate = false;
    for (int32_t i = 0; i < def.triangles.Count(); ++i)
    {
        const MeshTriangle& triangle = def.triangles[i];
        // The corners are unsigned 16-bit values, so only the upper bound needs a test. It must
        // come before IsDegenerate, which reads the vertices by these corners.
        if (triangle.v0 >= def.vertexCount || triangle.v1 >= def.vertexCount || triangle.v2 >= def.vertexCount)
        {
            REPORT_ERROR("D3DXValidMesh Failed. %s", "a triangle names a vertex the mesh does not have");
            continue;
        }
        // Degenerate triangles are noted for a single report after the loop but kept in the order,
        // so they are drawn like the others.
        hasDegenerate = hasDegenerate || IsDegenerate(triangle, vertices);
        order.push_back(i);
    }
    if (hasDegenerate)
        REPORT_ERROR("D3DXCleanMesh Failed. This is most likely caused by a degenerate triangle where two vertices "
                     "share the same location. Check for any errors when exporting.\n\nId : '%s'\nHR: %s - %s",
                     GetName(), "DEGENERATE_TRIANGLE", "the triangle is drawn as it stands");
    // No usable triangle means no buffers and no runs; vertexArray stays 0.
    if (order.empty())
        return;
    // Sorts triangle numbers, not triangles, as the definition is const. With materials 1, 0, 1
    // the order becomes 1, 0, 2: one triangle of material 0, then the two of material 1 in file
    // order.
    std::stable_sort(order.begin(), order.end(),
                     [&def](int32_t a, int32_t b) { return def.triangles[a].m < def.triangles[b].m; });

    // Vertices are numbered anew in the order the sorted triangles first use them, so each
    // material's run reads a narrow range and unused vertices never reach the buffer.
    std::vector<int32_t> remap(vertices.size(), -1);
    std::vector<GlMeshVertex> used;
    std::vector<uint16_t> indices;
    used.reserve(vertices.size());
    indices.reserve(order.size() * 3);
    for (size_t face = 0; face < order.size(); ++face)
    {
        const MeshTriangle& triangle = def.triangles[order[face]];
        const int32_t material = triangle.m;
        // As the triangles are sorted, a change of material happens once per material, so each
        // gets exactly one run. For the materials 1, 0, 1 above, material 0 has faceStart 0 and
        // faceCount 1, and material 1 has faceStart 1 and faceCount 2.
        if (subMeshes.IsEmpty() || subMeshes.Back().material != material)
        {
            SubMesh& run = subMeshes.PushBack();
            run.material = material;
            run.faceStart = static_cast<int32_t>(face);
        }
        SubMesh& run = subMeshes.Back();
        ++run.faceCount;
        for (const uint16_t corner : {triangle.v0, triangle.v1, triangle.v2})
        {
            int32_t& index = remap[corner];
            if (index < 0)
            {
                index = static_cast<int32_t>(used.size());
                used.push_back(vertices[corner]);
            }
            // At most 65,536 vertices pass the limit above, so the highest new number is 65,535
            // and fits the 16-bit index.
            if (!ASSERT_AS(index >= 0 && index <= 0xFFFF, "value >= 0 && value <= USHRT_MAX"))
                continue;
            indices.push_back(static_cast<uint16_t>(index));
            // Widens the run's range to take in this index; a vertexCount of 0 means the run has
            // no range yet. Indices 4, 9, 6 give start 4 with count 1, then count 6, and the last
            // changes nothing because 6 lies between 4 and 9.
            const int32_t low = run.vertexCount == 0 ? index : std::min(run.vertexStart, index);
            const int32_t high = run.vertexCount == 0 ? index : std::max(run.vertexStart + run.vertexCount - 1, index);
            run.vertexStart = low;
            run.vertexCount = high - low + 1;
        }
    }
    bufferVertexCount = static_cast<int32_t>(used.size());
    bufferFaceCount = static_cast<int32_t>(order.size());

    // The vertex array is bound before the attributes are described, because it is what records
    // them, together with the buffer bound to GL_ARRAY_BUFFER at each glVertexAttribPointer call.
    GL_CHECK(glGenVertexArrays(1, &vertexArray));
    glBindVertexArray(vertexArray);
    GL_CHECK(glGenBuffers(1, &vertexBuffer));
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    GL_CHECK(
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(used.size() * sizeof(GlMeshVertex)), used.data(), GL_STATIC_DRAW));
    int32_t attributeCount = 0;
    const GlVertexAttribute* attributes = GlMeshVertex::VertexAttributes(attributeCount);
    for (int32_t i = 0; i < attributeCount; ++i)
    {
        const GlVertexAttribute& attribute = attributes[i];
        glEnableVertexAttribArray(attribute.location);
        // With a buffer bound, the pointer argument is a byte offset into it. This call also
        // converts integer attributes to float, so a bone index byte of 48 arrives as 48.0.
        GL_CHECK(glVertexAttribPointer(attribute.location, attribute.componentCount, attribute.type,
                                       attribute.isNormalized ? GL_TRUE : GL_FALSE, GLsizei(sizeof(GlMeshVertex)),
                                       reinterpret_cast<const void*>(uintptr_t(attribute.offset))));
    }
    GL_CHECK(glGenBuffers(1, &indexBuffer));
    // The element buffer belongs to the vertex array bound now.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    GL_CHECK(glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)), indices.data(),
                          GL_STATIC_DRAW));
    // The vertex array goes first: unbinding the element buffer while it was still bound would
    // detach the indices from it.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// Can be called with no buffers, when it deletes nothing. Zeroing the names and emptying the runs
// is what lets CreateDeviceObjects accept the mesh again and satisfies the destructor's checks.
void GlMeshResource::DestroyDeviceObjects()
{
    if (vertexArray != 0)
        glDeleteVertexArrays(1, &vertexArray);
    if (vertexBuffer != 0)
        glDeleteBuffers(1, &vertexBuffer);
    if (indexBuffer != 0)
        glDeleteBuffers(1, &indexBuffer);
    vertexArray = 0;
    vertexBuffer = 0;
    indexBuffer = 0;
    subMeshes.Clear();
    bufferVertexCount = 0;
    bufferFaceCount = 0;
}

void GlMeshResource::LoadTextures()
{
    if (!ASSERT_AS(!isResourceSetup, "!isResourceSetup"))
        return;
    const MeshDef& def = *GetDef();
    // The file's path names the mesh in the message and asks for every map.
    const char* label = GetPath();
    // Past the limit no map at all is loaded, not even those of the first five materials.
    if (def.materials.Count() > kMaxTextureCount)
    {
        REPORT_ERROR("Mesh has too many materials: %s\n\nTell programmers to increase MaxTextureCount!", label);
        return;
    }
    if (def.materials.IsEmpty() || g_textureSystem == nullptr)
        return;
    if (!ASSERT_AS(IsMeshDiffuseGroup(textureQualityGroup),
                   "TextureQualityGroup::IsMeshDiffuseGroup(textureQualityGroup)"))
        return;
    // Loads into an empty slot only, so that a slot never holds more than the one reference
    // ReleaseMaps gives back.
    const auto load = [label](Texture*& entry, const char* name, TextureQualityGroup group) {
        if (entry == nullptr)
            entry = g_textureSystem->FindOrLoadTexture(name, label, TexturePoolType::MeshMainView, group, true, true);
    };
    for (int32_t i = 0; i < def.materials.Count(); ++i)
    {
        const MeshMaterial& material = def.materials[i];
        load(diffuseMaps[i], material.diffuseMap, textureQualityGroup);
        // The normal, data and matcap groups are derived from the diffuse group, which is why that
        // group was checked above.
        load(normalMaps[i], material.normalMap, GetNormalMapQualityGroup(textureQualityGroup));
        load(dataMaps[i], material.data0Map, GetDataMapQualityGroup(textureQualityGroup));
        load(matCapMaps[i], material.matCapMap, GetMatCapQualityGroup(textureQualityGroup));
    }
}

// Has the texture of every filled slot create its resource now; empty slots are passed over.
void GlMeshResource::EnsureTexturesLoaded()
{
    if (!ASSERT_AS(IsResourceSetup(), "IsResourceSetup()"))
        return;
    for (TextureArray* maps : {&diffuseMaps, &normalMaps, &dataMaps, &matCapMaps})
        for (int32_t i = 0; i < kMaxTextureCount; ++i)
            if ((*maps)[i] != nullptr)
                (*maps)[i]->CreateResourceNow();
}

float GlMeshResource::GetTextureMemorySize() const
{
    return SumMapSizes(diffuseMaps) + SumMapSizes(normalMaps) + SumMapSizes(dataMaps) + SumMapSizes(matCapMaps);
}

// Counts what the buffers hold, not what the definition holds. 100 vertices and 50 faces give 100
// * 68 + 50 * 6 = 7,100 bytes.
int64_t GlMeshResource::GetResourceSizeInBytes() const
{
    if (vertexArray == 0)
        return 0;
    // Three 16-bit indices a face.
    return int64_t(bufferVertexCount) * int64_t(sizeof(GlMeshVertex)) + int64_t(bufferFaceCount) * 6;
}

// Protects the map arrays from materials beyond their five slots: material 4 is returned as it is,
// material 5 becomes -1. The caller must have checked the sub-mesh index.
int32_t GlMeshResource::GetBindableMaterial(int32_t index) const
{
    const int32_t material = subMeshes[index].material;
    return material >= 0 && material < kMaxTextureCount ? material : -1;
}

// Chooses each map in rising priority: the mesh's own, then the caller's override, then the
// default a debug setting forces. A material of -1 has no maps of its own but can still receive
// the other two.
void GlMeshResource::BindMaterial(int32_t material, ShaderTechnique pass, Shader& shader,
                                  const MeshTextureOverrides& options)
{
    Texture* diffuse = material >= 0 ? diffuseMaps[material] : nullptr;
    // The shadow passes take the diffuse map alone, and overrides do not apply to them.
    if (pass == ShaderTechnique::RenderShadowBlock || pass == ShaderTechnique::RenderShadowReceive)
    {
        shader.SetTexture(ShaderParam::DiffuseTexture,
                          system.useDefaultDiffuseMap.GetValue() ? system.GetDefaultDiffuseMap() : diffuse);
        return;
    }
    // The position pass reads no texture, so the shader is left untouched.
    if (pass == ShaderTechnique::RenderPosition)
        return;
    Texture* normal = material >= 0 ? normalMaps[material] : nullptr;
    Texture* data = material >= 0 ? dataMaps[material] : nullptr;
    Texture* matCap = material >= 0 ? matCapMaps[material] : nullptr;
    if (options.diffuseMap != nullptr)
        diffuse = options.diffuseMap;
    if (options.normalMap != nullptr)
        normal = options.normalMap;
    if (options.dataMap != nullptr)
        data = options.dataMap;
    if (options.matCapMap != nullptr)
        matCap = options.matCapMap;
    // The debug settings win over the overrides.
    if (system.useDefaultDiffuseMap.GetValue())
        diffuse = system.GetDefaultDiffuseMap();
    if (system.useDefaultNormalMap.GetValue())
        normal = system.GetDefaultNormalMap();
    if (system.useDefaultDataMap.GetValue())
        data = system.GetDefaultDataMap();
    shader.SetTexture(ShaderParam::DiffuseTexture, diffuse);
    shader.SetTexture(ShaderParam::NormalTexture, normal);
    shader.SetTexture(ShaderParam::DataTexture, data);
    shader.SetTexture(ShaderParam::MatCapTexture, matCap);
    // These two maps have no counterpart in the mesh, so they are set only when the caller brings
    // them.
    if (options.rimLightMap != nullptr)
        shader.SetTexture(ShaderParam::RimLightTexture, options.rimLightMap);
    if (options.surfaceBlendMap != nullptr)
        shader.SetTexture(ShaderParam::SurfaceBlendTexture, options.surfaceBlendMap);
    // The size is that of the diffuse map finally chosen, after overrides and debug settings.
    if (pass == ShaderTechnique::RenderDebug && diffuse != nullptr)
    {
        int32_t width = 0;
        int32_t height = 0;
        diffuse->GetResourceSize(false, width, height);
        shader.SetVector2(ShaderParam::TextureSize, Vector2(static_cast<float>(width), static_cast<float>(height)));
    }
    shader.SetColor(ShaderParam::AmbientColor, Color::FromColorId(ColorId::White));
}

void GlMeshResource::PrepareSubMesh(int32_t index, ShaderTechnique pass, Shader* shader,
                                    const MeshTextureOverrides& options)
{
    // A missing shader is both reported and refused, while a resource not set up is only reported.
    ASSERT_AS(shader != nullptr, "shader != NULL");
    ASSERT_AS(isResourceSetup, "isResourceSetup");
    if (shader == nullptr || !ASSERT_AS(subMeshes.IsIndexValid(index), "iSubMesh < attributeTableSize"))
        return;
    // A run without a material leaves the shader's textures as the caller set them; the commit
    // below still happens.
    if (subMeshes[index].material != -1)
    {
        ASSERT_AS(shader->IsStarted(), "shader->IsStarted()");
        BindMaterial(GetBindableMaterial(index), pass, *shader, options);
    }
    // Comes after BindMaterial so that the textures and values set there are part of the commit
    // before the draw.
    shader->CommitParamChanges();
    GL_CHECK(glBindVertexArray(vertexArray));
}

void GlMeshResource::FinishSubMesh()
{
    // Later draws that bring no vertex array of their own must not read this mesh's buffers.
    glBindVertexArray(0);
}

// Draws from the vertex array that PrepareSubMesh bound and does not bind it itself, so the two
// must be called as a pair.
void GlMeshResource::RenderSubMesh(int32_t index)
{
    if (vertexArray == 0 || !ASSERT_AS(subMeshes.IsIndexValid(index), "iSubMesh < attributeTableSize"))
        return;
    const SubMesh& run = subMeshes[index];
    // The end of the vertex range is inclusive: start 4 and count 6 give 4 to 9. The last argument
    // is a byte offset into the index buffer, so a run starting at face 10 begins at 10 * 3 * 2 =
    // 60.
    GL_CHECK(glDrawRangeElements(GL_TRIANGLES, GLuint(run.vertexStart), GLuint(run.vertexStart + run.vertexCount - 1),
                                 GLsizei(run.faceCount * 3), GL_UNSIGNED_SHORT,
                                 reinterpret_cast<const void*>(uintptr_t(run.faceStart) * 3 * sizeof(uint16_t))));
    GlDrawCounts::CountDraw();
}
