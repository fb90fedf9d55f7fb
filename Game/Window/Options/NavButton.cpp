/*
 * Links a navigation button to its dialog in both directions: a press sets the dialog's current
 * page, and the active state is worked out from that page when asked, so nothing has to be kept in
 * step.
 */
#include "Game/Window/Options/NavButton.h"

#include "Core/Utility/Output.h"
#include "Game/Window/Options/OptionsDialog.h"

NavButton::NavButton(OptionsDialog& dialog_)
    : ScreenButton(kWindowName)
    , dialog(dialog_)
{
    SetPressedCallback(&pressed);
    SetActiveCallback(&currentPage);
}

NavButton::~NavButton()
{
    // currentPage is a member and is destroyed before the base class, which must not keep a
    // pointer to it.
    SetActiveCallback(nullptr);
}

void NavButton::ShowItsPage(Button& button, ButtonPressType)
{
    ASSERT_AS(&button == this, "button == this");
    dialog.ShowPage(page);
}

bool NavButton::IsCurrentPage(const Window& window) const
{
    ASSERT_AS(&window == this, "button == this");
    // Without the first test, a button with no page would count as current while the dialog's page
    // is Invalid too.
    return page != OptionsDialogPage::Invalid && dialog.GetCurrentPage() == page;
}

void NavButton::OnRender(const WindowRenderContext& context)
{
    ++renderCount;
    ScreenButton::OnRender(context);
}
