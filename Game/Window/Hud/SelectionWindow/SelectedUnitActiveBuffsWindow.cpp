/*
 * Gives the buff row its unit and tells it when to rebuild. The unit is asked of the owning window
 * at each call, so no pointer to it is kept here that could go stale.
 */
#include "Game/Window/Hud/SelectionWindow/SelectedUnitActiveBuffsWindow.h"

#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Window/Hud/SelectionWindow/SelectedUnitWindow.h"

SelectedUnitActiveBuffsWindow::SelectedUnitActiveBuffsWindow(const Hud* hud, const SelectedUnitWindow& owner_)
    : ActiveBuffsWindow(hud)
    , owner(owner_)
{
}

void SelectedUnitActiveBuffsWindow::ConnectSlots()
{
    // OnSignal has cases for just these two types; another type added here needs its own case
    // there, or it ends in the assertion.
    WatchSignals({GameSignalType::SelectedUnitBuffsChanged, GameSignalType::SelectedUnitChanged});
}

Entity* SelectedUnitActiveBuffsWindow::GetBuffUnit() const
{
    return owner.SelectedUnit();
}

void SelectedUnitActiveBuffsWindow::OnSignal(const GameSignal& signal)
{
    switch (signal.Type())
    {
    case GameSignalType::SelectedUnitBuffsChanged:
    case GameSignalType::SelectedUnitChanged:
        RefreshBuffs();
        break;
    default:
        ASSERT_AS(false, "false");
        break;
    }
}
