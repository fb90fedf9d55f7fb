// The options dialog ("OptionsDialog"): a modal dialog whose title panel holds the navigation panel
// and whose content panel holds the pages, of which exactly one is shown, and the restore-defaults
// and cancel buttons. It keeps no copy of what it edits: every control writes its value at once, so
// cancel only closes. The current page stays across closing, so reopening shows it again. The
// pages without content yet have their navigation buttons hidden, and the dialog opens on the
// graphics page. Main thread only.
#pragma once

#include "Core/Window/ButtonPressedMethod.h"
#include "Game/Window/Options/OptionsDialogAdvancedCastingPanel.h"
#include "Game/Window/Options/OptionsDialogCommunicationPanel.h"
#include "Game/Window/Options/OptionsDialogControlsPanel.h"
#include "Game/Window/Options/OptionsDialogDef.h"
#include "Game/Window/Options/OptionsDialogGraphicsPanel.h"
#include "Game/Window/Options/OptionsDialogInterfacePanel.h"
#include "Game/Window/Options/OptionsDialogKeyBindPanel.h"
#include "Game/Window/Options/OptionsDialogLanguagePanel.h"
#include "Game/Window/Options/OptionsDialogNavigationPanel.h"
#include "Game/Window/Options/OptionsDialogPage.h"
#include "Game/Window/Options/OptionsDialogSoundPanel.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenModalDialog.h"

class OptionsDialog : public ScreenModalDialog
{
public:
    static constexpr const char* kWindowName = "OptionsDialog";

    OptionsDialog();
    ~OptionsDialog() override;
    OptionsDialog(const OptionsDialog&) = delete;
    OptionsDialog& operator=(const OptionsDialog&) = delete;

    // Stores page as the current one and shows its window, hiding the others; a value outside 0 to
    // 7, or a page without a window, leaves every page hidden.
    void ShowPage(OptionsDialogPage page);
    OptionsDialogPage GetCurrentPage() const { return currentPage; }
    // The window of the current page; null without one (reported outside 0 to 7).
    OptionsSettingsPanel* GetVisiblePage();
    // The page window of page; null for a page without a window.
    OptionsSettingsPanel* GetPage(OptionsDialogPage page);

    // The front end's set-up and teardown, once each.
    void Setup();
    void Teardown();

    // To the visible page; without one, reported and not consumed.
    bool OnMouseWheelMoved(const MouseWheelEvent& event) override;

    OptionsDialogDef& GetOptionsDialogDef() { return optionsDialogDef; }
    OptionsDialogNavigationPanel& GetNavPanel() { return navPanel; }
    OptionsDialogGraphicsPanel& GetGraphicsPanel() { return graphicsPanel; }
    OptionsDialogSoundPanel& GetSoundPanel() { return soundPanel; }
    OptionsDialogControlsPanel& GetControlsPanel() { return controlsPanel; }
    OptionsDialogKeyBindPanel& GetKeyBindPanel() { return keyBindPanel; }
    OptionsDialogAdvancedCastingPanel& GetAdvancedCastingPanel() { return advancedCastingPanel; }
    OptionsDialogInterfacePanel& GetInterfacePanel() { return interfacePanel; }
    OptionsDialogCommunicationPanel& GetCommunicationPanel() { return communicationPanel; }
    OptionsDialogLanguagePanel& GetLanguagePanel() { return languagePanel; }
    ScreenButton& GetRestoreDefaultsButton() { return restoreDefaultsButton; }
    ScreenButton& GetCancelChangesButton() { return cancelChangesButton; }

private:
    void OnButtonPressed(Button& button, ButtonPressType pressType);

    OptionsDialogNavigationPanel navPanel{*this};
    OptionsDialogGraphicsPanel graphicsPanel{*this};
    OptionsDialogSoundPanel soundPanel{*this};
    OptionsDialogControlsPanel controlsPanel{*this};
    OptionsDialogKeyBindPanel keyBindPanel{*this};
    OptionsDialogAdvancedCastingPanel advancedCastingPanel{*this};
    OptionsDialogInterfacePanel interfacePanel{*this};
    OptionsDialogCommunicationPanel communicationPanel{*this};
    OptionsDialogLanguagePanel languagePanel{*this};
    ScreenButton restoreDefaultsButton{"restoreDefaultsButton"};
    ScreenButton cancelChangesButton{"cancelChangesButton"};
    OptionsDialogPage currentPage = OptionsDialogPage::Invalid;
    ButtonPressedMethod<&OptionsDialog::OnButtonPressed> buttonPressed{*this};
    OptionsDialogDef optionsDialogDef{
        GetDef(),
        {navPanel.GetNavigationPanelDef(), graphicsPanel.GetPageDef(), soundPanel.GetSoundPanelDef(),
         controlsPanel.GetPageDef(), keyBindPanel.GetKeyBindPanelDef(), advancedCastingPanel.GetDef(),
         interfacePanel.GetPageDef(), communicationPanel.GetPageDef(), languagePanel.GetPageDef(),
         restoreDefaultsButton.GetDef(), cancelChangesButton.GetDef()}};
};
