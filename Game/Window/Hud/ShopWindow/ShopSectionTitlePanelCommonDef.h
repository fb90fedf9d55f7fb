// What the shop's section title strips of one kind share: the strip's "underlay", where the icon
// and the title sit ("iconLayout", "titleLayout") and the title's "titleFont".
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

class ShopSectionTitlePanelCommonDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("underlay", underlay);
        io.Object("iconLayout", iconLayout);
        io.Object("titleLayout", titleLayout);
        io.Object("titleFont", titleFont);
    }

    BrushId underlay;
    WindowLayout iconLayout;
    WindowLayout titleLayout;
    FontRef titleFont;
};
