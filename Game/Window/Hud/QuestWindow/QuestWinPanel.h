// How many quests one team has won ("QuestWinPanel"): the local player's team's (relation 0) or the
// other's (relation 1), as the shared def's icon for that count, the no-win icon before any; its
// card is the game mode's reward for quest wins at the level the wins have reached. Read-only;
// main thread only.
#pragma once

#include "Game/Window/Hud/QuestWindow/QuestWinPanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class Brush;
class Hud;
class QuestWinPanelSharedDef;

class QuestWinPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "QuestWinPanel";
    // The icons the shared list holds at most; more wins keep the last.
    static constexpr int32_t kLastIconIndex = 4;

    // hud, sharedDef: outlive the panel.
    QuestWinPanel(const Hud* hud, const QuestWinPanelSharedDef& sharedDef, int32_t relation);

    QuestWinPanelDef& GetWinDef() { return def; }
    // The team's quest wins; 0 without a client world or a team of the relation.
    int32_t Wins() const;
    // The icon for Wins(): the no-win icon for none, and after the report for a count past the
    // shared list.
    Brush* WinIcon() const;

    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

private:
    // The team of the relation; -1 without a client world or such a team.
    int32_t TeamIndex() const;

    const Hud* hud;
    const QuestWinPanelSharedDef& sharedDef;
    int32_t relation;
    QuestWinPanelDef def;
};
