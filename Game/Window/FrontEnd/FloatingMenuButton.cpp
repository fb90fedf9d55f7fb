/*
 * Connects one button to the menu that owns the content: caption, icon, enabled state and wiki
 * link are fetched through the menu pointer at each call, using the action currently set. A press
 * travels the other way, to the menu's OnButtonPressed. Until SetMenu is called, the button is
 * disabled, has no caption or icon, and a press only plays its sound.
 */
#include "Game/Window/FrontEnd/FloatingMenuButton.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Window/FrontEnd/FloatingMenu.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardFloatingMenuRenderer.h"

FloatingMenuButton::FloatingMenuButton()
    : ScreenButton("FloatingMenuButton")
{
    // The menu places its buttons and gives each its caption and icon.
    GetDef().isLayoutSetByCode = true;
    GetDef().hasIconCallback = true;
    GetDef().hasTextCallback = true;
}

bool FloatingMenuButton::IsEnabled() const
{
    // The base class is asked first, so the menu's virtual check runs only when the button itself
    // could be enabled.
    return ScreenButton::IsEnabled() && menu != nullptr && menu->IsActionEnabled(action);
}

void FloatingMenuButton::GetText(char* buffer, int32_t capacity) const
{
    if (buffer == nullptr || capacity <= 0)
        return;
    // Terminated up front, so a button without a menu or action yields an empty caption.
    buffer[0] = '\0';
    if (menu != nullptr && action != FloatingMenuAction::Invalid)
        StringCopy(buffer, static_cast<size_t>(capacity), menu->GetMenuDef().ButtonText(action));
}

Brush* FloatingMenuButton::IconBrush()
{
    if (menu == nullptr || action == FloatingMenuAction::Invalid)
        return nullptr;
    return menu->GetMenuDef().ButtonIcon(action);
}

void FloatingMenuButton::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    GameInfoCardRenderer& renderer = card.GetRenderer();
    if (!ASSERT_AS(renderer.GetAnchorType() == GameInfoCardAnchorType::Invalid,
                   "_anchorType == GameInfoCardAnchorType::Invalid"))
        return;
    const int32_t index = static_cast<int32_t>(action);
    // Invalid is -1 and stops here, before the card is anchored.
    if (!ASSERT_AS(index >= 0 && index < kFloatingMenuActionCount, "false"))
        return;
    renderer.SetAnchor(GameInfoCardAnchorType::TopRight, Area());
    // Stays empty for other actions.
    DynamicString link;
    if (action == FloatingMenuAction::OpenWikiLink && menu != nullptr)
        menu->GetWikiLink(link);
    GameInfoCardFloatingMenuRenderer::Render(renderer, action, IsEnabled(), link.GetBuffer());
}

void FloatingMenuButton::OnPressed(ButtonPressType)
{
    PlayPressedSound();
    if (menu != nullptr)
        menu->OnButtonPressed(action);
}
