// The look of a row's statistic cell: the bar's full extent and the part of it its underlay takes,
// the underlay, and where and in which font the number goes.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

class ScoreWindowStatPanelDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("barLayout", barLayout);
        io.Object("barUnderlayLayout", barUnderlayLayout);
        io.Field("barUnderlay", barUnderlay);
        io.Object("textLayout", textLayout);
        io.Object("textFont", textFont);
    }

    WindowLayout barLayout;
    WindowLayout barUnderlayLayout;
    BrushId barUnderlay;
    WindowLayout textLayout;
    FontRef textFont;
};
