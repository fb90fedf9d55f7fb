#include "Core/Render/Texture/Texture.h"

#include "Core/Utility/Output.h"

void Texture::SetDynamicTextureResetCallback(DynamicTextureResetCallback* callback)
{
    if (!ASSERT_AS(dynamicTextureResetCallback == nullptr, "dynamicTextureResetCallback == NULL"))
        return;
    dynamicTextureResetCallback = callback;
}
