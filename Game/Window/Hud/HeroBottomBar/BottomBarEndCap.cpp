/*
 * Places the end cap by its definition's layout and paints its underlay over the resulting area,
 * in the disabled brush state while the window is disabled and the normal one otherwise.
 */
#include "Game/Window/Hud/HeroBottomBar/BottomBarEndCap.h"

#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Window/WindowRenderContext.h"

void BottomBarEndCap::OnParentAreaChanged()
{
    ApplyLayout(def.layout);
}

void BottomBarEndCap::OnRender(const WindowRenderContext& context)
{
    if (context.painter == nullptr)
        return;
    const BrushState state = IsEnabled() ? BrushState::Normal : BrushState::Disabled;
    context.painter->PaintBrush(PaintBrush(Area(), WindowColor(), def.underlay.GetBrush(), static_cast<int32_t>(state),
                                           LayoutScale(), PaintBrush::kModeWithRotation));
}
