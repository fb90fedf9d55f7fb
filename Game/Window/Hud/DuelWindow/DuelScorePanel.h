// One kill limit of the duel script in the duel window: the local player's team against the enemy
// team as two progress bars, two rows of pips or the health bars of the targets each side must
// destroy, by the limit's render type, with the limit's icon (and its threshold for progress bars)
// and its card. Everything is read from the client world's duel script as it paints.
#pragma once

#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class DuelScoreSharedDef;
class DuelWorldScript;
class Entity;
class Hud;
class Painter;
class WorldScriptKillLimitDef;

class DuelScorePanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "DuelScorePanel";

    DuelScorePanel();
    ~DuelScorePanel() override;
    DuelScorePanel(const DuelScorePanel&) = delete;
    DuelScorePanel& operator=(const DuelScorePanel&) = delete;

    // Once: the HUD (outliving the panel, may be null), the window's shared look and the index of
    // the kill limit shown.
    void Setup(const Hud* owner, DuelScoreSharedDef* sharedDef, int32_t panelIndex);

    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    // The side's bar with value clamped to maximum; friendly: the local team's side.
    virtual void RenderLowestHealth(Painter& painter, const Entity* unit, bool isFriendly);
    virtual void RenderProgressBar(Painter& painter, int32_t value, int32_t maximum, bool isFriendly);
    virtual void RenderPipBar(Painter& painter, int32_t value, int32_t maximum, bool isFriendly);

    // The client world's duel script; null without an owner, a client, its world or a duel script.
    const DuelWorldScript* DuelScript() const;
    int32_t PanelIndex() const { return panelIndex; }

private:
    // The kill limit of the panel index, with the assertions for a missing script or an index past
    // the script's limits; null for none.
    const WorldScriptKillLimitDef* KillLimitDef() const;

    const Hud* owner = nullptr;
    DuelScoreSharedDef* sharedDef = nullptr;
    int32_t panelIndex = -1;
};
