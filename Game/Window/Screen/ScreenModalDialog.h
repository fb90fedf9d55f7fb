// The base of every modal dialog: a window over its parent's whole area that fades what lies behind
// and holds a frame with a title panel, a content panel (where derived dialogs put their windows)
// and a close button, laid out and painted from its ModalDialog style. While shown it is among the
// root window's open modal dialogs and its own focus controller is the active one; it closes on
// Escape, on its close button and, when the style says so, on a release outside the frame. It is
// made hidden; no typed character and no mouse button gets past it while it is shown.
#pragma once

#include "Core/Window/Window.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Screen/ScreenComponent.h"
#include "Game/Window/Screen/ScreenModalDialogDef.h"
#include "Game/Window/Screen/ScreenModalDialogPart.h"

#include <cstdint>

class ModalDialogStyleDef;

class ScreenModalDialog : public ScreenComponent<Window>
{
public:
    static constexpr int32_t kTextCapacity = 256;

    explicit ScreenModalDialog(const char* name);
    // A dialog still shown leaves the open dialogs; its parts are taken off it.
    ~ScreenModalDialog() override;

    void OnRender(const WindowRenderContext& context) override;
    void OnVisibleChanged() override;
    void OnAreaChanged() override;
    // The parent's whole area.
    void OnParentAreaChanged() override;
    bool OnKeyPressedAnywhere(const WindowKeyEvent& event) override;
    bool OnCharacterTyped(const WindowCharacterEvent& event) override;
    bool OnMouseButtonReleased(const MouseButtonEvent& event) override;
    bool TrapsMouseInput() const override;

    virtual bool ShowsFade() const;
    // buffer: kTextCapacity characters; the definition's title in the current language.
    virtual void GetTitleText(char* buffer, int32_t capacity) const;
    virtual const WindowLayout& DialogFrameLayout() const;
    // The frame's layout in the parent's area; empty without one.
    virtual Rect DialogFrameArea() const;
    // Frame, title panel, close button and content panel, only when the style has a content panel
    // layout.
    virtual void LayoutChildren();
    virtual bool IsDismissable() const;
    virtual bool CanClose() const;
    virtual void OnClosed();

    // Hides a shown dialog that may close, then OnClosed.
    void Close();

    // The style, or null without a screen library or before the definition names one.
    ModalDialogStyleDef* DialogStyle() const;

    Window& DialogFrame() { return dialogFrame; }
    Window& TitlePanel() { return titlePanel; }
    Window& ContentPanel() { return contentPanel; }
    Window& CloseButton() { return closeButton; }
    ScreenModalDialogDef& GetDef() { return def; }

protected:
    bool showsCloseButton = true;

private:
    bool IsCloseButtonShown() const { return showsCloseButton && IsDismissable(); }
    bool IsCloseButtonEnabled() const { return showsCloseButton && CanClose(); }
    void LeaveOpenDialogs();

    ScreenModalDialogDef def;
    ScreenModalDialogPart dialogFrame{"DialogFrame", ScreenModalDialogPart::Role::Frame, *this};
    ScreenModalDialogPart titlePanel{"TitlePanel", ScreenModalDialogPart::Role::TitlePanel, *this};
    ScreenModalDialogPart contentPanel{"ContentPanel", ScreenModalDialogPart::Role::ContentPanel, *this};
    ScreenModalDialogPart closeButton{"CloseButton", ScreenModalDialogPart::Role::CloseButton, *this};
    WindowFlagMethod<&ScreenModalDialog::IsCloseButtonShown> closeButtonShown{*this};
    WindowFlagMethod<&ScreenModalDialog::IsCloseButtonEnabled> closeButtonEnabled{*this};
};
