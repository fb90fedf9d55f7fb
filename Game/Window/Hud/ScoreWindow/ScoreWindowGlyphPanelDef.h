// The look of a row's glyph slot: its underlay, the brushes over an empty slot and over every slot,
// and the card text of an empty one. The two layouts are read and kept; painting covers the slot.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Core/Window/WindowLayout.h"

class ScoreWindowGlyphPanelDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("underlay", underlay);
        io.Object("iconLayout", iconLayout);
        io.Object("overlayLayout", overlayLayout);
        io.Field("emptySlotOverlay", emptySlotOverlay);
        io.Field("glyphSlotOverlay", glyphSlotOverlay);
        io.Field("emptySlotInfoCardDesc", emptySlotInfoCardDesc);
    }

    BrushId underlay;
    WindowLayout iconLayout;
    WindowLayout overlayLayout;
    BrushId emptySlotOverlay;
    BrushId glyphSlotOverlay;
    StringId emptySlotInfoCardDesc;
};
