// The glyph upgrade row's definition: the panel's keys, the slide's length, the buttons' panel's
// open place and closed offset, the two buttons' shared look with their simple card, then the
// buttons' panel's and each button's own definition, which the windows own and this names.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelButtonSharedDef.h"
#include "Game/Window/InfoCard/SimpleCardDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <cstdint>

class UpgradeGlyphButtonsPanelDef : public ScreenPanelDef
{
public:
    static constexpr int32_t kButtonCount = 2;

    // Each definition outlives this.
    UpgradeGlyphButtonsPanelDef(ScreenPanelDef& buttonsPanel, const FixedArray<ScreenPanelDef*, kButtonCount>& buttons);

    // The panel's keys, "animationDuration", "buttonsPanelOpenLayout", "closedVerticalOffset",
    // "upgradeGlyphButtonSharedDef", "buttonsPanel", "upgradeGlyphButton0" and "…1".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    float animationDuration = 0.0f;
    WindowLayout buttonsPanelOpenLayout;
    int32_t closedVerticalOffset = 0;
    SimpleCardDef infoCardDef;
    IncreaseAbilityLevelButtonSharedDef upgradeGlyphButtonSharedDef{infoCardDef};

private:
    template <typename Io>
    void Visit(Io& io);

    ScreenPanelDef& buttonsPanel;
    FixedArray<ScreenPanelDef*, kButtonCount> buttons;
};
