// The texture system on OpenGL (stands in for D3D9TextureSystem): it makes GlTexture objects, keeps
// three more settings of "Render-Textures" for the background loader, and follows the device's
// passes over every texture in list order. Main thread only.
#pragma once

#include "Core/Render/Texture/TextureSystem.h"
#include "CorePlatform/OpenGl/GlDeviceChangeCallback.h"
#include "CorePlatform/OpenGl/GlTextureBackgroundLoader.h"

class Gl;

class GlTextureSystem final : public TextureSystem, private GlDeviceChangeCallback
{
public:
    explicit GlTextureSystem(Gl& gl);
    ~GlTextureSystem() override;

    void UpdateBackgroundLoader() override;
    // The four quality settings, then "IsBackgroundLoaderEnabled", "BackgroundLoaderSyncInterval"
    // and "BackgroundLoaderFinishQueueMaxSize".
    void RegisterSettings() override;
    void UnregisterSettings() override;
    // Joins the device's passes (with a device, its create and reset passes run at once).
    void Setup() override;
    void Teardown() override;

    Gl& GetGl() { return gl; }
    bool HasDevice() const;
    GlTextureBackgroundLoader& GetBackgroundLoader() { return backgroundLoader; }

    Setting<bool> isBackgroundLoaderEnabled;
    Setting<float> backgroundLoaderSyncInterval;
    Setting<int32_t> backgroundLoaderFinishQueueMaxSize;

protected:
    Texture* NewTexture(TextureType type, TextureQualityGroup qualityGroup, const char* name,
                        const DataAddress& address, bool useMipMaps, bool allowBackgroundLoading,
                        Stream* stream) override;
    Texture* NewDynamicTexture(int32_t width, int32_t height) override;
    void DestroyTexture(Texture* texture) override;

private:
    void CreateDeviceObjects(Gl& owner) override;
    void DestroyDeviceObjects(Gl& owner) override;
    void ResetDeviceObjects(Gl& owner) override;
    void LoseDeviceObjects(Gl& owner) override;

    Gl& gl;
    bool isSetup = false;
    bool isRegistered = false;
    GlTextureBackgroundLoader backgroundLoader;
    float lastSynchronizeTime = 0.0f;
};
