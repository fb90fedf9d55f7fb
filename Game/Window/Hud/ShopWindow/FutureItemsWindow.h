// The items the shop's selected item builds into ("FutureItemsWindow"): its definition's
// "futureItems", seven to a page on the FutureItemButtons, with a previous and a next page button
// shown only while there is a page that way. The page goes back to 0 on each selection and on the
// shop's reset.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Hud/ShopWindow/FutureItemButton.h"
#include "Game/Window/Hud/ShopWindow/FutureItemsWindowDef.h"
#include "Game/Window/Hud/ShopWindow/ShopPageButton.h"

#include <cstdint>

class Entity;
class ShopItemViewHost;

class FutureItemsWindow : public Window
{
public:
    static constexpr const char* kWindowName = "FutureItemsWindow";
    static constexpr int32_t kButtonCount = FutureItemsWindowDef::kButtonCount;

    explicit FutureItemsWindow(ShopItemViewHost& shop);
    ~FutureItemsWindow() override;
    FutureItemsWindow(const FutureItemsWindow&) = delete;
    FutureItemsWindow& operator=(const FutureItemsWindow&) = delete;

    // The future item of the selected item at that place of the whole list; null for none.
    Entity* ItemAt(int32_t index) const;
    int32_t PageIndex() const { return pageIndex; }
    void SetPageIndex(int32_t page) { pageIndex = page; }

    void OnRender(const WindowRenderContext& context) override;
    void OnParentAreaChanged() override;

    ShopItemViewHost& Shop() const { return shop; }
    FutureItemsWindowDef& GetDef() { return def; }
    ScreenButton& GetPrevButton() { return prevButton; }
    ScreenButton& GetNextButton() { return nextButton; }
    FutureItemButton& GetItemButton(int32_t i) { return buttons[i]; }

private:
    // The selected item's count of future items; 0 without a selection.
    int32_t FutureItemCount() const;
    bool IsPageButtonVisible(const Window& window) const;
    void OnPageButtonPressed(Button& button, ButtonPressType pressType);

    ShopItemViewHost& shop;
    FutureItemsWindowDef def;
    ShopPageButton prevButton{"prevButton", def.prevButton};
    ShopPageButton nextButton{"nextButton", def.nextButton};
    FixedArray<FutureItemButton, kButtonCount> buttons;
    int32_t pageIndex = 0;
    WindowFlagMethod<&FutureItemsWindow::IsPageButtonVisible> pageButtonVisible{*this};
    ButtonPressedMethod<&FutureItemsWindow::OnPageButtonPressed> pageButtonPressed{*this};
};
