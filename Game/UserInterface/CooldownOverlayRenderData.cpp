#include "Game/UserInterface/CooldownOverlayRenderData.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Utility/Output.h"

namespace
{
constexpr int32_t kCooldownOverlayTextureQualityGroup = 4;
} // namespace

template <typename Fields>
void CooldownOverlayRenderData::VisitFields(Fields fields)
{
    fields.Object("overlayLayout", overlayLayout);
    fields.String("overlayTextureFileName", overlayTextureFileName, sizeof(overlayTextureFileName));
    fields.Color("overlayColor", overlayColor);
    fields.Bool("hasText", hasText);
    if (!hasText)
        return;
    fields.Object("textFormats", textFormats);
    fields.Object("textLayout", textLayout);
    fields.Object("textFont", textFont);
}

void CooldownOverlayRenderData::Read(Archive& archive)
{
    VisitFields(FieldReader{archive});
}

void CooldownOverlayRenderData::Write(Archive& archive)
{
    VisitFields(FieldWriter{archive});
}

void CooldownOverlayRenderData::LoadTexture()
{
    if (!ASSERT_AS(!overlayTexture.IsHeld(), "overlayTexture == NULL"))
        return;
    if (g_textureSystem == nullptr || overlayTextureFileName[0] == '\0')
        return;
    overlayTexture = g_textureSystem->FindOrLoadTexture(
        overlayTextureFileName, "OverlayTextureFileName", TexturePoolType::BrushMainView,
        MakeTextureQualityGroup(kCooldownOverlayTextureQualityGroup), false, false);
}

void CooldownOverlayRenderData::ReleaseTexture()
{
    overlayTexture.Release();
}
