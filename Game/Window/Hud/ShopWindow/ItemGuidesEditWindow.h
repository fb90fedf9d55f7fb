// The front end's item guide editor ("ItemGuidesEditWindow"): a header, a reset button that
// restores the hero's default guides, and an editor for each of the kit's first three guides. A
// drag that ends over none of their slots clears the guide slot it came from.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Type/FixedArray.h"
#include "Core/Window/ButtonPressedMethod.h"
#include "Game/Window/Hud/ShopWindow/ItemGuideEditWindow.h"
#include "Game/Window/Hud/ShopWindow/ItemGuidesEditWindowDef.h"
#include "Game/Window/Hud/ShopWindow/ShopPageButton.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class HeroKitWindowModel;
class ShopItemViewHost;
struct ItemGuideItemDragContext;

class ItemGuidesEditWindow : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "ItemGuidesEditWindow";
    static constexpr int32_t kGuideCount = ItemGuidesEditWindowDef::kGuideCount;

    explicit ItemGuidesEditWindow(ShopItemViewHost& shop);
    ~ItemGuidesEditWindow() override;
    ItemGuidesEditWindow(const ItemGuidesEditWindow&) = delete;
    ItemGuidesEditWindow& operator=(const ItemGuidesEditWindow&) = delete;

    // The model of the window and of its three editors; null for none.
    void SetModel(HeroKitWindowModel* model);
    HeroKitWindowModel* Model() const { return _model; }
    void RefreshNames();
    void DropItem(const ItemGuideItemDragContext& context, const Point& position);

    void OnDefsLoaded() override;

    ItemGuidesEditWindowDef& GetEditDef() { return def; }
    ScreenButton& GetResetButton() { return _resetButton; }
    ItemGuideEditWindow& GetGuide(int32_t i) { return guides[i]; }

private:
    void OnResetPressed(Button& button, ButtonPressType pressType);

    ShopItemViewHost& shop;
    ItemGuidesEditWindowDef def;
    HeroKitWindowModel* _model = nullptr;
    ScreenPanel headerIcon{"headerIcon"};
    ScreenLabel headerText{"headerText"};
    ShopPageButton _resetButton{"resetButton", def.resetButton};
    ItemGuideEditWindow guides[kGuideCount] = {ItemGuideEditWindow(shop, def.sharedDef, 0, def.guides[0]),
                                               ItemGuideEditWindow(shop, def.sharedDef, 1, def.guides[1]),
                                               ItemGuideEditWindow(shop, def.sharedDef, 2, def.guides[2])};
    ButtonPressedMethod<&ItemGuidesEditWindow::OnResetPressed> resetPressed{*this};
};
