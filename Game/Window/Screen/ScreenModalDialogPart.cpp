/*
 * Paints one part of a modal dialog according to its role, fetching the style from the dialog at
 * each draw, and turns a release on the close button into a call of the dialog's Close. Without a
 * style a part draws nothing.
 */
#include "Game/Window/Screen/ScreenModalDialogPart.h"

#include "Game/Window/Screen/ModalDialogStyleDef.h"
#include "Game/Window/Screen/ScreenLayoutArea.h"
#include "Game/Window/Screen/ScreenModalDialog.h"

ScreenModalDialogPart::ScreenModalDialogPart(const char* name_, Role role_, ScreenModalDialog& dialog_)
    : Window(name_)
    , role(role_)
    , dialog(dialog_)
{
}

ScreenModalDialogPart::~ScreenModalDialogPart() = default;

void ScreenModalDialogPart::OnRender(const WindowRenderContext& context)
{
    ModalDialogStyleDef* style = dialog.DialogStyle();
    if (style == nullptr)
        return;
    switch (role)
    {
    case Role::Frame:
        RenderBrush(context, style->dialogFrameUnderlay.GetBrush());
        break;
    case Role::TitlePanel:
    {
        // The underlay goes first so that the title lies over it. The text comes from a virtual
        // call at each draw, so a derived dialog can change its title without telling the panel.
        RenderBrush(context, style->titleUnderlay.GetBrush());
        char title[ScreenModalDialog::kTextCapacity];
        dialog.GetTitleText(title, ScreenModalDialog::kTextCapacity);
        // The text area is worked out here from the panel's current area; LayoutChildren places
        // just the panel itself.
        RenderText(ScreenLayoutArea(style->titleTextLayout, Area(), LayoutScale()), style->titleFont, context, title);
        break;
    }
    case Role::ContentPanel:
        RenderBrush(context, style->contentUnderlay.GetBrush());
        break;
    case Role::CloseButton:
        RenderInteractiveBrush(context, style->closeButtonIcon.GetBrush());
        break;
    }
}

void ScreenModalDialogPart::OnRenderAfterChildren(const WindowRenderContext& context)
{
    ModalDialogStyleDef* style = dialog.DialogStyle();
    if (style == nullptr)
        return;
    if (role == Role::Frame)
        RenderBrush(context, style->dialogFrameOverlay.GetBrush());
    else if (role == Role::ContentPanel)
        RenderBrush(context, style->contentOverlay.GetBrush());
}

bool ScreenModalDialogPart::OnMouseButtonReleased(const MouseButtonEvent&)
{
    if (role != Role::CloseButton)
        return false;
    // Close may refuse through CanClose; the release counts as handled either way.
    dialog.Close();
    return true;
}
