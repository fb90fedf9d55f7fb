/*
 * Runs reading and writing through one field walk, so both directions use the same keys in the
 * same order. The three panel definitions are bound by reference at construction, and the walk
 * goes into them where they lie.
 */
#include "Game/Window/Hud/HeroBottomBar/QuickGlyphPurchasePanelDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

QuickGlyphPurchasePanelDef::QuickGlyphPurchasePanelDef(ScreenPanelDef& buttonsPanel_, ScreenPanelDef& baseGlyphsPanel_,
                                                       ScreenPanelDef& upgradeGlyphsPanel_)
    : buttonsPanel(buttonsPanel_)
    , baseGlyphsPanel(baseGlyphsPanel_)
    , upgradeGlyphsPanel(upgradeGlyphsPanel_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(QuickGlyphPurchasePanelDef)

template <typename Io>
void QuickGlyphPurchasePanelDef::Visit(Io& io)
{
    VisitPanelKeys(io);
    io.Float("animationDuration", animationDuration);
    io.List("purchasePanelOpenLayoutCount", "layout", purchasePanelOpenLayouts);
    io.List("upgradePanelOpenLayoutCount", "layout", upgradePanelOpenLayouts);
    io.Int("closedVerticalOffset", closedVerticalOffset);
    io.Object("glyphButtonSharedDef", glyphButtonSharedDef);
    io.Object("buttonsPanel", buttonsPanel);
    io.Object("baseGlyphsPanel", baseGlyphsPanel);
    // The archive key differs from the member's name; stored data follows the key.
    io.Object("glyphsUpgradesPanel", upgradeGlyphsPanel);
}
