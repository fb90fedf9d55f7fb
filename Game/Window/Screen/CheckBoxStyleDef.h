// The look of a styled check box: its two icons, where icon and text sit, and the text's font.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

class CheckBoxStyleDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("iconWhenChecked", iconWhenChecked);
        io.Field("iconWhenUnchecked", iconWhenUnchecked);
        io.Object("iconLayout", iconLayout);
        io.Object("textLayout", textLayout);
        io.Object("textFont", textFont);
    }

    BrushId iconWhenChecked;
    BrushId iconWhenUnchecked;
    WindowLayout iconLayout;
    WindowLayout textLayout;
    FontRef textFont;
};
