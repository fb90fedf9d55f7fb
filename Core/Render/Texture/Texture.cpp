/*
 * Keeps the bookkeeping common to textures: the reference count, the pool link and the reset
 * callback. Misuse is reported, and the state is kept usable where it can be.
 */
#include "Core/Render/Texture/Texture.h"

#include "Core/Utility/Output.h"

Texture::Texture() = default;

Texture::Texture(TextureType textureType_, TextureQualityGroup textureQualityGroup_, const char* name_,
                 const DataAddress& address_, bool useMipMaps_, bool allowBackgroundLoading_)
    : textureType(textureType_)
    , textureQualityGroup(textureQualityGroup_)
    , address(address_)
    , useMipMaps(useMipMaps_)
    , allowBackgroundLoading(allowBackgroundLoading_)
{
    ASSERT(textureQualityGroup != TextureQualityGroup::Invalid);
    name = name_ != nullptr ? name_ : "";
}

Texture::~Texture()
{
    ASSERT(RefCount() == 0);
    ASSERT_AS(texturePool == nullptr, "texturePool == NULL");
}

void Texture::RemoveReference()
{
    // Only counts: reaching 0 frees nothing here.
    --refCount;
    if (!ASSERT(refCount >= 0))
        refCount = 0;
}

void Texture::SetDynamicTextureResetCallback(DynamicTextureResetCallback* callback)
{
    ASSERT(textureType == TextureType::Dynamic);
    // Null takes the same path, so a callback once set cannot be cleared through this method.
    if (!ASSERT_AS(dynamicTextureResetCallback == nullptr, "dynamicTextureResetCallback == NULL"))
        return;
    dynamicTextureResetCallback = callback;
}
