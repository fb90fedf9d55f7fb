// The options dialog's row of page buttons ("OptionsDialogNavigationPanel"): one NavButton per
// page, in page order. Its definition is a panel's followed by "navButtons", the eight button
// definitions under the page names. Main thread only.
#pragma once

#include "Game/Window/Options/NavButton.h"
#include "Game/Window/Options/OptionsDialogNavigationPanelDef.h"
#include "Game/Window/Options/OptionsDialogPage.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <array>

class OptionsDialog;

class OptionsDialogNavigationPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "OptionsDialogNavigationPanel";

    // dialog: not owned, outlives the panel.
    explicit OptionsDialogNavigationPanel(OptionsDialog& dialog);
    ~OptionsDialogNavigationPanel() override;
    OptionsDialogNavigationPanel(const OptionsDialogNavigationPanel&) = delete;
    OptionsDialogNavigationPanel& operator=(const OptionsDialogNavigationPanel&) = delete;

    // The button of page; null, reported, outside 0 to 7.
    NavButton* GetButton(OptionsDialogPage page);
    OptionsDialogNavigationPanelDef& GetNavigationPanelDef() { return navigationPanelDef; }

private:
    std::array<NavButton, kOptionsDialogPageCount> buttons;
    OptionsDialogNavigationPanelDef navigationPanelDef{buttons};
};
