// What every cell of a score row shares: the row it belongs to (none until the row's set-up, and
// then the cell draws only its underlay) and the drawing of a brush into a layout of the cell.
#pragma once

#include "Game/Window/Screen/ScreenPanel.h"

class BrushId;
class ScoreWindowTeamMemberPanel;
class WindowLayout;

class ScoreWindowCell : public ScreenPanel
{
public:
    explicit ScoreWindowCell(const char* name);
    ~ScoreWindowCell() override;

    void SetOwner(const ScoreWindowTeamMemberPanel* row) { owner = row; }
    const ScoreWindowTeamMemberPanel* Owner() const { return owner; }

protected:
    // The brush over rect in the cell's colour at its layout scale.
    void PaintBrushIn(const WindowRenderContext& context, const Rect& rect, const BrushId& brush) const;
    // The layout placed inside the cell at its layout scale.
    Rect AreaOf(const WindowLayout& layout) const;

    const ScoreWindowTeamMemberPanel* owner = nullptr;
};
