// The shop's recipe tree ("ItemPrerequisitesWindow"): the selected item at the root, its
// components one level below and theirs one more below, joined by arrow pieces, and beside a root
// whose only future item is an upgrade transformation that item with the upgrade arrow. An upgrade
// transformation selected shows its base item as the root. Components the active player owns are
// marked: owned copies are matched greedily (composites first in pre-order, each covering its
// subtree, then the leaves of the deepest level, then of level 1; one copy per node, never the
// root). Every node shows what the player still pays, or the transformation's text. A click
// selects the node in the shop, a right click or a double click buys it, and in the front end a
// left press makes it the shop's drag candidate.
//
// The tree is laid out into fixed storage (13 nodes, 15 arrow pieces, three levels, at most four
// components under a parent). Data beyond that (a deeper or cyclic recipe, a parent with more
// components than its level places) is laid out as far as it fits after one report per rebuild.
// Rebuilt on each selection, on the entity definitions' load, on a change of the active player's
// inventory and on a new area; the selected node stays across a rebuild. Main thread only.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Type/FixedVector.h"
#include "Core/Window/Window.h"
#include "Game/Core/GameSlot.h"
#include "Game/Window/Hud/ShopWindow/ItemPrerequisitesWindowDef.h"

#include <cstdint>

class BrushId;
class Entity;
class EntityList;
class IItemDef;
class ShopItemViewHost;

class ItemPrerequisitesWindow : public Window, public GameSlot
{
public:
    static constexpr const char* kWindowName = "ItemPrerequisitesWindow";
    static constexpr int32_t kMaxRecursionLevel = 3;
    static constexpr int32_t kMaxNodeCount = 13;
    static constexpr int32_t kMaxArrowPieceCount = 15;

    struct ItemLayoutInfo
    {
        Entity* proxyItem = nullptr;
        Rect area;
        // An owned copy covers this node.
        bool satisfied = false;
        // 0 for the root and the upgrade transformation beside it.
        int32_t recursionLevel = 0;
    };
    struct PrerequisiteArrowPiece
    {
        // One of the definition's arrow brushes.
        BrushId* brush = nullptr;
        Rect area;
    };

    explicit ItemPrerequisitesWindow(ShopItemViewHost& shop);
    ~ItemPrerequisitesWindow() override;
    ItemPrerequisitesWindow(const ItemPrerequisitesWindow&) = delete;
    ItemPrerequisitesWindow& operator=(const ItemPrerequisitesWindow&) = delete;

    // selectedIndex -1: item (or an upgrade transformation's base) becomes the root and node 0 is
    // selected; otherwise the root stays, the tree is rebuilt and that node is selected.
    void SetItem(Entity* item, int32_t selectedIndex);
    // No root, no selection, no nodes and no arrows.
    void Clear();
    // Watches the entity definitions' load and the active player's item changes.
    void ConnectSlots();
    void OnSignal(const GameSignal& signal) override;

    void OnRender(const WindowRenderContext& context) override;
    void OnParentAreaChanged() override;
    bool OnMouseButtonPressed(const MouseButtonEvent& event) override;
    bool OnMouseButtonReleased(const MouseButtonEvent& event) override;
    bool OnMouseDoubleClicked(const MouseButtonEvent& event) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    ItemPrerequisitesWindowDef& GetDef() { return def; }
    Entity* RootItem() const { return parentItem; }
    int32_t SelectedIndex() const { return _selectedItemIndex; }
    const FixedVector<ItemLayoutInfo, kMaxNodeCount>& Nodes() const { return itemLayoutInfos; }
    const FixedVector<PrerequisiteArrowPiece, kMaxArrowPieceCount>& ArrowPieces() const { return arrowPieces; }
    // The nodes and arrow pieces drawn with their brushes, for the program's figures.
    int64_t DrawnNodeCount() const { return drawnNodeCount; }
    int64_t DrawnArrowCount() const { return drawnArrowCount; }

private:
    void Rebuild();
    void AddItemLayout(Entity* proxyItem, int32_t recursionLevel, int32_t parentIndex, int32_t childIndex,
                       EntityList& owned);
    // Whether a parent of that many components can place them at level: else reported once.
    bool CanPlaceChildren(int32_t count, int32_t level);
    void AddPrerequisiteArrows(const IItemDef& item, int32_t parentIndex);
    void AddUpgradeArrow(int32_t rootIndex, int32_t upgradeIndex);
    void AddArrowPiece(BrushId& brush, const Rect& area);
    void MarkOwnedLeaves(EntityList& owned);
    // The first report of a rebuild that met a limit of the fixed storage; later ones are silent.
    void ReportLimit(const char* text);
    int32_t Scaled(float value) const;
    // The first node under the cursor holding an item; -1 for none.
    int32_t NodeAt(const Point& cursor) const;

    ShopItemViewHost& shop;
    ItemPrerequisitesWindowDef def;
    FixedVector<ItemLayoutInfo, kMaxNodeCount> itemLayoutInfos;
    FixedVector<PrerequisiteArrowPiece, kMaxArrowPieceCount> arrowPieces;
    Entity* parentItem = nullptr;
    int32_t _selectedItemIndex = -1;
    bool hasReportedLimit = false;
    int64_t drawnNodeCount = 0;
    int64_t drawnArrowCount = 0;
};
