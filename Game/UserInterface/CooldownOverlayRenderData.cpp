/*
 * Reads and writes the look of a cooldown sweep through one shared Visit, and takes and gives back
 * its texture. Loading is a separate step from reading, because the file name must be in place
 * first.
 */
#include "Game/UserInterface/CooldownOverlayRenderData.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Utility/Output.h"

namespace
{
constexpr int32_t kCooldownOverlayTextureQualityGroup = 4;
} // namespace

template <typename Fields>
void CooldownOverlayRenderData::Visit(Fields fields)
{
    fields.Object("overlayLayout", overlayLayout);
    fields.String("overlayTextureFileName", overlayTextureFileName, sizeof(overlayTextureFileName));
    fields.Color("overlayColor", overlayColor);
    fields.Bool("hasText", hasText);
    // Tested after the flag itself is visited, so a read goes by the archive's value. Without text
    // the three fields below keep what they held.
    if (!hasText)
        return;
    fields.Object("textFormats", textFormats);
    fields.Object("textLayout", textLayout);
    fields.Object("textFont", textFont);
}

DEFINE_READ_WRITE_THROUGH_VISIT(CooldownOverlayRenderData)

void CooldownOverlayRenderData::LoadTexture()
{
    // A second load needs a ReleaseTexture before it; otherwise the held texture stays, even if
    // the file name has changed.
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
