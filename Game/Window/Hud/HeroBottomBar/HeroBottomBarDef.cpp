/*
 * Lists the keys of the whole bottom bar, so that one Read or Write of this definition also covers
 * those of its children. Visit serves both directions and hands each child's definition the part
 * under its key.
 */
#include "Game/Window/Hud/HeroBottomBar/HeroBottomBarDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/ActiveBuffsWindowDef.h"
#include "Game/Window/Hud/HeroBottomBar/BottomBarEndCapDef.h"
#include "Game/Window/Hud/HeroBottomBar/HeroAbilityBarDef.h"
#include "Game/Window/Hud/HeroBottomBar/HeroHealthAndResourceWindowDef.h"
#include "Game/Window/Hud/HeroBottomBar/QuickGlyphPurchasePanelDef.h"
#include "Game/Window/Hud/HeroInventoryWindow/InventoryWindowDef.h"
#include "Game/Window/Hud/UseAbilityButtonSharedDef.h"

// The bar fills Children by position. Both end caps have the same type, so swapping them would
// still compile and would exchange their layouts.
HeroBottomBarDef::HeroBottomBarDef(const Children& children_)
    : children(children_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(HeroBottomBarDef)

template <typename Io>
void HeroBottomBarDef::Visit(Io& io)
{
    // The keys inherited from the panel come before the children's.
    VisitPanelKeys(io);
    io.Object("leftEndCap", *children.leftEndCap);
    io.Object("rightEndCap", *children.rightEndCap);
    io.Object("useAbilityButtonCommonDef", *children.useAbilityButtonCommonDef);
    io.Object("quickGlyphPurchasePanel", *children.quickGlyphPurchasePanel);
    io.Object("activeBuffsWindow", *children.activeBuffsWindow);
    io.Object("bottomBarUnderlayPanel", *children.bottomBarUnderlayPanel);
    io.Object("healthAndResourceBarsWindow", *children.healthAndResourceBarsWindow);
    io.Object("inventoryWindow", *children.inventoryWindow);
    io.Object("abilityBar", *children.abilityBar);
}
