// One item guide of the front end's guide editor ("ItemGuideEditWindow"): a name entry of at most
// 32 characters whose every edit renames the guide in the model, over six item slots laid side by
// side. The editor holds no copy of the guide: every paint asks the model.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Window/TextEntryCallback.h"
#include "Game/Window/Hud/ShopWindow/ItemGuideEditWindowDef.h"
#include "Game/Window/Hud/ShopWindow/ItemGuideEditWindowItemButton.h"
#include "Game/Window/Screen/ScreenPanel.h"
#include "Game/Window/Screen/ScreenTextEntry.h"

#include <cstdint>

class HeroKitWindowModel;
class ItemGuideEditWindowSharedDef;
class ShopItemViewHost;
struct ItemGuideItemDragContext;

class ItemGuideEditWindow : public ScreenPanel, public TextEntryCallback
{
public:
    static constexpr const char* kWindowName = "ItemGuideEditWindow";
    static constexpr int32_t kMaxNameLength = 32;
    static constexpr int32_t kItemButtonCount = 6;

    // def and sharedDef: the editor's records, outliving it.
    ItemGuideEditWindow(ShopItemViewHost& shop, ItemGuideEditWindowSharedDef& sharedDef, int32_t guideIndex,
                        ItemGuideEditWindowDef& def);
    ~ItemGuideEditWindow() override;
    ItemGuideEditWindow(const ItemGuideEditWindow&) = delete;
    ItemGuideEditWindow& operator=(const ItemGuideEditWindow&) = delete;

    void SetModel(HeroKitWindowModel* model) { _model = model; }
    HeroKitWindowModel* Model() const { return _model; }
    // The name entry shows the guide's name (empty for no such guide); without a model nothing changes.
    void RefreshName();
    // The first slot holding position takes the drop; nothing once handled.
    void DropItem(const ItemGuideItemDragContext& context, const Point& position, bool& handled);

    void OnAreaChanged() override;
    void OnDefsLoaded() override;
    // The name entry's every edit: its text becomes the guide's name.
    void OnTextChanged(TextEntry& entry) override;

    ShopItemViewHost& Shop() const { return shop; }
    ItemGuideEditWindowSharedDef& SharedDef() const { return sharedDef; }
    int32_t GuideIndex() const { return guideIndex; }
    ScreenTextEntry& GetNameEntry() { return _nameEntry; }
    ItemGuideEditWindowItemButton& GetItemButton(int32_t i) { return _itemButtons[i]; }

private:
    ShopItemViewHost& shop;
    ItemGuideEditWindowSharedDef& sharedDef;
    ItemGuideEditWindowDef& def;
    int32_t guideIndex;
    HeroKitWindowModel* _model = nullptr;
    ScreenTextEntry _nameEntry{"nameEntry"};
    ItemGuideEditWindowItemButton _itemButtons[kItemButtonCount] = {
        ItemGuideEditWindowItemButton(*this, 0), ItemGuideEditWindowItemButton(*this, 1),
        ItemGuideEditWindowItemButton(*this, 2), ItemGuideEditWindowItemButton(*this, 3),
        ItemGuideEditWindowItemButton(*this, 4), ItemGuideEditWindowItemButton(*this, 5)};
};
