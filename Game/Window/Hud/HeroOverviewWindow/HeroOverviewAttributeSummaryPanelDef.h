// An attribute summary's definition: the panel's keys, then exactly sixteen row definitions
// ("attributePanelCount", each "attributePanel"). Another count is reported and leaves the rows'
// definitions as they were. The rows own their definitions; this names them.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <cstdint>

class HeroAttributePanelDef;

class HeroOverviewAttributeSummaryPanelDef : public ScreenPanelDef
{
public:
    static constexpr int32_t kRowCount = 16;

    // Each definition outlives this.
    explicit HeroOverviewAttributeSummaryPanelDef(const FixedArray<HeroAttributePanelDef*, kRowCount>& rows);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

private:
    FixedArray<HeroAttributePanelDef*, kRowCount> rows;
};
