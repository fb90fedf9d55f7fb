#include "Core/Render/Texture/TextureSystem.h"

#include "Core/Utility/Output.h"

TextureSystem* g_textureSystem = nullptr;

Texture* TextureSystem::CreateDynamicTexture(int32_t width, int32_t height)
{
    Texture* texture = NewDynamicTexture(width, height);
    ASSERT_AS(texture != nullptr, "texture != NULL");
    return texture;
}
