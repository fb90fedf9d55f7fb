// An item button of the HUD being dragged (the item bar, the hero bar's inventory, the shop): the
// cursor stays plain, and after the windows the dragged button is drawn under the cursor where
// the grab took it. The HUD that started the drag ends it.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Math/Size.h"
#include "Game/Entity/Item/ItemEnums.h"
#include "Game/UserInterface/CursorAction/CursorActionState.h"

#include <cstdint>

class ItemDragState final : public CursorActionState
{
public:
    explicit ItemDragState(CursorAction& cursorAction)
        : CursorActionState(cursorAction)
    {
    }

    // itemType: Inventory for the active player's inventory buttons, Glyph for its glyph buttons;
    // grabOffset: from the button's centre to the cursor at the grab; size: the button's.
    void Enter(ItemType itemType, int32_t buttonIndex, const Point& grabOffset, const Size& size);
    ItemType GetItemType() const { return itemType; }
    int32_t GetButtonIndex() const { return buttonIndex; }

    CursorIconType GetCursorIcon(const CursorInputEventParams&) const override { return CursorIconType::Default; }
    void OnExit() override;
    // The button's underlay (the consumable one for a consumable inventory button), then the item's
    // icon when the button holds one, over the button's rectangle centred on the cursor less the
    // grab offset. Another item type asserts "false" and draws nothing.
    void RenderAfterWindows(const WindowRenderContext& context) override;

    // The rectangle of a button of size grabbed at grabOffset, with the cursor at cursor.
    static Rect ButtonArea(const Point& cursor, const Point& grabOffset, const Size& size);

private:
    ItemType itemType = ItemType::Invalid;
    int32_t buttonIndex = -1;
    Point grabOffset = Point(0, 0);
    Size size;
};
