// The try-hero panel's definition: the panel's keys, then the definitions of its three buttons,
// "gainHeroLevelButton", "resetHeroButton" and "toggleDayNightStateButton", which the buttons own and
// this names.
#pragma once

#include "Game/Window/Screen/ScreenPanelDef.h"

class ScreenButtonDef;

class TryHeroPanelDef : public ScreenPanelDef
{
public:
    // Each definition outlives this.
    TryHeroPanelDef(ScreenButtonDef& gainHeroLevelButton, ScreenButtonDef& resetHeroButton,
                    ScreenButtonDef& toggleDayNightStateButton);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

private:
    template <typename Io>
    void Visit(Io& io);

    ScreenButtonDef& gainHeroLevelButton;
    ScreenButtonDef& resetHeroButton;
    ScreenButtonDef& toggleDayNightStateButton;
};
