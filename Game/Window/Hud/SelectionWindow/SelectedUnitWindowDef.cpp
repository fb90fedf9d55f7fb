/*
 * Reads and writes the selected unit window's definition through a single field list, so both
 * directions use the same keys in the same order. The window's own places and looks are values
 * held here, while the bars, the portrait panel and the buffs window are reached through the
 * pointers and references given to the constructor. A read therefore also fills objects that live
 * elsewhere.
 */
#include "Game/Window/Hud/SelectionWindow/SelectedUnitWindowDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/ActiveBuffsWindowDef.h"
#include "Game/Window/Hud/SelectionWindow/SelectedUnitPortraitPanelDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

namespace
{
// Matched to the bars by position: Visit writes bars[i] under entry i, so reordering this list or
// the constructor's array alone would load one bar's definition into another.
constexpr const char* kBarLabels[SelectedUnitWindowDef::kBarCount] = {
    "healthBar", "abilitySingleResourceBar", "abilityDoubleResourceBar0", "abilityDoubleResourceBar1"};
} // namespace

SelectedUnitWindowDef::SelectedUnitWindowDef(const FixedArray<ScreenPanelDef*, kBarCount>& bars_,
                                             SelectedUnitPortraitPanelDef& portraitPanel_,
                                             ActiveBuffsWindowDef& buffsWindow_)
    : bars(bars_)
    , portraitPanel(portraitPanel_)
    , buffsWindow(buffsWindow_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(SelectedUnitWindowDef)

template <typename Io>
void SelectedUnitWindowDef::Visit(Io& io)
{
    io.Object("layout", layout);
    io.Field("underlay", underlay);
    io.List("glyphLayoutCount", "glyphLayout", glyphLayouts);
    io.Field("glyphUnderlay", glyphUnderlay);
    io.List("itemLayoutCount", "itemLayout", itemLayouts);
    io.Field("itemUnderlay", itemUnderlay);
    io.Object("questRewardItemLayout", questRewardItemLayout);
    io.Object("questRewardItemDurationBarLayout", questRewardItemDurationBarLayout);
    io.Color("questRewardItemDurationBarColor", questRewardItemDurationBarColor);
    io.Object("healthBarRenderData", healthBarRenderData);
    io.Object("singleResourceBarRenderDatas", singleResourceBarRenderDatas);
    io.Object("doubleResourceBarRenderDatas", doubleResourceBarRenderDatas);
    // Each pointer is dereferenced without a check, so all four bars must be set before the first
    // read or write.
    for (int32_t i = 0; i < kBarCount; ++i)
        io.Object(kBarLabels[i], *bars[i]);
    io.Object("portraitPanel", portraitPanel);
    io.Object("selectedUnitBuffsWindow", buffsWindow);
}
