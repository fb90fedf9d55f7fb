// One of the floating menu's 35 stacked buttons: it shows the button definition of the action the
// menu gave it (its caption and icon), is enabled exactly while the menu says so, and fills the
// floating-menu card as its tooltip. A press plays the style's press sound and hands the action to
// the menu. Without an action (-1) it is hidden by the menu.
#pragma once

#include "Game/Window/FrontEnd/FloatingMenuAction.h"
#include "Game/Window/Screen/ScreenButton.h"

class FloatingMenu;

class FloatingMenuButton final : public ScreenButton
{
public:
    FloatingMenuButton();
    FloatingMenuButton(const FloatingMenuButton&) = delete;
    FloatingMenuButton& operator=(const FloatingMenuButton&) = delete;

    // menu: not owned, outlives the button.
    void SetMenu(FloatingMenu* newMenu) { menu = newMenu; }
    void SetAction(FloatingMenuAction newAction) { action = newAction; }
    FloatingMenuAction GetAction() const { return action; }

    // Enabled under an enabled parent while the menu enables the action.
    bool IsEnabled() const override;
    void GetText(char* buffer, int32_t capacity) const override;
    Brush* IconBrush() override;
    // Anchored to the button: the action, whether it is enabled, and the subject's wiki link for
    // "OpenWikiLink". A card anchored already is reported and left alone.
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    void OnPressed(ButtonPressType pressType) override;

private:
    FloatingMenu* menu = nullptr;
    FloatingMenuAction action = FloatingMenuAction::Invalid;
};
