// The look of a cooldown sweep over a button: the overlay's rectangle, texture and tint and,
// when it has one, the text in its middle with the formats its users may choose. The texture is
// loaded once the texture system runs and held (not owned) until released.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Color.h"
#include "Core/Render/Texture/HeldTexture.h"
#include "Core/String/StringId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/UserInterface/StatusTextFormatEnums.h"

#include <cstdint>

class CooldownOverlayRenderData : public Archivable
{
public:
    static constexpr int32_t kMaxTextureFileNameLength = 255;

    // "overlayLayout", "overlayTextureFileName", "overlayColor", "hasText", and with it
    // "textFormats", "textLayout", "textFont".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Finds or loads the overlay texture (asserting "overlayTexture == NULL"); nothing without a
    // texture system or a file name.
    void LoadTexture();
    // Gives the texture back to the texture system and forgets it.
    void ReleaseTexture();

    WindowLayout overlayLayout;
    char overlayTextureFileName[kMaxTextureFileNameLength + 1] = {};
    Color overlayColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    bool hasText = true;
    EnumIndexedArray<CooldownOverlayTextFormatType, StringId, kCooldownOverlayTextFormatTypeCount> textFormats;
    WindowLayout textLayout;
    FontRef textFont;
    HeldTexture overlayTexture;

private:
    template <typename Fields>
    void Visit(Fields fields);
};
