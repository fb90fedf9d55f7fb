// The game length window's definition: its place in the parent ("layout"), the brush drawn over
// everything ("overlay"), and the place and font of the clock ("textLayout", "font").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

class GameLengthWindowDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("layout", layout);
        io.Field("overlay", overlay);
        io.Object("textLayout", textLayout);
        io.Object("font", font);
    }

    WindowLayout layout;
    BrushId overlay;
    WindowLayout textLayout;
    FontRef font;
};
