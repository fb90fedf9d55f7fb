// The running quest's objective status in the quest window ("QuestStatusPanel"). The panel knows
// no quest kind: each frame it lets the active quest's behaviour draw it through the operations of
// QuestStatusDrawing, and its card is the quest's progress. It draws nothing of the quest in
// cinematic mode or between quests. Read-only; main thread only.
#pragma once

#include "Game/Window/Hud/QuestWindow/QuestStatusDrawing.h"
#include "Game/Window/Hud/QuestWindow/QuestStatusPanelDef.h"
#include "Game/Window/Hud/QuestWindow/QuestStatusRenderParams.h"
#include "Game/Window/Screen/ScreenPanel.h"

class CompositeBarRenderData;
class Entity;
class Hud;
class WorldClient;
class WindowLayout;

class QuestStatusPanel : public ScreenPanel, public QuestStatusDrawing
{
public:
    static constexpr const char* kWindowName = "QuestStatusPanel";

    // hud: the HUD whose client is shown, outlives the panel.
    explicit QuestStatusPanel(const Hud* hud);

    QuestStatusPanelDef& GetStatusDef() { return def; }
    const QuestStatusPanelDef& GetStatusDef() const { return def; }

    QuestStatusPanelCommonDef& CommonDef() override { return def.commonDef; }
    // Each without a client world reported and nothing drawn; the icon goes over the bars.
    void RenderOneIconOneBar(Painter& painter, const QuestStatusRenderParams& params,
                             QuestStatusOneIconOneBarDef& layout) const override;
    void RenderOneIconTwoBars(Painter& painter, const QuestStatusRenderParams& params,
                              QuestStatusOneIconTwoBarsDef& layout) const override;
    void RenderIconAndPipCounts(Painter& painter, const QuestStatusRenderParams& params,
                                const QuestPipCountLayoutDef& layout) const override;

    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    // The client's running quest; null without one or without a client world.
    static Entity* ActiveQuest(const Hud* hud);
    static bool IsCinematicModeOn();

private:
    // The client of a world; null, reported, without one.
    WorldClient* CheckedClient() const;
    void RenderIcon(Painter& painter, const QuestStatusRenderParams::Icon& icon, const WindowLayout& layout) const;
    void RenderBar(Painter& painter, WorldClient& client, const QuestStatusRenderParams::Bar& bar,
                   const WindowLayout& layout, CompositeBarRenderData& renderData) const;
    void RenderPipCount(Painter& painter, const QuestStatusRenderParams::PipCount& pips,
                        const WindowLayout& layout) const;

    const Hud* hud;
    QuestStatusPanelDef def;
};
