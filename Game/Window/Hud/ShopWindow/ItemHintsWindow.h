// The shop's recommended items ("ItemHintsWindow"): the six items of one of the active hero's item
// guides on ItemHintButtons, and a previous and a next button stepping through the guides with
// wrap, enabled while the hero has a guide. The guide index lives as long as the window; the
// shop's reset sets it to 0, and the shop's guide title shows that guide's name.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Type/FixedArray.h"
#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Hud/ShopWindow/ItemHintButton.h"
#include "Game/Window/Hud/ShopWindow/ItemHintsWindowDef.h"
#include "Game/Window/Hud/ShopWindow/ShopPageButton.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class Entity;
class ShopItemViewHost;

class ItemHintsWindow : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "ItemHintsWindow";
    static constexpr int32_t kButtonCount = ItemHintsWindowDef::kButtonCount;

    explicit ItemHintsWindow(ShopItemViewHost& shop);
    ~ItemHintsWindow() override;
    ItemHintsWindow(const ItemHintsWindow&) = delete;
    ItemHintsWindow& operator=(const ItemHintsWindow&) = delete;

    // The proxy of the item named at that place of the current guide; null for none.
    Entity* GetHintItem(int32_t itemIndex) const;
    // The active hero's guides held by the client world; 0 without a client.
    int32_t GuideCount() const;
    int32_t GuideIndex() const { return guideIndex; }
    void SetGuideIndex(int32_t index) { guideIndex = index; }

    ShopItemViewHost& Shop() const { return shop; }
    ItemHintsWindowDef& GetHintsDef() { return def; }
    // The box over the previous and the next guide buttons, the arrows a tip points at.
    Rect GuideArrowsArea() const;
    ScreenButton& GetPrevButton() { return prevButton; }
    ScreenButton& GetNextButton() { return nextButton; }
    ItemHintButton& GetItemButton(int32_t i) { return buttons[i]; }
    // The item buttons drawn with their icons, for the program's figures.
    int64_t DrawnHintCount() const { return drawnHintCount; }
    void CountDrawnHint() { ++drawnHintCount; }

private:
    bool IsGuideButtonEnabled(const Window& window) const;
    void OnGuideButtonPressed(Button& button, ButtonPressType pressType);

    ShopItemViewHost& shop;
    ItemHintsWindowDef def;
    ShopPageButton prevButton{"prevButton", def.prevButton};
    ShopPageButton nextButton{"nextButton", def.nextButton};
    FixedArray<ItemHintButton, kButtonCount> buttons;
    int32_t guideIndex = 0;
    int64_t drawnHintCount = 0;
    WindowFlagMethod<&ItemHintsWindow::IsGuideButtonEnabled> guideButtonEnabled{*this};
    ButtonPressedMethod<&ItemHintsWindow::OnGuideButtonPressed> guideButtonPressed{*this};
};
