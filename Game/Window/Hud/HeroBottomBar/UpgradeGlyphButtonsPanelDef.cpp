/*
 * Walks the glyph upgrade row's fields for both reading and writing. The buttons' panel and the
 * buttons keep their own definitions, which this reaches by reference and pointer.
 */
#include "Game/Window/Hud/HeroBottomBar/UpgradeGlyphButtonsPanelDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/FixedString.h"

UpgradeGlyphButtonsPanelDef::UpgradeGlyphButtonsPanelDef(ScreenPanelDef& buttonsPanel_,
                                                         const FixedArray<ScreenPanelDef*, kButtonCount>& buttons_)
    : buttonsPanel(buttonsPanel_)
    , buttons(buttons_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(UpgradeGlyphButtonsPanelDef)

template <typename Io>
void UpgradeGlyphButtonsPanelDef::Visit(Io& io)
{
    VisitPanelKeys(io);
    io.Float("animationDuration", animationDuration);
    io.Object("buttonsPanelOpenLayout", buttonsPanelOpenLayout);
    io.Int("closedVerticalOffset", closedVerticalOffset);
    // The simple card has no key of its own here; the shared look received it by reference at
    // construction.
    io.Object("upgradeGlyphButtonSharedDef", upgradeGlyphButtonSharedDef);
    io.Object("buttonsPanel", buttonsPanel);
    for (int32_t i = 0; i < kButtonCount; ++i)
    {
        FixedString<32> key;
        // Index 0 gives "upgradeGlyphButton0", which fits the 32-character buffer.
        key.Format("upgradeGlyphButton%d", i);
        io.Object(key, *buttons[i]);
    }
}
