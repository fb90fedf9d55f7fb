/*
 * Paints the active hero's portrait straight from its current skin group at each render, so a
 * change of hero or skin shows without any notice. The base class's OnRender is not called, and
 * each missing link on the way to the skin group ends the render early.
 */
#include "Game/Window/Hud/HeroStatusWindow/PortraitPanel.h"

#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/Window/Hud/HeroStatusWindow/HeroStatusPanelOwner.h"

PortraitPanel::PortraitPanel(const Hud* owner_)
    : ScreenPanel(kWindowName, def)
    , owner(owner_)
{
    // def is constructed after the base that is handed it, so its values can be set only here in
    // the body.
    def.omitUnderlayKey = true;
    trapsMouseInput = false;
    ignoresMouse = true;
}

PortraitPanel::~PortraitPanel() = default;

void PortraitPanel::OnRender(const WindowRenderContext& context)
{
    const Entity* hero = HeroStatusActiveHero(owner);
    if (hero == nullptr || hero->IUnit() == nullptr || context.painter == nullptr)
        return;
    const UnitSkinGroupDef* group = hero->IUnit()->skins.GetCurrentSkinGroupDef();
    if (group == nullptr)
        return;
    Brush* portrait = group->ui.overviewIcon.GetBrush();
    // Only a found brush counts; a null one is still passed to the painter below.
    if (portrait != nullptr)
        ++drawCount;
    context.painter->PaintBrush(PaintBrush(Area(), WindowColor(), portrait, static_cast<int32_t>(BrushState::Normal),
                                           LayoutScale(), PaintBrush::kModeWithRotation));
}
