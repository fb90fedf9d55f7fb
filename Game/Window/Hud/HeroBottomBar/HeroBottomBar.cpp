/*
 * Assembles the hero's controls into one panel and passes the HUD's calls on to them. The
 * constructor collects the children's definitions, adds the children and links those that need
 * each other; the destructor undoes the links and the child list before the members go. In
 * between, the HUD sets the client, connects the slots and steps the bar. Questions about a point
 * or a tip go to the children in a fixed order, and the first that has an answer wins.
 */
#include "Game/Window/Hud/HeroBottomBar/HeroBottomBar.h"

#include "Game/Core/GameSettings.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"

// Members are built in the order the header declares them, whatever the order written here. The
// shared button look comes first there because the ability bar and the inventory are given it, and
// def comes last because it takes the addresses of the children's definitions.
HeroBottomBar::HeroBottomBar(Hud& hud)
    : ScreenPanel(kWindowName, def)
    , quickGlyphPurchasePanel(hud.GetWorldClient())
    , activeBuffsWindow(&hud)
    , healthAndResourceBarsWindow(&hud)
    , abilityBar(hud, useAbilityButtonCommonDef)
    , inventoryWindow(hud, useAbilityButtonCommonDef)
    , def(HeroBottomBarDef::Children{&leftEndCap.GetDef(), &rightEndCap.GetDef(), &useAbilityButtonCommonDef,
                                     &quickGlyphPurchasePanel.GetPanelDef(), &activeBuffsWindow.GetDef(),
                                     &bottomBarUnderlayPanel.GetDef(), &healthAndResourceBarsWindow.GetWindowDef(),
                                     &inventoryWindow.GetDef(), &abilityBar.GetDef()})
{
    // The bar spans the screen's foot; only its controls take the mouse.
    trapsMouseInput = false;
    AddChild(quickGlyphPurchasePanel);
    AddChild(activeBuffsWindow);
    AddChild(bottomBarUnderlayPanel);
    AddChild(leftEndCap);
    AddChild(rightEndCap);
    AddChild(healthAndResourceBarsWindow);
    AddChild(abilityBar);
    AddChild(inventoryWindow);
    leftEndCap.SetVisibleCallback(&isEndCapVisible);
    rightEndCap.SetVisibleCallback(&isEndCapVisible);
    abilityBar.SetQuickGlyphPurchasePanel(&quickGlyphPurchasePanel);
    healthAndResourceBarsWindow.SetAbilityButtonLocators(&abilityBar, nullptr);
}

HeroBottomBar::~HeroBottomBar()
{
    // isEndCapVisible is declared after the end caps and so is destroyed before them; without this
    // they would be left pointing at a dead callback.
    leftEndCap.SetVisibleCallback(nullptr);
    rightEndCap.SetVisibleCallback(nullptr);
    abilityBar.SetQuickGlyphPurchasePanel(nullptr);
    // The children are members and die before the base class does, so they leave its child list
    // while they still exist.
    RemoveAllChildren();
}

// The health and resource bars are not told: they ask the HUD for its client whenever they need
// it.
void HeroBottomBar::SetWorldClient(WorldClient* client)
{
    quickGlyphPurchasePanel.SetWorldClient(client);
    abilityBar.SetWorldClient(client);
    inventoryWindow.SetWorldClient(client);
}

bool HeroBottomBar::IsEndCapVisible(const Window& window) const
{
    if (&window != &leftEndCap && &window != &rightEndCap)
        return false;
    return g_gameSettings == nullptr || g_gameSettings->showBottomBarEndCaps.GetValue();
}

// Time that passes while the bar is hidden is dropped, not saved up, so the slides go on from
// where they stood.
void HeroBottomBar::Update(float elapsedSeconds)
{
    if (!IsVisible())
        return;
    quickGlyphPurchasePanel.Update(elapsedSeconds);
    abilityBar.UpdatePanels(elapsedSeconds);
}

void HeroBottomBar::ConnectSlots()
{
    quickGlyphPurchasePanel.ConnectSlots();
    activeBuffsWindow.ConnectSlots();
    abilityBar.ConnectSlots();
}

void HeroBottomBar::DisconnectSlots()
{
    quickGlyphPurchasePanel.DisconnectSlots();
    // The buffs' counterpart of their ConnectSlots, under another name.
    activeBuffsWindow.StopWatchingSignals();
    abilityBar.DisconnectSlots();
}

void HeroBottomBar::Reset()
{
    quickGlyphPurchasePanel.Reset();
    inventoryWindow.Reset();
    abilityBar.HideUpgradePanels();
}

// The test before the first child matters too: an area the query already holds on entry is kept.
void HeroBottomBar::FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const
{
    if (!query.HasHighlightArea())
        inventoryWindow.FillUiTipHighlightArea(query);
    if (!query.HasHighlightArea())
        abilityBar.FillUiTipHighlightArea(query);
    if (!query.HasHighlightArea())
        quickGlyphPurchasePanel.FillUiTipHighlightArea(query);
}

// The item bar is asked only when no ability button lies under the point. An empty slot, or an
// item without an item part, leaves the ability null, and Of is still called with that.
AbilityRangeIndicatorParams HeroBottomBar::AbilityRangeParamsUnderPoint(const Point& point) const
{
    const Entity* ability = abilityBar.AbilityButtonUnderPoint(point);
    if (ability == nullptr)
    {
        const Entity* item = inventoryWindow.GetItemBar().ItemAtPoint(point);
        ability = item != nullptr && item->IItem() != nullptr ? item->IItem()->Ability() : nullptr;
    }
    return AbilityRangeIndicatorParams::Of(ability);
}

int32_t HeroBottomBar::PaintedAbilityButtonBatchCount() const
{
    // The recall button sits in the inventory window, so its batches are added to the ability
    // bar's own.
    return abilityBar.PaintedButtonBatchCount() + inventoryWindow.GetUseRecallButton().PaintedBatchCount();
}

int32_t HeroBottomBar::PaintedItemButtonBatchCount() const
{
    return inventoryWindow.GetItemBar().PaintedButtonBatchCount();
}

int32_t HeroBottomBar::DrawnHealthBarCount() const
{
    return healthAndResourceBarsWindow.HealthBar().DrawnBarCount();
}

int32_t HeroBottomBar::DrawnGoldTextCount() const
{
    return inventoryWindow.GetGoldSummaryWindow().DrawnTextCount();
}

int32_t HeroBottomBar::DrawnShopButtonCount() const
{
    return inventoryWindow.GetToggleShopWindowButton().DrawnCount();
}

void HeroBottomBar::RenderAbilityRangeUnderCursor(UserInterfaceAbilityDecals& decals, const Point& cursor) const
{
    inventoryWindow.RenderAbilityRangeUnderCursor(decals, cursor);
}
