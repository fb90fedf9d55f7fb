/*
 * Shades the dead hero's portrait in proportion to the respawn time left and writes the seconds
 * over it. Both come from one remaining time worked out afresh at each render, so the panel keeps
 * no timer of its own.
 */
#include "Game/Window/Hud/HeroStatusWindow/RespawnOverlayPanel.h"

#include "Core/Render/Paint/PaintRect.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Time/RealTime.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/HeroStatusWindow/HeroStatusPanelOwner.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

RespawnOverlayPanel::RespawnOverlayPanel(const Hud* owner_)
    : ScreenPanel(kWindowName, def)
    , owner(owner_)
{
    ignoresMouse = true;
}

RespawnOverlayPanel::~RespawnOverlayPanel() = default;

void RespawnOverlayPanel::OnRender(const WindowRenderContext& context)
{
    Entity* hero = HeroStatusActiveHero(owner);
    if (hero == nullptr || hero->IUnit() == nullptr || !hero->IUnit()->death.IsDead() || context.painter == nullptr)
        return;
    const World* world = owner->GetWorldClient()->GetWorld();
    const IUnit& unit = *hero->IUnit();
    // Without a world or its script the total stays 0, which skips the shade below and with it the
    // division by the total.
    const float total = world != nullptr && world->GetScript() != nullptr
                            ? world->GetScript()->PlayerRespawnTime(unit.experience.Level())
                            : 0.0f;
    const float remaining = unit.death.GetRespawnTimeRemaining(total);
    const Rect& area = Area();
    if (total > 0.0f)
    {
        float fraction = remaining / total;
        // Not a number shades nothing; beyond the whole covers the panel and no more.
        if (!(fraction > 0.0f))
            fraction = 0.0f;
        else if (fraction > 1.0f)
            fraction = 1.0f;
        // The bottom edge stays fixed and the top edge moves. With an area from 100 to 200 and 15
        // of 60 seconds left, the fraction is 0.25 and the shade's top is 200 - 25 = 175.
        Rect shade = area;
        shade.top = area.bottom - static_cast<int32_t>(static_cast<float>(area.bottom - area.top) * fraction);
        const Rect endCap = def.endCapLayout.CalculateArea(shade, LayoutScale());
        RenderBrushInRect(context, def.endCap.GetFrameBrush(RealTime::GetSeconds()), endCap);
        // The flat colour starts where the cap ends, so the two do not overlap: a shade from 175
        // to 200 with a cap ending at 180 is filled from 180 to 200.
        if (endCap.bottom > shade.top)
        {
            shade.top = endCap.bottom;
            if (shade.top < shade.bottom)
                context.painter->PaintRect(PaintRect(shade, def.overlayColor));
        }
    }
    // The ceiling is converted only when an integer holds it.
    const double seconds = std::ceil(static_cast<double>(remaining));
    // 2.1 seconds left shows 3, and the number disappears at 0.
    if (remaining > 0.0f && std::isfinite(seconds) && seconds <= static_cast<double>(INT32_MAX))
    {
        char text[16];
        std::snprintf(text, sizeof(text), "%d", static_cast<int32_t>(seconds));
        RenderText(def.textLayout.CalculateArea(area, LayoutScale()), def.textFont, context, text);
    }
}
