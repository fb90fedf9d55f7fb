// The running quest's icon in the title of the quest overview ("IconPanel"): its underlay is the
// quest's icon for the Normal result, none between quests. It takes no part in the mouse, so the
// title's card shows over it.
#pragma once

#include "Game/Window/Screen/ScreenPanel.h"

class Hud;

class QuestTitleIconPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "IconPanel";

    // hud: the HUD whose client is shown, outlives the panel.
    explicit QuestTitleIconPanel(const Hud* hud);

    Brush* UnderlayBrush() override;

private:
    const Hud* hud;
};
