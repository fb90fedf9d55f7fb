// The gold summary's definition: the styled panel's keys ("layout", "underlay"), then the place
// and font of the amount ("textLayout", "font") and the place and brush of the gold icon
// ("iconLayout", "assetIcon").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class GoldSummaryWindowDef : public ScreenPanelDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("textLayout", textLayout);
        io.Object("font", font);
        io.Object("iconLayout", iconLayout);
        io.Field("assetIcon", assetIcon);
    }

    WindowLayout textLayout;
    FontRef font;
    WindowLayout iconLayout;
    BrushId assetIcon;
};
