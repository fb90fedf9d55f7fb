/*
 * Places one rectangle by its definition's layout whenever the parent's area changes, and paints
 * it in the definition's colour.
 */
#include "Game/Window/Hud/ScoreWindow/NotDetectedOverlayPanel.h"

#include "Core/Render/Paint/PaintRect.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"

NotDetectedOverlayPanel::NotDetectedOverlayPanel()
    : Window("NotDetectedOverlayPanel")
{
}

NotDetectedOverlayPanel::~NotDetectedOverlayPanel() = default;

bool NotDetectedOverlayPanel::IgnoresMouse(const Point&) const
{
    // The cells under it keep their cards.
    return true;
}

void NotDetectedOverlayPanel::OnParentAreaChanged()
{
    Window::OnParentAreaChanged();
    // The layout is applied only while there is a parent to place it in.
    if (Parent() != nullptr)
        ApplyLayout(def.layout);
}

void NotDetectedOverlayPanel::OnRender(const WindowRenderContext& context)
{
    if (!ASSERT_AS(context.painter != nullptr, "isStarted"))
        return;
    // Fading works on a copy: 0.8 at a window alpha of 0.5 paints 0.4, and the definition keeps
    // 0.8.
    Color color = def.overlayColor;
    color.a *= Alpha();
    context.painter->PaintRect(PaintRect(Area(), color));
}
