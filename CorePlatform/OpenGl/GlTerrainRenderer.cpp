/*
 * Draws the terrain's patches and can save a picture of the whole terrain from above.
 * BuildVisibility lists the patches a camera sees, sorted by index buffer; RenderPatches takes
 * such a list, sets the shader up for the technique and calls DrawPatches, which changes buffers
 * less often thanks to that order. The patches and their buffers belong to surface, and PaintSplat
 * changes splatTexture; both go through LoseDeviceObjects and ResetDeviceObjects around a device
 * loss. SaveSnapshot shares DrawPatches but renders into a target of its own.
 */
#include "CorePlatform/OpenGl/GlTerrainRenderer.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/File/File.h"
#include "Core/File/FileSystem.h"
#include "Core/Math/Basis.h"
#include "Core/Math/Matrix44.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Frustrum.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Render/Terrain/TerrainPatchRenderParams.h"
#include "Core/Render/Terrain/TerrainRenderMaterials.h"
#include "Core/Render/Terrain/TerrainRenderSurface.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/Gl.h"
#include "CorePlatform/OpenGl/GlResult.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <vector>

namespace
{
// The snapshot camera looks straight down from this far above the terrain's centre.
constexpr float kSnapshotEyeHeight = 1000.0f;
// With the eye 1000 above the centre, these planes keep everything from 999 above the centre to
// 9000 below it.
constexpr float kSnapshotNearZ = 1.0f;
constexpr float kSnapshotFarZ = 10000.0f;

// An uncompressed 32-bit TGA of pixels given as R, G, B, A bytes, top row first.
std::vector<uint8_t> TgaBytesOf(const std::vector<uint8_t>& rgba, const Size& size)
{
    // A TGA header is 18 bytes long. The fields left at zero mean no image id, no colour map and
    // an origin of 0, 0.
    std::vector<uint8_t> bytes(18, 0);
    // Type 2 is uncompressed true colour.
    bytes[2] = 2;
    // Sizes are 16 bits, low byte first: a width of 1000 (0x03E8) is stored as 0xE8, 0x03.
    bytes[12] = uint8_t(size.width & 0xFF);
    bytes[13] = uint8_t(size.width >> 8);
    bytes[14] = uint8_t(size.height & 0xFF);
    bytes[15] = uint8_t(size.height >> 8);
    bytes[16] = 32;
    // Eight alpha bits, rows from the top.
    bytes[17] = 0x28;
    bytes.reserve(bytes.size() + rgba.size());
    // Testing i + 3 rather than subtracting from the size also holds for an empty input, where
    // size() - 3 would wrap around.
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
    {
        // TGA stores blue first: the pixel 10, 20, 30, 255 is written as 30, 20, 10, 255.
        bytes.push_back(rgba[i + 2]);
        bytes.push_back(rgba[i + 1]);
        bytes.push_back(rgba[i]);
        bytes.push_back(rgba[i + 3]);
    }
    return bytes;
}

// Returns false when there is no file system, the file does not open or the write fails. An opened
// file is closed in either case.
bool WriteWholeFile(const char* path, const std::vector<uint8_t>& bytes)
{
    if (g_fileSystem == nullptr)
        return false;
    File* file = g_fileSystem->OpenFile(path, FileAccess::Write, FileTranslation::Binary);
    if (file == nullptr)
        return false;
    // The largest snapshot, 16384 by 16384, makes 1073741842 bytes with its header, which still
    // fits an int32_t.
    const bool isWritten = file->WriteBytes(bytes.data(), int32_t(bytes.size()));
    g_fileSystem->CloseFile(file);
    return isWritten;
}
}

GlTerrainRenderer::GlTerrainRenderer(Gl& gl_, const TerrainRenderSurface& surface_, const TerrainLight* light,
                                     TerrainRenderMaterials& materials)
    : terrainSurface(surface_)
    , terrainLight(light)
    , terrainMaterials(materials)
    , gl(gl_)
    , surface(surface_)
    , splatTexture(*this)
{
}

GlTerrainRenderer::~GlTerrainRenderer() = default;

void GlTerrainRenderer::CreatePatches()
{
    surface.Create();
}

void GlTerrainRenderer::DestroyPatches()
{
    surface.Destroy();
    splatTexture.ClearFileName();
}

void GlTerrainRenderer::ApplySplatTexture(Shader& shader)
{
    // Without a texture the shader's own default splat shows: material 0 everywhere.
    if (GlDeviceTexture* splat = splatTexture.GetDeviceTexture())
        shader.SetDeviceTexture(ShaderParam::SplatTexture, splat);
    else
        shader.SetBlackTexture(ShaderParam::SplatTexture);
}

// Sets only the parameters the technique needs, then draws the listed patches between Start and
// Stop. The shader, camera and patch list must all be given; if one is missing, that is reported
// and nothing is drawn.
void GlTerrainRenderer::RenderPatches(const TerrainPatchRenderParams& params)
{
    ProfilerScope scope("D3D9TerrainRenderer::RenderPatches");
    if (!ASSERT(params.shader != NULL) || !ASSERT(params.camera != NULL) || !ASSERT(params.visiblePatches != NULL))
        return;
    Shader& shader = *params.shader;
    Matrix44 world;
    shader.SetMatrix(ShaderParam::WorldViewProjectionTransform, params.camera->GetWorldViewProjection(world));
    switch (params.technique)
    {
    // These two passes get the matrix alone, with no materials and no splat texture.
    case ShaderTechnique::RenderShadowReceive:
    case ShaderTechnique::RenderPosition:
        break;
    case ShaderTechnique::RenderShadowBlock:
        // The terrain blocks no light: it has no shadow-blocking pass.
        ASSERT(false);
        break;
    case ShaderTechnique::RenderDebug:
        terrainMaterials.ApplyShaderParams(shader, params.showMipMaps);
        ApplySplatTexture(shader);
        if (params.showMipMaps)
        {
            REPORT_ERROR("compileInMeshDebugTextures needed to show MipMaps");
        }
        else
        {
            shader.SetBool(ShaderParam::ShowMipMaps, false);
            shader.SetBool(ShaderParam::ShowSplat, params.showSplat);
            shader.SetBool(ShaderParam::ShowSplatSpecularColors, params.showSplatSpecularColors);
            shader.SetBool(ShaderParam::ShowGuide, params.showGuide);
            shader.SetFloat(ShaderParam::GuideAlpha, params.guideAlpha);
            // Without an overlay this parameter is not touched here.
            if (params.debugOverlayTexture != nullptr)
                shader.SetTexture(ShaderParam::DebugTerrainOverlayTexture, params.debugOverlayTexture);
        }
        break;
    default:
        terrainMaterials.ApplyShaderParams(shader, params.showMipMaps);
        ApplySplatTexture(shader);
        break;
    }
    shader.CommitParamChanges();
    shader.Start(params.technique);
    DrawPatches(params.visiblePatches->Begin(), params.visiblePatches->Count());
    shader.Stop();
}

// Draws the patches in the order given and sets an index buffer only when it differs from the last
// one: patches with buffers 3, 3, 5 need two calls of SetIndices, while 3, 5, 3 would need three.
void GlTerrainRenderer::DrawPatches(const int32_t* patchIndices, int32_t count)
{
    if (count <= 0)
        return;
    surface.BeginPatches();
    // 0 means no buffer. A patch without one is passed over below, so starting from 0 loses no
    // needed call.
    uint32_t setIndexBuffer = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t patchIndex = patchIndices[i];
        // A bad index is reported and skipped; the rest of the list is still drawn.
        if (!ASSERT(patchIndex >= 0 && patchIndex < surface.GetPatchCount()))
            continue;
        const GlTerrainSurfacePatch& patch = surface.GetPatch(patchIndex);
        const uint32_t patchIndexBuffer = patch.indexBuffer;
        if (patchIndexBuffer != setIndexBuffer)
        {
            surface.SetIndices(patchIndexBuffer);
            setIndexBuffer = patchIndexBuffer;
        }
        if (patchIndexBuffer != 0)
            surface.RenderPatch(patch);
    }
    surface.EndPatches();
}

void GlTerrainRenderer::BuildVisibility(DynamicVector<int32_t>& visiblePatches, Camera& camera)
{
    ProfilerScope scope("D3D9TerrainRenderer::BuildVisibility");
    visiblePatches.Clear();
    const int32_t patchCount = surface.GetPatchCount();
    for (int32_t i = 0; i < patchCount; ++i)
    {
        camera.UpdateTransforms();
        const GlTerrainSurfacePatch& patch = surface.GetPatch(i);
        const Frustrum& frustrum = camera.frustrum;
        // The sphere goes first as the cheaper test. The box then drops patches whose sphere
        // reaches into the frustum although their box does not.
        if (frustrum.ClassifySphere(patch.boundingSphere.position, patch.boundingSphere.radius) == Frustrum::kOutside)
            continue;
        if (frustrum.ClassifyBox(patch.boundingBox) == Frustrum::kOutside)
            continue;
        visiblePatches.PushBack(i);
    }
    // Patches that share an index buffer end up side by side for DrawPatches. If patches 0, 1 and
    // 2 use buffers 7, 4 and 7, the order becomes 1, 0, 2. Comparing the indices on a tie makes
    // the result the same every time, which std::sort alone does not promise.
    std::sort(visiblePatches.Begin(), visiblePatches.End(), [this](int32_t a, int32_t b) {
        const uint32_t bufferA = surface.GetPatch(a).indexBuffer;
        const uint32_t bufferB = surface.GetPatch(b).indexBuffer;
        if (bufferA != bufferB)
            return bufferA < bufferB;
        return a < b;
    });
}

bool GlTerrainRenderer::IsPatchCoordValid(const Point& patchCoord) const
{
    return surface.GetLayout().IsPatchCoordValid(patchCoord);
}

int32_t GlTerrainRenderer::GetPatchIndexOfTile(const Point& tileCoord) const
{
    return GetPatchIndex(GetPatchCoordOfTile(tileCoord));
}

Point GlTerrainRenderer::GetPatchCoordOfTile(const Point& tileCoord) const
{
    return TerrainPatchLayout::GetPatchCoordOfTile(tileCoord);
}

int32_t GlTerrainRenderer::GetPatchIndex(const Point& patchCoord) const
{
    // An invalid coordinate is reported, but the lookup still runs, so a caller that is unsure has
    // to ask IsPatchCoordValid first.
    ASSERT_AS(IsPatchCoordValid(patchCoord), "IsGridCoordValid(gridSize, coord)");
    return surface.GetLayout().GetPatchIndex(patchCoord);
}

Point GlTerrainRenderer::GetPatchTileOrigin(int32_t patchIndex) const
{
    // Here and in the three getters below, patchIndex has to lie between 0 and GetPatchCount() -
    // 1.
    return surface.GetPatch(patchIndex).tileOrigin;
}

Size GlTerrainRenderer::GetPatchTileSize(int32_t patchIndex) const
{
    return surface.GetPatch(patchIndex).tileSize;
}

Circle GlTerrainRenderer::GetPatchBoundingSphere(int32_t patchIndex) const
{
    return surface.GetPatch(patchIndex).boundingSphere;
}

Box GlTerrainRenderer::GetPatchBoundingBox(int32_t patchIndex) const
{
    return surface.GetPatch(patchIndex).boundingBox;
}

void GlTerrainRenderer::SetEditable(bool editable)
{
    // Setting the same state again must not recreate the splat texture for nothing.
    if (editable == isEditable)
        return;
    // The flag changes before the texture is recreated, so that the renderer already reports its
    // new state by then.
    isEditable = editable;
    splatTexture.Recreate();
    OUTPUT_PRINT(isEditable ? "D3D9TerrainRenderer is now editable." : "D3D9TerrainRenderer is no longer editable.");
}

void GlTerrainRenderer::PaintSplat(const Vector3& position, float radius, float feather, float strength,
                                   int32_t channel)
{
    // A renderer that is not editable has no copy to paint into: the brush paints nothing.
    if (!ASSERT(isEditable))
        return;
    splatTexture.Paint(position, radius, feather, strength, channel);
}

void GlTerrainRenderer::UpdatePatchHeights(const Point& firstTile, const Point& lastTile)
{
    surface.UpdatePatchHeights(firstTile, lastTile);
}

void GlTerrainRenderer::OnHeightChangingFinished()
{
    ProfilerScope scope("patchGroups-OnHeightChangingFinished");
}

void GlTerrainRenderer::LoseDeviceObjects()
{
    surface.DestroyBuffers();
    splatTexture.Lose();
}

void GlTerrainRenderer::ResetDeviceObjects()
{
    // Buffers are made only when there are none, as after LoseDeviceObjects, so a repeated reset
    // does not make a second set.
    if (surface.GetIndexBufferCount() == 0)
        surface.CreateBuffers();
    splatTexture.Reset();
}

// Draws every patch from straight above into a temporary texture, reads it back and writes it as a
// TGA. The previous framebuffer and viewport are restored before the file is written, so a failed
// write leaves them in order too.
void GlTerrainRenderer::SaveSnapshot(const char* fileName, const Size& textureSize)
{
    ProfilerScope scope("D3D9TerrainRenderer::SaveSnapshot");
    Shader* shader = g_shaderSystem != nullptr ? g_shaderSystem->GetShader(ShaderId::TerrainSurface) : nullptr;
    // Checked before any OpenGL object is made, so this return has nothing to undo. The limit of
    // 16384 also keeps both sizes within the 16-bit fields of the TGA header.
    if (!ASSERT(gl.Device() != NULL) || !ASSERT(shader != NULL) ||
        !ASSERT(textureSize.width > 0 && textureSize.height > 0 && textureSize.width <= 16384 &&
                textureSize.height <= 16384))
        return;
    GLint previousFramebuffer = 0;
    GLint previousViewport[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, previousViewport);

    GLuint snapshotTexture = 0;
    GLuint framebuffer = 0;
    GL_CHECK(glGenTextures(1, &snapshotTexture));
    glBindTexture(GL_TEXTURE_2D, snapshotTexture);
    // The null pointer only reserves the storage; the clear below gives it its first contents.
    GL_CHECK(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, textureSize.width, textureSize.height, 0, GL_RGBA,
                          GL_UNSIGNED_BYTE, nullptr));
    glBindTexture(GL_TEXTURE_2D, 0);
    GL_CHECK(glGenFramebuffers(1, &framebuffer));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Only colour is attached. Without a depth buffer the depth test always passes, so where
    // patches overlap the one drawn later wins.
    GL_CHECK(glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, snapshotTexture, 0));
    GL_CHECK(glViewport(0, 0, textureSize.width, textureSize.height));
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    Update();
    terrainMaterials.ApplyShaderParams(*shader, false);
    const Vector3 centre = terrainSurface.GetCenter();
    // The view runs along the y axis, so y cannot serve as the up direction; z takes its place.
    const Basis eye(centre + Vector3(0.0f, kSnapshotEyeHeight, 0.0f), centre, Vector3(0.0f, 0.0f, 1.0f));
    Matrix44 view;
    view.SetInverseRigid(eye.rotation, eye.position);
    Matrix44 projection;
    const Size& tileCounts = terrainSurface.GetTileCounts();
    // The view spans one world unit per tile, whatever the texture's size. With 128 by 64 tiles in
    // a 1024 by 1024 texture a tile becomes 8 pixels wide and 16 high.
    projection.SetOrthographic(float(tileCounts.width), float(tileCounts.height), kSnapshotNearZ, kSnapshotFarZ);
    shader->SetMatrix(ShaderParam::WorldViewProjectionTransform, view * projection);
    ApplySplatTexture(*shader);
    shader->CommitParamChanges();
    shader->Start(ShaderTechnique::Render);
    // No camera culls here: the list simply names every patch from 0 up.
    std::vector<int32_t> everyPatch(static_cast<size_t>(surface.GetPatchCount()));
    for (size_t i = 0; i < everyPatch.size(); ++i)
        everyPatch[i] = int32_t(i);
    DrawPatches(everyPatch.data(), int32_t(everyPatch.size()));
    shader->Stop();

    std::vector<uint8_t> pixels(size_t(textureSize.width) * size_t(textureSize.height) * 4);
    // Rows of four-byte pixels are always a multiple of 4 long, so this alignment adds no padding
    // and the rows fill the buffer exactly: 3 pixels take 12 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Reads from the bound framebuffer, so it has to come before the previous one is bound again.
    GL_CHECK(glReadPixels(0, 0, textureSize.width, textureSize.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data()));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    glViewport(previousViewport[0], previousViewport[1], previousViewport[2], previousViewport[3]);
    // Deleted only after the previous framebuffer is back, as deleting a bound one would make
    // OpenGL fall back to framebuffer 0.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &snapshotTexture);

    // OpenGL reads the rows from the bottom; the file holds them from the top.
    std::vector<uint8_t> topFirst(pixels.size());
    const size_t rowBytes = size_t(textureSize.width) * 4;
    // With a height of 4, row 0 of the file comes from row 3 of the read pixels and row 3 from row
    // 0.
    for (int32_t y = 0; y < textureSize.height; ++y)
        std::copy_n(pixels.begin() + std::ptrdiff_t(size_t(textureSize.height - 1 - y) * rowBytes), rowBytes,
                    topFirst.begin() + std::ptrdiff_t(size_t(y) * rowBytes));
    if (!WriteWholeFile(fileName, TgaBytesOf(topFirst, textureSize)))
        REPORT_ERROR("Terrain snapshot could not be saved: %s", fileName);
}
