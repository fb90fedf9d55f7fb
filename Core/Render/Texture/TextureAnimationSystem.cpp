/*
 * Keeps one animation per reduced name in a list that is searched from front to back; a miss is
 * loaded and added. References only record use: an animation whose count falls to 0 stays listed
 * until Teardown.
 */
#include "Core/Render/Texture/TextureAnimationSystem.h"

#include "Core/Data/DataSystem.h"
#include "Core/File/FileSystem.h"
#include "Core/Render/Texture/TextureAnimation.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

TextureAnimationSystem* g_textureAnimationSystem = nullptr;

namespace
{
constexpr const char* kTextureAnimationFolder = "TextureAnimation";
constexpr const char* kTextureAnimationExtension = ".textureAnimation";
}

TextureAnimationSystem::~TextureAnimationSystem()
{
    ASSERT(animations.Count() == 0);
}

TextureAnimation* TextureAnimationSystem::FindOrLoad(const char* name, const char* context)
{
    if (name == nullptr || !ASSERT(g_fileSystem != NULL))
        return nullptr;
    FilePath reduced;
    // Reduced before the search, so a name given with a folder or extension finds the same entry
    // as the bare name.
    g_fileSystem->GetFileNameNoPathNoExtension(reduced, name);
    if (reduced.Length() == 0)
        return nullptr;
    for (TextureAnimation* animation : animations)
    {
        if (AreStringsEqual(animation->GetName(), reduced))
        {
            animation->AddReference();
            return animation;
        }
    }
    // Stays invalid without a data system; Load then does nothing, and the empty animation is
    // still listed, so later requests do not look for the file again.
    DataAddress address;
    if (ASSERT(g_dataSystem != NULL))
        address = g_dataSystem->GetAddress(kTextureAnimationFolder, kTextureAnimationExtension, reduced, context, true);
    auto* animation = new TextureAnimation(reduced, address);
    animation->Load();
    animations.PushBack(animation);
    animation->AddReference();
    return animation;
}

void TextureAnimationSystem::Teardown()
{
    for (TextureAnimation* animation : animations)
    {
        ASSERT_AS(animation->RefCount() == 0, "textureAnimation->RefCount() == 0");
        // Before the delete, because the destructor reports a texture still held.
        animation->ReleaseTexture();
        // Deleted whatever its users still hold: the program is going down.
        while (animation->RefCount() > 0)
            animation->Release();
        delete animation;
    }
    animations.Clear();
}
