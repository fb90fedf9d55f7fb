// The ability use window's definition, an object of the HUD's: its place in the parent ("layout"),
// a place for the bar that is read and kept but places nothing ("barLayout"; the bar fills the
// window), the bar's look ("barRenderData"), and the place and font of the ability's name
// ("abilityNameLayout", "abilityNamefont").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/UserInterface/CompositeBarRenderData.h"

class AbilityUseWindowDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("layout", layout);
        io.Object("barLayout", barLayout);
        io.Object("barRenderData", barRenderData);
        io.Object("abilityNameLayout", abilityNameLayout);
        io.Object("abilityNamefont", abilityNameFont);
    }

    WindowLayout layout;
    WindowLayout barLayout;
    CompositeBarRenderData barRenderData;
    WindowLayout abilityNameLayout;
    FontRef abilityNameFont;
};
