// A team panel's definition: the panel's keys, the team name's place and underlay
// ("teamLabelLayout", "teamLabelUnderlay"), then exactly five member button definitions
// ("teamMemberButtonCount", each "teamMemberButton"). Another count is reported and leaves the
// buttons' definitions as they were. The buttons own their definitions; this names them.
#pragma once

#include "Core/Render/Brush/BrushId.h"
#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <cstdint>

class ScreenButtonDef;

class HeroOverviewTeamPanelDef : public ScreenPanelDef
{
public:
    static constexpr int32_t kMemberCount = 5;

    // Each definition outlives this.
    explicit HeroOverviewTeamPanelDef(const FixedArray<ScreenButtonDef*, kMemberCount>& buttons);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout teamLabelLayout;
    BrushId teamLabelUnderlay;

private:
    FixedArray<ScreenButtonDef*, kMemberCount> buttons;
};
