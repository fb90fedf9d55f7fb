/*
 * Runs the item bar: the constructor ties the buttons and their definitions to the bar, hit tests
 * map a screen point to a slot, and a drop becomes a command sent through the world client. The
 * bar moves no item itself; it holds no copy of the items and asks the buttons what they show.
 */
#include "Game/Window/Hud/ItemBar.h"

#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Command/Type/ChangeItemSlotButtonCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/WorldClient/WorldClient.h"

// Takes addresses into the bar's own buttons, so buttons must stay declared before def, which is
// built from them.
FixedArray<ScreenButtonDef*, ItemBar::kButtonCount> ItemBar::ButtonDefs(
    FixedArray<UseItemButton, kButtonCount>& buttons)
{
    FixedArray<ScreenButtonDef*, kButtonCount> defs;
    for (int32_t i = 0; i < kButtonCount; ++i)
        defs[i] = &buttons[i].GetDef();
    return defs;
}

ItemBar::ItemBar(Window& owner_)
    : Window(kWindowName)
    , owner(owner_)
    , def(ButtonDefs(buttons))
{
    for (int32_t i = 0; i < kButtonCount; ++i)
    {
        buttons[i].Bind(*this, i);
        buttons[i].SetEnabledCallback(&enabledCallback);
        AddChild(buttons[i]);
    }
}

ItemBar::~ItemBar()
{
    // enabledCallback is declared after the buttons and so destroyed before them; their pointers
    // to it are cleared while it still exists.
    for (int32_t i = 0; i < kButtonCount; ++i)
        buttons[i].SetEnabledCallback(nullptr);
    RemoveAllChildren();
}

int32_t ItemBar::ButtonAtPoint(const Point& point) const
{
    for (int32_t i = 0; i < kButtonCount; ++i)
        if (buttons[i].Area().Contains(point))
            return i;
    return -1;
}

Entity* ItemBar::ItemAtPoint(const Point& point) const
{
    const int32_t index = ButtonAtPoint(point);
    return index != -1 ? buttons[index].ShownItem() : nullptr;
}

void ItemBar::DropItemAt(const Point& point, int32_t sourceSlot)
{
    const int32_t target = ButtonAtPoint(point);
    if (target == -1 || target == sourceSlot || worldClient == nullptr)
        return;
    Entity* player = worldClient->GetActivePlayer().GetPlayer();
    if (player == nullptr || worldClient->GetActivePlayer().HeroUnit() == nullptr)
        return;
    // Dragging from slot 2 onto slot 5 sends source 2 and destination 5; a drop back on slot 2 has
    // already returned above.
    ChangeItemSlotButtonCommand command;
    command.playerId = EntityReference(player->GetId());
    command.itemType = ItemType::Inventory;
    command.sourceButton = sourceSlot;
    command.destinationButton = target;
    worldClient->SendCommand(command);
}

void ItemBar::OnParentAreaChanged()
{
    ApplyLayout(def.layout);
}

void ItemBar::OnRender(const WindowRenderContext& context)
{
    if (context.painter == nullptr)
        return;
    context.painter->PaintBrush(PaintBrush(Area(), WindowColor(), def.underlay.GetBrush(),
                                           static_cast<int32_t>(BrushState::Normal), LayoutScale(),
                                           PaintBrush::kModeWithRotation));
}
