/*
 * Builds the options dialog from page panels it owns as members and switches between them by
 * visibility alone. ShowPage is the one place that changes currentPage; the wheel and the
 * restore-defaults button then find their target through GetVisiblePage. GetPage maps a page value
 * to its window, and its null result marks a page that has none, which the constructor, ShowPage
 * and the callers of GetVisiblePage all rely on. Setup and Teardown pass the call on to every
 * page, shown or not.
 */
#include "Game/Window/Options/OptionsDialog.h"

#include "Core/Utility/Output.h"

OptionsDialog::OptionsDialog()
    : ScreenModalDialog(kWindowName)
{
    restoreDefaultsButton.SetPressedCallback(&buttonPressed);
    cancelChangesButton.SetPressedCallback(&buttonPressed);
    TitlePanel().AddChild(navPanel);
    ContentPanel().AddChild(graphicsPanel);
    ContentPanel().AddChild(soundPanel);
    ContentPanel().AddChild(controlsPanel);
    ContentPanel().AddChild(keyBindPanel);
    ContentPanel().AddChild(advancedCastingPanel);
    ContentPanel().AddChild(interfacePanel);
    ContentPanel().AddChild(communicationPanel);
    ContentPanel().AddChild(languagePanel);
    ContentPanel().AddChild(restoreDefaultsButton);
    ContentPanel().AddChild(cancelChangesButton);
    // The pages without a window yet are not offered.
    for (int32_t page = 0; page < kOptionsDialogPageCount; ++page)
    {
        const OptionsDialogPage value = static_cast<OptionsDialogPage>(page);
        // Asks GetPage rather than a separate list, so a page that gains a case there gets its
        // navigation button back without a change here.
        if (GetPage(value) == nullptr)
            navPanel.GetButton(value)->SetVisible(false);
    }
    // Runs after the pages are added; it hides all but the graphics page and replaces the Invalid
    // start value of currentPage, which GetVisiblePage would report.
    ShowPage(OptionsDialogPage::Graphics);
}

OptionsDialog::~OptionsDialog()
{
    // Undoes the constructor's additions in reverse order, while the member windows and both
    // parent panels still exist.
    ContentPanel().RemoveChild(cancelChangesButton);
    ContentPanel().RemoveChild(restoreDefaultsButton);
    ContentPanel().RemoveChild(languagePanel);
    ContentPanel().RemoveChild(communicationPanel);
    ContentPanel().RemoveChild(interfacePanel);
    ContentPanel().RemoveChild(advancedCastingPanel);
    ContentPanel().RemoveChild(keyBindPanel);
    ContentPanel().RemoveChild(controlsPanel);
    ContentPanel().RemoveChild(soundPanel);
    ContentPanel().RemoveChild(graphicsPanel);
    TitlePanel().RemoveChild(navPanel);
}

OptionsSettingsPanel* OptionsDialog::GetPage(OptionsDialogPage page)
{
    switch (page)
    {
    case OptionsDialogPage::Graphics:
        return &graphicsPanel;
    case OptionsDialogPage::Sound:
        return &soundPanel;
    case OptionsDialogPage::Controls:
        return &controlsPanel;
    case OptionsDialogPage::KeyBind:
        return &keyBindPanel;
    case OptionsDialogPage::AdvancedCasting:
        return &advancedCastingPanel;
    case OptionsDialogPage::Interface:
        return &interfacePanel;
    case OptionsDialogPage::Communications:
        return &communicationPanel;
    case OptionsDialogPage::Language:
        return &languagePanel;
    // Reached by Invalid and by any value without a case above, so callers may pass an unchecked
    // page but must test the result.
    default:
        return nullptr;
    }
}

void OptionsDialog::ShowPage(OptionsDialogPage page)
{
    currentPage = page;
    for (int32_t index = 0; index < kOptionsDialogPageCount; ++index)
    {
        const OptionsDialogPage value = static_cast<OptionsDialogPage>(index);
        OptionsSettingsPanel* window = GetPage(value);
        const bool visible = value == page;
        // SetVisible is called only on a change: going from Graphics to Sound hides one window,
        // shows one and leaves the other six alone, and showing the current page again touches
        // none.
        if (window != nullptr && window->IsVisible() != visible)
            window->SetVisible(visible);
    }
}

OptionsSettingsPanel* OptionsDialog::GetVisiblePage()
{
    const int32_t index = static_cast<int32_t>(currentPage);
    // Only a value outside the page range is reported here. A page in range but without a window
    // gives null silently, and the callers report that themselves.
    if (index < 0 || index >= kOptionsDialogPageCount)
    {
        ASSERT_AS(false, "false");
        return nullptr;
    }
    return GetPage(currentPage);
}

void OptionsDialog::Setup()
{
    // Teardown goes through the pages in this same order, not in reverse. A new page needs a line
    // in both; the communication page uses BindSettings and UnbindSettings for the pair.
    keyBindPanel.Setup();
    advancedCastingPanel.Setup();
    graphicsPanel.Setup();
    communicationPanel.BindSettings();
    interfacePanel.Setup();
    soundPanel.Setup();
    languagePanel.Setup();
    controlsPanel.Setup();
}

void OptionsDialog::Teardown()
{
    keyBindPanel.Teardown();
    advancedCastingPanel.Teardown();
    graphicsPanel.Teardown();
    communicationPanel.UnbindSettings();
    interfacePanel.Teardown();
    soundPanel.Teardown();
    languagePanel.Teardown();
    controlsPanel.Teardown();
}

bool OptionsDialog::OnMouseWheelMoved(const MouseWheelEvent& event)
{
    OptionsSettingsPanel* visiblePanel = GetVisiblePage();
    if (!ASSERT_AS(visiblePanel != nullptr, "visiblePanel != NULL"))
        return false;
    return visiblePanel->OnMouseWheelMoved(event);
}

void OptionsDialog::OnButtonPressed(Button& button, ButtonPressType)
{
    if (&button == &restoreDefaultsButton)
    {
        // Only the page on show is reset; the settings of the hidden pages stay as they are.
        OptionsSettingsPanel* visiblePanel = GetVisiblePage();
        if (ASSERT_AS(visiblePanel != nullptr, "visiblePanel != NULL"))
            visiblePanel->RestoreDefaults();
    }
    else if (&button == &cancelChangesButton)
    {
        // Every control has already written its value: closing keeps them.
        Close();
    }
    else
    {
        ASSERT_AS(false, "false");
    }
}
