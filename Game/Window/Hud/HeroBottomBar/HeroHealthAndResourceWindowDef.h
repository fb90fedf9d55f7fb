// The hero health and resource window's definition: the panel's keys, the health bar's look, the
// resource bar's look by resource type when the hero has one resource and when it has two, then
// the four bars' own definitions, which the bars own and this names.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/UserInterface/CompositeBarRenderData.h"
#include "Game/Window/Hud/HeroBottomBar/ResourceBarRenderDatas.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <cstdint>

class HeroHealthAndResourceWindowDef : public ScreenPanelDef
{
public:
    static constexpr int32_t kBarCount = 4;

    // bars: "healthBar", "abilitySingleResourceBar", "abilityDoubleResourceBar0" and "…1"; each
    // outlives this.
    explicit HeroHealthAndResourceWindowDef(const FixedArray<ScreenPanelDef*, kBarCount>& bars);

    // The panel's keys, "healthBarRenderData", "singleResourceBarRenderDatas",
    // "doubleResourceBarRenderDatas", then the bars' under their names.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    CompositeBarRenderData healthBarRenderData;
    ResourceBarRenderDatas singleResourceBarRenderDatas;
    ResourceBarRenderDatas doubleResourceBarRenderDatas;

private:
    template <typename Io>
    void Visit(Io& io);

    FixedArray<ScreenPanelDef*, kBarCount> bars;
};
