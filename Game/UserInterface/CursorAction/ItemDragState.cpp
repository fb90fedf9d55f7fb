/*
 * Draws the dragged item button under the cursor. Entering records which button was grabbed, where
 * and how large it is; each draw then looks the item up again in the active player's items, so the
 * picture follows what the button holds at that moment. Leaving the state resets the type and
 * index that this lookup depends on.
 */
#include "Game/UserInterface/CursorAction/ItemDragState.h"

#include "Core/Render/Brush/BrushRenderMode.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Color.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/World/WorldConst.h"

namespace
{
void PaintDragBrush(Painter& painter, const Rect& area, Brush* brush)
{
    painter.PaintBrush(PaintBrush(area, Color(1.0f, 1.0f, 1.0f, 1.0f), brush, static_cast<int32_t>(BrushState::Normal),
                                  1.0f, static_cast<int32_t>(BrushRenderMode::Stretched)));
}
} // namespace

void ItemDragState::Enter(ItemType type, int32_t index, const Point& offset, const Size& buttonSize)
{
    itemType = type;
    buttonIndex = index;
    grabOffset = offset;
    size = buttonSize;
}

void ItemDragState::OnExit()
{
    itemType = ItemType::Invalid;
    buttonIndex = -1;
}

Rect ItemDragState::ButtonArea(const Point& cursor, const Point& grabOffset, const Size& size)
{
    // With the cursor at (500, 300), a grab offset of (10, -5) and a 64 by 64 button, left is 500
    // - 10 - 32 = 458 and top is 300 + 5 - 32 = 273, giving a rectangle to (522, 337). An odd size
    // loses half a pixel in the centring only, as right and bottom add the full size.
    const int32_t left = cursor.x - grabOffset.x - size.width / 2;
    const int32_t top = cursor.y - grabOffset.y - size.height / 2;
    return Rect(left, top, left + size.width, top + size.height);
}

void ItemDragState::RenderAfterWindows(const WindowRenderContext& context)
{
    const Entity* player = cursorAction.ActivePlayer();
    if (player == nullptr || context.painter == nullptr || g_worldConst == nullptr)
        return;
    const PlayerItems& items = player->IPlayer()->items;
    const Entity* item = nullptr;
    bool isConsumable = false;
    switch (itemType)
    {
    case ItemType::Inventory:
        item = items.inventoryItems.GetItemAtButton(buttonIndex);
        isConsumable = items.inventoryItems.GetButtonFlag(buttonIndex);
        break;
    // Glyph buttons leave isConsumable false and so get the normal underlay.
    case ItemType::Glyph:
        item = items.glyphItems.GetItemAtButton(buttonIndex);
        break;
    default:
        ASSERT_AS(false, "false");
        return;
    }
    const Rect area = ButtonArea(context.Cursor(), grabOffset, size);
    UserInterfaceConstData& constData = g_worldConst->userInterface;
    // The underlay goes first so that the icon lies on top of it; a button that holds no item
    // still shows its underlay.
    PaintDragBrush(
        *context.painter, area,
        (isConsumable ? constData.dragConsumableItemSlotUnderlay : constData.dragNormalItemSlotUnderlay).GetBrush());
    const IItem* part = item != nullptr ? item->IItem() : nullptr;
    if (part != nullptr && part->Def() != nullptr)
        PaintDragBrush(*context.painter, area, part->Def()->icon.GetBrush());
}
