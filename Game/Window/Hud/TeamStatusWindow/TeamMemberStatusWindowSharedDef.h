// The look of every team member window of both team windows, kept once by the top bar team panel
// under "teamMemberStatusWindowSharedDef". Offsets are measured from the left edge of a member
// window on the allied side and from its right edge on the enemy side, always from the top;
// member i sits at "firstWindowAnchorOffsets" plus i times "stride" inside its team window. The
// two resource bar offsets come as exactly two "offsets" under "abilityResourceBarOffsetCount"; a
// respawn text alignment of "Invalid" keeps the font style's own. Colours are opaque white and
// everything else empty until read.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/Render/Font/FontEnums.h"
#include "Core/Type/FixedArray.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/TeamStatusWindow/TeamMemberQuestValueDef.h"

class TeamMemberStatusWindowSharedDef : public Archivable
{
public:
    static constexpr int kAbilityResourceBarCount = 2;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Point firstWindowAnchorOffsets;
    Size windowSize;
    Point stride;
    Point portraitOffsets;
    Size portraitSize;
    Point portraitQuestOverlayOffsets;
    Size portraitQuestOverlaySize;
    BrushAnimationId portraitQuestOverlay;
    TeamMemberQuestValueDef questValue;
    Point experienceOffsets;
    Size experienceSize;
    FontRef experienceLevelFont;
    Point healthBarOffsets;
    FixedArray<Point, kAbilityResourceBarCount> abilityResourceBarOffsets;
    Size barSize;
    BrushId barBrush;
    Point respawnOffsets;
    Size respawnUnderlaySize;
    Color respawnUnderlayColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Point respawnTextOffsets;
    Size respawnTextSize;
    FontRef respawnFont;
    FontAlignment respawnTextFriendlyAlignOverride = FontAlignment::Invalid;
    FontAlignment respawnTextEnemyAlignOverride = FontAlignment::Invalid;
    Color respawnPortraitOverlayColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    WindowLayout offlineIconLayout;
    BrushId offlineIcon;
    WindowLayout chattingIconLayout;

private:
    template <typename Io>
    void Visit(Io& io);
};
