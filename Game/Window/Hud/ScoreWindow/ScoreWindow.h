// The scoreboard of a match ("ScoreWindow", the definition "Hud-Score"): the active player's team
// in the friendly block, the other team in the enemy block, under nine column headers with simple
// cards. It shows while the score key is held, or always in the debug HUD test state 1; it is laid
// out and its texts scaled at the HUD's score scale. Every cell reads the client world as it is
// drawn. The rows copy the template row's definition at start-up and whenever definitions load.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowFlagCallback.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowDef.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowTeamMemberPanel.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowTeamPanel.h"
#include "Game/Window/Screen/ScreenPanel.h"
#include "Game/Window/Screen/SimpleCardScreenPanel.h"

class Hud;

class ScoreWindow : public ScreenPanel, private WindowFlagCallback
{
public:
    static constexpr const char* kWindowName = "ScoreWindow";
    static constexpr const char* kSetName = "Hud-Score";
    static constexpr int32_t kHeaderCount = ScoreWindowDef::kHeaderCount;

    explicit ScoreWindow(const Hud& hud);
    ~ScoreWindow() override;
    ScoreWindow(const ScoreWindow&) = delete;
    ScoreWindow& operator=(const ScoreWindow&) = delete;

    // Once at start-up, after the world constants and entity definitions.
    void SetupTeamPanels();
    // Every brush of the window's, the headers', the rows' and the shared definitions loads its
    // textures.
    void LoadBrushTextures();

    void OnDefsLoaded() override;
    float LayoutScale() const override;
    float TextScale() const override;

    // Debug HUD test state 1, else the score input held.
    bool IsScoreShown() const;

    void OnRender(const WindowRenderContext& context) override;
    // For the run's account of what it drew: the frames that drew the window, those among them
    // whose nine headers all drew with their brushes, and every row's statistic bars drawn with
    // their brushes.
    int32_t DrawnFrameCount() const { return drawnFrameCount; }
    int32_t HeadersDrawnFrameCount() const { return headersDrawnFrameCount; }
    int32_t DrawnStatisticBarCount();

    ScoreWindowDef& GetDef() { return def; }
    ScoreWindowTeamPanel& GetFriendlyTeamPanel() { return friendlyTeamPanel; }
    ScoreWindowTeamPanel& GetEnemyTeamPanel() { return enemyTeamPanel; }
    ScoreWindowTeamMemberPanel& GetTemplateRow() { return templateRow; }
    SimpleCardScreenPanel& GetHeader(int32_t i) { return *headers[i]; }

private:
    bool Answer(const Window& window) const override;
    FixedArray<Archivable*, kHeaderCount> HeaderDefs();

    const Hud& hud;
    SimpleCardScreenPanel levelIconPanel{ScoreWindowDef::kHeaderNames[0]};
    SimpleCardScreenPanel avatarIconPanel{ScoreWindowDef::kHeaderNames[1]};
    SimpleCardScreenPanel killIconPanel{ScoreWindowDef::kHeaderNames[2]};
    SimpleCardScreenPanel deathIconPanel{ScoreWindowDef::kHeaderNames[3]};
    SimpleCardScreenPanel assistIconPanel{ScoreWindowDef::kHeaderNames[4]};
    SimpleCardScreenPanel minionKillIconPanel{ScoreWindowDef::kHeaderNames[5]};
    SimpleCardScreenPanel glyphsIconPanel{ScoreWindowDef::kHeaderNames[6]};
    SimpleCardScreenPanel itemsIconPanel{ScoreWindowDef::kHeaderNames[7]};
    SimpleCardScreenPanel heroKitIconPanel{ScoreWindowDef::kHeaderNames[8]};
    FixedArray<SimpleCardScreenPanel*, kHeaderCount> headers;
    ScoreWindowTeamMemberPanel templateRow;
    ScoreWindowTeamPanel friendlyTeamPanel;
    ScoreWindowTeamPanel enemyTeamPanel;
    ScoreWindowDef def;
    int32_t drawnFrameCount = 0;
    int32_t headersDrawnFrameCount = 0;
};
