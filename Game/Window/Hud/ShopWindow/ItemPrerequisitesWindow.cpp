/*
 * Lays out an item's recipe as a tree of component nodes and arrow pieces, then draws it and
 * answers the mouse from that stored layout. SetItem picks the root, and AddItemLayout walks the
 * prerequisites recursively while using up a list of the items the player owns, so that each owned
 * copy accounts for one component. MarkOwnedLeaves then spends what remains of the list. Node
 * areas are stored in final pixels, so a change of area, inventory or definitions runs the whole
 * layout again through Rebuild. Clear has to be called before destruction.
 */
#include "Game/Window/Hud/ShopWindow/ItemPrerequisitesWindow.h"

#include "Core/Math/MathLib.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Window/Hud/ShopWindow/ShopItemCard.h"
#include "Game/Window/Hud/ShopWindow/ShopItemCommonDef.h"
#include "Game/Window/Hud/ShopWindow/ShopItemKind.h"
#include "Game/Window/Hud/ShopWindow/ShopItemViewHost.h"

namespace
{
// The inventory's kind of PlayerItemsChanged.
constexpr int32_t kInventoryItemsChanged = 1;

// Null both for a null item and for an entity that is no item, which lets SetItem and
// PrerequisiteCount take either.
const IItemDef* ItemDefOf(const Entity* proxyItem)
{
    return proxyItem != nullptr && proxyItem->IItem() != nullptr ? proxyItem->IItem()->Def() : nullptr;
}

int32_t PrerequisiteCount(const Entity* proxyItem)
{
    const IItemDef* def = ItemDefOf(proxyItem);
    return def != nullptr ? def->itemPrerequisites.ids.Count() : 0;
}
} // namespace

ItemPrerequisitesWindow::ItemPrerequisitesWindow(ShopItemViewHost& shop_)
    : Window(kWindowName)
    , shop(shop_)
{
}

ItemPrerequisitesWindow::~ItemPrerequisitesWindow()
{
    // Clear is the call that sets parentItem to null, so the owner has to make it before the
    // window goes.
    ASSERT_AS(parentItem == nullptr, "parentItem == NULL");
}

void ItemPrerequisitesWindow::Clear()
{
    parentItem = nullptr;
    _selectedItemIndex = -1;
    itemLayoutInfos.Clear();
    arrowPieces.Clear();
}

void ItemPrerequisitesWindow::ConnectSlots()
{
    WatchSignals({GameSignalType::PlayerItemsChanged, GameSignalType::EntityDefsLoaded});
}

void ItemPrerequisitesWindow::OnSignal(const GameSignal& signal)
{
    // New definitions can change recipes, offsets or sizes, so they rebuild without condition. A
    // change of the player's items matters only when it concerns the inventory, because it is what
    // the satisfied marks are computed from.
    if (signal.Type() == GameSignalType::EntityDefsLoaded)
        Rebuild();
    else if (!ASSERT_AS(signal.Type() == GameSignalType::PlayerItemsChanged, "false"))
        return;
    else if (signal.itemsChangedKind == kInventoryItemsChanged)
        Rebuild();
}

void ItemPrerequisitesWindow::Rebuild()
{
    // With a selection in place its index is passed back, which makes SetItem keep the current
    // root. With nothing shown, the null item and -1 just leave the layout empty.
    SetItem(parentItem, _selectedItemIndex);
}

// An index of -1 means a new root: item is taken and node 0 becomes selected. Any other index
// keeps parentItem, leaves the item argument unread and only moves the selection, though the
// layout is rebuilt either way.
void ItemPrerequisitesWindow::SetItem(Entity* item, int32_t selectedIndex)
{
    if (selectedIndex == -1)
    {
        const IItemDef* itemDef = ItemDefOf(item);
        // An upgrade transformation is shown through the tree of its first prerequisite, its base,
        // next to which AddItemLayout places the upgrade. Without a prerequisite the root is null
        // and the tree stays empty.
        if (itemDef != nullptr && itemDef->gainType == ItemGainType::UpgradeTransformation)
        {
            const DynamicVector<EntityDefId>& bases = itemDef->itemPrerequisites.ids;
            parentItem = ASSERT_AS(!bases.IsEmpty(), "IsIndexValid(i)") ? IItemDef::ProxyItemOf(bases[0]) : nullptr;
        }
        else
            parentItem = item;
    }
    itemLayoutInfos.Clear();
    arrowPieces.Clear();
    // Each layout run may report one limit again.
    hasReportedLimit = false;
    if (parentItem != nullptr)
    {
        EntityList owned;
        shop.GetOwnedProxyItems(owned);
        AddItemLayout(parentItem, 0, -1, 0, owned);
        // Has to follow the full walk, since composite components get first claim on the owned
        // items.
        MarkOwnedLeaves(owned);
    }
    _selectedItemIndex = -1;
    if (selectedIndex == -1)
    {
        // Node 0 is the root, as AddItemLayout pushes a parent before its components.
        if (itemLayoutInfos.Count() > 0)
            _selectedItemIndex = 0;
        return;
    }
    _selectedItemIndex = selectedIndex;
    ASSERT_AS(itemLayoutInfos.IsIndexValid(_selectedItemIndex), "itemLayoutInfos.IsIndexValid(_selectedItemIndex)");
}

void ItemPrerequisitesWindow::ReportLimit(const char* text)
{
    // One oversized recipe can hit limits at many nodes, so only the first is reported until the
    // next SetItem.
    if (hasReportedLimit)
        return;
    hasReportedLimit = true;
    ASSERT_AS(false, text);
}

int32_t ItemPrerequisitesWindow::Scaled(float value) const
{
    // The cast drops the fraction towards zero: 15 at scale 1.5 gives 22, and -15 gives -22.
    return static_cast<int32_t>(value * LayoutScale());
}

// Checks both indices that AddPrerequisiteArrows and the child nodes use in
// layoutOffsets[level][count - 1]. Three components need entry 2, so a level with two entries is
// refused. The parent then stays in the tree without arrows or components.
bool ItemPrerequisitesWindow::CanPlaceChildren(int32_t count, int32_t level)
{
    if (level >= kMaxRecursionLevel)
    {
        ReportLimit("childRecursionLevel < MaxRecursionLevel");
        return false;
    }
    if (count > def.layoutOffsets[level].Count())
    {
        ReportLimit("IsIndexValid(i)");
        return false;
    }
    return true;
}

// Adds a node, then its components depth first, each finding its position and satisfied mark
// through the parent's index. A node past the depth or capacity limit is left out along with
// everything below it. The owned list is shared by the entire walk, so a copy claimed in one
// branch is gone for the next.
void ItemPrerequisitesWindow::AddItemLayout(Entity* proxyItem, int32_t recursionLevel, int32_t parentIndex,
                                            int32_t childIndex, EntityList& owned)
{
    const IItemDef* itemDef = ItemDefOf(proxyItem);
    if (!ASSERT_AS(itemDef != nullptr, "proxyItem != NULL"))
        return;
    if (recursionLevel >= kMaxRecursionLevel)
    {
        ReportLimit("recursionLevel < MaxRecursionLevel");
        return;
    }
    if (!itemLayoutInfos.CanPushBack())
    {
        ReportLimit("CanPushBack()");
        return;
    }
    const int32_t width = Scaled(static_cast<float>(def.itemAreaSize.x));
    const int32_t height = Scaled(static_cast<float>(def.itemAreaSize.y));
    const bool hasPrerequisites = !itemDef->itemPrerequisites.ids.IsEmpty();
    ItemLayoutInfo node;
    node.proxyItem = proxyItem;
    node.recursionLevel = recursionLevel;
    if (parentIndex == -1)
    {
        const Rect root = def.rootItemLayout.CalculateArea(Area(), LayoutScale());
        node.area = Rect(root.left, root.top, root.left + width, root.top + height);
    }
    else
    {
        const ItemLayoutInfo& parent = itemLayoutInfos[parentIndex];
        // The row depends on how many siblings there are. With leftOffset -40 and horizontalStride
        // 80 at scale 1, the two components of a parent at left 500 start at 460 and 540.
        const ItemLayoutOffset& offset = def.layoutOffsets[recursionLevel][PrerequisiteCount(parent.proxyItem) - 1];
        const int32_t left =
            parent.area.left + Scaled(static_cast<float>(offset.leftOffset + offset.horizontalStride * childIndex));
        const int32_t top = parent.area.top + Scaled(static_cast<float>(def.verticalStride));
        node.area = Rect(left, top, left + width, top + height);
        // Components of an owned item count as satisfied without taking anything from the list, so
        // a separately held copy stays free for another branch. A component without prerequisites
        // is left to MarkOwnedLeaves, and the root is not matched against the list at all.
        if (parent.satisfied)
            node.satisfied = true;
        else if (hasPrerequisites)
            node.satisfied = owned.TryRemove(proxyItem);
    }
    itemLayoutInfos.PushBack(node);
    const int32_t index = itemLayoutInfos.Count() - 1;

    const int32_t count = itemDef->itemPrerequisites.ids.Count();
    // The check comes first because the arrows index the offsets of the next level.
    if (hasPrerequisites && CanPlaceChildren(count, recursionLevel + 1))
    {
        AddPrerequisiteArrows(*itemDef, index);
        for (int32_t j = 0; j < count; ++j)
            AddItemLayout(IItemDef::ProxyItemOf(itemDef->itemPrerequisites.ids[j]), recursionLevel + 1, index, j,
                          owned);
    }
    // Only the root gets an upgrade node. It is pushed after all components, so their indices do
    // not depend on it.
    if (parentIndex != -1)
        return;
    Entity* upgrade = itemDef->UpgradeTransformationItem();
    if (upgrade == nullptr)
        return;
    if (!itemLayoutInfos.CanPushBack())
    {
        ReportLimit("CanPushBack()");
        return;
    }
    ItemLayoutInfo upgradeNode;
    upgradeNode.proxyItem = upgrade;
    const int32_t stride = Scaled(static_cast<float>(def.transformationUpgradeItemHorizontalStride));
    const Rect& rootArea = itemLayoutInfos[index].area;
    upgradeNode.area = Rect(rootArea.left + stride, rootArea.top, rootArea.right + stride, rootArea.bottom);
    itemLayoutInfos.PushBack(upgradeNode);
    AddUpgradeArrow(index, itemLayoutInfos.Count() - 1);
}

void ItemPrerequisitesWindow::AddArrowPiece(BrushId& brush, const Rect& area)
{
    if (!arrowPieces.CanPushBack())
    {
        ReportLimit("CanPushBack()");
        return;
    }
    PrerequisiteArrowPiece& piece = arrowPieces.PushBack();
    piece.brush = &brush;
    piece.area = area;
}

// Draws a stem down from the parent, a horizontal bar when there are several components, and a
// short piece down to each. Nodes are equally wide, so an offset between left edges is also the
// offset between centres and can be added to the parent's centre.
void ItemPrerequisitesWindow::AddPrerequisiteArrows(const IItemDef& item, int32_t parentIndex)
{
    const int32_t count = item.itemPrerequisites.ids.Count();
    const Rect parent = itemLayoutInfos[parentIndex].area;
    const int32_t level = itemLayoutInfos[parentIndex].recursionLevel + 1;
    const ItemLayoutOffset& offset = def.layoutOffsets[level][count - 1];
    // Half the space between two rows. With a verticalStride of 100 and a node height of 64 at
    // scale 1 it is 18: the stem covers 18 pixels and the lower pieces the other 18, down to the
    // components' top edge.
    const int32_t gap = Scaled(static_cast<float>((def.verticalStride - def.itemAreaSize.y) / 2));
    const int32_t width = Scaled(static_cast<float>(def.verticalArrowWidth));
    const int32_t centre = parent.left + (parent.right - parent.left) / 2;

    const int32_t stemLeft = centre - width / 2;
    AddArrowPiece(def.verticalArrowTopIcon, Rect(stemLeft, parent.bottom, stemLeft + width, parent.bottom + gap));
    if (count > 1)
    {
        // Distance between the first and last component's centres; three components with a stride
        // of 60 give 120. The bar is centred on that stretch, so the width adjustment is shared
        // between both ends.
        const int32_t span = offset.horizontalStride * (count - 1);
        const int32_t height = Scaled(static_cast<float>(def.horizontalArrowHeight));
        const int32_t x1 = centre + Scaled(static_cast<float>(offset.leftOffset));
        const int32_t y1 = parent.bottom + gap - height / 2;
        const int32_t x2 = x1 + Scaled(static_cast<float>(span));
        const int32_t barWidth = Scaled(static_cast<float>(span + def.horizontalArrowWidthAdjust));
        const int32_t left = x1 + (x2 - x1) / 2 - barWidth / 2;
        AddArrowPiece(def.horizontalArrowIcon, Rect(left, y1, left + barWidth, y1 + height));
    }
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t left =
            centre + Scaled(static_cast<float>(offset.leftOffset + offset.horizontalStride * i)) - width / 2;
        const int32_t top = parent.bottom + gap;
        AddArrowPiece(def.verticalArrowBottomIcon, Rect(left, top, left + width, top + gap));
    }
}

// Fills the gap between the root and its upgrade. A root from 0 to 64 and an upgrade from 100 to
// 164 have their middle at 82 and a gap of 36, so the arrow runs from 64 to 100.
void ItemPrerequisitesWindow::AddUpgradeArrow(int32_t rootIndex, int32_t upgradeIndex)
{
    const Rect& root = itemLayoutInfos[rootIndex].area;
    const Rect& upgrade = itemLayoutInfos[upgradeIndex].area;
    const int32_t rootX = root.left + (root.right - root.left) / 2;
    const int32_t rootY = root.top + (root.bottom - root.top) / 2;
    const int32_t upgradeX = upgrade.left + (upgrade.right - upgrade.left) / 2;
    const int32_t upgradeY = upgrade.top + (upgrade.bottom - upgrade.top) / 2;
    const int32_t middleX = static_cast<int32_t>(static_cast<float>(rootX + upgradeX) * 0.5f);
    const int32_t middleY = static_cast<int32_t>(static_cast<float>(rootY + upgradeY) * 0.5f) +
                            Scaled(static_cast<float>(def.transformationUpgradeItemArrowVerticalOffset));
    const int32_t gapWidth = upgrade.left - root.right;
    const int32_t height = Scaled(static_cast<float>(def.horizontalArrowHeight));
    const int32_t left = middleX - gapWidth / 2;
    const int32_t top = middleY - height / 2;
    AddArrowPiece(def.upgradeArrowIcon, Rect(left, top, left + gapWidth, top + height));
}

void ItemPrerequisitesWindow::MarkOwnedLeaves(EntityList& owned)
{
    // The deepest level chooses first: one owned copy of a component that is a leaf on both level
    // 1 and level 2 marks the one on level 2. The loop stops at 1, so the root keeps its mark.
    for (int32_t level = kMaxRecursionLevel - 1; level >= 1; --level)
    {
        for (ItemLayoutInfo& node : itemLayoutInfos)
        {
            if (node.recursionLevel == level && !node.satisfied)
                node.satisfied = owned.TryRemove(node.proxyItem);
        }
    }
}

void ItemPrerequisitesWindow::OnParentAreaChanged()
{
    ApplyLayout(def.layout);
    // The node areas derive from Area(), so the layout has to be applied before the rebuild.
    if (parentItem != nullptr)
        Rebuild();
}

void ItemPrerequisitesWindow::OnRender(const WindowRenderContext& context)
{
    if (context.painter == nullptr)
        return;
    RenderBrushInRectWithState(context, def.underlay.GetBrush(), Area(), BrushState::Normal);
    // Arrows come before the nodes and the selection overlay comes last, which sets what covers
    // what.
    for (const PrerequisiteArrowPiece& piece : arrowPieces)
    {
        Brush* brush = piece.brush->GetBrush();
        RenderBrushInRectWithState(context, brush, piece.area, BrushState::Normal);
        if (brush != nullptr)
            ++drawnArrowCount;
    }
    const float scale = LayoutScale();
    ShopItemCommonDef& common = shop.ItemCommonDef();
    Entity* player = shop.ActivePlayer();
    for (const ItemLayoutInfo& node : itemLayoutInfos)
    {
        const IItemDef& itemDef = *ItemDefOf(node.proxyItem);
        const bool isInside = node.area.Contains(context.Cursor());
        BrushState state = BrushState::Normal;
        if (isInside)
            state = context.isMouseButtonHeld ? BrushState::Pressed : BrushState::CursorOver;
        Brush* icon = itemDef.icon.GetBrush();
        // A satisfied icon is drawn disabled whatever the cursor does; its overlay still follows
        // the cursor state.
        RenderBrushInRectWithState(context, icon, def.itemIconLayout.CalculateArea(node.area, scale),
                                   node.satisfied ? BrushState::Disabled : state);
        const ShopItemKind kind = ShopItemKindOf(itemDef);
        if (node.satisfied)
            RenderBrushInRectWithState(
                context,
                ShopItemKindBrush(kind, common.ownedOverlay, common.ownedActiveOverlay, common.ownedConsumableOverlay)
                    .GetBrush(),
                def.itemPurchasedOverlayLayout.CalculateArea(node.area, scale), state);
        else
            RenderBrushInRectWithState(
                context,
                ShopItemKindBrush(kind, common.normalOverlay, common.activeOverlay, common.consumableOverlay)
                    .GetBrush(),
                node.area, state);
        if (icon != nullptr)
            ++drawnNodeCount;
        // Without a player there is no price to ask for, so the nodes appear without any text.
        if (player == nullptr || player->IPlayer() == nullptr)
            continue;
        FontRef font = def.remainingCostFont;
        FixedString<64> text;
        if (itemDef.gainType == ItemGainType::Purchase)
        {
            const float cost = player->IPlayer()->items.GetPurchasePrice(node.proxyItem, true).GetGold();
            text.Format("%.0f", static_cast<double>(Round(cost)));
            font.fontStyle.textDefaultColor = node.satisfied ? def.satisfiedCostColor : def.remainingCostColor;
        }
        else if (itemDef.gainType == ItemGainType::UpgradeTransformation)
        {
            text = def.upgradeTransformationCostText.GetText();
            font.fontStyle.textDefaultColor = def.remainingCostColor;
        }
        else
            continue;
        // The colour was assigned anew for this node just above, so the window's alpha is applied
        // once and does not build up from node to node.
        font.fontStyle.textDefaultColor.a *= Alpha();
        RenderText(def.itemTextLayout.CalculateArea(node.area, scale), font, context, text.GetBuffer());
    }
    // Also skips the overlay for -1 and for an index the current layout does not reach.
    if (itemLayoutInfos.IsIndexValid(_selectedItemIndex))
        RenderBrushInRectWithState(
            context, def.selectedItemOverlay.GetBrush(),
            def.itemSelectedOverlayLayout.CalculateArea(itemLayoutInfos[_selectedItemIndex].area, scale),
            IsEnabled() ? BrushState::Normal : BrushState::Disabled);
}

// Gives the lowest index whose area holds the cursor, or -1. The index is a position in
// itemLayoutInfos and holds only until the next layout.
int32_t ItemPrerequisitesWindow::NodeAt(const Point& cursor) const
{
    for (int32_t i = 0; i < itemLayoutInfos.Count(); ++i)
    {
        if (itemLayoutInfos[i].proxyItem != nullptr && itemLayoutInfos[i].area.Contains(cursor))
            return i;
    }
    return -1;
}

bool ItemPrerequisitesWindow::OnMouseButtonPressed(const MouseButtonEvent& event)
{
    // A press only prepares a drag, and only in the front end; selecting and buying wait for the
    // release. The source of -1 tells the guide editor that no guide slot is to be cleared if the
    // drop misses.
    if (shop.Context() != ShopWindowContext::FrontEnd || event.button != MouseButton::Left)
        return true;
    const int32_t index = NodeAt(event.Cursor());
    if (index == -1)
        return true;
    ItemGuideItemDragContext& drag = shop.DragContext();
    drag._item = itemLayoutInfos[index].proxyItem;
    drag.sourceGuide = -1;
    drag.sourceSlot = -1;
    drag.pressPosition = event.Cursor();
    return true;
}

bool ItemPrerequisitesWindow::OnMouseButtonReleased(const MouseButtonEvent& event)
{
    const int32_t index = NodeAt(event.Cursor());
    if (index == -1)
        return true;
    Entity* item = itemLayoutInfos[index].proxyItem;
    // Here the node's index goes along with the item, so the shop can tell apart two nodes that
    // show the same component.
    if (event.button == MouseButton::Left)
        shop.SelectItem(item, -1, index);
    else if (event.button == MouseButton::Right)
        shop.PurchaseItem(item);
    return true;
}

bool ItemPrerequisitesWindow::OnMouseDoubleClicked(const MouseButtonEvent& event)
{
    const int32_t index = NodeAt(event.Cursor());
    if (index != -1 && event.button == MouseButton::Left)
        shop.PurchaseItem(itemLayoutInfos[index].proxyItem);
    return true;
}

void ItemPrerequisitesWindow::FillGameInfoCard(GameInfoCard& card, const Point& cursor)
{
    const int32_t index = NodeAt(cursor);
    if (index != -1)
        ShopItemCard::FillProxy(card, shop, itemLayoutInfos[index].proxyItem, shop.ShopArea().top);
}
