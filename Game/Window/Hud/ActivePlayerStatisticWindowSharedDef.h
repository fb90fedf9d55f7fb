// The look the four statistic windows share: where their number stands ("textLayout") in which
// font ("font"), and where their icon stands ("iconLayout").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

class ActivePlayerStatisticWindowSharedDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("textLayout", textLayout);
        io.Object("font", font);
        io.Object("iconLayout", iconLayout);
    }

    WindowLayout textLayout;
    FontRef font;
    WindowLayout iconLayout;
};
