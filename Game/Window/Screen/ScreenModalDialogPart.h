// One of the four windows a modal dialog is made of, painted from the dialog's style: the frame
// (its underlay below and overlay above its children), the title panel (underlay and title text),
// the content panel (underlay and overlay around the windows a derived dialog puts there) and the
// close button (its icon in the interaction state; a release over it closes the dialog).
#pragma once

#include "Core/Window/Window.h"

#include <cstdint>

class ScreenModalDialog;

class ScreenModalDialogPart : public Window
{
public:
    enum class Role : int32_t
    {
        Frame,
        TitlePanel,
        ContentPanel,
        CloseButton,
    };

    // dialog: not owned; it owns the part.
    ScreenModalDialogPart(const char* name, Role role, ScreenModalDialog& dialog);
    ~ScreenModalDialogPart() override;

    void OnRender(const WindowRenderContext& context) override;
    void OnRenderAfterChildren(const WindowRenderContext& context) override;
    bool OnMouseButtonReleased(const MouseButtonEvent& event) override;

private:
    Role role;
    ScreenModalDialog& dialog;
};
