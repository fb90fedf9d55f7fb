/*
 * Paints a section's title strip from two definitions: commonDef gives the underlay, the layouts
 * and the font, def the icon and the fallback title. The title is fetched anew at each paint, so a
 * callback's text can change from one paint to the next.
 */
#include "Game/Window/Hud/ShopWindow/ShopSectionTitlePanel.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Screen/ScreenLayoutArea.h"
#include "Game/Window/Screen/ScreenTextCallback.h"

ShopSectionTitlePanel::ShopSectionTitlePanel()
    : ScreenComponent<Window>(kWindowName, def)
{
}

void ShopSectionTitlePanel::SetTitleTextCallback(const ScreenTextCallback* callback)
{
    titleTextCallback = callback;
    // This flag makes def's Visit skip titleText. If the callback is cleared after def was read
    // with it set, titleText was not loaded by that read and the strip has no text of its own to
    // fall back on.
    def.hasTitleTextCallback = callback != nullptr;
}

void ShopSectionTitlePanel::GetTitleText(char* buffer, int32_t capacity) const
{
    // Leaves an empty string rather than garbage should Fill write nothing; capacity must be at
    // least 1.
    buffer[0] = '\0';
    ScreenTextCallback::Fill(titleTextCallback, *this, def.titleText, buffer, capacity);
}

void ShopSectionTitlePanel::OnRender(const WindowRenderContext& context)
{
    if (!ASSERT(context.painter != NULL))
        return;
    const float scale = LayoutScale();
    const int32_t state = static_cast<int32_t>(IsEnabled() ? BrushState::Normal : BrushState::Disabled);
    const Color color = WindowColor();
    char title[kTitleCapacity];
    GetTitleText(title, kTitleCapacity);

    PaintBatch batch(context.painter, kWindowName);
    batch.AddBrush(
        PaintBrush(Area(), color, commonDef.underlay.GetBrush(), state, scale, PaintBrush::kModeWithRotation));
    batch.AddBrush(PaintBrush(ScreenLayoutArea(commonDef.iconLayout, Area(), scale), color, def.icon.GetBrush(), state,
                              scale, PaintBrush::kModeWithRotation));
    batch.AddText(commonDef.titleFont.fontId.GetFont(), title, TextScale(),
                  FontRect(ScreenLayoutArea(commonDef.titleLayout, Area(), scale)), commonDef.titleFont.fontStyle);
    context.painter->PaintBatch(batch);
}
