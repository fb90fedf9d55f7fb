// The mesh resource system on OpenGL (stands in for D3D9MeshResourceSystem): it makes
// GlMeshResources and, as a device-change callback of the Gl owner, builds the buffers of every
// set-up resource again when the device is made and releases them when it goes. Textures stay
// loaded through both; back-buffer resets leave the buffers alone.
#pragma once

#include "Core/Render/Mesh/MeshResourceSystem.h"
#include "CorePlatform/OpenGl/GlDeviceChangeCallback.h"

class Gl;

// The callback is public: the owner, and tests standing in for it, tell it of device changes.
class GlMeshResourceSystem final : public MeshResourceSystem, public GlDeviceChangeCallback
{
public:
    explicit GlMeshResourceSystem(Gl& gl);

    bool IsRegistered() const { return isRegistered; }

protected:
    // Joins the device-change list.
    void SetupDevice() override;
    // Leaves it; the owner then loses and destroys this system's device objects when a device exists.
    void TeardownDevice() override;
    MeshResource* CreateMeshResource(const char* name, const DataAddress& address,
                                     MeshResourceVertexContent vertexContent,
                                     TextureQualityGroup textureQualityGroup) override;
    void DestroyMeshResource(MeshResource* resource) override;

private:
    void CreateDeviceObjects(Gl& owner) override;
    void DestroyDeviceObjects(Gl& owner) override;
    void ResetDeviceObjects(Gl&) override {}
    void LoseDeviceObjects(Gl&) override {}

    Gl& gl;
    bool isRegistered = false;
};
