// The container along the foot of the match screen that holds the active player's hero controls
// ("HeroBottomBar"): the quick glyph purchase panel, the active buffs, an underlay panel, the two
// end caps (shown by the player's display setting), the health and resource bars, the ability bar
// and the inventory, added in this order. It owns the look every ability button of the bar shares.
// The bar itself traps no clicks. Made by the HUD, for its life; the HUD runs its step, connects
// its slots, resets it at a client's teardown and asks it for tips, ranges and what lies under a
// point.
#pragma once

#include "Core/Window/WindowFlagMethod.h"
#include "Game/UserInterface/AbilityRangeIndicatorParams.h"
#include "Game/Window/Hud/ActiveBuffsWindow.h"
#include "Game/Window/Hud/HeroBottomBar/BottomBarEndCap.h"
#include "Game/Window/Hud/HeroBottomBar/HeroAbilityBar.h"
#include "Game/Window/Hud/HeroBottomBar/HeroBottomBarDef.h"
#include "Game/Window/Hud/HeroBottomBar/HeroHealthAndResourceWindow.h"
#include "Game/Window/Hud/HeroBottomBar/QuickGlyphPurchasePanel.h"
#include "Game/Window/Hud/HeroInventoryWindow/InventoryWindow.h"
#include "Game/Window/Hud/UseAbilityButtonSharedDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

class Hud;
class UiTipHighlightAreaQuery;
class UserInterfaceAbilityDecals;
class WorldClient;
struct Point;

class HeroBottomBar : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "HeroBottomBar";

    // hud outlives the bar.
    explicit HeroBottomBar(Hud& hud);
    ~HeroBottomBar() override;
    HeroBottomBar(const HeroBottomBar&) = delete;
    HeroBottomBar& operator=(const HeroBottomBar&) = delete;

    // The client shown from now on; not owned, may be null.
    void SetWorldClient(WorldClient* client);

    // Either end cap shows by the "showBottomBarEndCaps" display setting (shown without settings);
    // any other window does not.
    bool IsEndCapVisible(const Window& window) const;

    // The HUD's step with its seconds: only while the bar shows, the glyph purchase panel's and the
    // ability bar's level-up rows' slides.
    void Update(float elapsedSeconds);
    // With the HUD's: the glyph purchase panel watches the game's start, the buffs their signals.
    void ConnectSlots();
    void DisconnectSlots();
    // At a client's teardown: the glyph purchase panel closed, the shop button glowing again and
    // the level-up rows hidden.
    void Reset();

    // While the query holds no area: asked of the inventory, then the ability bar, then the glyph
    // purchase panel.
    void FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const;
    // What the range indicator draws for the ability under the point: the ability bar's button's,
    // else that of the item slot's item; empty parameters when that ability has no active action
    // or no level, or there is none.
    AbilityRangeIndicatorParams AbilityRangeParamsUnderPoint(const Point& point) const;
    // The batches its ability buttons (the recall's among them) and its item buttons have painted,
    // for the program's figures.
    int32_t PaintedAbilityButtonBatchCount() const;
    int32_t PaintedItemButtonBatchCount() const;
    // The times its health bar was drawn with its brushes, its gold summary's amount drawn in its
    // font and its shop button drawn with its underlay, for the program's figures.
    int32_t DrawnHealthBarCount() const;
    int32_t DrawnGoldTextCount() const;
    int32_t DrawnShopButtonCount() const;
    // The range decals of the item or recall under the cursor.
    void RenderAbilityRangeUnderCursor(UserInterfaceAbilityDecals& decals, const Point& cursor) const;

    HeroBottomBarDef& GetBarDef() { return def; }
    UseAbilityButtonSharedDef& GetUseAbilityButtonCommonDef() { return useAbilityButtonCommonDef; }
    QuickGlyphPurchasePanel& GetQuickGlyphPurchasePanel() { return quickGlyphPurchasePanel; }
    ActiveBuffsWindow& GetActiveBuffsWindow() { return activeBuffsWindow; }
    const ActiveBuffsWindow& GetActiveBuffsWindowConst() const { return activeBuffsWindow; }
    ScreenPanel& GetBottomBarUnderlayPanel() { return bottomBarUnderlayPanel; }
    BottomBarEndCap& GetLeftEndCap() { return leftEndCap; }
    BottomBarEndCap& GetRightEndCap() { return rightEndCap; }
    HeroHealthAndResourceWindow& GetHealthAndResourceBarsWindow() { return healthAndResourceBarsWindow; }
    HeroAbilityBar& GetAbilityBar() { return abilityBar; }
    const HeroAbilityBar& GetAbilityBar() const { return abilityBar; }
    InventoryWindow& GetInventoryWindow() { return inventoryWindow; }

private:
    UseAbilityButtonSharedDef useAbilityButtonCommonDef;
    QuickGlyphPurchasePanel quickGlyphPurchasePanel;
    ActiveBuffsWindow activeBuffsWindow;
    ScreenPanel bottomBarUnderlayPanel{"bottomBarUnderlayPanel"};
    BottomBarEndCap leftEndCap;
    BottomBarEndCap rightEndCap;
    HeroHealthAndResourceWindow healthAndResourceBarsWindow;
    HeroAbilityBar abilityBar;
    InventoryWindow inventoryWindow;
    WindowFlagMethod<&HeroBottomBar::IsEndCapVisible> isEndCapVisible{*this};
    HeroBottomBarDef def;
};
