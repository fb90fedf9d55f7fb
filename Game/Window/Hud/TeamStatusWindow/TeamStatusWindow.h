// One team at the top of the match screen, relative to the active player: side 0 is the active
// player's team, side 1 the other. It shows a decoration icon while its team has players,
// optionally the team's score (its heroes' kills) and up to five member windows, one per player of
// the team in the order of the team's list, then the voice-chat icons of its members over them.
// Built by the top bar team panel with the member look it shares between both sides; the top bar
// that owns the panel sets it up once.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Hud/TeamStatusWindow/TeamMemberStatusWindow.h"
#include "Game/Window/Hud/TeamStatusWindow/TeamScoreLabel.h"
#include "Game/Window/Hud/TeamStatusWindow/TeamScoreLabelDef.h"
#include "Game/Window/Hud/TeamStatusWindow/TeamStatusWindowDef.h"

#include <cstdint>

class Hud;
class TeamStatusWindowSharedDef;
class WorldClient;

class TeamStatusWindow : public Window
{
public:
    static constexpr int32_t kMaxPlayerCountPerTeam = 5;

    // memberDefHolder and owner outlive the window; side: 0 the active player's team, 1 the other.
    TeamStatusWindow(const char* name, TeamStatusWindowSharedDef& memberDefHolder, const Hud* owner, int32_t side);
    ~TeamStatusWindow() override;
    TeamStatusWindow(const TeamStatusWindow&) = delete;
    TeamStatusWindow& operator=(const TeamStatusWindow&) = delete;

    // Once, before the definition is read: how many members show at most (0..5, reported outside)
    // and whether the score label shows (and its keys are read).
    void Setup(int32_t maxDesiredTeamMemberWindows, bool hasTeamScoreLabel);

    // The first member whose area holds the point; null for none.
    TeamMemberStatusWindow* MemberAtPoint(const Point& point);
    // A member shows while it has a player and its index is below the desired count; any other
    // window shows.
    bool IsMemberVisible(const Window& window) const;
    // The sum of the hero kills of the side's team's players; 0 without that team.
    float TeamScore() const;
    // The world index of the side's team; -1 without a client world or that team.
    int32_t TeamIndex() const;

    void OnParentAreaChanged() override;
    void OnRender(const WindowRenderContext& context) override;
    void OnRenderAfterChildren(const WindowRenderContext& context) override;

    TeamStatusWindowDef& GetDef() { return def; }
    const TeamStatusWindowDef& Def() const { return def; }
    TeamScoreLabelDef& GetScoreLabelDef() { return scoreLabelDef; }
    TeamScoreLabel& GetScoreLabel() { return scoreLabel; }
    TeamMemberStatusWindow& Member(int32_t index) { return members[index]; }
    // The shared look; fonts resolve as they draw.
    TeamMemberStatusWindowSharedDef& MemberDef() const;
    const Hud* Owner() const { return owner; }
    WorldClient* Client() const;
    int32_t Side() const { return side; }
    bool HasTeamScoreLabel() const { return hasTeamScoreLabel; }

private:
    TeamStatusWindowSharedDef& memberDefHolder;
    const Hud* owner;
    const int32_t side;
    TeamScoreLabel scoreLabel{*this};
    TeamScoreLabelDef scoreLabelDef{scoreLabel.GetDef()};
    TeamStatusWindowDef def{scoreLabelDef};
    bool hasTeamScoreLabel = false;
    int32_t maxDesiredTeamMemberWindows = 0;
    FixedArray<TeamMemberStatusWindow, kMaxPlayerCountPerTeam> members;
    WindowFlagMethod<&TeamStatusWindow::IsMemberVisible> isMemberVisible{*this};
};
