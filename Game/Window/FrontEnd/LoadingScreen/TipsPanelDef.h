// The loading screen's tips panel definition ("tipsPanel"): the panel's keys, then the overlay
// drawn over everything ("overlay" in "overlayLayout"), the icon ("icon" in "iconLayout"), the
// heading ("title" in "titleLayout" with "titleFont"), the painting's area ("paintingLayout", which
// nothing draws into), the tip's area and font ("tipLayout", "tipFont") and the tips of each tip
// type ("tipDatas", one record per type under its name).
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/FrontEnd/FrontEndEnums.h"
#include "Game/Window/FrontEnd/LoadingScreen/TipData.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class TipsPanelDef : public ScreenPanelDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Field("overlay", overlay);
        io.Object("overlayLayout", overlayLayout);
        io.Object("iconLayout", iconLayout);
        io.Object("titleLayout", titleLayout);
        io.Field("icon", icon);
        io.Field("title", title);
        io.Object("titleFont", titleFont);
        io.Object("paintingLayout", paintingLayout);
        io.Object("tipLayout", tipLayout);
        io.Object("tipFont", tipFont);
        io.Object("tipDatas", tipDatas);
    }

    BrushId overlay;
    WindowLayout overlayLayout;
    WindowLayout iconLayout;
    WindowLayout titleLayout;
    BrushId icon;
    StringId title;
    FontRef titleFont;
    WindowLayout paintingLayout;
    WindowLayout tipLayout;
    FontRef tipFont;
    EnumIndexedArray<LoadingScreenTipType, TipData, kLoadingScreenTipTypeCount> tipDatas;
};
