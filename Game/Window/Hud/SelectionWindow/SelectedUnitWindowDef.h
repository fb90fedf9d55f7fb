// The selected unit window's definition, the HUD's "selectedUnitWindow": its place ("layout"), its
// "underlay", up to two glyph slot places ("glyphLayoutCount", each "glyphLayout") with the empty
// slot's "glyphUnderlay", up to eight item slot places ("itemLayoutCount", each "itemLayout") with
// the empty slot's "itemUnderlay", the quest reward slot ("questRewardItemLayout") and its time bar
// ("questRewardItemDurationBarLayout", "questRewardItemDurationBarColor"), the health bar's look
// ("healthBarRenderData"), the resource bars' looks by resource type for a unit of one resource
// and of two ("singleResourceBarRenderDatas", "doubleResourceBarRenderDatas"), then its children's
// definitions: the four bars, "portraitPanel" and "selectedUnitBuffsWindow". A slot list longer than
// its limit is reported and not read. The children own their definitions; this names them.
#pragma once

#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/UserInterface/CompositeBarRenderData.h"
#include "Game/Window/Hud/HeroBottomBar/ResourceBarRenderDatas.h"

#include <cstdint>

class ActiveBuffsWindowDef;
class ScreenPanelDef;
class SelectedUnitPortraitPanelDef;

class SelectedUnitWindowDef : public WindowDef, public Archivable
{
public:
    static constexpr int32_t kGlyphSlotCount = 2;
    static constexpr int32_t kItemSlotCount = 8;
    static constexpr int32_t kBarCount = 4;

    // bars: "healthBar", "abilitySingleResourceBar", "abilityDoubleResourceBar0" and "…1". Each
    // definition outlives this.
    SelectedUnitWindowDef(const FixedArray<ScreenPanelDef*, kBarCount>& bars,
                          SelectedUnitPortraitPanelDef& portraitPanel, ActiveBuffsWindowDef& buffsWindow);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout layout;
    BrushId underlay;
    FixedVector<WindowLayout, kGlyphSlotCount> glyphLayouts;
    BrushId glyphUnderlay;
    FixedVector<WindowLayout, kItemSlotCount> itemLayouts;
    BrushId itemUnderlay;
    WindowLayout questRewardItemLayout;
    WindowLayout questRewardItemDurationBarLayout;
    Color questRewardItemDurationBarColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    CompositeBarRenderData healthBarRenderData;
    ResourceBarRenderDatas singleResourceBarRenderDatas;
    ResourceBarRenderDatas doubleResourceBarRenderDatas;

private:
    template <typename Io>
    void Visit(Io& io);

    FixedArray<ScreenPanelDef*, kBarCount> bars;
    SelectedUnitPortraitPanelDef& portraitPanel;
    ActiveBuffsWindowDef& buffsWindow;
};
