/*
 * Joins the quest panels into one block and decides which of them show. Three panels ask
 * IsPanelVisible through a shared callback, which answers from the world's quest state, while the
 * two win panels get no such callback. A quest-start signal only stamps the real time; the render
 * pass after the children works out the glow's frame from that stamp. The owner must have called
 * StartWatching for the signal to arrive.
 */
#include "Game/Window/Hud/QuestWindow/QuestWindow.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSignal.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

// The win panels keep a reference to the shared definition, which is declared before them and so
// is built first and destroyed last.
QuestWindow::QuestWindow(const Hud* hud_)
    : ScreenPanel(kWindowName, def)
    , hud(hud_)
    , timeLimitPanel(hud_)
    , overviewPanel(hud_)
    , sequencePanel(hud_)
    , friendlyWinPanel(hud_, winPanelSharedDef, WorldClientActivePlayer::kOwnTeam)
    , enemyWinPanel(hud_, winPanelSharedDef, WorldClientActivePlayer::kOtherTeam)
{
    for (ScreenPanel* panel : {static_cast<ScreenPanel*>(&timeLimitPanel), static_cast<ScreenPanel*>(&overviewPanel),
                               static_cast<ScreenPanel*>(&sequencePanel)})
        panel->SetVisibleCallback(&isPanelVisible);
    AddChild(timeLimitPanel);
    AddChild(overviewPanel);
    AddChild(sequencePanel);
    AddChild(friendlyWinPanel);
    AddChild(enemyWinPanel);
}

QuestWindow::~QuestWindow()
{
    // Panels and callback object are all members, gone before the base class is destroyed, so the
    // links between them are cut here first.
    for (ScreenPanel* panel : {static_cast<ScreenPanel*>(&timeLimitPanel), static_cast<ScreenPanel*>(&overviewPanel),
                               static_cast<ScreenPanel*>(&sequencePanel)})
        panel->SetVisibleCallback(nullptr);
    RemoveAllChildren();
}

void QuestWindow::OnSignal(const GameSignal& signal)
{
    if (signal.Type() == GameSignalType::QuestStarted)
        questStartGlowStartTime = RealTime::GetSeconds();
}

bool QuestWindow::IsPanelVisible(const Window& panel) const
{
    const bool isTimeLimit = &panel == &timeLimitPanel;
    const bool isOverview = &panel == &overviewPanel;
    // Checked ahead of cinematic mode, so a window that does not belong here is reported in that
    // mode as well.
    if (!ASSERT_AS(isTimeLimit || isOverview || &panel == &sequencePanel, "false"))
        return false;
    if (QuestStatusPanel::IsCinematicModeOn())
        return false;
    WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    if (world == nullptr)
        return false;
    const WorldQuests& quests = world->Quests();
    const bool isQuestActive = quests.ActiveQuest() != nullptr;
    // Between quests the bar counts down to the next one, so it shows only while one is left: of
    // three quests, index 2 still shows it and index 3 hides it.
    if (isTimeLimit)
        return isQuestActive || quests.CurrentQuestIndex() < quests.Quests().Count();
    // Overview and sequence exclude each other: exactly one of them shows once a world exists and
    // cinematic mode is off.
    return isOverview ? isQuestActive : !isQuestActive;
}

void QuestWindow::FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const
{
    overviewPanel.FillUiTipHighlightArea(query);
    sequencePanel.FillUiTipHighlightArea(query);
    switch (query.Tip())
    {
    case UiTipType::HudSiegeTopBar:
        query.SetHighlightArea(Area(), this);
        break;
    case UiTipType::HudSiegeNextQuestTimerBar:
    case UiTipType::HudSiegeActiveQuestTimerBar:
        query.SetHighlightArea(timeLimitPanel.Area(), &timeLimitPanel);
        break;
    case UiTipType::HudSiegeQuestFriendlyWinIndicator:
    case UiTipType::HudSiegeQuestBountyIndicator:
        query.SetHighlightArea(friendlyWinPanel.Area(), &friendlyWinPanel);
        break;
    case UiTipType::HudSiegeQuestEnemyWinIndicator:
        query.SetHighlightArea(enemyWinPanel.Area(), &enemyWinPanel);
        break;
    default:
        break;
    }
}

void QuestWindow::LoadBrushTextures() const
{
    GetDef().underlay.LoadBrushTextures();
    def.questStartGlow.LoadAtlasTexture();
    timeLimitPanel.LoadBrushTextures();
    overviewPanel.LoadBrushTextures();
    sequencePanel.LoadBrushTextures();
    // Both win panels draw from this one set of icons, so it is loaded once and the panels add
    // just their underlays.
    winPanelSharedDef.LoadBrushTextures();
    friendlyWinPanel.GetDef().underlay.LoadBrushTextures();
    enemyWinPanel.GetDef().underlay.LoadBrushTextures();
}

void QuestWindow::OnRenderAfterChildren(const WindowRenderContext& context)
{
    ScreenPanel::OnRenderAfterChildren(context);
    // The stamp holds exactly -1 until the first quest start, so the equality test is reliable.
    // Requiring an active quest ends the glow with its quest, even when loops are left to play.
    if (context.painter == nullptr || questStartGlowStartTime == -1.0f ||
        QuestStatusPanel::ActiveQuest(hud) == nullptr || !def.questStartGlowLayout.isValid)
        return;
    // Once its loops have played the animation gives no frame, and the painter queues nothing.
    Brush* frame = def.questStartGlow.GetFrameBrushSince(def.questStartGlowLoopCount, questStartGlowStartTime,
                                                         RealTime::GetSeconds());
    const float scale = LayoutScale();
    context.painter->PaintBrush(PaintBrush(def.questStartGlowLayout.CalculateArea(Area(), scale), frame,
                                           static_cast<int32_t>(BrushState::Normal), scale));
}
