// A quest item panel's definition: the panel's keys, where the pick-up glow plays
// ("itemPickUpGlowLayout") and its animation ("itemPickUpGlowAnimation"), then the use button's
// ("useItemButton") and the drop button's ("dropItemButton") own definitions, which the buttons
// own and this names.
#pragma once

#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class ScreenButtonDef;

class HeroQuestItemPanelDef : public ScreenPanelDef
{
public:
    // Each definition outlives this.
    HeroQuestItemPanelDef(ScreenButtonDef& useItemButton, ScreenButtonDef& dropItemButton);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout itemPickUpGlowLayout;
    BrushAnimationId itemPickUpGlowAnimation;

private:
    template <typename Io>
    void Visit(Io& io);

    ScreenButtonDef& useItemButton;
    ScreenButtonDef& dropItemButton;
};
