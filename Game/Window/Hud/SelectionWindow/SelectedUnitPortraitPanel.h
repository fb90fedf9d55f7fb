// The selected unit's portrait ("SelectedUnitPortraitPanel"): over the panel's underlay, the
// selection icon of the unit's current skin group and the frame over it; its card is the unit's.
#pragma once

#include "Game/Window/Hud/SelectionWindow/SelectedUnitPortraitPanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

class SelectedUnitWindow;

class SelectedUnitPortraitPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "SelectedUnitPortraitPanel";

    // owner outlives the panel.
    explicit SelectedUnitPortraitPanel(const SelectedUnitWindow& owner);
    ~SelectedUnitPortraitPanel() override;

    void OnRender(const WindowRenderContext& context) override;
    // The selected unit's card anchored at the main view's lower left; nothing without a selected
    // unit or for a proxy (a unit the card cannot show).
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    SelectedUnitPortraitPanelDef& GetDef() { return def; }

private:
    const SelectedUnitWindow& owner;
    SelectedUnitPortraitPanelDef def;
};
