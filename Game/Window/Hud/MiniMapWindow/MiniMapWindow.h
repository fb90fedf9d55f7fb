// The HUD's corner panel with the map of the match ("MiniMapWindow"): a multi-layout panel whose
// layout the HUD chooses by the minimap's side (0 on the right, 1 on the left) and whose layout
// and text scale are the HUD's minimap scale. It holds, in drawing order, the map panel, the game
// length window under it, the day and night indicator, the ping buttons panel and the button that opens and closes the
// escape menu (with its simple card and the key of ToggleEscapeMenu). The button toggles the front end's escape menu,
// nothing while there is no front end. It answers the tips that point at the menu button and at the indicator. It never
// traps the mouse. Main thread only.
#pragma once

#include "Core/Window/ButtonPressedCallback.h"
#include "Game/Window/Hud/DayNightIndicatorWindow/DayNightIndicatorWindow.h"
#include "Game/Window/Hud/GameLengthWindow.h"
#include "Game/Window/Hud/MiniMapWindow/MapPanel.h"
#include "Game/Window/Hud/MiniMapWindow/MiniMapWindowDef.h"
#include "Game/Window/Hud/MiniMapWindow/PingButtonsPanel.h"
#include "Game/Window/Screen/MultiLayoutScreenPanel.h"
#include "Game/Window/Screen/ScreenButton.h"

class FrontEndInputs;
class Hud;
class UiTipHighlightAreaQuery;

class MiniMapWindow : public MultiLayoutScreenPanel, public ButtonPressedCallback
{
public:
    static constexpr const char* kWindowName = "MiniMapWindow";
    static constexpr const char* kToggleEscapeMenuButtonName = "toggleEscapeMenuButton";
    // The layouts by the minimap's side.
    static constexpr int32_t kRightLayout = 0;
    static constexpr int32_t kLeftLayout = 1;

    // owner: the HUD whose client the map shows; outlives the window.
    explicit MiniMapWindow(const Hud& owner);
    ~MiniMapWindow() override;

    MiniMapWindowDef& GetWindowDef() { return windowDef; }
    MapPanel& GetMapPanel() { return mapPanel; }
    GameLengthWindow& GetGameLengthWindow() { return gameLengthWindow; }
    DayNightIndicatorWindow& GetDayNightIndicatorWindow() { return dayNightIndicatorWindow; }
    PingButtonsPanel& GetPingButtonsPanel() { return pingButtonsPanel; }
    ScreenButton& GetToggleEscapeMenuButton() { return toggleEscapeMenuButton; }
    // The escape menu the button toggles; not owned, null for none.
    void SetFrontEnd(FrontEndInputs* newFrontEnd) { frontEnd = newFrontEnd; }
    // The layout of the minimap's side, applied when it changes and the definition has it.
    void ChooseLayout(bool isOnRight);
    // HudMenuButton: the menu button's area; HudNightIndicator: the indicator's; other tips get no
    // answer.
    void FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const;

    // Window: the HUD's minimap scale.
    float LayoutScale() const override;
    float TextScale() const override;

    // ButtonPressedCallback.
    void OnButtonPressed(Button& button, ButtonPressType pressType) override;

private:
    const Hud& owner;
    MapPanel mapPanel;
    GameLengthWindow gameLengthWindow;
    DayNightIndicatorWindow dayNightIndicatorWindow;
    PingButtonsPanel pingButtonsPanel;
    ScreenButton toggleEscapeMenuButton{kToggleEscapeMenuButtonName};
    MiniMapWindowDef windowDef;
    FrontEndInputs* frontEnd = nullptr;
};
