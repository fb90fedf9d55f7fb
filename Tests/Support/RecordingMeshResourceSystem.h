// A mesh resource system without a device, installed as g_meshResourceSystem for the life of a test
// scope: its resources are RecordingMeshResource, and it counts the device side's set-ups and
// teardowns and the resources it made and destroyed. A system still set up at the end of the scope
// is torn down.
#pragma once

#include "Core/Render/Mesh/MeshResourceSystem.h"
#include "Support/RecordingMeshResource.h"

#include <cstdint>
#include <vector>

class RecordingMeshResourceSystem : public MeshResourceSystem
{
public:
    RecordingMeshResourceSystem()
        : previous(g_meshResourceSystem)
    {
        g_meshResourceSystem = this;
    }
    ~RecordingMeshResourceSystem() override
    {
        if (IsSetup())
            Teardown();
        g_meshResourceSystem = previous;
    }
    RecordingMeshResourceSystem(const RecordingMeshResourceSystem&) = delete;
    RecordingMeshResourceSystem& operator=(const RecordingMeshResourceSystem&) = delete;

    static RecordingMeshResource* Recording(MeshResource* resource)
    {
        return static_cast<RecordingMeshResource*>(resource);
    }

    int32_t setupDeviceCount = 0;
    int32_t teardownDeviceCount = 0;
    int32_t createdCount = 0;
    int32_t destroyedCount = 0;
    // Resources destroyed while their device side was still set up (it would leak).
    int32_t destroyedSetUpCount = 0;
    // The resources alive, in the order they were made.
    std::vector<RecordingMeshResource*> liveResources;
    // The next creation answers null.
    bool shouldFailNextCreation = false;

protected:
    void SetupDevice() override { ++setupDeviceCount; }
    void TeardownDevice() override { ++teardownDeviceCount; }
    MeshResource* CreateMeshResource(const char* name, const DataAddress& address,
                                     MeshResourceVertexContent vertexContent,
                                     TextureQualityGroup textureQualityGroup) override
    {
        if (shouldFailNextCreation)
        {
            shouldFailNextCreation = false;
            return nullptr;
        }
        ++createdCount;
        liveResources.push_back(new RecordingMeshResource(name, address, vertexContent, textureQualityGroup));
        return liveResources.back();
    }
    void DestroyMeshResource(MeshResource* resource) override
    {
        if (resource == nullptr)
            return;
        ++destroyedCount;
        if (resource->IsResourceSetup())
            ++destroyedSetUpCount;
        std::erase(liveResources, static_cast<RecordingMeshResource*>(resource));
        delete resource;
    }

private:
    MeshResourceSystem* previous;
};
