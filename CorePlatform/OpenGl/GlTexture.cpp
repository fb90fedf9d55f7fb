/*
 * Carries a texture from its source bytes or memory copy to an OpenGL object and back out of
 * existence. GetDeviceTexture creates the object on first use: File and Stream textures go through
 * LoadFromMemory, while a Dynamic texture gets a memory copy first and then an empty object.
 * Dynamic writes change the copy between LockDynamic and UnlockDynamic, and the unlock uploads it
 * whole. A nonzero deviceTexture.name is the shared sign that the resource exists, and the size,
 * format and memory queries depend on it. Calls that touch OpenGL need its context current on the
 * calling thread.
 */
#include "CorePlatform/OpenGl/GlTexture.h"

#include "Core/Data/DataSystem.h"
#include "Core/Debug/Memory.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/File/Stream.h"
#include "Core/Render/Color.h"
#include "Core/Render/Texture/DynamicTextureResetCallback.h"
#include "Core/Render/Texture/TextureImage.h"
#include "Core/Render/Texture/TexturePool.h"
#include "Core/Render/Texture/TextureRegistry.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/GlResult.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"

#include <algorithm>
#include <cstring>
#include <epoxy/gl.h>

namespace
{
// Used for the row pitch, the copy's size and the initial upload alike, so the three agree: a
// 256-texel row takes 1024 bytes.
constexpr int32_t kDynamicBytesPerPixel = 4;

// The S3TC form of a DXT format, 0 for an uncompressed one. DXT1 keeps its one-bit alpha.
GLenum CompressedInternalFormat(RenderFormat format)
{
    switch (format)
    {
    case RenderFormat::DXT1:
        return GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
    case RenderFormat::DXT3:
        return GL_COMPRESSED_RGBA_S3TC_DXT3_EXT;
    case RenderFormat::DXT5:
        return GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    default:
        return 0;
    }
}

// Makes a texture object bound to unit 0's 2D target for the caller, keeping the binding it had to
// give back.
class ScopedTextureBinding
{
public:
    // GL_TEXTURE_BINDING_2D reports the active unit's binding, so unit 0 has to be made active
    // before the old name is read; otherwise another unit's texture would be put back on unit 0.
    explicit ScopedTextureBinding(GLuint name)
    {
        glGetIntegerv(GL_ACTIVE_TEXTURE, &previousUnit);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousName);
        glBindTexture(GL_TEXTURE_2D, name);
    }
    // Undone in reverse: the old texture is bound while unit 0 is still active, and only then does
    // the caller's unit return.
    ~ScopedTextureBinding()
    {
        glBindTexture(GL_TEXTURE_2D, GLuint(previousName));
        glActiveTexture(GLenum(previousUnit));
    }
    ScopedTextureBinding(const ScopedTextureBinding&) = delete;
    ScopedTextureBinding& operator=(const ScopedTextureBinding&) = delete;

private:
    GLint previousUnit = GL_TEXTURE0;
    GLint previousName = 0;
};

// Acts on the texture bound at the time. The maximum level must match the levels uploaded, or a
// partial chain is incomplete and does not sample: 3 levels give a maximum of 2. A single level
// also needs a filter without mipmaps, as OpenGL's default minifying filter expects them.
void SetLevelRange(int32_t levelCount)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levelCount - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levelCount > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// Clears the errors earlier calls left, so that the upload's own can be told.
void DiscardPendingErrors()
{
    // Bounded because glGetError can go on returning an error when no context is usable, which
    // would otherwise loop forever.
    for (int32_t i = 0; i < 16 && GlTakeError() != 0; ++i)
    {
    }
}
}

// No OpenGL object is made here, so construction works without a device. The job gets a loader
// only when background loading is allowed and the address is valid. Stream bytes are copied now
// because CreateManagedResources reads them from the cache later, possibly more than once.
GlTexture::GlTexture(GlTextureSystem& system, TextureType type, TextureQualityGroup qualityGroup, const char* name,
                     const DataAddress& address, bool useMipMaps, bool allowBackgroundLoading, Stream* stream)
    : Texture(type, qualityGroup, name, address, useMipMaps, allowBackgroundLoading)
    , system(system)
{
    backgroundJob.mainTexture = this;
    if (allowBackgroundLoading && address.IsValid())
        backgroundJob.loader = &system.GetBackgroundLoader();
    if (type == TextureType::Stream)
        CacheStreamMemory(stream);
}

GlTexture::GlTexture(GlTextureSystem& system, int32_t width, int32_t height)
    : system(system)
    , dynamicWidth(width)
    , dynamicHeight(height)
{
    backgroundJob.mainTexture = this;
}

GlTexture::~GlTexture()
{
    // The system released the resources when a device was there; none is left behind without one.
    ASSERT(deviceTexture.name == 0);
}

void GlTexture::GetResourceSize(bool ensureLoaded, int32_t& width, int32_t& height)
{
    // With ensureLoaded this may load the file on the calling thread. The size is that of the
    // resource after skipped levels, not the file's, and 0 x 0 when there is no resource or the
    // load failed.
    ProfilerScope scope("GlTexture::GetResourceSize");
    if (ensureLoaded)
        GetDeviceTexture();
    width = deviceTexture.name != 0 ? resourceWidth : 0;
    height = deviceTexture.name != 0 ? resourceHeight : 0;
}

int32_t GlTexture::GetBitsPerPixel() const
{
    return deviceTexture.name != 0 ? FormatBitsPerPixel(resourceFormat) : 0;
}

int32_t GlTexture::GetLevelCount() const
{
    return deviceTexture.name != 0 ? resourceLevelCount : 0;
}

bool GlTexture::HasMipMaps() const
{
    // Answers for the file, not the resource, so it holds even when UsesMipMaps or skipping left
    // fewer levels. A 1 x 1 image counts as having its full chain, since it can have no smaller
    // level. False until a valid header has been read.
    if (fileFormat == RenderFormat::Invalid)
        return false;
    return (fileWidth <= 1 && fileHeight <= 1) || fileLevelCount > 1;
}

float GlTexture::GetMemoryUsageMb() const
{
    return static_cast<float>(GetMemorySize()) / 1048576.0f;
}

const char* GlTexture::GetFormatName() const
{
    return FormatName(Type() == TextureType::Dynamic ? RenderFormat::A8R8G8B8 : fileFormat);
}

int32_t GlTexture::GetMipLevelsToSkip() const
{
    // The registry can only lower the quality setting's skip: a quality skip of 2 with a registry
    // maximum of 1 gives 1. A negative maximum sets no limit.
    int32_t skip = system.GetQualityMipLevelsToSkip(QualityGroup());
    TextureRegistryLevels levels;
    if (g_textureRegistry != nullptr && g_textureRegistry->Find(GetName(), levels) && levels.maxMipLevelsToSkip >= 0)
        skip = std::min(skip, levels.maxMipLevelsToSkip);
    return skip;
}

void GlTexture::CreateResource()
{
    // Repeated calls do nothing once the object exists. The managed pass comes first because the
    // default pass may run the reset callback, whose writes need the memory copy to be allocated.
    if (deviceTexture.name != 0 || !system.HasDevice())
        return;
    CreateManagedResources();
    CreateDefaultResources();
}

void GlTexture::ReleaseResource()
{
    if (!system.HasDevice())
        return;
    // For a Dynamic texture this deletes the OpenGL object and the next call frees the copy; for
    // the other types it does nothing and the next call deletes the object.
    ReleaseDefaultResources();
    ReleaseManagedResources();
}

DeviceTexture* GlTexture::GetDeviceTexture()
{
    // The time of use is stamped even when no texture results. A texture that failed to load
    // returns null on later calls without another try, as hasLoadFailed stops the load.
    lastUsedTime = RealTime::GetSeconds();
    if (deviceTexture.name == 0)
        CreateResource();
    return deviceTexture.name != 0 ? &deviceTexture : nullptr;
}

void GlTexture::LockDynamic()
{
    if (!ASSERT_AS(Type() == TextureType::Dynamic, "Type() == TextureType::Dynamic"))
        return;
    // Without a device there is no copy to write: the reset callback fills it once there is one.
    if (dynamicSystemCopy.empty())
        return;
    // The surface writes straight into the copy's memory, so the vector must not be resized or
    // freed until the unlock.
    surface.Lock(dynamicSystemCopy.data(), dynamicWidth, dynamicHeight, dynamicWidth * kDynamicBytesPerPixel,
                 kDynamicBytesPerPixel);
}

void GlTexture::FillDynamic(const Color& color)
{
    if (surface.IsLocked())
        surface.Fill<uint32_t>(Color::ToArgb32(color));
}

void GlTexture::SetDynamicPixel(const Color& color, int32_t x, int32_t y)
{
    if (!surface.IsLocked())
        return;
    if (uint32_t* pixel = surface.PixelAt<uint32_t>(x, y))
        *pixel = Color::ToArgb32(color);
}

void GlTexture::SetDynamicPixels(int32_t width, int32_t height, const void* pixels, int32_t byteSize)
{
    // The sizes are checked even when nothing is locked, so a wrong caller is still reported. The
    // product is taken in 64 bits so that large sizes cannot overflow before the comparison: 64 x
    // 64 texels need 16384 bytes.
    if (!ASSERT_AS(width == dynamicWidth, "width == dynamicSize.width") ||
        !ASSERT_AS(height == dynamicHeight, "height == dynamicSize.height") ||
        !ASSERT_AS(int64_t(width) * height * int64_t(sizeof(uint32_t)) == byteSize,
                   "width * height * sizeof(unsigned int) == dataSize") ||
        !surface.IsLocked())
        return;
    const uint32_t* source = static_cast<const uint32_t*>(pixels);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            if (uint32_t* pixel = surface.PixelAt<uint32_t>(x, y))
                *pixel = source[size_t(y) * size_t(width) + size_t(x)];
}

void GlTexture::UnlockDynamic()
{
    // Without a lock nothing was written, so there is no upload either.
    if (!surface.IsLocked())
        return;
    surface.Unlock();
    UploadDynamicCopy();
}

uint32_t GlTexture::GetMemorySize() const
{
    if (deviceTexture.name == 0)
        return 0;
    uint64_t size = 0;
    // Halves each side per level but never below 1, so a 256 x 64 texture counts its eighth level
    // as 2 x 1. At 32 bits, 256 x 256 with 9 levels comes to 349524 bytes.
    for (int32_t level = 0; level < resourceLevelCount; ++level)
    {
        const uint64_t width = uint64_t(std::max(resourceWidth >> level, 1));
        const uint64_t height = uint64_t(std::max(resourceHeight >> level, 1));
        size += width * height * uint64_t(FormatBitsPerPixel(resourceFormat)) / 8;
    }
    return static_cast<uint32_t>(std::min<uint64_t>(size, UINT32_MAX));
}

void GlTexture::CreateManagedResources()
{
    switch (Type())
    {
    case TextureType::File:
        LoadFromFile();
        break;
    case TextureType::Stream:
        if (!ASSERT_AS(!cachedStreamMemory.empty(), "cachedStreamMemorySize > 0"))
            return;
        LoadFromMemory(cachedStreamMemory.data(), uint32_t(cachedStreamMemory.size()));
        break;
    case TextureType::Dynamic:
        // An existing copy is kept, so texels that survived LoseDynamicResource are not cleared.
        if (dynamicSystemCopy.empty())
            dynamicSystemCopy.assign(size_t(dynamicWidth) * size_t(dynamicHeight) * kDynamicBytesPerPixel, 0);
        break;
    default:
        break;
    }
}

void GlTexture::ReleaseManagedResources()
{
    if (Type() == TextureType::Dynamic)
    {
        // A locked surface still points into the copy that is about to be freed.
        ASSERT_AS(!surface.IsLocked(), "!isLocked");
        dynamicSystemCopy.clear();
        dynamicSystemCopy.shrink_to_fit();
        return;
    }
    // Comes before the check of the name, since a job can be withdrawn for a texture that has no
    // OpenGL object.
    if (Type() == TextureType::File)
        system.GetBackgroundLoader().CancelJob(backgroundJob);
    if (deviceTexture.name == 0)
        return;
    // The memory count and the pool are given the stored resourceMemorySize, the same figure that
    // was added at creation, so the totals balance.
    RemoveResourceMemory();
    if (TexturePool* pool = GetPool())
        pool->RemoveActiveTexture(this, resourceMemorySize);
    glDeleteTextures(1, &deviceTexture.name);
    deviceTexture.name = 0;
}

void GlTexture::CreateDefaultResources()
{
    if (Type() != TextureType::Dynamic)
        return;
    if (!ASSERT_AS(deviceTexture.name == 0, "d3dTexture == NULL"))
        return;
    glGenTextures(1, &deviceTexture.name);
    {
        ScopedTextureBinding binding(deviceTexture.name);
        SetLevelRange(1);
        DiscardPendingErrors();
        // Made empty: the owner's reset callback writes the texels again.
        std::vector<uint8_t> clear(size_t(dynamicWidth) * size_t(dynamicHeight) * kDynamicBytesPerPixel, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, dynamicWidth, dynamicHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     clear.data());
        // A failed allocation leaves name at 0, so the texture counts as absent and a later
        // GetDeviceTexture tries again; hasLoadFailed is not set here.
        const uint32_t error = GlTakeError();
        if (error != 0)
        {
            ReportFailedResult("glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, dynamicSize.width, dynamicSize.height, 0, "
                               "GL_BGRA, GL_UNSIGNED_BYTE, pixels)",
                               error, __FILE__, __LINE__);
            glDeleteTextures(1, &deviceTexture.name);
            deviceTexture.name = 0;
            return;
        }
    }
    resourceFormat = RenderFormat::A8R8G8B8;
    resourceWidth = dynamicWidth;
    resourceHeight = dynamicHeight;
    resourceLevelCount = 1;
    // GetMemorySize reads the name and the resource fields, so it can run only after they are set.
    resourceMemorySize = GetMemorySize();
    AddResourceMemory();
    // Last, because the callback may lock, write and unlock the texture, and the upload at the
    // unlock needs the name already in place.
    if (DynamicTextureResetCallback* callback = GetDynamicTextureResetCallback())
        callback->OnDynamicTextureReset(this);
}

void GlTexture::ReleaseDefaultResources()
{
    if (Type() != TextureType::Dynamic)
        return;
    LoseDynamicResource();
}

void GlTexture::LoseDynamicResource()
{
    // Leaves dynamicSystemCopy alone, unlike ReleaseManagedResources. The next
    // CreateDefaultResources starts from zeroed texels, and the copy reaches the new object at the
    // next unlock.
    if (Type() != TextureType::Dynamic || deviceTexture.name == 0)
        return;
    RemoveResourceMemory();
    glDeleteTextures(1, &deviceTexture.name);
    deviceTexture.name = 0;
}

void GlTexture::LoadFromFile()
{
    if (!GetAddress().IsValid() || hasLoadFailed || deviceTexture.name != 0 || g_dataSystem == nullptr)
        return;
    Stream* stream = g_dataSystem->OpenStreamToReadInternal(GetAddress());
    if (stream == nullptr)
    {
        ReportCreateFailure("the file does not open");
        return;
    }
    // The stream's buffer is decoded and uploaded before the stream is closed, so no pointer into
    // it is needed afterwards.
    LoadFromMemory(stream->GetReadBuffer(), stream->GetReadBufferSize());
    g_dataSystem->CloseStream(stream);
}

void GlTexture::LoadFromMemory(const uint8_t* bytes, uint32_t byteCount)
{
    if (hasLoadFailed || !ASSERT_AS(deviceTexture.name == 0, "d3dTexture == NULL"))
        return;
    ProfilerScope scope("GlTexture::LoadFromMemory");
    TextureImage image;
    const bool isRead = TextureImage::Read(bytes, byteCount, image);
    // Reading can fail in two ways: a bad header leaves the file fields untouched, while a good
    // header with unreadable pixels still fills them, so the format and mip queries can answer for
    // a file that did not load.
    if (!image.IsHeaderValid())
    {
        hasLoadFailed = true;
        REPORT_ERROR("Texture Image Format is invalid: %s", AddressPath());
        return;
    }
    fileFormat = image.format;
    fileWidth = image.FileWidth();
    fileHeight = image.FileHeight();
    fileLevelCount = image.FileLevelCount();
    if (!isRead)
    {
        ReportCreateFailure(image.GetError());
        return;
    }
    // Skipping levels applies to DDS files alone; other images get a chain built from their full
    // size. This runs before the size check, so dropping a level can bring an 8192-texel file
    // within a limit of 4096.
    if (!UsesMipMaps())
        image.KeepTopLevelOnly();
    else if (image.IsFromDds())
        image.DropTopLevels(GetMipLevelsToSkip());
    else
        image.MakeMipChain();

    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (image.width > maxSize || image.height > maxSize)
    {
        ReportCreateFailure("larger than GL_MAX_TEXTURE_SIZE");
        return;
    }
    const GLenum compressed = CompressedInternalFormat(image.format);
    GLuint name = 0;
    glGenTextures(1, &name);
    uint32_t error = 0;
    {
        ScopedTextureBinding binding(name);
        DiscardPendingErrors();
        // Rows of 4-byte pixels are multiples of 4 already, so this alignment adds no padding; a
        // larger value left by other code could misread narrow levels.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        SetLevelRange(image.levelCount);
        // Stops at the first failing level, so error keeps the cause for the report.
        for (int32_t level = 0; level < image.levelCount && error == 0; ++level)
        {
            const GLsizei width = image.LevelWidth(level);
            const GLsizei height = image.LevelHeight(level);
            // GL_RGB8 stores no alpha, so an X8R8G8B8 texture samples as opaque whatever its
            // unused byte holds.
            if (compressed != 0)
                glCompressedTexImage2D(GL_TEXTURE_2D, level, compressed, width, height, 0,
                                       GLsizei(image.LevelByteCount(level)), image.LevelBytes(level));
            else
                glTexImage2D(GL_TEXTURE_2D, level, image.format == RenderFormat::X8R8G8B8 ? GL_RGB8 : GL_RGBA8, width,
                             height, 0, GL_BGRA, GL_UNSIGNED_BYTE, image.LevelBytes(level));
            error = GlTakeError();
        }
    }
    // Works on a local name, so a failed upload never shows up as an existing texture in
    // deviceTexture.
    if (error != 0)
    {
        glDeleteTextures(1, &name);
        ReportCreateFailure(GlErrorName(error));
        return;
    }
    deviceTexture.name = name;
    resourceFormat = image.format;
    resourceWidth = image.width;
    resourceHeight = image.height;
    resourceLevelCount = image.levelCount;
    resourceMemorySize = GetMemorySize();
    AddResourceMemory();
    if (TexturePool* pool = GetPool())
        pool->AddActiveTexture(this, resourceMemorySize);
}

void GlTexture::CacheStreamMemory(Stream* stream)
{
    if (!ASSERT_AS(Type() == TextureType::Stream, "textureType == TextureType::Stream") ||
        !ASSERT_AS(cachedStreamMemory.empty(), "cachedStreamMemory == NULL") || !ASSERT(stream != nullptr))
        return;
    const uint32_t size = stream->GetReadBufferSize();
    OUTPUT_PRINT("D3D9Texture (%s) is caching stream memory : %d bytes", GetName(), int32_t(size));
    const uint8_t* bytes = stream->GetReadBuffer();
    // A stream without a buffer leaves the cache empty, which CreateManagedResources later reports
    // instead of loading.
    if (bytes != nullptr)
        cachedStreamMemory.assign(bytes, bytes + size);
}

void GlTexture::ReportCreateFailure(const char* reason)
{
    // Set before reporting and cleared by ForgetLoadFailure; until then both load methods return
    // at once.
    hasLoadFailed = true;
    REPORT_ERROR("Failed to create texture: %s (%s)", AddressPath(), reason);
}

const char* GlTexture::AddressPath() const
{
    return GetAddress().IsValid() ? GetAddress().GetPath() : "???";
}

void GlTexture::AddResourceMemory()
{
    if (g_memory != nullptr)
        g_memory->AddObjectMemory(resourceMemorySize);
}

void GlTexture::RemoveResourceMemory()
{
    if (g_memory != nullptr)
        g_memory->RemoveObjectMemory(resourceMemorySize);
}

void GlTexture::UploadDynamicCopy()
{
    // Needs both halves: the object to write to and the copy to read from. It replaces the texels
    // of the existing storage, so the size must still be the one used at creation.
    if (deviceTexture.name == 0 || dynamicSystemCopy.empty())
        return;
    ScopedTextureBinding binding(deviceTexture.name);
    GL_CHECK(glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, dynamicWidth, dynamicHeight, GL_BGRA, GL_UNSIGNED_BYTE,
                             dynamicSystemCopy.data()));
}
