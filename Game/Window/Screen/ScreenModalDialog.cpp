/*
 * Showing and hiding drive this dialog: OnVisibleChanged puts it among the root window's open
 * dialogs and activates its focus controller, or takes it out again. Close goes the same way,
 * since it hides the dialog and then calls OnClosed. Areas flow downwards: the parent's area
 * becomes the dialog's, OnAreaChanged calls LayoutChildren, and the style's layouts place the
 * title, content and close button inside the frame. The style is looked up at each use and may be
 * null, in which case nothing is painted or laid out.
 */
#include "Game/Window/Screen/ScreenModalDialog.h"

#include "Core/Input/KeyboardKey.h"
#include "Core/Render/Paint/PaintRect.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Screen/ModalDialogStyleDef.h"
#include "Game/Window/Screen/ScreenLayoutArea.h"
#include "Game/Window/Screen/ScreenLibrary.h"

ScreenModalDialog::ScreenModalDialog(const char* name_)
    : ScreenComponent(name_, def)
{
    CreateFocusController(true);
    AddChild(dialogFrame);
    dialogFrame.AddChild(titlePanel);
    dialogFrame.AddChild(contentPanel);
    dialogFrame.AddChild(closeButton);
    // Both callbacks end in the virtual IsDismissable and CanClose, so a derived dialog governs
    // the button by overriding those two.
    closeButton.SetVisibleCallback(&closeButtonShown);
    closeButton.SetEnabledCallback(&closeButtonEnabled);
    SetVisible(false);
}

ScreenModalDialog::~ScreenModalDialog()
{
    // Called directly rather than through Close, so destruction does not run OnClosed. A pointer
    // left in the list would outlive the dialog.
    LeaveOpenDialogs();
    // The callback members are declared after the button and so are destroyed before it; the
    // button must let go of them first.
    closeButton.SetVisibleCallback(nullptr);
    closeButton.SetEnabledCallback(nullptr);
    // The parts are members of the dialog, so they are detached while all of them still exist.
    dialogFrame.RemoveAllChildren();
    RemoveChild(dialogFrame);
}

ModalDialogStyleDef* ScreenModalDialog::DialogStyle() const
{
    // A dialog laid out before the program's screen library exists, or before its definition
    // named its style, has no style yet.
    if (g_screenLibrary == nullptr || def.style.Name()[0] == '\0')
        return nullptr;
    return def.style.ModalDialog();
}

void ScreenModalDialog::LeaveOpenDialogs()
{
    // The root window may be absent, and a hidden dialog is not in the list; neither is an error
    // here.
    if (g_rootWindow != nullptr)
        g_rootWindow->OpenModalDialogs().TryRemove(this);
}

void ScreenModalDialog::OnRender(const WindowRenderContext& context)
{
    ModalDialogStyleDef* style = DialogStyle();
    if (!ShowsFade() || style == nullptr || !ASSERT(context.painter != NULL))
        return;
    context.painter->PaintRect(PaintRect(Area(), style->fadeColor));
}

void ScreenModalDialog::OnVisibleChanged()
{
    if (g_rootWindow == nullptr)
        return;
    if (!IsVisible())
    {
        LeaveOpenDialogs();
        return;
    }
    // On showing, the focus controller made in the constructor takes over. A dialog that is
    // already listed is reported and not added twice.
    g_rootWindow->ActivateFocusController(*this);
    DynamicVector<Window*>& open = g_rootWindow->OpenModalDialogs();
    if (ASSERT_AS(!open.Contains(this), "Find(newElement) == End()"))
        open.PushBack(this);
}

void ScreenModalDialog::OnAreaChanged()
{
    LayoutChildren();
}

void ScreenModalDialog::OnParentAreaChanged()
{
    if (Parent() != nullptr)
        SetArea(ParentArea());
}

bool ScreenModalDialog::OnKeyPressedAnywhere(const WindowKeyEvent& event)
{
    // Other keys are left unclaimed. Escape is claimed even when the dialog may not be dismissed,
    // so it does not act on anything else.
    if (event.keyEvent.key != KeyboardKey::Escape)
        return false;
    if (IsDismissable())
        Close();
    return true;
}

bool ScreenModalDialog::OnCharacterTyped(const WindowCharacterEvent&)
{
    return true;
}

bool ScreenModalDialog::OnMouseButtonReleased(const MouseButtonEvent& event)
{
    ModalDialogStyleDef* style = DialogStyle();
    if (style != nullptr && style->closeWhenClickOutsideDialogFrame)
    {
        // The right and bottom edges are exclusive: a frame from 100 to 300 contains a cursor at
        // 100 and at 299, but not at 300.
        const Rect& frame = dialogFrame.Area();
        const bool inside = event.cursorX >= frame.left && event.cursorX < frame.right && event.cursorY >= frame.top &&
                            event.cursorY < frame.bottom;
        if (!inside)
            Close();
    }
    return true;
}

bool ScreenModalDialog::TrapsMouseInput() const
{
    return true;
}

bool ScreenModalDialog::ShowsFade() const
{
    return true;
}

void ScreenModalDialog::GetTitleText(char* buffer, int32_t capacity) const
{
    // The capacity is checked before the cast, which would turn a negative number into a huge
    // size.
    if (ASSERT(buffer != NULL && capacity > 0))
        StringCopy(buffer, static_cast<size_t>(capacity), def.titleText.GetText());
}

const WindowLayout& ScreenModalDialog::DialogFrameLayout() const
{
    return def.dialogFrameLayout;
}

Rect ScreenModalDialog::DialogFrameArea() const
{
    const WindowLayout& layout = DialogFrameLayout();
    if (!layout.isValid || !ASSERT(Parent() != NULL))
        return Rect();
    return layout.CalculateArea(ParentArea(), LayoutScale());
}

void ScreenModalDialog::LayoutChildren()
{
    if (Parent() == nullptr)
        return;
    ModalDialogStyleDef* style = DialogStyle();
    if (style == nullptr || !style->HasContentPanelLayout())
        return;
    // The frame is placed in the parent's area, and the other three parts are placed relative to
    // the frame.
    const Rect frame = DialogFrameArea();
    const float scale = LayoutScale();
    dialogFrame.SetArea(frame);
    titlePanel.SetArea(ScreenLayoutArea(style->titlePanelLayout, frame, scale));
    closeButton.SetArea(ScreenLayoutArea(style->closeButtonLayout, frame, scale));
    contentPanel.SetArea(style->contentPanelLayout.CalculateArea(frame, scale));
}

bool ScreenModalDialog::IsDismissable() const
{
    return true;
}

bool ScreenModalDialog::CanClose() const
{
    return true;
}

void ScreenModalDialog::OnClosed()
{
}

void ScreenModalDialog::Close()
{
    // A hidden dialog is passed over, so calling Close twice runs OnClosed once. CanClose binds
    // every caller of Close, whereas IsDismissable is asked by the Escape handler and by the close
    // button's visibility.
    if (!CanClose() || !IsVisible())
        return;
    // Hidden first, so an override of OnClosed finds the dialog no longer visible.
    SetVisible(false);
    OnClosed();
}
