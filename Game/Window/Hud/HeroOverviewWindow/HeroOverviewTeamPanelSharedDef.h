// The look both team panels of the hero overview share: the overlay over a member button whose
// player a details panel shows ("selectedHeroOverlayLayout" inside the button, "selectedHeroOverlay")
// and the team name's font ("teamLabelFont").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

class HeroOverviewTeamPanelSharedDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("selectedHeroOverlayLayout", selectedHeroOverlayLayout);
        io.Field("selectedHeroOverlay", selectedHeroOverlay);
        io.Object("teamLabelFont", teamLabelFont);
    }

    WindowLayout selectedHeroOverlayLayout;
    BrushId selectedHeroOverlay;
    FontRef teamLabelFont;
};
