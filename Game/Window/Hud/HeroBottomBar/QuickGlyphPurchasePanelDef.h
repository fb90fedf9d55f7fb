// The quick glyph purchase panel's definition: the panel's keys, the slide's length, the open
// place of the buttons' panel for each edited glyph slot in base and in upgrade mode (at most two
// each; a longer list is refused by the archive and the earlier places kept), how far it sits
// below or above that place when closed, the glyph buttons' shared look, then the buttons'
// panel's and the two glyph grids' own definitions, which the panels own and this names.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/HeroBottomBar/GlyphButtonSharedDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <cstdint>

class QuickGlyphPurchasePanelDef : public ScreenPanelDef
{
public:
    static constexpr int32_t kMaxOpenLayoutCount = 2;
    using OpenLayouts = FixedVector<WindowLayout, kMaxOpenLayoutCount>;

    // Each definition outlives this.
    QuickGlyphPurchasePanelDef(ScreenPanelDef& buttonsPanel, ScreenPanelDef& baseGlyphsPanel,
                               ScreenPanelDef& upgradeGlyphsPanel);

    // The panel's keys, "animationDuration", "purchasePanelOpenLayoutCount" with its "layout"
    // items, "upgradePanelOpenLayoutCount" with its, "closedVerticalOffset", "glyphButtonSharedDef",
    // "buttonsPanel", "baseGlyphsPanel", "glyphsUpgradesPanel".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    float animationDuration = 0.0f;
    OpenLayouts purchasePanelOpenLayouts;
    OpenLayouts upgradePanelOpenLayouts;
    int32_t closedVerticalOffset = 0;
    GlyphButtonSharedDef glyphButtonSharedDef;

private:
    template <typename Io>
    void Visit(Io& io);

    ScreenPanelDef& buttonsPanel;
    ScreenPanelDef& baseGlyphsPanel;
    ScreenPanelDef& upgradeGlyphsPanel;
};
