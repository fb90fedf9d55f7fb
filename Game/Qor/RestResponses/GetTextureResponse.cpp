/*
 * Makes a texture from a downloaded file: Parse takes the reference, and OnReceived gives it back,
 * for the destructor too.
 */
#include "Game/Qor/RestResponses/GetTextureResponse.h"

#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Utility/Output.h"

GetTextureResponse::~GetTextureResponse()
{
    OnReceived();
}

void GetTextureResponse::OnReceived()
{
    if (_texture == nullptr)
        return;
    if (g_textureSystem != nullptr)
        g_textureSystem->ReleaseTexture(_texture);
    // Cleared even without a texture system, since Parse asserts that it starts from null.
    _texture = nullptr;
}

void GetTextureResponse::Parse()
{
    if (!ASSERT_AS(_texture == nullptr, "_texture == NULL"))
        return;
    if (_fileName.IsEmpty() || g_textureSystem == nullptr)
        return;
    _texture = g_textureSystem->FindOrLoadTextureFile(_fileName);
}
