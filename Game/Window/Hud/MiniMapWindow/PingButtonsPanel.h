// The two buttons at the minimap that arm a map ping ("PingButtonsPanel"): "alertButton" puts the
// cursor action into its ping state with Alert, "retreatButton" with Retreat, so that the next
// click on the world or the map places the ping. A button shows active while the cursor action's
// current state reports its ping type, whatever armed it (the button or the ping's key). Without a
// client nothing is armed and nothing is active. Main thread only.
#pragma once

#include "Core/Window/ButtonPressedCallback.h"
#include "Core/Window/WindowFlagCallback.h"
#include "Game/Window/Hud/MiniMapWindow/PingButton.h"
#include "Game/Window/Hud/MiniMapWindow/PingButtonsPanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

class Hud;

class PingButtonsPanel : public ScreenPanel, public ButtonPressedCallback, public WindowFlagCallback
{
public:
    static constexpr const char* kWindowName = "PingButtonsPanel";

    // owner: the HUD whose client's cursor the buttons arm; outlives the panel.
    explicit PingButtonsPanel(const Hud& owner);
    ~PingButtonsPanel() override;

    PingButtonsPanelDef& GetPanelDef() { return panelDef; }
    PingButton& GetAlertButton() { return alertButton; }
    PingButton& GetRetreatButton() { return retreatButton; }

    // ButtonPressedCallback: the pressed button's ping state.
    void OnButtonPressed(Button& button, ButtonPressType pressType) override;
    // WindowFlagCallback: whether the button's ping type is the one the cursor is armed with.
    bool Answer(const Window& window) const override;

private:
    const Hud& owner;
    PingButton alertButton;
    PingButton retreatButton;
    PingButtonsPanelDef panelDef;
};
