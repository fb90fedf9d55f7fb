/*
 * Keeps a square terrain texture in OpenGL and, for editing, two copies in memory: packed ARGB
 * pixels and float colours. Loading decodes a DDS file and stretches it to the fixed side; with an
 * editable renderer the pixels pass through the memory copies and CommitEdits uploads them. Paint
 * changes only the memory copies, so its result is not drawn until CommitEdits. Save writes the
 * pixel copy, or the texture read back when there is none. Lose and Reset bracket a device change,
 * and mustRecreate carries the need to rebuild from one to the other.
 */
#include "CorePlatform/OpenGl/GlTerrainTexture.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/File/File.h"
#include "Core/File/FileSystem.h"
#include "Core/Render/Terrain/TerrainPackage.h"
#include "Core/Render/Terrain/TerrainRenderSurface.h"
#include "Core/Render/Texture/TextureImage.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/GlResult.h"
#include "CorePlatform/OpenGl/GlTerrainRenderer.h"

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>

namespace
{
constexpr int32_t kTerrainTextureSide = GlTerrainTexture::kTextureSize;
constexpr size_t kTerrainTexelCount = size_t(kTerrainTextureSide) * size_t(kTerrainTextureSide);
// 1024 down to 1 x 1.
constexpr int32_t kTerrainTextureLevels = 11;
constexpr float kByteToUnit = 0.003921569f;

// The texture bound to unit 0's 2D target, put back when the scope ends.
class ScopedTerrainTextureBinding
{
public:
    // The query and both bindings act on the active texture unit, so the unit must stay the same
    // for the whole scope.
    explicit ScopedTerrainTextureBinding(uint32_t name)
    {
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
        glBindTexture(GL_TEXTURE_2D, name);
    }
    ~ScopedTerrainTextureBinding() { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous)); }
    ScopedTerrainTextureBinding(const ScopedTerrainTextureBinding&) = delete;
    ScopedTerrainTextureBinding& operator=(const ScopedTerrainTextureBinding&) = delete;

private:
    GLint previous = 0;
};

// Red sits in bits 16 to 23 and alpha in the top byte: 0x80FF0000 gives red 1, green 0, blue 0 and
// alpha about 0.502.
Color ColorOfArgb(uint32_t argb)
{
    return Color(float((argb >> 16) & 0xFF) * kByteToUnit, float((argb >> 8) & 0xFF) * kByteToUnit,
                 float(argb & 0xFF) * kByteToUnit, float((argb >> 24) & 0xFF) * kByteToUnit);
}

uint32_t ReadLittleEndian32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

// Level 0 of the image stretched to the texture's side, each channel sampled bilinearly at the
// destination texel's centre.
void ResampleBilinear(const TextureImage& image, std::vector<uint32_t>& pixels)
{
    const uint8_t* source = image.LevelBytes(0);
    const int32_t width = image.LevelWidth(0);
    const int32_t height = image.LevelHeight(0);
    const bool isOpaque = image.format == RenderFormat::X8R8G8B8;
    const auto sourceAt = [&](int32_t x, int32_t y) {
        const uint32_t value = ReadLittleEndian32(source + (size_t(y) * size_t(width) + size_t(x)) * 4);
        // In X8R8G8B8 the top byte carries no alpha, so it is set to 255.
        return isOpaque ? value | 0xFF000000u : value;
    };
    pixels.assign(kTerrainTexelCount, 0);
    if (width == kTerrainTextureSide && height == kTerrainTextureSide)
    {
        for (size_t i = 0; i < kTerrainTexelCount; ++i)
            pixels[i] = sourceAt(int32_t(i % size_t(width)), int32_t(i / size_t(width)));
        return;
    }
    const float scaleX = float(width) / float(kTerrainTextureSide);
    const float scaleY = float(height) / float(kTerrainTextureSide);
    for (int32_t y = 0; y < kTerrainTextureSide; ++y)
    {
        // Source position of the texel's centre, held inside the image. From a height of 512 the
        // scale is 0.5: row 0 gives -0.25, clamped to 0; row 1 gives 0.25, a quarter of the way
        // from source row 0 to 1; row 1023 gives 511.25, clamped to 511, where y1 is held at 511
        // too.
        const float sy = std::clamp((float(y) + 0.5f) * scaleY - 0.5f, 0.0f, float(height - 1));
        const int32_t y0 = int32_t(sy);
        const int32_t y1 = std::min(y0 + 1, height - 1);
        const float fy = sy - float(y0);
        for (int32_t x = 0; x < kTerrainTextureSide; ++x)
        {
            const float sx = std::clamp((float(x) + 0.5f) * scaleX - 0.5f, 0.0f, float(width - 1));
            const int32_t x0 = int32_t(sx);
            const int32_t x1 = std::min(x0 + 1, width - 1);
            const float fx = sx - float(x0);
            const uint32_t corners[4] = {sourceAt(x0, y0), sourceAt(x1, y0), sourceAt(x0, y1), sourceAt(x1, y1)};
            uint32_t result = 0;
            for (int32_t shift = 0; shift < 32; shift += 8)
            {
                const auto channel = [&](int32_t i) { return float((corners[i] >> shift) & 0xFF); };
                const float top = channel(0) + (channel(1) - channel(0)) * fx;
                const float bottom = channel(2) + (channel(3) - channel(2)) * fx;
                const float value = top + (bottom - top) * fy;
                // Adding 0.5 rounds to the nearest byte: 10 and 20 at a fraction of 0.25 give
                // 12.5, stored as 13.
                result |= uint32_t(std::clamp(int32_t(value + 0.5f), 0, 255)) << shift;
            }
            pixels[size_t(y) * kTerrainTextureSide + size_t(x)] = result;
        }
    }
}

void AppendLittleEndian32(std::vector<uint8_t>& bytes, uint32_t value)
{
    for (int32_t shift = 0; shift < 32; shift += 8)
        bytes.push_back(uint8_t(value >> shift));
}

// A DDS file of one A8R8G8B8 level of the texture's side.
std::vector<uint8_t> DdsBytesOf(const std::vector<uint32_t>& pixels)
{
    std::vector<uint8_t> bytes = {'D', 'D', 'S', ' '};
    // The 124 header bytes after the magic are these 28, the 44 zeros, the 32 of the pixel format
    // and the 20 of the caps, so the pixels start at byte 128. The flags announce caps, height,
    // width, pitch and pixel format; the pitch is four bytes per texel.
    const uint32_t header[] = {124,
                               0x1 | 0x2 | 0x4 | 0x8 | 0x1000,
                               uint32_t(kTerrainTextureSide),
                               uint32_t(kTerrainTextureSide),
                               uint32_t(kTerrainTextureSide) * 4,
                               0,
                               0};
    for (uint32_t value : header)
        AppendLittleEndian32(bytes, value);
    bytes.resize(bytes.size() + 44, 0);
    // 32-bit RGB with alpha; the masks match the packed pixels, which go out lowest byte first as
    // blue, green, red, alpha.
    const uint32_t pixelFormat[] = {32, 0x40 | 0x1, 0, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    for (uint32_t value : pixelFormat)
        AppendLittleEndian32(bytes, value);
    const uint32_t caps[] = {0x1000, 0, 0, 0, 0};
    for (uint32_t value : caps)
        AppendLittleEndian32(bytes, value);
    for (uint32_t pixel : pixels)
        AppendLittleEndian32(bytes, pixel);
    return bytes;
}
}

GlTerrainTexture::GlTerrainTexture(GlTerrainRenderer& renderer, const char* textureName)
    : terrainRenderer(renderer)
    , name(textureName)
{
}

GlTerrainTexture::~GlTerrainTexture()
{
    ASSERT_AS(texture.name == 0, "texture == NULL");
    ASSERT_AS(editableTexture.empty(), "editableTexture == NULL");
}

void GlTerrainTexture::CreateEmpty()
{
    OUTPUT_PRINT("D3D9Terrain: Creating %d x %d %s Texture. (Empty)", kTerrainTextureSide, kTerrainTextureSide, name);
    if (!ASSERT_AS(texture.name == 0, "texture == NULL"))
        return;
    // Passing no pixels only reserves level 0; its content is undefined until CommitEdits uploads
    // the editable copy at the end.
    CreateTexture(nullptr);
    texels.SetSize(Size(kTerrainTextureSide, kTerrainTextureSide));
    texels.Fill(GetDefaultColor());
    if (!ASSERT_AS(editableTexture.empty(), "editableTexture == NULL"))
        return;
    CreateEditableCopy(nullptr);
    WriteTexelsIntoEditableCopy();
    CommitEdits();
}

bool GlTerrainTexture::LoadFromFile(const char* path)
{
    ProfilerScope scope("D3D9TerrainTexture::LoadFromFile");
    OUTPUT_PRINT("D3D9Terrain: Creating %d x %d %s Texture. (FromFile: %s)", kTerrainTextureSide, kTerrainTextureSide,
                 name, path);
    if (!ASSERT_AS(texture.name == 0, "texture == NULL"))
        return false;
    std::vector<uint32_t> pixels;
    // Decoding comes before any OpenGL call, so a file that fails leaves no texture behind.
    if (!DecodeFile(path, pixels))
        return false;
    // An editable texture is filled through the memory copies, so that texels, pixels and the
    // texture start out equal and Paint can continue from them.
    if (terrainRenderer.IsEditable())
    {
        CreateTexture(nullptr);
        if (!ASSERT_AS(editableTexture.empty(), "editableTexture == NULL"))
            return false;
        CreateEditableCopy(pixels.data());
        ReadEditableCopyIntoTexels();
        CommitEdits();
        return true;
    }
    CreateTexture(pixels.data());
    return true;
}

bool GlTerrainTexture::DecodeFile(const char* path, std::vector<uint32_t>& pixels) const
{
    File* file =
        g_fileSystem != nullptr ? g_fileSystem->OpenFile(path, FileAccess::Read, FileTranslation::Binary) : nullptr;
    if (file == nullptr)
    {
        REPORT_ERROR("Terrain %s texture file does not open; the terrain draws without it: %s", name, path);
        return false;
    }
    const int32_t size = std::max(file->GetSize(), 0);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // An empty file skips the read and is left for ReadDds to judge. The file is closed before the
    // result is checked, so a failed read closes it too.
    const bool isRead = size == 0 || file->ReadBytes(bytes.data(), size);
    g_fileSystem->CloseFile(file);
    TextureImage image;
    // If the read failed, ReadDds does not run, which is why the report takes the image's error
    // only when isRead is true.
    if (!isRead || !TextureImage::ReadDds(bytes.data(), bytes.size(), image))
    {
        REPORT_ERROR("Terrain %s texture is not a readable DDS image (%s); the terrain draws without it: %s", name,
                     isRead ? image.GetError() : "the file does not read", path);
        return false;
    }
    if (!image.HasPixels())
    {
        REPORT_ERROR("Terrain %s texture holds no 32-bit pixels; the terrain draws without it: %s", name, path);
        return false;
    }
    ResampleBilinear(image, pixels);
    return true;
}

void GlTerrainTexture::LoadFromPackage(const TerrainPackage& package)
{
    FilePath path;
    package.GetFilePath(path, GetItemName());
    // Kept for Recreate and Reset, which load this file again; an empty name makes them create the
    // empty texture.
    fileName = path.GetBuffer();
    FilePath packageName;
    OUTPUT_PRINT("D3D9Terrain: Extracting Texture from %s to %s...", package.GetDisplayName(packageName),
                 path.GetBuffer());
    if (path.IsEmpty())
        return;
    LoadFromFile(path);
}

bool GlTerrainTexture::Save(const TerrainPackage& package)
{
    FilePath path;
    if (package.GetLocalPath(path, GetItemName())[0] == '\0' || !HasTexture())
        return false;
    std::vector<uint32_t> pixels(kTerrainTexelCount, 0);
    // The editable copy is preferred because it includes paint not yet uploaded.
    if (HasEditableCopy())
    {
        pixels = editableTexture;
    }
    else
    {
        ScopedTerrainTextureBinding binding(texture.name);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        // This format and type deliver each texel as 0xAARRGGBB in a uint32_t, whatever the
        // machine's byte order, the same packing as the editable copy.
        GL_CHECK(glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data()));
    }
    const std::vector<uint8_t> bytes = DdsBytesOf(pixels);
    File* file = g_fileSystem->OpenFile(path, FileAccess::Write, FileTranslation::Binary);
    if (file == nullptr)
    {
        REPORT_ERROR("Terrain %s texture could not be saved: %s", name, path.GetBuffer());
        return false;
    }
    const bool isWritten = file->WriteBytes(bytes.data(), int32_t(bytes.size()));
    g_fileSystem->CloseFile(file);
    if (!isWritten)
        REPORT_ERROR("Terrain %s texture could not be saved: %s", name, path.GetBuffer());
    return isWritten;
}

// Rebuilds in one call. mustRecreate may already be set by an earlier Lose, in which case the
// texture is built although none exists now.
void GlTerrainTexture::Recreate()
{
    if (HasTexture())
        mustRecreate = true;
    Release();
    if (mustRecreate)
    {
        if (!fileName.IsEmpty())
            LoadFromFile(fileName);
        else
            CreateEmpty();
    }
    mustRecreate = false;
}

void GlTerrainTexture::Lose()
{
    // Must be noted before Release clears the name. The flag is only ever set here, so a second
    // Lose before Reset does not cancel the rebuild.
    if (HasTexture())
        mustRecreate = true;
    Release();
}

void GlTerrainTexture::Reset()
{
    if (!mustRecreate)
        return;
    mustRecreate = false;
    if (!fileName.IsEmpty())
        LoadFromFile(fileName);
    else
        CreateEmpty();
}

void GlTerrainTexture::Release()
{
    if (texture.name != 0)
        glDeleteTextures(1, &texture.name);
    texture.name = 0;
    ASSERT_AS(!editableSurface.IsLocked(), "!isLocked");
    editableTexture.clear();
    // clear keeps the capacity; this asks for the memory to be returned, about 4 MB at a side of
    // 1024.
    editableTexture.shrink_to_fit();
    texels.SetSize(Size(0, 0));
}

void GlTerrainTexture::Paint(const Vector3& position, float radius, float feather, float strength, int32_t channel)
{
    if (!HasEditableCopy() || !ASSERT_AS(channel >= 0 && channel < TerrainSplatBrush::kChannelCount, "false"))
        return;
    const Size& tileCounts = terrainRenderer.GetTerrainSurface().GetTileCounts();
    PointRange range;
    if (!TerrainSplatBrush::GetTexelRange(position, radius, tileCounts, range) || !std::isfinite(feather) ||
        !std::isfinite(strength))
        return;
    const PointRange texture(Point(0, 0), Size(kTerrainTextureSide, kTerrainTextureSide));
    // The brush may reach past the edge; clipping keeps the index x + y * side inside the arrays.
    // The early returns all come before the Lock, so none leaves the surface locked.
    if (!range.Intersect(texture))
        return;
    editableSurface.Lock(reinterpret_cast<uint8_t*>(editableTexture.data()), kTerrainTextureSide, kTerrainTextureSide,
                         kTerrainTextureSide * 4, 4);
    const Point last = range.Max();
    for (int32_t y = range.anchor.y; y <= last.y; ++y)
    {
        for (int32_t x = range.anchor.x; x <= last.x; ++x)
        {
            const float weight =
                TerrainSplatBrush::GetTexelWeight(Point(x, y), position, radius, feather, strength, tileCounts);
            // The rule works on the float colour and the pixel is derived from it. Many weak
            // strokes can therefore add up: a change of 0.001 is less than one byte step of about
            // 0.0039 and could be lost if the byte were the source.
            Color& texel = texels[x + y * kTerrainTextureSide];
            TerrainSplatBrush::ApplyWeightRule(texel, channel, weight);
            if (uint32_t* pixel = editableSurface.PixelAt<uint32_t>(x, y))
                *pixel = Color::ToArgb32(texel);
        }
    }
    editableSurface.Unlock();
}

// Uploads the whole level and rebuilds the mipmaps however little was painted, so it fits once
// after a run of Paint calls rather than after each.
void GlTerrainTexture::CommitEdits()
{
    if (!HasEditableCopy() || !HasTexture())
        return;
    UploadLevels(editableTexture.data());
}

// texture.name must be 0 on entry, as the old name is overwritten without being deleted.
void GlTerrainTexture::CreateTexture(const uint32_t* pixels)
{
    GLuint created = 0;
    GL_CHECK(glGenTextures(1, &created));
    texture.name = created;
    texture.target = GL_TEXTURE_2D;
    ScopedTerrainTextureBinding binding(created);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kTerrainTextureLevels - 1);
    GL_CHECK(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTerrainTextureSide, kTerrainTextureSide, 0, GL_BGRA,
                          GL_UNSIGNED_INT_8_8_8_8_REV, pixels));
    if (pixels != nullptr)
        GL_CHECK(glGenerateMipmap(GL_TEXTURE_2D));
}

void GlTerrainTexture::UploadLevels(const uint32_t* pixels)
{
    ScopedTerrainTextureBinding binding(texture.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    GL_CHECK(glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kTerrainTextureSide, kTerrainTextureSide, GL_BGRA,
                             GL_UNSIGNED_INT_8_8_8_8_REV, pixels));
    // The smaller levels must follow level 0, or terrain seen from afar would show the old
    // content.
    GL_CHECK(glGenerateMipmap(GL_TEXTURE_2D));
}

void GlTerrainTexture::CreateEditableCopy(const uint32_t* pixels)
{
    if (pixels != nullptr)
        editableTexture.assign(pixels, pixels + kTerrainTexelCount);
    else
        editableTexture.assign(kTerrainTexelCount, 0);
}

void GlTerrainTexture::ReadEditableCopyIntoTexels()
{
    texels.SetSize(Size(kTerrainTextureSide, kTerrainTextureSide));
    editableSurface.Lock(reinterpret_cast<uint8_t*>(editableTexture.data()), kTerrainTextureSide, kTerrainTextureSide,
                         kTerrainTextureSide * 4, 4);
    ASSERT(editableSurface.IsLocked());
    for (int32_t y = 0; y < kTerrainTextureSide; ++y)
    {
        for (int32_t x = 0; x < kTerrainTextureSide; ++x)
        {
            if (const uint32_t* pixel = editableSurface.PixelAt<uint32_t>(x, y))
                texels[x + y * kTerrainTextureSide] = ColorOfArgb(*pixel);
        }
    }
    editableSurface.Unlock();
    ASSERT_AS(!editableSurface.IsLocked(), "!isLocked");
    OUTPUT_PRINT("D3D9Terrain: Editable Weights initialized from texture.");
}

// Packs the float colours back into bytes. CreateEmpty relies on it, since its editable copy
// starts as zeros whatever the default colour is.
void GlTerrainTexture::WriteTexelsIntoEditableCopy()
{
    if (HasEditableCopy())
    {
        editableSurface.Lock(reinterpret_cast<uint8_t*>(editableTexture.data()), kTerrainTextureSide,
                             kTerrainTextureSide, kTerrainTextureSide * 4, 4);
        for (int32_t y = 0; y < kTerrainTextureSide; ++y)
        {
            for (int32_t x = 0; x < kTerrainTextureSide; ++x)
            {
                if (uint32_t* pixel = editableSurface.PixelAt<uint32_t>(x, y))
                    *pixel = Color::ToArgb32(texels[x + y * kTerrainTextureSide]);
            }
        }
        editableSurface.Unlock();
    }
    OUTPUT_PRINT("D3D9Terrain: Editable Texture rebuilt");
}
