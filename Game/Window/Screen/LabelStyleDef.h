// The look of a styled label: its font (whose style gives the enabled colour) and its colour while
// disabled.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Color.h"
#include "Core/Window/FontRef.h"

class LabelStyleDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("font", font);
        io.Color("textColorWhenDisabled", textColorWhenDisabled);
    }

    FontRef font;
    Color textColorWhenDisabled = Color(1.0f, 1.0f, 1.0f, 1.0f);
};
