/*
 * Turns a mesh name into a shared resource: the name is changed to a quality variant if one is
 * wanted, resolved to a data address, searched for in the list of its vertex content, and created
 * and loaded only when absent there. A missing file also leaves a resource in the list, which
 * keeps the error from being repeated. Setup must come before lookups and Teardown before
 * destruction. Dropping resources raises the generation, by which references holding plain
 * pointers learn that these are no longer valid.
 */
#include "Core/Render/Mesh/MeshResourceSystem.h"

#include "Core/Data/DataAddress.h"
#include "Core/Data/DataSystem.h"
#include "Core/Render/Mesh/MeshAnimationSystem.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Core/Render/Mesh/MeshResource.h"
#include "Core/Render/RenderQuality.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"

MeshResourceSystem* g_meshResourceSystem = nullptr;

namespace
{
// For terrain this default still picks High, since MakeQualityVariantName lowers Ultra for that
// kind.
constexpr int32_t kDefaultMeshQuality = static_cast<int32_t>(MeshQuality::Ultra);
constexpr const char* kDefaultTexturesContext = "MeshResourceSystem::CreateDefaultTextures";

// Takes a reference that ReleaseDefaultTexture gives back; without a texture system the default
// texture is simply null.
Texture* LoadDefaultTexture(const char* name)
{
    if (g_textureSystem == nullptr)
        return nullptr;
    return g_textureSystem->FindOrLoadTexture(name, kDefaultTexturesContext, TexturePoolType::MeshMainView,
                                              MakeTextureQualityGroup(0), true, true);
}

void ReleaseDefaultTexture(Texture*& texture)
{
    if (texture != nullptr && g_textureSystem != nullptr)
        g_textureSystem->ReleaseTexture(texture);
    // Cleared even when the texture system is already gone, so a second release does nothing.
    texture = nullptr;
}
}

// The settings array is what RegisterSettings and UnregisterSettings walk. A new setting must be
// added to it and counted in kSettingCount, or neither method reaches it.
MeshResourceSystem::MeshResourceSystem()
    : useDefaultDiffuseMap("useDefaultDiffuseMap", kSettingsGroupName, false)
    , useDefaultNormalMap("useDefaultNormalMap", kSettingsGroupName, false)
    , useDefaultDataMap("useDefaultDataMap", kSettingsGroupName, false)
    , showNormals("showNormals", kSettingsGroupName, false)
    , showTangents("showTangents", kSettingsGroupName, false)
    , showWireFrame("showWireFrame", kSettingsGroupName, false)
    , showMipMaps("showMipMaps", kSettingsGroupName, false)
    , customMipMapLoDBias("customMipMapLoDBias", kSettingsGroupName, 0.0f)
    , unitMeshQuality("unitMeshQuality", kSettingsGroupName, kDefaultMeshQuality)
    , terrainMeshQuality("terrainMeshQuality", kSettingsGroupName, kDefaultMeshQuality)
    , settings{&useDefaultDiffuseMap, &useDefaultNormalMap, &useDefaultDataMap,   &showNormals,     &showTangents,
               &showWireFrame,        &showMipMaps,         &customMipMapLoDBias, &unitMeshQuality, &terrainMeshQuality}
{
    // A quality a file gives must name one: Low to Ultra.
    unitMeshQuality.SetRange(static_cast<int32_t>(MeshQuality::Low), static_cast<int32_t>(MeshQuality::Ultra));
    terrainMeshQuality.SetRange(static_cast<int32_t>(MeshQuality::Low), static_cast<int32_t>(MeshQuality::Ultra));
}

// Only checks: the derived class, and with it DestroyMeshResource, no longer exists at this point,
// so Teardown must have emptied the lists before.
MeshResourceSystem::~MeshResourceSystem()
{
    for (int32_t i = 0; i < kMeshResourceVertexContentCount; ++i)
        ASSERT_AS(meshResourcesWithVertexContent[i].IsEmpty(), "meshResourcesWithVertexContent.At(i).IsEmpty()");
}

void MeshResourceSystem::Setup()
{
    CreateDefaultTextures();
    SetupDevice();
    // Raised only after SetupDevice has returned, because FindOrLoadMeshResource asserts it before
    // making any resource.
    isSetup = true;
    if (g_meshAnimationSystem != nullptr)
        g_meshAnimationSystem->AdvanceGeneration();
}

void MeshResourceSystem::Teardown()
{
    ReleaseDefaultTexture(defaultDiffuseMap);
    ReleaseDefaultTexture(defaultNormalMap);
    ReleaseDefaultTexture(defaultDataMap);
    // Resources go before TeardownDevice, as each one's TeardownResource still belongs to the
    // device side.
    DestroyAllResources();
    for (int32_t i = 0; i < kMeshResourceVertexContentCount; ++i)
        ASSERT_AS(meshResourcesWithVertexContent[i].IsEmpty(), "meshResourcesWithVertexContent.At(i).IsEmpty()");
    TeardownDevice();
    // DestroyAllResources has already added three, one for each list, so a Teardown that starts at
    // generation 0 ends at 4.
    ++generation;
    isSetup = false;
}

// The folder and extension are dropped before the quality is added. With the terrain setting at
// Ultra, "Cliffs/Rock.mesh" becomes "Rock-" followed by the name of High. On false, out is left as
// it was.
bool MeshResourceSystem::MakeQualityVariantName(FilePath& out, const char* name, int32_t meshQualityKind) const
{
    int32_t quality = -1;
    switch (meshQualityKind)
    {
    case kMeshQualityKindUnit:
        quality = unitMeshQuality.GetValue();
        break;
    case kMeshQualityKindTerrain:
        quality = terrainMeshQuality.GetValue();
        if (quality == static_cast<int32_t>(MeshQuality::Ultra))
            quality = static_cast<int32_t>(MeshQuality::High);
        break;
    case kMeshQualityKindUltra:
        quality = static_cast<int32_t>(MeshQuality::Ultra);
        break;
    default:
        return false;
    }
    // A stored setting outside the qualities names no variant: the file asked for is used.
    if (quality < 0 || quality >= kMeshQualityCount || !ASSERT(g_fileSystem != NULL))
        return false;
    FilePath fileName;
    g_fileSystem->GetFileNameNoPathNoExtension(fileName, name);
    out.Format("%s-%s", fileName.GetBuffer(), ToString(static_cast<MeshQuality>(quality)));
    return true;
}

// A linear search in order of creation. Names can occur twice, as LoadMeshResourceFromFile adds
// without looking; the oldest one is then found.
MeshResource* MeshResourceSystem::FindByName(const DynamicVector<MeshResource*>& list, const char* name) const
{
    for (MeshResource* resource : list)
        if (StringCompareNoCase(resource->GetName(), name) == 0)
            return resource;
    return nullptr;
}

// An invalid address marks a resource whose file was not found. All lists are searched, so a mesh
// missed as ThinVertices is not reported again when asked for as FullVertices.
bool MeshResourceSystem::IsKnownMissing(const char* name) const
{
    for (int32_t i = 0; i < kMeshResourceVertexContentCount; ++i)
    {
        const MeshResource* resource = FindByName(meshResourcesWithVertexContent[i], name);
        if (resource != nullptr && !resource->GetAddress().IsValid())
            return true;
    }
    return false;
}

MeshResource* MeshResourceSystem::AddResource(DynamicVector<MeshResource*>& list, const char* name,
                                              const DataAddress& address, MeshResourceVertexContent vertexContent,
                                              TextureQualityGroup textureQualityGroup)
{
    MeshResource* resource = CreateMeshResource(name, address, vertexContent, textureQualityGroup);
    if (!ASSERT_AS(resource != NULL, "meshResource != NULL"))
        return nullptr;
    // Listed whether or not there is a file to load: the list owns the resource from here on, and
    // an empty one must be found by IsKnownMissing later.
    list.PushBack(resource);
    if (address.IsValid())
        resource->Load();
    return resource;
}

// Sharing is by list and final name only. The texture quality group is used when the resource is
// created, so a later request with another group gets the existing resource. The address is
// resolved before the list is searched, even for a resource already there; MeshResourceId's cache
// keeps such calls rare.
MeshResource* MeshResourceSystem::FindOrLoadMeshResource(MeshResourceVertexContent vertexContent,
                                                         TextureQualityGroup textureQualityGroup, const char* name,
                                                         const char* context, int32_t meshQualityKind, bool setupNow)
{
    ASSERT(isSetup);
    if (!IsListIndexValid(vertexContent) || !ASSERT(g_dataSystem != NULL))
        return nullptr;
    const FilePath requestedName(name != nullptr ? name : "");
    FilePath lookedUpName;
    DataAddress address;
    if (MakeQualityVariantName(lookedUpName, requestedName, meshQualityKind))
        // A missing variant is no fault: the plain file stands in for it.
        address = g_dataSystem->GetAddress(MeshDef::kFolder, MeshDef::kExtension, lookedUpName, context, false);
    // Reached with an invalid address both when no variant was wanted and when the variant has no
    // file.
    if (!address.IsValid())
    {
        // The resource is filed under the name that was finally used. "Tank" found as a variant
        // and "Tank" found plain are thus two resources, while all requests that fall back share
        // the plain one.
        lookedUpName = requestedName;
        // A missing mesh is told once, here, whatever the data system does with missing files (the
        // stress test only logs them): every later ask takes the empty resource that stands for it.
        if (!IsKnownMissing(lookedUpName))
        {
            address = g_dataSystem->GetAddress(MeshDef::kFolder, MeshDef::kExtension, lookedUpName, context, false);
            if (!address.IsValid())
                REPORT_ERROR("Mesh not found: %s (%s in the data folder \"%s\"), referenced from %s: it draws nothing",
                             lookedUpName.GetBuffer(), MeshDef::kExtension, MeshDef::kFolder,
                             context != nullptr && context[0] != '\0' ? context : "???");
        }
    }

    DynamicVector<MeshResource*>& list = GetList(vertexContent);
    // For a name known to be missing the address is still invalid here. The empty resource is
    // found in this list, or another empty one is added when it stood in a different list.
    MeshResource* resource = FindByName(list, lookedUpName);
    if (resource == nullptr)
        resource = AddResource(list, lookedUpName, address, vertexContent, textureQualityGroup);
    // Also covers a resource that an earlier caller loaded with setupNow false.
    if (resource != nullptr && setupNow && !resource->IsResourceSetup())
        resource->SetupResource();
    return resource;
}

// The path is used as it stands, without asking the data system. The resource joins the
// OnlyVertexCount list, so DestroyAllResources frees it and a later lookup of the same name there
// can return it.
MeshResource* MeshResourceSystem::LoadMeshResourceFromFile(const char* path)
{
    if (path == nullptr || !ASSERT(g_fileSystem != NULL))
        return nullptr;
    FilePath name;
    g_fileSystem->GetFileNameNoPathNoExtension(name, path);
    DataAddress address;
    address.SetFileSystemPath(path);
    return AddResource(GetList(MeshResourceVertexContent::OnlyVertexCount), name, address,
                       MeshResourceVertexContent::OnlyVertexCount, MakeTextureQualityGroup(0));
}

// Indices follow the order of creation and hold until the resources are dropped.
MeshResource* MeshResourceSystem::GetResource(MeshResourceVertexContent vertexContent, int32_t index) const
{
    if (!IsListIndexValid(vertexContent))
        return nullptr;
    const DynamicVector<MeshResource*>& list = meshResourcesWithVertexContent[static_cast<int32_t>(vertexContent)];
    if (!ASSERT_AS(list.IsIndexValid(index), "index >= 0 && index < meshResources.Count()"))
        return nullptr;
    return list[index];
}

int32_t MeshResourceSystem::GetResourceCount(MeshResourceVertexContent vertexContent) const
{
    if (!IsListIndexValid(vertexContent))
        return 0;
    return meshResourcesWithVertexContent[static_cast<int32_t>(vertexContent)].Count();
}

// Overwrites the three pointers without releasing them, so a repeated call has to follow Teardown.
void MeshResourceSystem::CreateDefaultTextures()
{
    defaultDiffuseMap = LoadDefaultTexture("DefaultDiffuseMap.dds");
    defaultNormalMap = LoadDefaultTexture("DefaultNormalMap.dds");
    defaultDataMap = LoadDefaultTexture("DefaultDataMap.dds");
}

// Leaves every pointer handed out before dangling. Holders must compare generations before using
// one, as MeshResourceId does.
void MeshResourceSystem::DestroyAllResources()
{
    for (int32_t i = 0; i < kMeshResourceVertexContentCount; ++i)
    {
        DynamicVector<MeshResource*>& list = meshResourcesWithVertexContent[i];
        while (!list.IsEmpty())
        {
            MeshResource* resource = list[0];
            // The device side is torn down while the object still exists; the list entry goes
            // last.
            resource->TeardownResource();
            DestroyMeshResource(resource);
            list.RemoveAt(0);
        }
        // Raised for empty lists too, so one call always adds three, for example from 5 to 8.
        ++generation;
    }
}

// Nothing is loaded here: the raised generation makes each MeshResourceId look its name up again
// at its next use. The flag is cleared last, so a request made during the destruction counts as
// served.
void MeshResourceSystem::ReloadIfRequested()
{
    if (!reloadRequested)
        return;
    DestroyAllResources();
    reloadRequested = false;
}

// Hands out pointers to members of this object, so UnregisterSettings must run before it is
// destroyed.
void MeshResourceSystem::RegisterSettings()
{
    if (!ASSERT(g_settingSystem != NULL))
        return;
    for (SettingBase* setting : settings)
        g_settingSystem->AddSetting(setting);
}

void MeshResourceSystem::UnregisterSettings()
{
    if (!ASSERT(g_settingSystem != NULL))
        return;
    for (SettingBase* setting : settings)
        g_settingSystem->RemoveSetting(setting);
}

DynamicVector<MeshResource*>& MeshResourceSystem::GetList(MeshResourceVertexContent vertexContent)
{
    const int32_t index = static_cast<int32_t>(vertexContent);
    // An index outside is asserted by the array and answered with a spare empty list.
    return meshResourcesWithVertexContent[index];
}

// Reports a bad value and also returns false, so callers can leave early. With three contents, 2
// passes and 3 is refused.
bool MeshResourceSystem::IsListIndexValid(MeshResourceVertexContent vertexContent)
{
    const int32_t index = static_cast<int32_t>(vertexContent);
    return ASSERT_AS(index >= 0 && index < kMeshResourceVertexContentCount, "vertexContent >= 0 && vertexContent < 3");
}
