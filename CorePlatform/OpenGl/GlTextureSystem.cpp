/*
 * Makes and deletes the OpenGL textures and passes the device's create, reset, lose and destroy
 * passes on to every texture in the list. Setup joins the device's callbacks and Teardown leaves
 * them, with one flag guarding the registration and another telling the destructor whether a
 * teardown is still due. Textures hold managed and default resources: creation makes the managed
 * ones first, destruction releases the default ones first. The background loader is synchronised
 * from the update call, at an interval read from a setting.
 */
#include "CorePlatform/OpenGl/GlTextureSystem.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"
#include "CorePlatform/OpenGl/Gl.h"
#include "CorePlatform/OpenGl/GlTexture.h"

namespace
{
constexpr const char* kGlTextureSettingsGroupName = "Render-Textures";
constexpr float kDefaultBackgroundLoaderSyncInterval = 1.5f;
constexpr int32_t kDefaultBackgroundLoaderFinishQueueMaxSize = 2;

GlTexture* AsGlTexture(Texture* texture)
{
    // The cast is unchecked. It holds because both factory methods of this class make nothing but
    // GlTexture objects.
    return static_cast<GlTexture*>(texture);
}
}

// Members are initialised in the order the header declares them, so the queue-size setting exists
// before the loader is built from it. Declaring the loader above the settings would hand it an
// unconstructed object.
GlTextureSystem::GlTextureSystem(Gl& gl)
    : isBackgroundLoaderEnabled("IsBackgroundLoaderEnabled", kGlTextureSettingsGroupName, false)
    , backgroundLoaderSyncInterval("BackgroundLoaderSyncInterval", kGlTextureSettingsGroupName,
                                   kDefaultBackgroundLoaderSyncInterval)
    , backgroundLoaderFinishQueueMaxSize("BackgroundLoaderFinishQueueMaxSize", kGlTextureSettingsGroupName,
                                         kDefaultBackgroundLoaderFinishQueueMaxSize)
    , gl(gl)
    , backgroundLoader(backgroundLoaderFinishQueueMaxSize)
{
}

GlTextureSystem::~GlTextureSystem()
{
    // A virtual call made in a destructor runs this class's own version, while the members it uses
    // are still alive.
    if (isSetup)
        Teardown();
}

void GlTextureSystem::UpdateBackgroundLoader()
{
    ProfilerScope scope("GlTextureSystem::UpdateBackgroundLoader");
    const float now = RealTime::GetSeconds();
    // The interval is read on each call, so a changed setting takes effect at once. With 1.5 and a
    // last run at 10.0, a call at 11.5 still returns and one at 11.6 synchronises.
    if (now - lastSynchronizeTime <= backgroundLoaderSyncInterval.GetValue())
        return;
    backgroundLoader.Synchronize();
    lastSynchronizeTime = now;
}

void GlTextureSystem::RegisterSettings()
{
    TextureSystem::RegisterSettings();
    if (!ASSERT(g_settingSystem != nullptr))
        return;
    g_settingSystem->AddSetting(&isBackgroundLoaderEnabled);
    g_settingSystem->AddSetting(&backgroundLoaderSyncInterval);
    g_settingSystem->AddSetting(&backgroundLoaderFinishQueueMaxSize);
}

void GlTextureSystem::UnregisterSettings()
{
    TextureSystem::UnregisterSettings();
    if (!ASSERT(g_settingSystem != nullptr))
        return;
    g_settingSystem->RemoveSetting(&isBackgroundLoaderEnabled);
    g_settingSystem->RemoveSetting(&backgroundLoaderSyncInterval);
    g_settingSystem->RemoveSetting(&backgroundLoaderFinishQueueMaxSize);
}

void GlTextureSystem::Setup()
{
    isSetup = true;
    if (!isRegistered)
    {
        // Set before joining, because joining a live device runs the create and reset passes from
        // inside the call.
        isRegistered = true;
        gl.AddDeviceChangeCallback(this);
    }
    if (isBackgroundLoaderEnabled.GetValue())
    {
        OUTPUT_PRINT("***********************");
        OUTPUT_PRINT("Background Loading of textures requested but not available. Under construction...");
        OUTPUT_PRINT("***********************");
    }
    // Counting starts here, so the first synchronisation comes one interval after setup and not on
    // the first update.
    lastSynchronizeTime = RealTime::GetSeconds();
}

void GlTextureSystem::Teardown()
{
    // The textures must have been destroyed by now. The assertion only reports leftovers; the
    // teardown goes on either way.
    ASSERT_AS(GetTextures().empty(), "textures.Count() == 0");
    backgroundLoader.Teardown();
    if (isRegistered)
    {
        isRegistered = false;
        gl.RemoveDeviceChangeCallback(this);
    }
    isSetup = false;
}

bool GlTextureSystem::HasDevice() const
{
    return gl.Device() != nullptr;
}

Texture* GlTextureSystem::NewTexture(TextureType type, TextureQualityGroup qualityGroup, const char* name,
                                     const DataAddress& address, bool useMipMaps, bool allowBackgroundLoading,
                                     Stream* stream)
{
    ASSERT(isSetup);
    // A stream given with any other type is reported here, then replaced by null in the
    // construction below.
    if (type != TextureType::Stream && stream != nullptr)
        ASSERT_AS(stream == nullptr, "stream == NULL");
    return new GlTexture(*this, type, qualityGroup, name, address, useMipMaps, allowBackgroundLoading,
                         type == TextureType::Stream ? stream : nullptr);
}

Texture* GlTextureSystem::NewDynamicTexture(int32_t width, int32_t height)
{
    ASSERT(isSetup);
    // A size that is not positive yields null, so callers must check the result.
    if (!ASSERT(width > 0 && height > 0))
        return nullptr;
    GlTexture* texture = new GlTexture(*this, width, height);
    // Without a device the texture starts with no resources, and the create and reset passes are
    // what make them later. The order here, managed then default, is the order of those two
    // passes.
    if (HasDevice())
    {
        texture->CreateManagedResources();
        texture->CreateDefaultResources();
    }
    return texture;
}

void GlTextureSystem::DestroyTexture(Texture* texture)
{
    GlTexture* glTexture = AsGlTexture(texture);
    // Default resources go first, the reverse of creation. Without a device only the object itself
    // is deleted.
    if (HasDevice())
    {
        glTexture->ReleaseDefaultResources();
        glTexture->ReleaseManagedResources();
    }
    delete glTexture;
}

void GlTextureSystem::CreateDeviceObjects(Gl&)
{
    // A new device gives every file that failed one more try.
    for (Texture* texture : GetTextures())
    {
        // Must come before the creation below, so that this attempt already runs with the old
        // failure cleared.
        texture->ForgetLoadFailure();
        AsGlTexture(texture)->CreateManagedResources();
    }
}

void GlTextureSystem::DestroyDeviceObjects(Gl&)
{
    for (Texture* texture : GetTextures())
        AsGlTexture(texture)->ReleaseManagedResources();
}

void GlTextureSystem::ResetDeviceObjects(Gl&)
{
    for (Texture* texture : GetTextures())
        AsGlTexture(texture)->CreateDefaultResources();
}

void GlTextureSystem::LoseDeviceObjects(Gl&)
{
    // This pass calls LoseDynamicResource and not ReleaseDefaultResources, which only
    // DestroyTexture uses; the two are separate steps of the texture.
    for (Texture* texture : GetTextures())
        AsGlTexture(texture)->LoseDynamicResource();
}
