// One team window's definition: its "layout", the decoration icon's rectangle and brush
// ("decorationLayout", "decorationIcon"), then "teamScoreLabel", read and written only for a
// window set up with a score label.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowLayout.h"

class TeamScoreLabelDef;

class TeamStatusWindowDef : public Archivable
{
public:
    // teamScoreLabel: the score label's definition, outliving this.
    explicit TeamStatusWindowDef(TeamScoreLabelDef& teamScoreLabel);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout layout;
    WindowLayout decorationLayout;
    BrushId decorationIcon;
    // Set by the window's set-up before its definition is read.
    bool hasTeamScoreLabel = false;

private:
    template <typename Io>
    void Visit(Io& io);

    TeamScoreLabelDef& teamScoreLabel;
};
