/*
 * Creates one button per options page and keeps them so that a page's numeric value is its
 * button's index, which GetButton relies on.
 */
#include "Game/Window/Options/OptionsDialogNavigationPanel.h"

#include "Core/Utility/Output.h"

OptionsDialogNavigationPanel::OptionsDialogNavigationPanel(OptionsDialog& dialog)
    : ScreenPanel(kWindowName, navigationPanelDef)
    , buttons{{NavButton(dialog), NavButton(dialog), NavButton(dialog), NavButton(dialog), NavButton(dialog),
               NavButton(dialog), NavButton(dialog), NavButton(dialog)}}
{
    for (int32_t page = 0; page < kOptionsDialogPageCount; ++page)
    {
        buttons[page].SetPage(static_cast<OptionsDialogPage>(page));
        AddChild(buttons[page]);
    }
}

OptionsDialogNavigationPanel::~OptionsDialogNavigationPanel()
{
    for (int32_t page = kOptionsDialogPageCount - 1; page >= 0; --page)
        RemoveChild(buttons[page]);
}

NavButton* OptionsDialogNavigationPanel::GetButton(OptionsDialogPage page)
{
    // The range check comes before indexing, so a value such as -1 or 8 yields null.
    const int32_t index = static_cast<int32_t>(page);
    if (index < 0 || index >= kOptionsDialogPageCount)
    {
        ASSERT_AS(false, "false");
        return nullptr;
    }
    return &buttons[index];
}
