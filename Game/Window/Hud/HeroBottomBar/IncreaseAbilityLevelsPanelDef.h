// The ability level-up row's definition: the panel's own keys, the slide's length, the open place
// of the buttons' panel and how far below (positive) or above it sits when closed, the buttons'
// shared look with their card texts, then the buttons' panel's and each button's own definition.
// The windows own those definitions; this names them.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelButtonSharedDef.h"
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelCardDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <cstdint>

class IncreaseAbilityLevelsPanelDef : public ScreenPanelDef
{
public:
    static constexpr int32_t kButtonCount = 4;

    // Each definition outlives this.
    IncreaseAbilityLevelsPanelDef(ScreenPanelDef& buttonsPanel,
                                  const FixedArray<ScreenPanelDef*, kButtonCount>& buttons);

    // The panel's keys, "animationDuration", "buttonsPanelOpenLayout", "closedVerticalOffset",
    // "increaseAbilityLevelButtonSharedDef", "buttonsPanel", "increaseHeroAbilityLevelButton%d"
    // for 0 … 3.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    float animationDuration = 0.0f;
    WindowLayout buttonsPanelOpenLayout;
    int32_t closedVerticalOffset = 0;
    IncreaseAbilityLevelCardDef infoCardDef;
    IncreaseAbilityLevelButtonSharedDef increaseAbilityLevelButtonSharedDef{infoCardDef};

private:
    template <typename Io>
    void Visit(Io& io);

    ScreenPanelDef& buttonsPanel;
    FixedArray<ScreenPanelDef*, kButtonCount> buttons;
};
