// The buffs of the selected unit: the HUD's buff row, shown for the client's selected unit and
// rebuilt when the selection changes or a buff of the selected unit changes.
#pragma once

#include "Game/Window/Hud/ActiveBuffsWindow.h"

class SelectedUnitWindow;

class SelectedUnitActiveBuffsWindow : public ActiveBuffsWindow
{
public:
    // owner outlives the window.
    SelectedUnitActiveBuffsWindow(const Hud* hud, const SelectedUnitWindow& owner);

    // SelectedUnitChanged and SelectedUnitBuffsChanged.
    void ConnectSlots() override;
    Entity* GetBuffUnit() const override;
    void OnSignal(const GameSignal& signal) override;

private:
    const SelectedUnitWindow& owner;
};
