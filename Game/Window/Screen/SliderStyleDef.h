// The look of a styled slider: its label font, the gap to its text entry, and the brushes and width
// of its track and thumb.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/FontRef.h"

#include <cstdint>

class SliderStyleDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("labelFont", labelFont);
        // Spelt so in every stored definition.
        io.Int("textEntryMagin", textEntryMargin);
        io.Field("underlay", underlay);
        io.Int("thumbWidth", thumbWidth);
        io.Field("thumbUnderlay", thumbUnderlay);
        io.Field("thumbIcon", thumbIcon);
    }

    FontRef labelFont;
    int32_t textEntryMargin = 0;
    BrushId underlay;
    int32_t thumbWidth = 0;
    BrushId thumbUnderlay;
    BrushId thumbIcon;
};
