// One team's block of the score window ("ScoreWindowTeamPanel"): five rows, the players at indexes
// 0 to 4 of the team of its relation to the active player (0 its own, 1 the other).
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowTeamMemberPanel.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class Hud;
class ScoreWindowTeamMemberPanelSharedDef;

class ScoreWindowTeamPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "ScoreWindowTeamPanel";
    static constexpr int32_t kRowCount = 5;

    ScoreWindowTeamPanel(const Hud& hud, ScoreWindowTeamMemberPanelSharedDef& sharedDef, int32_t relation);
    ~ScoreWindowTeamPanel() override;
    ScoreWindowTeamPanel(const ScoreWindowTeamPanel&) = delete;
    ScoreWindowTeamPanel& operator=(const ScoreWindowTeamPanel&) = delete;

    // Once at start-up, after the world constants and entity definitions: every row gets a copy of
    // the template's definition, its owner, relation, shared looks and index, and joins the panel.
    void Setup(ScoreWindowTeamMemberPanel& templateRow);
    // The template's definition copied into every row again, in index order.
    void CopyTemplate(ScoreWindowTeamMemberPanel& templateRow);

    int32_t Relation() const { return relation; }
    // Reported, and row 0, outside 0 to 4.
    ScoreWindowTeamMemberPanel& Row(int32_t i);

private:
    const Hud& hud;
    ScoreWindowTeamMemberPanelSharedDef& sharedDef;
    const int32_t relation;
    FixedArray<ScoreWindowTeamMemberPanel, kRowCount> rows;
};
