// The skirmish mode's quest block of the HUD ("QuestWindow"). Between quests it shows the sequence
// of coming quests and a bar of the wait for the next; during a quest the quest's overview and a
// bar of its time left; always, each team's quest wins. A glow plays over it when a quest starts,
// on real time, so that a paused or slowed match still shows it. Everything is read from the
// client world when painted; the window sends nothing. Main thread only.
#pragma once

#include "Core/Window/WindowFlagMethod.h"
#include "Game/Core/GameSlot.h"
#include "Game/Window/Hud/QuestWindow/QuestOverviewPanel.h"
#include "Game/Window/Hud/QuestWindow/QuestSequencePanel.h"
#include "Game/Window/Hud/QuestWindow/QuestTimeLimitPanel.h"
#include "Game/Window/Hud/QuestWindow/QuestWinPanel.h"
#include "Game/Window/Hud/QuestWindow/QuestWinPanelSharedDef.h"
#include "Game/Window/Hud/QuestWindow/QuestWindowDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

class Hud;
class UiTipHighlightAreaQuery;

class QuestWindow : public ScreenPanel, public GameSlot
{
public:
    static constexpr const char* kWindowName = "QuestWindow";

    // hud: the HUD whose client is shown, outlives the window.
    explicit QuestWindow(const Hud* hud);
    ~QuestWindow() override;
    QuestWindow(const QuestWindow&) = delete;
    QuestWindow& operator=(const QuestWindow&) = delete;

    // The owner's choice, while the window is to hear of quest starts.
    void StartWatching() { WatchSignals({GameSignalType::QuestStarted}); }
    void StopWatching() { StopWatchingSignals(); }
    // A quest start restarts the glow; other signals are not the window's.
    void OnSignal(const GameSignal& signal) override;

    // The time bar, overview and sequence by the quest state; hidden in cinematic mode. Any other
    // window is reported and hidden.
    bool IsPanelVisible(const Window& panel) const;
    // Its parts answer first, then the window: its own area, the time bar's and the win panels'.
    void FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const;
    void LoadBrushTextures() const;

    void OnRenderAfterChildren(const WindowRenderContext& context) override;

    // Real seconds of the last quest start; -1 before the first.
    float QuestStartGlowStartTime() const { return questStartGlowStartTime; }

    QuestWindowDef& GetQuestWindowDef() { return def; }
    QuestTimeLimitPanel& GetTimeLimitPanel() { return timeLimitPanel; }
    QuestOverviewPanel& GetOverviewPanel() { return overviewPanel; }
    QuestSequencePanel& GetSequencePanel() { return sequencePanel; }
    QuestWinPanelSharedDef& GetWinPanelSharedDef() { return winPanelSharedDef; }
    QuestWinPanel& GetFriendlyWinPanel() { return friendlyWinPanel; }
    QuestWinPanel& GetEnemyWinPanel() { return enemyWinPanel; }

private:
    const Hud* hud;
    float questStartGlowStartTime = -1.0f;
    QuestTimeLimitPanel timeLimitPanel;
    QuestOverviewPanel overviewPanel;
    QuestSequencePanel sequencePanel;
    QuestWinPanelSharedDef winPanelSharedDef;
    QuestWinPanel friendlyWinPanel;
    QuestWinPanel enemyWinPanel;
    WindowFlagMethod<&QuestWindow::IsPanelVisible> isPanelVisible{*this};
    QuestWindowDef def{*this};
};
