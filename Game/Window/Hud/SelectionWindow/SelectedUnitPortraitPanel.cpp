/*
 * Paints the portrait in layers and fills the info card, asking the owning window for the selected
 * unit at each call instead of storing it.
 */
#include "Game/Window/Hud/SelectionWindow/SelectedUnitPortraitPanel.h"

#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/Window/Hud/SelectionWindow/SelectedUnitWindow.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardUnitRenderer.h"

SelectedUnitPortraitPanel::SelectedUnitPortraitPanel(const SelectedUnitWindow& owner_)
    : ScreenPanel(kWindowName, def)
    , owner(owner_)
{
    trapsMouseInput = false;
}

SelectedUnitPortraitPanel::~SelectedUnitPortraitPanel() = default;

void SelectedUnitPortraitPanel::OnRender(const WindowRenderContext& context)
{
    // The base paints first so that the icon, and then the overlay, land on top of it. It also
    // runs when no unit is selected.
    ScreenPanel::OnRender(context);
    const Entity* unit = owner.SelectedUnit();
    if (unit == nullptr || context.painter == nullptr)
        return;
    // IUnit() needs no check, because SelectedUnit returns only entities that have one.
    const UnitSkinGroupDef* group = unit->IUnit()->skins.GetCurrentSkinGroupDef();
    if (group != nullptr)
        RenderBrushInRect(context, group->ui.selectionIcon.GetBrush(),
                          def.portraitLayout.CalculateArea(Area(), LayoutScale()));
    // Outside the group check: a unit without a skin group still gets the frame, just with no icon
    // in it.
    RenderBrushInRect(context, def.overlay.GetBrush(), def.overlayLayout.CalculateArea(Area(), LayoutScale()));
}

void SelectedUnitPortraitPanel::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    Entity* unit = owner.SelectedUnit();
    // Leaving here keeps the card untouched, with neither anchor nor content set.
    if (unit == nullptr || unit->IsProxy())
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::MainViewBottomLeft, Area());
    GameInfoCardUnitRenderer::Render(renderer, unit, true);
}
