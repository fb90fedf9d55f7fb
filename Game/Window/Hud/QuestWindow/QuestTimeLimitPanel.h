// The quest window's time bar ("QuestTimeLimitPanel"): the share left of the running quest's time
// limit, or between quests of the wait for the next one, with a glow over it; its card tells the
// time left in minutes and seconds. Read-only; main thread only.
#pragma once

#include "Game/Window/Hud/QuestWindow/QuestTimeLimitPanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

class Hud;

class QuestTimeLimitPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "QuestTimeLimitPanel";

    // hud: the HUD whose client is shown, outlives the panel.
    explicit QuestTimeLimitPanel(const Hud* hud);

    QuestTimeLimitPanelDef& GetTimeLimitDef() { return def; }
    void LoadBrushTextures() const;

    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

private:
    const Hud* hud;
    QuestTimeLimitPanelDef def;
};
