// The viewpoint window's definition: the panel's keys, then its label ("activePlayerLabel"), its
// combo box ("activePlayerComboBox") and its fog button ("showFogOfWarToggleButton"), in that order.
#pragma once

#include "Game/Window/Screen/ScreenPanelDef.h"

class PlaybackHeroWindowDef : public ScreenPanelDef
{
public:
    // Each outlives this.
    PlaybackHeroWindowDef(Archivable& label_, Archivable& comboBox_, Archivable& fogButton_)
        : label(label_)
        , comboBox(comboBox_)
        , fogButton(fogButton_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("activePlayerLabel", label);
        io.Object("activePlayerComboBox", comboBox);
        io.Object("showFogOfWarToggleButton", fogButton);
    }

private:
    Archivable& label;
    Archivable& comboBox;
    Archivable& fogButton;
};
