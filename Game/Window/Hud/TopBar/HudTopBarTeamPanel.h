// The common base of the match modes' top bars: a styled panel holding a centre panel between two
// end caps, and the two team windows, the active player's team's and the other's, sharing one
// member look. How much of the frame shows follows the user's top bar setting; the end caps show
// only where the left one does not start right of the allied team window. Neither the panel nor
// its parts keep clicks from what lies behind them. A derived top bar places the team windows in
// its tree and sets them up.
#pragma once

#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Hud/TeamStatusWindow/TeamStatusWindow.h"
#include "Game/Window/Hud/TeamStatusWindow/TeamStatusWindowSharedDef.h"
#include "Game/Window/Hud/TopBar/HudTopBarRenderBehaviour.h"
#include "Game/Window/Hud/TopBar/HudTopBarTeamPanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class Hud;

class HudTopBarTeamPanel : public ScreenPanel
{
public:
    static constexpr const char* kCenterPanelName = "centerPanel";
    static constexpr const char* kLeftEndCapName = "leftEndCap";
    static constexpr const char* kRightEndCapName = "rightEndCap";
    static constexpr const char* kAlliedTeamStatusWindowName = "alliedTeamStatusWindow";
    static constexpr const char* kEnemyTeamStatusWindowName = "enemyTeamStatusWindow";

    // owner outlives the panel and is handed to both team windows.
    HudTopBarTeamPanel(const char* name, const Hud* owner);
    ~HudTopBarTeamPanel() override;
    HudTopBarTeamPanel(const HudTopBarTeamPanel&) = delete;
    HudTopBarTeamPanel& operator=(const HudTopBarTeamPanel&) = delete;

    // Called with the HUD's own game-signal registrations and removals: a derived top bar starts
    // and stops the watching of its own windows here. The team windows watch no signal.
    virtual void StartWatching();
    virtual void StopWatching();
    // How many members each team window shows at most.
    virtual int32_t MaxTeamMemberCount() const;
    // Whether the panel has team windows, whose keys its definition then holds.
    virtual bool HasTeamStatusWindows() const;

    // The user's top bar setting; Invalid without settings or for a number outside the table.
    static HudTopBarRenderBehaviour CurrentRenderBehaviour();
    // The centre panel and both end caps by the setting; any other window is hidden.
    bool IsPartVisible(const Window& part) const;
    // The allied team window's member under the point, else the enemy's; null for none.
    TeamMemberStatusWindow* MemberAtPoint(const Point& point);
    // The textures of the member look's brushes, the parts' underlays and the decorations.
    void LoadBrushTextures() const;

    const Hud* Owner() const { return owner; }
    HudTopBarTeamPanelDef& GetTopBarDef() { return def; }
    ScreenPanel& GetCenterPanel() { return centerPanel; }
    ScreenPanel& GetLeftEndCap() { return leftEndCap; }
    ScreenPanel& GetRightEndCap() { return rightEndCap; }
    TeamStatusWindowSharedDef& GetMemberDefHolder() { return memberDefHolder; }
    TeamStatusWindow& GetAlliedTeamStatusWindow() { return alliedTeamStatusWindow; }
    TeamStatusWindow& GetEnemyTeamStatusWindow() { return enemyTeamStatusWindow; }

private:
    const Hud* owner;
    TeamStatusWindowSharedDef memberDefHolder;
    ScreenPanel centerPanel{kCenterPanelName};
    ScreenPanel leftEndCap{kLeftEndCapName};
    ScreenPanel rightEndCap{kRightEndCapName};
    TeamStatusWindow alliedTeamStatusWindow;
    TeamStatusWindow enemyTeamStatusWindow;
    WindowFlagMethod<&HudTopBarTeamPanel::IsPartVisible> isPartVisible{*this};
    HudTopBarTeamPanelDef def{*this};
};
