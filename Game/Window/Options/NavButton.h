// One button of the options dialog's navigation panel ("NavButton"): pressing it shows its page,
// and it is shown active while its page is the dialog's current one. Main thread only.
#pragma once

#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Options/OptionsDialogPage.h"
#include "Game/Window/Screen/ScreenButton.h"

class OptionsDialog;

class NavButton : public ScreenButton
{
public:
    static constexpr const char* kWindowName = "NavButton";

    // dialog: not owned, outlives the button.
    explicit NavButton(OptionsDialog& dialog);
    ~NavButton() override;
    NavButton(const NavButton&) = delete;
    NavButton& operator=(const NavButton&) = delete;

    OptionsDialogPage GetPage() const { return page; }
    void SetPage(OptionsDialogPage value) { page = value; }

    // Counts its frames drawn, which the frame loop's checks read.
    void OnRender(const WindowRenderContext& context) override;
    int32_t RenderCount() const { return renderCount; }

private:
    void ShowItsPage(Button& button, ButtonPressType pressType);
    bool IsCurrentPage(const Window& window) const;

    OptionsDialog& dialog;
    OptionsDialogPage page = OptionsDialogPage::Invalid;
    int32_t renderCount = 0;
    ButtonPressedMethod<&NavButton::ShowItsPage> pressed{*this};
    WindowFlagMethod<&NavButton::IsCurrentPage> currentPage{*this};
};
