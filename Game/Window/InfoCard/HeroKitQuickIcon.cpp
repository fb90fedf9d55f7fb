/*
 * Draws a hero kit's attribute bars into the title's icon area by setting up a
 * HeroKitAttributeBars from the card definition and handing it the frame's painter; without a
 * painter nothing is drawn.
 */
#include "Game/Window/InfoCard/HeroKitQuickIcon.h"

#include "Core/Window/WindowRenderContext.h"
#include "Game/UserInterface/HeroKitAttributeBars.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"

void HeroKitQuickIcon::RenderIcon(GameInfoCardRenderer& renderer, const WindowRenderContext& context,
                                  const Rect& iconArea)
{
    if (context.painter == nullptr)
        return;
    HeroKitAttributeBars bars(iconArea, renderer.GetDef().heroKitRendererDef.heroKitQuickIconRenderData);
    bars.layoutScale = renderer.GetLayoutScale();
    HeroKitAttributeBars::Render(bars, *context.painter, kit);
}
