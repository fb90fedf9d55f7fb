// What the score window's ten rows share: row 0's place in its team panel ("topLeftOffset"), every
// row's size ("size"), the step from one row to the next ("stride"), and the looks of the hero,
// statistic, glyph, item and hero kit cells.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Point.h"
#include "Game/UserInterface/HeroKitAttributeBarsRenderData.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowAvatarPanelDef.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowGlyphPanelDef.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowItemPanelDef.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowStatPanelDef.h"

class ScoreWindowTeamMemberPanelSharedDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Point("topLeftOffset", topLeftOffset);
        io.Point("size", size);
        io.Point("stride", stride);
        io.Object("avatarPanel", avatarPanel);
        io.Object("statPanel", statPanel);
        io.Object("glyphPanel", glyphPanel);
        io.Object("itemPanel", itemPanel);
        io.Object("heroKit", heroKit);
    }

    Point topLeftOffset{0, 0};
    Point size{0, 0};
    Point stride{0, 0};
    ScoreWindowAvatarPanelDef avatarPanel;
    ScoreWindowStatPanelDef statPanel;
    ScoreWindowGlyphPanelDef glyphPanel;
    ScoreWindowItemPanelDef itemPanel;
    HeroKitAttributeBarsRenderData heroKit;
};
