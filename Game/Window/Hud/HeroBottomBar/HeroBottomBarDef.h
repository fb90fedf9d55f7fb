// The hero bottom bar's definition: the panel's keys, the two end caps, the look every ability
// button of the bar shares, then the definitions of its children under their keys (the glyph
// purchase panel, the buffs, the underlay panel, the health and resource bars, the inventory and
// the ability bar). The children own their definitions; this names them.
#pragma once

#include "Game/Window/Screen/ScreenPanelDef.h"

class ActiveBuffsWindowDef;
class BottomBarEndCapDef;
class HeroAbilityBarDef;
class HeroHealthAndResourceWindowDef;
class InventoryWindowDef;
class QuickGlyphPurchasePanelDef;
class UseAbilityButtonSharedDef;

class HeroBottomBarDef : public ScreenPanelDef
{
public:
    // Every definition the bar's keys name; each outlives this.
    struct Children
    {
        BottomBarEndCapDef* leftEndCap;
        BottomBarEndCapDef* rightEndCap;
        UseAbilityButtonSharedDef* useAbilityButtonCommonDef;
        QuickGlyphPurchasePanelDef* quickGlyphPurchasePanel;
        ActiveBuffsWindowDef* activeBuffsWindow;
        ScreenPanelDef* bottomBarUnderlayPanel;
        HeroHealthAndResourceWindowDef* healthAndResourceBarsWindow;
        InventoryWindowDef* inventoryWindow;
        HeroAbilityBarDef* abilityBar;
    };

    explicit HeroBottomBarDef(const Children& children);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

private:
    template <typename Io>
    void Visit(Io& io);

    Children children;
};
