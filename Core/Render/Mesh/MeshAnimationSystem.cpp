/*
 * Loads an animation on the first request for its file name and gives later callers the same
 * pointer. The objects live until Teardown, which has to run before the destructor; the generation
 * it advances tells each MeshAnimationId that its cached pointer is stale.
 */
#include "Core/Render/Mesh/MeshAnimationSystem.h"

#include "Core/Data/DataSystem.h"
#include "Core/File/FileSystem.h"
#include "Core/Render/Mesh/MeshAnimation.h"
#include "Core/Render/Mesh/MeshIndexField.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

MeshAnimationSystem* g_meshAnimationSystem = nullptr;

MeshAnimationSystem::MeshAnimationSystem()
{
    restKeyFrame.boneMatrices.SetMaxCount(kMeshMaxBones, false);
    restKeyFrame.boneRotations.SetMaxCount(kMeshMaxBones, false);
    for (int32_t i = 0; i < kMeshMaxBones; ++i)
    {
        restKeyFrame.boneMatrices.PushBack(Matrix44());
        restKeyFrame.boneRotations.PushBack(Quaternion());
    }
}

MeshAnimationSystem::~MeshAnimationSystem()
{
    ASSERT_AS(animations.Count() == 0, "animations.Count() == 0");
}

MeshAnimation* MeshAnimationSystem::FindOrLoad(const char* name, const char* context)
{
    if (name == nullptr || name[0] == '\0' || !ASSERT(g_fileSystem != NULL))
        return nullptr;
    FilePath reduced;
    g_fileSystem->GetFileNameNoPathNoExtension(reduced, name);
    // Both sides are reduced names, so "Folder/Walk.meshAnimation" is compared as "Walk" and finds
    // an entry loaded as "walk".
    for (MeshAnimation* animation : animations)
        if (StringCompareNoCase(animation->GetName(), reduced) == 0)
            return animation;
    if (!ASSERT(g_dataSystem != NULL))
        return nullptr;
    const DataAddress address =
        g_dataSystem->GetAddress(MeshAnimation::kFolder, MeshAnimation::kExtension, reduced, context, true);
    if (!address.IsValid())
        return nullptr;
    MeshAnimation* animation = new MeshAnimation(reduced, address);
    // The result is not looked at: an animation whose file was refused is listed all the same,
    // empty, and later lookups share it without reading the file again.
    animation->Load();
    animations.PushBack(animation);
    return animation;
}

void MeshAnimationSystem::Teardown()
{
    for (MeshAnimation* animation : animations)
        delete animation;
    animations.Clear();
    ++generation;
}
