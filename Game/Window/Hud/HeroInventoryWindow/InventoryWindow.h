// The inventory of the hero bottom bar ("InventoryWindow"): over its underlay, the item bar, the
// gold summary, the button that opens and closes the shop (active while the hero may trade) and the
// hero's recall button. It answers the tips that point at the shop and recall buttons and draws
// the range of the item or recall under the cursor. Made by the hero bottom bar, for the life of
// the HUD.
#pragma once

#include "Core/Window/ButtonPressedCallback.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Hud/GoldSummaryWindow.h"
#include "Game/Window/Hud/HeroBottomBar/UseHeroAbilityButton.h"
#include "Game/Window/Hud/HeroInventoryWindow/InventoryWindowDef.h"
#include "Game/Window/Hud/HeroInventoryWindow/ToggleShopWindowButton.h"
#include "Game/Window/Hud/ItemBar.h"

class Hud;
class UiTipHighlightAreaQuery;
class UseAbilityButtonSharedDef;
class UserInterfaceAbilityDecals;
struct Point;

class InventoryWindow : public Window
{
public:
    static constexpr const char* kWindowName = "InventoryWindow";

    // hud and sharedDef (the recall button's look) outlive the window.
    InventoryWindow(Hud& hud, UseAbilityButtonSharedDef& sharedDef);
    ~InventoryWindow() override;
    InventoryWindow(const InventoryWindow&) = delete;
    InventoryWindow& operator=(const InventoryWindow&) = delete;

    // The client shown; not owned, may be null.
    void SetWorldClient(WorldClient* client);

    // The shop button's press: the HUD's shop toggled; asked of any other button it reports.
    void OnShopButtonPressed(const Window& button) const;
    // The shop button's active state: with an active player, whether its hero may trade where it
    // stands; asked of any other button it reports.
    bool IsShopButtonActive(const Window& button) const;
    // The shop button glows again, as at the start of a match.
    void Reset();

    // The areas of the shop and recall tips.
    void FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const;
    // The range decals of the item under the cursor, then the recall's while the cursor is over
    // the recall button.
    void RenderAbilityRangeUnderCursor(UserInterfaceAbilityDecals& decals, const Point& cursor) const;

    void OnParentAreaChanged() override;
    void OnRender(const WindowRenderContext& context) override;

    InventoryWindowDef& GetDef() { return def; }
    ItemBar& GetItemBar() { return itemBar; }
    const ItemBar& GetItemBar() const { return itemBar; }
    GoldSummaryWindow& GetGoldSummaryWindow() { return goldSummaryWindow; }
    const GoldSummaryWindow& GetGoldSummaryWindow() const { return goldSummaryWindow; }
    ToggleShopWindowButton& GetToggleShopWindowButton() { return toggleShopWindowButton; }
    const ToggleShopWindowButton& GetToggleShopWindowButton() const { return toggleShopWindowButton; }
    UseHeroAbilityButton& GetUseRecallButton() { return useRecallButton; }
    const UseHeroAbilityButton& GetUseRecallButton() const { return useRecallButton; }

private:
    // The shop button's press handed on to the window.
    class ShopPress final : public ButtonPressedCallback
    {
    public:
        explicit ShopPress(const InventoryWindow& owner)
            : owner(owner)
        {
        }
        void OnButtonPressed(Button& button, ButtonPressType pressType) override;

    private:
        const InventoryWindow& owner;
    };

    WorldClient* GetWorldClient() const;

    Hud& hud;
    ItemBar itemBar;
    GoldSummaryWindow goldSummaryWindow;
    ToggleShopWindowButton toggleShopWindowButton;
    UseHeroAbilityButton useRecallButton;
    WindowFlagMethod<&InventoryWindow::IsShopButtonActive> isShopButtonActive{*this};
    ShopPress shopPress{*this};
    InventoryWindowDef def;
};
