/*
 * Creates and deletes the OpenGL mesh resources and carries device changes to them. Between
 * SetupDevice and TeardownDevice it is registered with the Gl owner, whose callbacks walk the
 * resource lists of every vertex content.
 */
#include "CorePlatform/OpenGl/GlMeshResourceSystem.h"

#include "CorePlatform/OpenGl/Gl.h"
#include "CorePlatform/OpenGl/GlMeshResource.h"

GlMeshResourceSystem::GlMeshResourceSystem(Gl& gl_)
    : gl(gl_)
{
}

void GlMeshResourceSystem::SetupDevice()
{
    if (isRegistered)
        return;
    // The flag makes repeated calls harmless: the callback is added once and removed once.
    isRegistered = true;
    gl.AddDeviceChangeCallback(this);
}

void GlMeshResourceSystem::TeardownDevice()
{
    if (!isRegistered)
        return;
    isRegistered = false;
    gl.RemoveDeviceChangeCallback(this);
}

MeshResource* GlMeshResourceSystem::CreateMeshResource(const char* name, const DataAddress& address,
                                                       MeshResourceVertexContent vertexContent,
                                                       TextureQualityGroup textureQualityGroup)
{
    return new GlMeshResource(gl, *this, name, address, vertexContent, textureQualityGroup);
}

void GlMeshResourceSystem::DestroyMeshResource(MeshResource* resource)
{
    // The cast relies on the resource having come from CreateMeshResource.
    delete static_cast<GlMeshResource*>(resource);
}

// Resources not set up are skipped, as their own SetupResource builds the buffers later.
void GlMeshResourceSystem::CreateDeviceObjects(Gl&)
{
    for (int32_t content = 0; content < kMeshResourceVertexContentCount; ++content)
        for (MeshResource* resource : GetList(static_cast<MeshResourceVertexContent>(content)))
            if (resource->IsResourceSetup())
                static_cast<GlMeshResource*>(resource)->CreateDeviceObjects();
}

// Needs no set-up test, because a resource without buffers has nothing to delete.
void GlMeshResourceSystem::DestroyDeviceObjects(Gl&)
{
    for (int32_t content = 0; content < kMeshResourceVertexContentCount; ++content)
        for (MeshResource* resource : GetList(static_cast<MeshResourceVertexContent>(content)))
            static_cast<GlMeshResource*>(resource)->DestroyDeviceObjects();
}
