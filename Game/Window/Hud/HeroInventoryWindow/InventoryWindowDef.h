// The inventory window's definition: its place in its parent, its underlay, then the definitions
// of its children under their keys: the item bar, the gold summary, the shop button and the recall
// button. The children own their definitions; this names them.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowLayout.h"

class GoldSummaryWindowDef;
class ItemBarDef;
class ScreenButtonDef;

class InventoryWindowDef : public WindowDef, public Archivable
{
public:
    // Each definition outlives this.
    InventoryWindowDef(ItemBarDef& itemBar, GoldSummaryWindowDef& goldSummaryWindow,
                       ScreenButtonDef& toggleShopWindowButton, ScreenButtonDef& useRecallButton);

    // "layout", "underlay", "itemBar", "goldSummaryWindow", "toggleShopWindowButton",
    // "useRecallButton".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout layout;
    BrushId underlay;

private:
    template <typename Io>
    void Visit(Io& io);

    ItemBarDef& itemBar;
    GoldSummaryWindowDef& goldSummaryWindow;
    ScreenButtonDef& toggleShopWindowButton;
    ScreenButtonDef& useRecallButton;
};
