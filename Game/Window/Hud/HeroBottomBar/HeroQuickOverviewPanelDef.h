// The quick overview panel's definition, the hero status window's "quickOverviewPanel": the
// button's keys, the look the six stat panels share ("sharedDef"), then exactly six stat panel
// definitions ("statPanelCount", each "statPanel"). Another count is reported and leaves the
// panels' definitions as they were. The stat panels own their definitions; this names them.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Window/Hud/HeroBottomBar/StatPanelSharedDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"

class StatPanelDef;

class HeroQuickOverviewPanelDef : public ScreenButtonDef
{
public:
    static constexpr int32_t kStatPanelCount = 6;

    // Each definition outlives this.
    explicit HeroQuickOverviewPanelDef(const FixedArray<StatPanelDef*, kStatPanelCount>& statPanels);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StatPanelSharedDef sharedDef;

private:
    FixedArray<StatPanelDef*, kStatPanelCount> statPanels;
};
