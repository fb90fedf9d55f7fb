// The running quest's reward in the quest overview ("QuestRewardPanel"): its underlay is the
// quest's reward icon, none between quests, and its card the quest's rewards. Read-only; main
// thread only.
#pragma once

#include "Game/Window/Screen/ScreenPanel.h"

class Hud;

class QuestRewardPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "QuestRewardPanel";

    // hud: the HUD whose client is shown, outlives the panel.
    explicit QuestRewardPanel(const Hud* hud);

    // Null, reported, without a client world.
    Brush* UnderlayBrush() override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

private:
    // Whether the HUD shows a client world; reported when not.
    bool HasClientWorld() const;

    const Hud* hud;
};
