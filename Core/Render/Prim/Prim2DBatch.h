// What the quad and triangle batches share: the batch state between StartRendering and
// StopRendering, the active shader and texture, and a cache of Capacity items drawn together at a
// flush. A full cache is flushed early, with one warning for the life of the batch. The shader's
// texture binding and the drawing itself belong to the device side.
#pragma once

#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/Shader/ShaderId.h"
#include "Core/Type/FixedVector.h"
#include "Core/Utility/Output.h"

#include <cstdint>

class DeviceTexture;
class Texture;

template <typename Item, int32_t Capacity>
class Prim2DBatch
{
public:
    using Cache = FixedVector<Item, Capacity>;

    // Stopped by now: no shader, no texture (reported otherwise).
    virtual ~Prim2DBatch()
    {
        ASSERT_AS(activeShader == ShaderId::Invalid, "activeShader == NULL");
        ASSERT_AS(activeTexture == nullptr, "activeTexture == NULL");
    }

    virtual void Setup() = 0;
    virtual void Teardown() = 0;

    void StopRendering()
    {
        Flush();
        SetTexture(nullptr);
        activeShader = ShaderId::Invalid;
        if (ASSERT(isRendering))
            isRendering = false;
    }

    // Flushes and binds the texture (none included) when it is not the active one; the texture
    // already active, and not none, changes nothing.
    void SetTexture(Texture* texture)
    {
        ProfilerScope scope(setTextureScopeName);
        ASSERT(isRendering);
        if (activeTexture != nullptr && activeTexture == texture)
            return;
        Flush();
        if (ASSERT_AS(activeShader != ShaderId::Invalid, "activeShader != NULL"))
            BindTexture(activeShader, texture);
        activeTexture = texture;
    }

    // Binds a device's image directly (a render target), none for the shader's default.
    void SetDeviceTexture(DeviceTexture* deviceTexture)
    {
        Flush();
        if (ASSERT_AS(activeShader != ShaderId::Invalid, "activeShader != NULL"))
            BindDeviceTexture(activeShader, deviceTexture);
        activeTexture = nullptr;
    }

    // Draws the cache with the active shader and empties it; without a shader it is emptied only.
    void Flush()
    {
        ProfilerScope scope(flushScopeName);
        if (cache.Count() > 0)
        {
            if (ASSERT_AS(activeShader != ShaderId::Invalid, "activeShader != NULL"))
                RenderBuffers(activeShader, cache);
        }
        cache.Clear();
    }

    bool IsRendering() const { return isRendering; }
    ShaderId GetActiveShader() const { return activeShader; }
    Texture* GetActiveTexture() const { return activeTexture; }
    const Cache& GetCache() const { return cache; }

protected:
    Prim2DBatch(const char* cacheWarning, const char* setTextureScopeName, const char* flushScopeName)
        : cacheWarning(cacheWarning)
        , setTextureScopeName(setTextureScopeName)
        , flushScopeName(flushScopeName)
    {
    }

    void StartBatch(ShaderId shaderId, Texture* texture)
    {
        if (ASSERT(!isRendering))
            isRendering = true;
        ASSERT_AS(activeShader == ShaderId::Invalid, "activeShader == NULL");
        const int32_t index = static_cast<int32_t>(shaderId);
        activeShader =
            ASSERT_AS(index >= 0 && index < kShaderIdCount, "IsIndexValid(i)") ? shaderId : ShaderId::Invalid;
        ASSERT_AS(activeTexture == nullptr, "activeTexture == NULL");
        SetTexture(texture);
    }

    // The next cache slot; a full cache is flushed first.
    Item& Append()
    {
        if (!cache.CanPushBack())
        {
            if (isCacheWarningDue)
            {
                isCacheWarningDue = false;
                OUTPUT_PRINT("%s", cacheWarning);
            }
            Flush();
        }
        return cache.PushBack();
    }

    // The device side's part: the shader's DiffuseTexture (committed at once), and the drawing of a
    // cache with the shader started around it.
    virtual void BindTexture(ShaderId shader, Texture* texture) = 0;
    virtual void BindDeviceTexture(ShaderId shader, DeviceTexture* deviceTexture) = 0;
    virtual void RenderBuffers(ShaderId shader, const Cache& items) = 0;

private:
    const char* cacheWarning;
    const char* setTextureScopeName;
    const char* flushScopeName;
    bool isRendering = false;
    ShaderId activeShader = ShaderId::Invalid;
    Texture* activeTexture = nullptr;
    Cache cache;
    bool isCacheWarningDue = true;
};
